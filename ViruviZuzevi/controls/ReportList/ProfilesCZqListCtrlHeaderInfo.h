#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>

/// The look of a report list's column header. What is left unset keeps the header's default.
struct ProfilesCZqListCtrlHeaderInfo
{
    /// Its height is the header's.
    wxBitmap background;
    /// Its width is the distance of a divider line from its column's right edge.
    wxBitmap divider;
    wxFont font;
    wxColour colour;

    /// The look that all pages share: the header pictures and the theme's header text colour.
    static ProfilesCZqListCtrlHeaderInfo Standard();
};
