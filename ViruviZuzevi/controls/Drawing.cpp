#include "controls/Drawing.h"

wxSize SizeOf(const wxBitmap& bitmap)
{
    return bitmap.IsOk() ? bitmap.GetLogicalSize() : wxSize(0, 0);
}

void DrawCentredVertically(wxDC& dc, const wxBitmap& bitmap, int x, const wxRect& area)
{
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, x, area.y + (area.height - SizeOf(bitmap).y) / 2, true);
}

void DrawCentredVertically(wxDC& dc, const wxString& text, int x, const wxRect& area)
{
    if (!text.empty())
        dc.DrawText(text, x, area.y + (area.height - dc.GetTextExtent(text).y) / 2);
}

void DrawSeparatorLines(wxDC& dc, const wxRect& area)
{
    const wxDCPenChanger pen(dc, *wxGREY_PEN);
    const wxPoint middle = area.GetTopLeft() + area.GetSize() / 2;
    for (int offset : {-1, 0})
    {
        if (area.width >= area.height)
            dc.DrawLine(area.x, middle.y + offset, area.x + area.width + 1, middle.y + offset);
        else
            dc.DrawLine(middle.x + offset, area.y, middle.x + offset, area.y + area.height + 1);
    }
}
