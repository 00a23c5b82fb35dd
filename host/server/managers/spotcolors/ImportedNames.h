#pragma once

#include <wx/string.h>

#include <string_view>
#include <vector>

/// The names of the colours of an imported file, made into names that the colour dialogs take: 1 to 31
/// characters of ASCII, each one once. A file may hold any bytes there: no terminator, Latin-1, nothing.
namespace ImportedNames
{

/// Of a colour name, as the dialogs take it.
inline constexpr size_t LongestName = 31;

/// The name that the bytes of a file's colour `index` (from 0) come in as: UTF-8, or else Latin-1; accented
/// Latin letters lose their accents, other characters beyond ASCII become "_", controls go, and the name is
/// trimmed and cut to the longest name. Nothing left gives "Color" and the colour's number.
wxString Mend(std::string_view bytes, size_t index);

/// Gives each name that an earlier one has a number of its own (" 2", " 3", ...), cut to fit.
void MakeUnique(std::vector<wxString>& names);

} // namespace ImportedNames
