/*
 * Builds backup file names with and without a date, and tests whether a typed name can be used.
 * The name builders work on the name without its last extension and always put the backup
 * extension back. The test runs the plain checks first, then really creates a file in the probe
 * folder, since only the file system knows what it accepts.
 */
#include "UIPlugins/Backup/Wizard/Rules/BackupFileName.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace
{

/// Whether a file of `name` can be made in `folder`. A file there already answers yes, and stays.
bool CanBeMade(const wxString& folder, const wxString& name)
{
    const std::string path = wxFileName(folder, name).GetFullPath().utf8_string();
    // O_EXCL makes the call fail if the name is taken, so the unlink below can only remove the
    // file made here.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0)
        return errno == EEXIST;
    ::close(file);
    ::unlink(path.c_str());
    return true;
}

wxString NamePart(const wxString& name)
{
    return wxFileName(name).GetName();
}

} // namespace

namespace BackupFileName
{

wxString DefaultName(const wxString& deviceName)
{
    return wxString::Format("%s.%s", deviceName, Extension);
}

wxString DatePart(const wxDateTime& date)
{
    wxString text = date.FormatDate();
    for (const char separator : {'/', '-', '.'})
        text.Replace(wxString(separator), "_");
    return "_" + text;
}

wxString WithDate(const wxString& name, const wxString& datePart)
{
    return wxString::Format("%s%s.%s", NamePart(name), datePart, Extension);
}

wxString WithoutDate(const wxString& name, const wxString& datePart)
{
    wxString part = NamePart(name);
    // Whatever follows the date goes too: "Halvo_12_19_2023_b.hvb" without "_12_19_2023" becomes
    // "Halvo.hvb".
    if (const size_t at = part.find(datePart); at != wxString::npos)
        part.Truncate(at);
    return wxString::Format("%s.%s", part, Extension);
}

bool IsFileNameValid(const wxString& folder, const wxString& name, const wxString& extension,
                     const wxString& probeFolder)
{
    if (name.empty() || extension.empty() || name.find_first_of(wxFileName::GetPathSeparators()) != wxString::npos)
        return false;
    const wxLogNull quiet;
    const wxFileName file(folder, name);
    if (file.GetFullName() != name)
        return false;
    if (!CanBeMade(probeFolder, name))
        return false;
    if (file.GetExt() != extension)
        return false;
    // Measured in the real folder, not the probe folder, and in characters rather than bytes: 256
    // passes, 257 fails.
    return file.GetFullPath().length() <= MaxPathLength;
}

} // namespace BackupFileName
