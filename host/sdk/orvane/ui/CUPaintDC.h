#pragma once

#include <wx/dc.h>

/// Drawing steps that many controls share. Each leaves the device context as it found it.
class CUPaintDC
{
public:
    /// Fills a rectangle without an outline.
    static void Fill(wxDC& dc, const wxRect& rect, const wxColour& colour);
    /// Tiles `rect` with the bitmap. Where a direction is not repeated, there is one row or column of tiles.
    static void bitmapRepeat(wxDC& dc, const wxBitmap& bitmap, const wxRect& rect, bool vertically,
                             bool horizontally);
    /// A text aligned in `rect`, or, at an angle in degrees, turned around the rectangle's top left corner.
    static void DrawText(wxDC& dc, const wxString& text, const wxRect& rect, int alignment,
                         const wxFont& font, const wxColour& colour, double angle = 0);
    static void DoGradientFillLinear(wxDC& dc, const wxRect& rect, const wxColour& from, const wxColour& to,
                                     wxDirection direction);
};
