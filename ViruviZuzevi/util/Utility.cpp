/*
 * Places popups on the screen, cuts a picture strip into an image list and paints gradients.
 * Horizontal placing works on the display found at a point and falls back on the main one, while
 * vertical placing uses the main display's client area. Nothing is kept between calls.
 */
#include "util/Utility.h"

#include <wx/display.h>
#include <wx/image.h>
#include <wx/log.h>

#include <algorithm>

namespace
{

/// A height at which every display of a row is hit.
constexpr int ProbeY = 20;

wxRect DisplayAt(const wxPoint& point)
{
    const int index = wxDisplay::GetFromPoint(point);
    return index != wxNOT_FOUND ? wxDisplay(index).GetGeometry() : wxGetClientDisplayRect();
}

// A share of 1 gives the first colour and 0 the second: channels of 200 and 100 at 0.25 mix to
// 125.
wxColour Blend(const wxColour& first, const wxColour& second, double shareOfFirst)
{
    const auto mix = [&](unsigned char a, unsigned char b) {
        return static_cast<unsigned char>(b + (a - b) * shareOfFirst);
    };
    return {mix(first.Red(), second.Red()), mix(first.Green(), second.Green()),
            mix(first.Blue(), second.Blue())};
}

} // namespace

void qelAssertion_failed() {}

long qelTrace(const char*, long status, const char*, int)
{
    return status;
}

bool LoadImageListFromStrip(wxImageList& images, const char* const* xpm, const wxColour& mask)
{
    const wxLogNull quiet;
    const wxImage strip = xpm ? wxImage(xpm) : wxImage();
    if (!strip.IsOk())
        return false;

    // The height is the side of each square, so a strip of 64 by 16 pixels gives four images;
    // columns left over at the right are dropped.
    const int side = strip.GetHeight();
    const int count = strip.GetWidth() / side;
    if (!images.Create(side, side, true, count))
        return false;
    for (int i = 0; i < count; ++i)
        images.Add(wxBitmap(strip.GetSubImage({i * side, 0, side, side})), mask);
    return true;
}

void Utility::GetClientXs(const wxPoint& point, int* x, int* width)
{
    const wxRect display = DisplayAt(point);
    if (x)
        *x = display.x;
    if (width)
        *width = display.width;
}

int Utility::AdjustPositionX(int x, int width)
{
    return AdjustPositionX(x, width, DisplayAt({x, ProbeY}));
}

int Utility::AdjustPositionX(int x, int width, const wxRect& display)
{
    // A popup that just reaches the limit is moved too: on a display from 0 to 1920, one 200 wide
    // at 1720 goes to 1719. One wider than the display starts at its left edge.
    const int limit = display.x + display.width;
    return x + width < limit ? x : std::max(display.x, limit - width - 1);
}

int Utility::AdjustPositionY(int, int y, int offset, int& height)
{
    const wxRect client = wxGetClientDisplayRect();
    const int below = y + offset;
    if (below + height <= client.height)
        return below;

    // There is too little room below. For an anchor in the upper half the popup stays there and is
    // cut: with a client height of 1080, an anchor at 300 that is 20 high leaves 760 of 900.
    // Otherwise it goes above.
    if (y + offset / 2 < client.height / 2)
    {
        height = client.height - below;
        return below;
    }
    height = std::min(height, y - client.y);
    return y - height;
}

void Utility::DoGradientFillLinear(wxDC* dc, const wxRect& rect, const wxColour& initial,
                                   const wxColour& dest, wxDirection direction)
{
    const wxDCPenChanger pen(*dc, *wxTRANSPARENT_PEN);
    const wxDCBrushChanger brush(*dc, *wxTRANSPARENT_BRUSH);
    const bool isHorizontal = direction == wxLEFT || direction == wxRIGHT;
    const bool isReversed = direction == wxLEFT || direction == wxUP;
    const int lines = isHorizontal ? rect.width : rect.height;
    for (int i = 0; i < lines; ++i)
    {
        // The last line reaches a share of exactly 1, and max() keeps a single line from dividing
        // by zero.
        const double share = static_cast<double>(i) / std::max(lines - 1, 1);
        dc->SetBrush(isReversed ? Blend(dest, initial, share) : Blend(initial, dest, share));
        dc->DrawRectangle(isHorizontal ? wxRect(rect.x + i, rect.y, 1, rect.height)
                                       : wxRect(rect.x, rect.y + i, rect.width, 1));
    }
}
