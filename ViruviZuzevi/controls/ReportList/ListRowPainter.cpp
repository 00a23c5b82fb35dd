/*
 * Paints the rows of the list on a device context, either as icon or list entries by their stored
 * geometry, or in report mode cell by cell along the column widths. Each cell first goes through
 * SetAttributes, which selects font and text colour and returns the fill; then come its swatch or
 * image and its text. Texts are measured through a store handed in by the caller, so that
 * measurements can be used again. Percent bars are drawn from the number in the cell's text.
 */
#include "controls/ReportList/ListRowPainter.h"

#include "controls/ReportList/ListDrawing.h"
#include "controls/ReportList/ProfilesQelListMainWindow.h"
#include "util/LocaleUtils.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/ui/Text.h>

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/intl.h>

#include <cmath>
#include <optional>

namespace
{

/// Between a cell's image and its text, and after the text.
constexpr int ImageGap = 5;
constexpr int TextMargin = 8;
/// Puts a text that stands alone in its cell under the column's title.
constexpr int TextInset = 3;

// When the store reaches this size it is emptied as a whole, which bounds its memory.
constexpr size_t MostRememberedExtents = 4096;

/// From the corner of the cell.
const wxRect RoundSwatchRect(3, 3, 18, 18);
const wxRect SquareSwatchRect(3, 4, 16, 16);

bool IsSwatch(int image)
{
    return image == ListImage::RoundSwatch || image == ListImage::SquareSwatch ||
           image == ListImage::LockedSwatch;
}

// The device context's own DrawText() measures the text once more, which doubles its cost.
void DrawLineOfText(wxDC& dc, const wxString& text, wxPoint corner)
{
    wxGraphicsContext* graphics = dc.GetGraphicsContext();
    if (graphics && dc.GetLayoutDirection() != wxLayout_RightToLeft)
        graphics->DrawText(text, corner.x, corner.y);
    else
        dc.DrawText(text, corner);
}

} // namespace

int TextHeightAdjustment(const wxString& localeName)
{
    // "zh_CN" gives "zh" and so one extra pixel, "de_DE" none.
    const wxString language = localeName.BeforeFirst('_');
    return language == "zh" || language == "tw" ? 1 : 0;
}

int PercentBarWidth(const wxString& text, int width)
{
    // Any bar this long is clipped, and the limit keeps its width an int.
    constexpr double LongestBar = 1000;

    double percent = 0;
    // Tries the number format of the current locale first, then the one with a decimal point.
    if (!text.ToDouble(&percent))
        text.ToCDouble(&percent);
    // NaN and infinity must not reach the conversion to int below, which is undefined for them.
    if (!std::isfinite(percent) || percent <= 0)
        return 0;
    // "25" in a width of 200 gives 50. "2500" is cut to 1000 percent and gives 2000, which the
    // caller limits to its area.
    return static_cast<int>(width * std::min(percent, LongestBar) / 100);
}

ListRowPainter::ListRowPainter(wxDC& dc, const ProfilesQelListMainWindow& rows, Look look,
                               TextExtents& extents)
    : m_dc(dc), m_rows(rows), m_look(std::move(look)), m_extents(extents),
      m_lock(GetBitmapResource("lock2_24.png")),
      m_textHeightAdjustment(TextHeightAdjustment(CurrentLocaleName()))
{
    m_dc.SetFont(m_look.font);
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

// Returns the colour to fill with; an invalid one means that nothing is to be filled. Only font
// and background come from the attribute, while the text colour is the look's, since swatches use
// the attribute's text colour for themselves.
wxColour ListRowPainter::SetAttributes(const wxItemAttr* attr, bool highlighted)
{
    // Setting either makes the device context load the font again.
    const wxColour& text = highlighted ? m_look.selectedText : m_look.text;
    if (m_dc.GetTextForeground() != text)
        m_dc.SetTextForeground(text);
    const wxFont& font = attr && attr->HasFont() ? attr->GetFont() : m_look.font;
    if (!m_dc.GetFont().IsSameAs(font))
        m_dc.SetFont(font);

    if (highlighted)
        return m_look.selectedFill;
    return attr ? attr->GetBackgroundColour() : wxColour();
}

void ListRowPainter::Draw(const ProfilesQelListLineData& line, bool highlighted)
{
    const ProfilesQelListLineData::GeometryInfo& geometry = line.GetGeometry();
    if (const wxColour fill = SetAttributes(line.GetAttr(0), highlighted); fill.IsOk())
        FillSolidRect(&m_dc, geometry.highlight, fill);

    // Only the x of the centred rectangle is used; the y is the icon's own.
    const wxRect image = wxRect(m_rows.GetImageSize(line.GetImage(0))).CentreIn(geometry.icon, wxHORIZONTAL);
    DrawImage(m_rows.GetImageList(), line.GetImage(0), m_dc, {image.x, geometry.icon.y});

    const wxDCClipper clipper(m_dc, geometry.label);
    m_dc.DrawLabel(line.GetText(0), geometry.label,
                   line.GetMode() == wxLC_LIST ? wxALIGN_LEFT : wxALIGN_CENTRE_HORIZONTAL);
}

void ListRowPainter::DrawInReportMode(const ProfilesQelListLineData& line, const wxRect& rect,
                                      bool highlighted)
{
    wxRect cellRect(rect.x + 1, rect.y, rect.width, rect.height);
    if (highlighted)
    {
        // Across the whole row in view, also past the last column, as the operator sees a row.
        const int inView = m_rows.CalcUnscrolledPosition(wxPoint(m_rows.GetClientSize().x, 0)).x;
        // With columns 300 wide in a window of 500 scrolled by 100, the view ends at 600, so a
        // fill starting at 1 is 599 wide.
        FillSolidRect(&m_dc, {cellRect.x, cellRect.y, std::max(cellRect.width, inView - cellRect.x), cellRect.height},
                      m_look.selectedFill);
    }
    // Cells and columns are walked in step, so a line must not have more cells than the list has
    // columns.
    for (int col = 0; const ProfilesQelListItemData& cell : line.GetCells())
    {
        const ProfilesQelListHeaderData& header = m_rows.GetColumnHeader(col++);
        cellRect.width = header.GetWidth();
        DrawCell(cell, header.GetFormat(), cellRect, highlighted);
        cellRect.x += cellRect.width;
    }
}

void ListRowPainter::DrawCell(const ProfilesQelListItemData& cell, int format, const wxRect& rect,
                              bool highlighted)
{
    // A highlighted row is already filled by DrawInReportMode, but SetAttributes is still needed
    // for its font and text colour.
    if (const wxColour fill = SetAttributes(cell.GetAttr(), highlighted); fill.IsOk() && !highlighted)
        FillSolidRect(&m_dc, rect, fill);

    wxRect textArea(rect.x, rect.y, rect.width - TextMargin, rect.height);
    if (IsSwatch(cell.GetImage()))
    {
        DrawSwatch(cell, rect.GetPosition());
    }
    else if (cell.HasImage())
    {
        const wxSize size = m_rows.GetImageSize(cell.GetImage());
        DrawImage(m_rows.GetImageList(), cell.GetImage(), m_dc,
                  {rect.x, rect.y + rect.height / 2 - size.y / 2});
        // In a cell 100 wide, an image of 16 moves the text 21 pixels in and leaves 92 - 21 = 71
        // for it.
        textArea.x += size.x + ImageGap;
        textArea.width -= size.x + ImageGap;
    }
    else if (format != ListFormatPercentBar)
    {
        textArea.x += TextInset;
    }

    // In a column too narrow for image and margin the width can be zero or negative, and the text
    // is left out.
    if (cell.HasText() && textArea.width > 0)
        DrawTextFormatted(cell.GetText(), format, textArea);
}

void ListRowPainter::DrawSwatch(const ProfilesQelListItemData& cell, wxPoint corner)
{
    const wxItemAttr* attr = cell.GetAttr();
    // The swatch shows the attribute's text colour; without one nothing is drawn, not even the
    // lock.
    if (!attr || !attr->HasTextColour())
        return;

    const wxDCPenChanger pen(m_dc, *wxBLACK_PEN);
    const wxDCBrushChanger brush(m_dc, wxBrush(attr->GetTextColour()));
    if (cell.GetImage() == ListImage::SquareSwatch)
        m_dc.DrawRectangle(corner + SquareSwatchRect.GetPosition(), SquareSwatchRect.GetSize());
    else
        m_dc.DrawEllipse(corner + RoundSwatchRect.GetPosition(), RoundSwatchRect.GetSize());
    if (cell.GetImage() == ListImage::LockedSwatch && m_lock.IsOk())
        m_dc.DrawBitmap(m_lock, corner, true);
}

// Measuring a text costs as much as drawing it, and one paint mostly shows the texts of the last.
wxSize ListRowPainter::MeasureText(const wxString& text)
{
    // The store is keyed by the text alone, so it may hold only extents in the look's font. Cells
    // with a font of their own are measured each time.
    if (!m_dc.GetFont().IsSameAs(m_look.font))
        return m_dc.GetTextExtent(text);
    if (m_extents.size() >= MostRememberedExtents)
        m_extents.clear();

    const auto [entry, isNew] = m_extents.try_emplace(text.ToStdWstring());
    if (isNew)
        entry->second = m_dc.GetTextExtent(text);
    return entry->second;
}

void ListRowPainter::DrawTextFormatted(const wxString& text, int format, const wxRect& area)
{
    const wxSize extent = MeasureText(text) + wxSize(0, m_textHeightAdjustment);
    // Centres the text vertically, rounding upwards: a text 15 high in a cell of 20 starts at 10 -
    // 8 = 2.
    const wxRect rect(area.x, area.y + area.height / 2 - (extent.y + 1) / 2, area.width, extent.y);

    // Only a text of several lines can reach beyond its cell.
    std::optional<wxDCClipper> clipper;
    if (rect.height > area.height)
        clipper.emplace(m_dc, area);

    if (format == ListFormatPercentBar)
        DrawPercentBar(text, rect);
    else if (extent.x <= rect.width)
        DrawLineOfText(m_dc, text, {rect.x + IndentForFormat(format, rect.width - extent.x), rect.y});
    else
        DrawLineOfText(m_dc, GetTruncateText(m_dc, text, rect), rect.GetPosition());
}

void ListRowPainter::DrawPercentBar(const wxString& text, const wxRect& area)
{
    const wxRect outline = wxRect(area).Deflate(1);
    wxRect bar = wxRect(outline).Deflate(1);
    FillSolidRect(&m_dc, outline, wxGREY_PEN->GetColour());
    FillSolidRect(&m_dc, bar, *wxWHITE);
    // In an area of 100 the frame is 98 wide and the bar's room 96, so "50" gives 48. "150" would
    // give 144 and is cut to 98, which covers the frame's right edge and so shows that the value
    // is above 100.
    bar.width = std::min(PercentBarWidth(text, bar.width), area.GetRight() + 1 - bar.x);
    FillSolidRect(&m_dc, bar, *wxBLUE);
}
