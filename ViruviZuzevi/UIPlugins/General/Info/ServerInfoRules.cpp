#include "UIPlugins/General/Info/ServerInfoRules.h"

#include "util/LocaleUtils.h"
#include "util/OnlineHelpLauncher.h"

#include <wx/intl.h>

#include <cmath>

namespace
{

constexpr size_t ExpiryLength = 8;
constexpr long LastDaysToHighlight = 90;
constexpr double SecondsOfDay = 24 * 60 * 60;

/// From this system version on, the packages page knows the regions of languages.
constexpr long FirstVersionWithRegions = 13;

} // namespace

std::optional<ExpiryStatus> DescribeExpiry(const wxString& expiry, const wxDateTime& serverTime)
{
    // The toolkit's parser would take fewer digits, and read "2030-01-05" as far as it can.
    wxDateTime date;
    wxString::const_iterator end;
    if (expiry.length() != ExpiryLength || !date.ParseFormat(expiry, "%Y%m%d", &end) || end != expiry.end())
        return std::nullopt;

    // Rounded, because a day on which the clocks change has 23 or 25 hours.
    const wxDateTime today = serverTime.IsValid() ? serverTime.GetDateOnly() : wxDateTime::Today();
    const long days = std::lround((date - today).GetSeconds().ToDouble() / SecondsOfDay);
    if (days < 0)
        return ExpiryStatus{_("Expired"), true};
    if (days == 0)
        return ExpiryStatus{_("Expires today"), true};
    return ExpiryStatus{wxString::Format(_("Expires on %s"), date.FormatDate()), days <= LastDaysToHighlight};
}

wxString PackagesPageUrl(const wxString& address, long systemVersion)
{
    const wxString language = systemVersion < FirstVersionWithRegions
                                  ? CurrentLanguageCode()
                                  : OnlineHelpLauncher::GetLocaleForOnlineHelp();
    return "http://" + address + ":8090/?lang=" + language;
}
