#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

/// The client's own folders that a backup holds beside the server's categories.
namespace ClientPreferences
{

constexpr auto FileName = "BackupRestore.xml";

struct Folder
{
    wxString label; ///< also the name of its attribute in the file, blanks and all
    wxString path;
};

/// The host application's preferences, the device center's, the current-language file and the
/// job-properties presets of `serverName`, in that order. The server's name is one folder's name however
/// it is written.
std::vector<Folder> FoldersOf(const wxString& serverName);

/// Writes the folders as "BackupRestore" with one "Preferences" element each. False when it cannot.
bool Write(const wxString& path, const std::vector<Folder>& folders);

/// Copies `text` in UTF-8, NUL-terminated, into a buffer of `size` bytes, cutting it at a whole character
/// if it is longer.
void CopyInto(char* buffer, size_t size, const wxString& text);

} // namespace ClientPreferences
