/*
 * A list whose rows are items with text or image cells, drawn in columns that share the width by
 * weight. The control owns the items, and each change to them is followed by SetItemCount(), so
 * that the list box asks only for rows that exist. LayOutColumns() places the cells both for
 * drawing and for HitTest(), which keeps clicks in line with what is seen. Images are stored in a
 * cell as the decimal text of their index and turned back into a number where they are used. All
 * rows have one height, which is measured once and kept.
 */
#include "controls/PairControl.h"

#include "controls/Drawing.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/Themer.h>
#include <orvane/ui/CUPaintDC.h>

#include <algorithm>

namespace
{

constexpr int CellGap = 2;
constexpr int ImageGap = 8;
constexpr int RowPadding = 2;
constexpr int SingleCellIndent = 12;

void DrawTextCell(wxDC& dc, const wxRect& cell, const PairControlItem& item, int column)
{
    if (const wxFont font = item.GetColumnFont(column); font.IsOk())
        dc.SetFont(font);

    // The font is set before this point because the measuring below depends on it.
    const int room = cell.width - CellGap;
    wxString text = item.GetColumnValue(column);
    if (dc.GetTextExtent(text).x > room)
        text = VyrHelper::TruncateLongName(text, TruncateType::BeforeExtension, nullptr, room, &dc);

    const bool right = item.GetColumnFormat(column) == PairControlItem::AlignRight;
    // Cuts off whatever still runs over the cell after shortening, and lifts the clipping when the
    // function returns.
    const wxDCClipper clipper(dc, cell);
    // Right-aligned text ends CellGap before the cell's edge: in a cell at 100 that is 80 wide,
    // text of 30 starts at 100 + 78 - 30 = 148.
    DrawCentredVertically(dc, text, right ? cell.x + room - dc.GetTextExtent(text).x : cell.x, cell);
}

} // namespace

void PairControlItem::AddColumnValue(const wxString& text, const wxFont& font, int format)
{
    // A single-cell item keeps just the last value added; other items get one more column with
    // each call.
    if (m_type == SingleCell)
        m_singleCell = {text, font, format};
    else
        m_cells.push_back({text, font, format});
}

void PairControlItem::AddColumnValue(int imageIndex)
{
    m_cells.push_back({.text = wxString::Format("%d", imageIndex)});
}

PairControlItem::Cell PairControlItem::GetCell(int column) const
{
    if (m_type == SingleCell)
        return m_singleCell;
    // The cast makes a negative column a huge number, so it too gives an empty cell.
    return static_cast<size_t>(column) < m_cells.size() ? m_cells[column] : Cell();
}

PairControl::PairControl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : AUTLListCtrlT(parent, id, pos, size, wxBORDER_NONE)
{
    // Without a font of its own, a list box builds a GTK list each time that it is asked for one.
    SetFont(GetTheme("PairList").textFont);
}

void PairControl::SetImageList(const wxImageList& images)
{
    m_images.clear();
    for (int index = 0; index < images.GetImageCount(); ++index)
        m_images.push_back(images.GetBitmap(index));
}

void PairControl::SetLineColor(const wxColour& first, const wxColour& second)
{
    m_firstLineColour = first;
    m_secondLineColour = second;
}

void PairControl::SetMinRowHeight(int height)
{
    // The height can be raised here but not lowered: with 20 in place, 16 changes nothing and 24
    // makes it 24.
    m_rowHeight = std::max(m_rowHeight, height);
}

void PairControl::RecalcControlMinHeight(int minRows)
{
    // An empty list still gets room for one row. With 3 items, a minimum of 5 and rows 18 high,
    // the height is 90.
    const int rows = std::max({static_cast<int>(m_items.size()), 1, minRows});
    SetMinSize(wxSize(wxDefaultCoord, rows * OnMeasureItem(0)));
}

// Rows

int PairControl::AddItem(std::unique_ptr<PairControlItem> item)
{
    m_items.push_back(std::move(item));
    // The count follows the vector, as the list box will ask for rows up to it.
    SetItemCount(m_items.size());
    Refresh();
    return static_cast<int>(m_items.size()) - 1;
}

void PairControl::AddItems(std::vector<std::unique_ptr<PairControlItem>> items)
{
    std::ranges::move(items, std::back_inserter(m_items));
    SetItemCount(m_items.size());
    Refresh();
}

int PairControl::RemoveItem(int index)
{
    if (!GetItemAt(index))
        return wxNOT_FOUND;
    m_items.erase(m_items.begin() + index);
    SetItemCount(m_items.size());
    RefreshAll();
    // The result is the index of the new last row, which is -1, the same as wxNOT_FOUND, once the
    // list is empty.
    return static_cast<int>(m_items.size()) - 1;
}

void PairControl::ClearAll()
{
    m_items.clear();
    SetItemCount(0);
    Refresh();
}

PairControlItem* PairControl::GetItemAt(int index) const
{
    return static_cast<size_t>(index) < m_items.size() ? m_items[index].get() : nullptr;
}

// Queries

bool PairControl::GetColumn(int column, wxListItem& item) const
{
    if (column < 0 || column >= GetColumnCount())
        return false;
    // The width reported is the column's weight, not its pixels.
    item.SetWidth(m_columns[column].weight);
    return true;
}

bool PairControl::GetItem(wxListItem& item) const
{
    const PairControlItem* row = GetItemAt(static_cast<int>(item.GetId()));
    const int column = item.GetColumn();
    // A single-cell row answers for column 0 only.
    if (!row || column < 0 || column >= GetColumnCount() ||
        (column != 0 && row->GetType() == PairControlItem::SingleCell))
        return false;

    const wxString value = row->GetColumnValue(column);
    const bool isImage = m_columns[column].type == ImageColumn;
    // An image column fills in the image only if its value is a number, and it never gives its
    // text. As elsewhere here, only the fields named in the mask are set.
    if (int image = 0; isImage && (item.GetMask() & wxLIST_MASK_IMAGE) && value.ToInt(&image))
        item.SetImage(image);
    if (!isImage && (item.GetMask() & wxLIST_MASK_TEXT))
        item.SetText(value);
    if (item.GetMask() & wxLIST_MASK_FORMAT)
        item.m_format = row->GetColumnFormat(column);
    return true;
}

long PairControl::HitTest(const wxPoint& point, int& flags, long* column) const
{
    const int row = point.x < 0 || point.y < 0 ? wxNOT_FOUND : VirtualHitTest(point.y);
    if (row == wxNOT_FOUND)
        return wxNOT_FOUND;

    flags = wxLIST_HITTEST_ONITEMLABEL;
    const std::vector<wxRect> cells = LayOutColumns(GetItemRect(row));
    // The cells touch one another, so the first one that does not end before the point is the one
    // hit. The small gap left of the first cell counts as that cell. To the right of the last cell
    // the row is still returned, but `column` is left as it was.
    const auto hit =
        std::ranges::find_if(cells, [&](const wxRect& cell) { return point.x <= cell.GetRight(); });
    if (column && hit != cells.end())
        *column = hit - cells.begin();
    return row;
}

// Drawing

wxSize PairControl::GetImageSize() const
{
    return SizeOf(m_images.empty() ? wxNullBitmap : m_images.front());
}

int PairControl::WidthOfUnit(const wxRect& row) const
{
    int weights = 0;
    for (const Column& column : m_columns)
        weights += column.weight;
    // Three text columns with weights 1, 1 and 3 in a row of 400 give (400 - 4) / 5 = 79, so they
    // are 79, 79 and 237 wide. Without weights the unit is 0.
    return weights > 0 ? std::max(row.width - CellGap * (GetColumnCount() - 1), 0) / weights : 0;
}

std::vector<wxRect> PairControl::LayOutColumns(const wxRect& row) const
{
    const int widthOfUnit = WidthOfUnit(row);
    std::vector<wxRect> cells;
    int x = row.x + CellGap;
    for (const Column& column : m_columns)
    {
        // An image column is as wide as the first image plus a gap, whatever its weight.
        const int width =
            column.type == ImageColumn ? GetImageSize().x + ImageGap : widthOfUnit * column.weight;
        cells.emplace_back(x, row.y, width, row.height);
        x += width;
    }
    return cells;
}

wxCoord PairControl::OnMeasureItem(size_t) const
{
    // Measured at the first request only, so images count towards the height if they are set
    // before it. Text of 15 needs 17; images 24 high make it 26.
    if (m_rowHeight == 0)
    {
        const int textHeight = GetTextExtent("|_").y + RowPadding;
        m_rowHeight = textHeight < GetImageSize().y ? GetImageSize().y + RowPadding : textHeight;
    }
    return m_rowHeight;
}

void PairControl::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t row) const
{
    const PairControlItem* item = GetItemAt(static_cast<int>(row));
    CUPaintDC::Fill(dc, rect, item ? item->GetBackgroundColor() : *wxWHITE);
}

void PairControl::OnDrawSeparator(wxDC& dc, wxRect& rect, size_t row) const
{
    const PairControlItem* item = GetItemAt(static_cast<int>(row));
    if (!item)
        return;
    const bool second =
        item->GetType() == PairControlItem::SingleCell || item->GetType() == PairControlItem::GroupEnd;
    // Drawn over the row's lowest pixels. `rect` is not made smaller, so the cells are still
    // centred in the full height.
    CUPaintDC::Fill(dc, {rect.x, rect.GetBottom(), rect.width, 1},
                    second ? m_secondLineColour : m_firstLineColour);
}

void PairControl::OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const
{
    const PairControlItem* item = GetItemAt(static_cast<int>(row));
    if (!item)
        return;

    dc.SetFont(GetFont());
    dc.SetTextForeground(item->GetTextColor());
    if (item->GetType() == PairControlItem::SingleCell)
    {
        if (const wxFont font = item->GetColumnFont(0); font.IsOk())
            dc.SetFont(font);
        // The text may run across the whole row, since it belongs to no column and is not
        // shortened.
        DrawCentredVertically(dc, item->GetColumnValue(0), rect.x + SingleCellIndent, rect);
        return;
    }

    const std::vector<wxRect> cells = LayOutColumns(rect);
    for (int column = 0; column < GetColumnCount(); ++column)
    {
        // A text cell no wider than the gap has no room for text and is left out.
        if (m_columns[column].type == ImageColumn)
            DrawImageCell(dc, cells[column], *item, column);
        else if (cells[column].width > CellGap)
            DrawTextCell(dc, cells[column], *item, column);
    }
}

void PairControl::DrawImageCell(wxDC& dc, const wxRect& cell, const PairControlItem& item, int column) const
{
    unsigned long image = 0;
    // Text that is not a number, or an index past the last image, leaves the cell empty.
    if (item.GetColumnValue(column).ToULong(&image) && image < m_images.size())
        DrawCentredVertically(dc, m_images[image], cell.x, cell);
}
