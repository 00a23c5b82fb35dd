#pragma once

// The Fonts page's rules, as plain functions.

#include "util/OutsideFile.h"

#include <orvane/managers/FontsManager.h>

#include <json/value.h>
#include <wx/arrstr.h>

#include <optional>
#include <string>
#include <vector>

/// "PostScript", "PCL Disk", ..., "Unknown".
wxString FontFormatText(int format);

/// The font kind of a page: the first page is PostScript, the second PCL.
enumFontType KindOfPage(int page);
/// The format that files added to a page get.
enumFontFormatType FormatForKind(enumFontType kind);

/// Whether fonts can be added to a page.
bool CanAddFonts(bool readOnly, enumFontType kind, bool pclCapable);
/// Whether the selected fonts can be deleted: none is locked, and one that cannot be found counts as locked.
/// Fonts of the PCL page are never deleted here.
bool CanDeleteFonts(bool readOnly, enumFontType kind, const std::vector<std::optional<stFontType>>& selected);

/// The file filter of the Add Fonts dialog.
wxString FontFileFilter(enumFontType kind);

/// The distinct extensions of the files, in lower case, in the order they first come, joined by ",".
wxString FileExtensions(const wxArrayString& files);

/// "Adding '<name>': <i> of <n>", the name without folder and extension.
wxString AddingMessage(const wxString& path, size_t index, size_t count);
/// Why the file at `path`, read as `read`, is not taken as a font of `kind`, in a sentence that names it; empty
/// for a whole font.
wxString ProblemWithFontFile(enumFontType kind, const wxString& path, const OutsideFile& read);
/// The one message at the end of an upload of `count` files: which were not added, and why.
wxString NotAddedMessage(const wxArrayString& problems, size_t count);
/// The whole upload's percentage, when file `index` of `count` is at `filePercent`.
int OverallPercent(float filePercent, size_t index, size_t count);

/// The print-data text that the local print program is given to print a page's font list: the list's size and
/// words, and a key "FontText<n>" for each name.
std::string FontListPrintText(const wxString& serverName, const wxString& typeWord, const wxString& title,
                              const wxArrayString& names);
