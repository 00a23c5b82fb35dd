#pragma once

// What the server takes as a font file. Each reader looks only at the bytes it is given and reads no further
// than they go.

#include <wx/string.h>

#include <optional>
#include <string_view>

/// The name a PostScript Type 1 font gives itself ("/FontName /Quill-Mono def"): in its text, which begins
/// "%!PS-AdobeFont" or "%!FontType1", or in the first segment of its binary form. Nothing when the bytes are
/// no such font, or the font names itself nowhere.
std::optional<wxString> PostScriptFontName(std::string_view bytes);

/// The name in the descriptor of a PCL soft font, which the file begins with (after a font number, where it
/// gives one). Nothing when the bytes do not begin so, or the name is empty or not plain text.
std::optional<wxString> PclFontName(std::string_view bytes);
