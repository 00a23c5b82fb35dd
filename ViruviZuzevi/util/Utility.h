#pragma once

#include <wx/dc.h>
#include <wx/imaglist.h>

/// Hooks for checks in plain functions. They record nothing; the trace gives `status` back.
void qelAssertion_failed();
long qelTrace(const char* tag, long status, const char* file, int line);

/// Fills the list with the squares of a horizontal strip. False when the picture is not valid.
bool LoadImageListFromStrip(wxImageList& images, const char* const* xpm, const wxColour& mask);

/// Placing popups on the screen, and painting.
class Utility
{
public:
    Utility() = delete;

    /// The left edge and the width of the display at the point, or of the main one. Either may be null.
    static void GetClientXs(const wxPoint& point, int* x, int* width);
    /// The left edge for a popup of that width at `x`, so that it stays on the display.
    static int AdjustPositionX(int x, int width);
    static int AdjustPositionX(int x, int width, const wxRect& display);
    /// The top for a popup below or above an anchor at `y` that is `offset` high. `height` shrinks to fit.
    static int AdjustPositionY(int x, int y, int offset, int& height);

    /// A gradient that runs from `dest` to `initial` in the given direction.
    static void DoGradientFillLinear(wxDC* dc, const wxRect& rect, const wxColour& initial,
                                     const wxColour& dest, wxDirection direction);
};
