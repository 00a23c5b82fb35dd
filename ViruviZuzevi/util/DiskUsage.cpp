#include "util/DiskUsage.h"

#include <wx/translation.h>

#include <algorithm>

namespace
{

// In kilobytes.
constexpr long long Megabyte = 1024;
constexpr long long Gigabyte = 1024 * Megabyte;
constexpr long long Terabyte = 1024 * Gigabyte;

constexpr int SmallestTruePercent = 2;
constexpr int PercentForSmallUse = 4;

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
