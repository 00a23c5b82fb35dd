#pragma once

#include <wx/arrstr.h>

/// The list of recent backups: a JSON object whose members "Location0", "Location1", ... name backup files,
/// oldest first, without gaps.
namespace RecentBackups
{

/// At most this many are kept.
constexpr size_t Capacity = 5;
constexpr auto FileName = "RecentBackupListDB.json";

/// The paths, oldest first, up to the first missing or empty member; none when the file cannot be read or
/// holds no object.
wxArrayString Read(const wxString& file);
/// Records `path` as the newest, once, and drops the oldest beyond Capacity. A file that cannot be read is
/// left as it is.
void Record(const wxString& file, const wxString& path);

} // namespace RecentBackups
