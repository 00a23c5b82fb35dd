#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

/// The rules of a backup file's name.
namespace BackupFileName
{

constexpr auto Extension = "hvb";
/// The longest path of a backup file.
constexpr size_t MaxPathLength = 256;

/// The device's name as a backup file: "<device>.hvb".
wxString DefaultName(const wxString& deviceName);
/// "_" and the date as the locale writes it, with "/", "-" and "." made "_": "_12_19_2023".
wxString DatePart(const wxDateTime& date);
/// "<name part><date part>.hvb" of the name part of `name`.
wxString WithDate(const wxString& name, const wxString& datePart);
/// The name part of `name` up to the first `datePart` in it, as "<...>.hvb".
wxString WithoutDate(const wxString& name, const wxString& datePart);

/// Whether `name` is a file name of `extension` (case-sensitive) that can be made, and that gives a path in
/// `folder` short enough. The name is tried in `probeFolder`, where no file is ever replaced or removed
/// but one made for the test.
bool IsFileNameValid(const wxString& folder, const wxString& name, const wxString& extension,
                     const wxString& probeFolder);

} // namespace BackupFileName
