/*
 * Paints fills, tiled bitmaps, texts and gradients through static functions that share no state.
 * The pen, brush, font, text colour and clipping are set by scoped objects, whose destructors undo
 * the change on return.
 */
#include <orvane/ui/CUPaintDC.h>

#include <wx/bitmap.h>

void CUPaintDC::Fill(wxDC& dc, const wxRect& rect, const wxColour& colour)
{
    const wxDCPenChanger pen(dc, *wxTRANSPARENT_PEN);
    const wxDCBrushChanger brush(dc, wxBrush(colour));
    dc.DrawRectangle(rect);
}

void CUPaintDC::bitmapRepeat(wxDC& dc, const wxBitmap& bitmap, const wxRect& rect, bool vertically,
                             bool horizontally)
{
    if (!bitmap.IsOk() || rect.IsEmpty())
        return;

    const wxDCClipper clipper(dc, rect);
    const wxSize tile = bitmap.GetLogicalSize();
    // A direction that is not repeated ends where it starts, so its loop runs once. In a rectangle
    // 100 wide, tiles 30 wide are drawn at offsets 0, 30, 60 and 90, and the clipper cuts the last
    // one.
    const int right = horizontally ? rect.GetRight() : rect.x;
    const int bottom = vertically ? rect.GetBottom() : rect.y;
    for (int y = rect.y; y <= bottom; y += tile.y)
    {
        for (int x = rect.x; x <= right; x += tile.x)
            dc.DrawBitmap(bitmap, x, y, true);
    }
}

void CUPaintDC::DrawText(wxDC& dc, const wxString& text, const wxRect& rect, int alignment,
                         const wxFont& font, const wxColour& colour, double angle)
{
    const wxDCFontChanger fontChanger(dc, font);
    const wxDCTextColourChanger colourChanger(dc, colour);
    if (angle == 0)
        dc.DrawLabel(text, rect, alignment);
    else
        dc.DrawRotatedText(text, rect.GetTopLeft(), angle);
}

void CUPaintDC::DoGradientFillLinear(wxDC& dc, const wxRect& rect, const wxColour& from, const wxColour& to,
                                     wxDirection direction)
{
    dc.GradientFillLinear(rect, from, to, direction);
}
