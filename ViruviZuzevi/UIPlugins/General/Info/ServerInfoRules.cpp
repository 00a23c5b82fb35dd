#include "UIPlugins/General/Info/ServerInfoRules.h"

#include "util/LocaleUtils.h"
#include "util/OnlineHelpLauncher.h"

#include <wx/intl.h>

#include <algorithm>
#include <cmath>

namespace
{

// In kilobytes.
constexpr long long Megabyte = 1024;
constexpr long long Gigabyte = 1024 * Megabyte;
constexpr long long Terabyte = 1024 * Gigabyte;

constexpr int SmallestTruePercent = 2;
constexpr int PercentForSmallUse = 4;

constexpr size_t ExpiryLength = 8;
constexpr long LastDaysToHighlight = 90;
constexpr double SecondsOfDay = 24 * 60 * 60;

/// From this system version on, the packages page knows the regions of languages.
constexpr long FirstVersionWithRegions = 13;

} // namespace

wxString GetDiskUsageSizeStr(long long kilobytes, bool trim)
{
    const auto [unit, name] = kilobytes < Gigabyte   ? std::pair(Megabyte, _("MB"))
                              : kilobytes < Terabyte ? std::pair(Gigabyte, _("GB"))
                                                     : std::pair(Terabyte, _("TB"));
    return wxString::Format("%.1f%s%s", static_cast<double>(kilobytes) / unit, trim ? "" : " ", name);
}

int DiskUsagePercent(long long total, long long available)
{
    if (total <= 0 || total == available)
        return 0;
    // Wide enough for whatever a server may report.
    const long double percent = (static_cast<long double>(total) - available) * 100 / total;
    return percent < SmallestTruePercent ? PercentForSmallUse : static_cast<int>(std::min(percent, 100.0L));
}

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
