#pragma once

#include <wx/string.h>

/// Kilobytes in MB, GB or TB with one decimal. `trim` leaves out the blank before the unit.
wxString GetDiskUsageSizeStr(long long kilobytes, bool trim = false);

/// How much of the disk bar is filled, in per cent. A very small use is drawn larger, to stay visible.
int DiskUsagePercent(long long total, long long available);
