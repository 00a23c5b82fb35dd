#pragma once

// What the Configure companion asks of its server through the server port (<orvane/framework/ServerPort.h>):
// the site's "Location" and "Contact", and whether the initial setup is "Complete". A request carries the
// server's "Address", and the "User" and "Password" of the login.

namespace SiteSetupAction
{
/// Answers the three values.
constexpr auto Read = "ReadSiteSetup";
/// Takes the three values; the answer is null when the server refuses. It is also the name of the change.
constexpr auto Save = "Configure";
} // namespace SiteSetupAction
