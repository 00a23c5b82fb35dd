#pragma once

// Facts about ICC files. One that cannot be read has no class, no colour space and no description.

#include <orvane/colour/LmICC.h>
#include <orvane/managers/ProfilesManager.h>

/// What decides where a file may be imported, and under which name.
struct FileProfileData
{
    wxString path;
    wxString description;
    icProfileClassSignature profileClass = 0;
    icColorSpaceSignature colorSpace = 0;
    /// The colorants after the fourth, joined with "_".
    wxString extraColorants;
    /// The file is marked as made for a press-RGB server.
    bool hasRGBTag = false;
    /// The descriptions of a file of version 4, by locale; none for any other.
    LocaleDescriptions descriptions;
    /// Why the file could not be read at all, for the operator; empty when it could.
    wxString error;
};

struct ProfileInfo
{
    bool isVersion4 = false;
    /// Read for version 4 only.
    LocaleDescriptions descriptions;
};

/// The description is that of `locale`, or the nearest to it. The file is read once, off the interface
/// thread, and only when it is a regular file no larger than any profile.
FileProfileData GetFileProfileData(const wxString& path, const wxString& locale = "en_US");
/// Reads the file as GetFileProfileData() does.
ProfileInfo GetProfileInfo(const wxString& path);

/// The translated class of a profile on the server, which the record then keeps; empty for null.
wxString GetDeviceClass(ProfilesManager& manager, stProfile* profile);

bool HasTagSignature(const LmICCInstance* instance, icTagSignature signature);
bool ProfileHasRGBTag(const LmICCInstance* instance);

/// The names of signatures, not translated.
wxString GetClassString(icProfileClassSignature signature);
wxString GetSpaceString(icColorSpaceSignature signature);
/// The number of colorants of the spaces with 5 to 12 of them; 0 for any other space.
int NColorCount(icColorSpaceSignature signature);

/// Skips a byte-order mark. Empty for null.
wxString GetAsciiFromUtf8(const char* text);

/// Whether the name ends in .icc or .icm, in any case.
bool HasProfileExtension(const wxString& fileName);
/// What is left of a server's file name without its folders; empty when that names no file.
wxString PlainFileName(const wxString& name);
/// Whether the name, joined to a folder, stays inside it.
bool IsPlainFileName(const wxString& name);
