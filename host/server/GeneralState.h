#pragma once

// The documents that describe a server as a whole, and what happens to them on its own.

#include "server/Features.h"

#include <wx/datetime.h>

namespace GeneralDocument
{
constexpr auto Description = "description"; ///< version, memory, options, packages, attributes, support
constexpr auto Disk = "disk";               ///< kilobytes, by the names of the general monitor
constexpr auto Consumables = "consumables"; ///< toners and trays by device, by the names of their monitor
constexpr auto Setup = "setup";
constexpr auto Summary = "summary";
constexpr auto Updates = "updates";
constexpr auto JobProperties = "job-properties"; ///< those that the server offers
} // namespace GeneralDocument

/// Where the picture is that a description names; empty when it names none.
wxString PicturePath(const Json::Value& name);
/// What the server's clock shows.
wxDateTime ServerTime(const HalvoServer& server);

/// Sets the level of the first device's consumable of that name.
void SetConsumableLevel(HalvoServer& server, const std::string& name, int percentage);
void SetFreeDiskSpace(HalvoServer& server, long long kilobytes);
void SetSetupComplete(HalvoServer& server, bool complete);

/// Makes an update available. A client sees it after its next check.
void PublishUpdate(HalvoServer& server);
void PublishPatch(HalvoServer& server);
/// Raises "CheckForHalvoUpdates", as the host does when a check is due.
void AnnounceUpdateCheck(HalvoServer& server);

class ServerPool;

/// Whether a program's request is one of the Configure companion's (<orvane/framework/SiteSetup.h>).
bool IsSiteSetupRequest(const Json::Value& request);
/// Reads or saves the site's setup for a request that logs in to a connected server; null otherwise, and
/// when the server refuses the change.
Json::Value AnswerSiteSetupProgram(const ServerPool& servers, const Json::Value& request);

/// Turns the "DaysLeft" of the sample packages into dates.
void AddPackageExpiries(Store& store);
void AddGeneralActions(std::vector<SimulatorAction>& actions);
