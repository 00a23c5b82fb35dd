/*
 * Small drawing helpers for images, filled rectangles, labels and text indents. An index that the
 * image list does not hold measures 0 by 0 and draws nothing, so callers need not test it first.
 * Pen, brush, font and text colours are set through scoped wx changers, which put the old ones
 * back on return.
 */
#include "controls/ReportList/ListDrawing.h"

#include "controls/ReportList/ListConstants.h"

#include <wx/dc.h>
#include <wx/imaglist.h>

namespace
{

bool Holds(const wxImageList* images, int index)
{
    return images && index >= 0 && index < images->GetImageCount();
}

} // namespace

wxSize ImageSizeIn(const wxImageList* images, int index)
{
    wxSize size(0, 0);
    if (Holds(images, index))
        images->GetSize(index, size.x, size.y);
    return size;
}

void DrawImage(wxImageList* images, int index, wxDC& dc, wxPoint corner)
{
    if (Holds(images, index))
        images->Draw(index, dc, corner.x, corner.y, wxIMAGELIST_DRAW_TRANSPARENT);
}

void FillSolidRect(wxDC* dc, const wxRect& rect, const wxColour& colour)
{
    if (rect.IsEmpty())
        return;
    // Without a transparent pen, DrawRectangle would also draw an outline in whatever pen is
    // selected.
    const wxDCPenChanger pen(*dc, *wxTRANSPARENT_PEN);
    const wxDCBrushChanger brush(*dc, wxBrush(colour));
    dc->DrawRectangle(rect);
}

void DrawText(wxDC* dc, const wxString& text, const wxRect& rect, long align, const wxFont* font,
              const wxColour& colour)
{
    const wxDCTextColourChanger textColour(*dc, colour);
    const wxDCTextBgModeChanger background(*dc, wxBRUSHSTYLE_TRANSPARENT);
    wxDCFontChanger fontChanger(*dc);
    if (font)
        fontChanger.Set(*font);
    dc->DrawLabel(text, rect, align);
}

int IndentForFormat(int format, int room)
{
    switch (format)
    {
    case wxLIST_FORMAT_LEFT:
        return 0;
    case wxLIST_FORMAT_RIGHT:
        return std::max(room, 0);
    case wxLIST_FORMAT_CENTRE:
    case ListFormatPercentBar:
        // With 15 pixels free, centred content starts 7 pixels in. Content wider than its column
        // leaves a negative room, which counts as 0.
        return std::max(room, 0) / 2;
    default:
        wxFAIL_MSG("unknown list item format");
        return 0;
    }
}
