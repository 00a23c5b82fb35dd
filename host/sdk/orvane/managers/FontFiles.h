#pragma once

// What the server takes as a font file. Each reader looks only at the bytes it is given and reads no further
// than they go. The server judges an upload by these, and the Add Fonts dialog asks them first, so that the
// operator hears at once of a file that the server would refuse.

#include <orvane/managers/FontsManager.h>

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

/// The largest font file that is taken.
inline constexpr std::uintmax_t LargestFontFile = 64 << 20;

/// The name a PostScript Type 1 font gives itself ("/FontName /Quill-Mono def"): in its text, which begins
/// "%!PS-AdobeFont" or "%!FontType1", or in the first segment of its binary form, as PostScript reads it (not
/// in a comment or a string). Nothing when the bytes are no such font, or the font names itself nowhere.
std::optional<wxString> PostScriptFontName(std::string_view bytes);

/// The name in the descriptor of a PCL soft font, which the file begins with (after a font number, where it
/// gives one). Nothing when the bytes do not begin so, or the name is empty or not plain text.
std::optional<wxString> PclFontName(std::string_view bytes);

/// A font file as the server takes it: the name of a whole font, or why the file is not taken.
struct FontFileCheck
{
    std::optional<wxString> name; ///< set only for a whole font of the kind asked for
    size_t length = 0;            ///< then how many of the bytes, from the first, are the font; what follows
                                  ///< its end is no part of it, and is not kept
    wxString problem;             ///< otherwise a sentence for the operator that names the file
};

/// Whether `bytes`, the file `fileName`, is a whole font of `kind`.
///
/// A PostScript Type 1 font is whole when its clear part ends in "currentfile eexec", as PostScript reads it;
/// its encrypted part, decrypted, holds the private dictionary and the character outlines and ends by closing
/// the file; and 512 zeros and "cleartomark" follow. Its binary form holds exactly these in its segments, as
/// long as each says, up to its end mark. A PCL soft font is whole with its descriptor and at least one
/// character, each command with all the bytes it announces, and ends with its last character.
FontFileCheck CheckFontFile(enumFontType kind, std::string_view bytes, const wxString& fileName);
