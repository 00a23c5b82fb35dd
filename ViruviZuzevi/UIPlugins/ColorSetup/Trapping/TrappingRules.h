#pragma once

// The rules of the trapping page, as plain functions.

#include <wx/colour.h>
#include <wx/string.h>

namespace Trapping
{

constexpr int Colorants = 4; ///< Cyan, Magenta, Yellow, Black

/// A text as a decimal integer; 0 when it is none.
int NumberOf(const wxString& text);
/// The channel value, 0 to 255, that a reduction of 0 to 100 per cent leaves.
int ColourDensity(const wxString& reduction);
/// The trap colour of a colorant reduced by that many per cent: 0 is the colorant, 100 white.
wxColour TrapColour(int colorant, const wxString& reduction);
/// The full colorant.
wxColour InnerColour(int colorant);
/// The pale form of a colour, drawn while its panel is disabled: every channel short of 255 becomes 210.
wxColour PaleOf(const wxColour& colour);

/// The key of the shape that is set; "RECT" when neither of the other two is.
wxString ShapeKey(bool ellipse, bool diamond);

} // namespace Trapping
