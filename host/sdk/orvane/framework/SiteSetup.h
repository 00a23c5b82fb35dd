#pragma once

// What the Configure companion asks of its server through the server port (<orvane/framework/ServerPort.h>):
// the site's "Location" and "Contact", and whether the initial setup is "Complete". A request carries the
// server's "Address", and the "User" and "Password" of the login.

namespace SiteSetupAction
{
/// Answers the three values.
constexpr auto Read = "ReadSiteSetup";
/// Takes the three values. It is also the name of the change.
constexpr auto Save = "Configure";
/// In an answer: the server took the login but could not read or keep the values; the text says why, and may be
/// empty. An answer that is null is a refused login.
constexpr auto Refused = "Refused";
} // namespace SiteSetupAction
