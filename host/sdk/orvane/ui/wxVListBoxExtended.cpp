/*
 * Shows rows of text and picture cells in a virtual list: the base class knows just a row count
 * and asks for drawing and heights, while the contents live in m_items. Code that adds or removes
 * rows must therefore keep SetItemCount() in step with that vector. OnDrawItem() walks the cells
 * from left to right, each DrawCell() telling how much width it used. Column types come from
 * m_columns and pictures from m_images, which cells refer to by index.
 */
#include <orvane/ui/wxVListBoxExtended.h>

#include <orvane/appdata/Themer.h>
#include <orvane/ui/CUPaintDC.h>
#include <orvane/ui/ScrollBars.h>
#include <orvane/ui/Text.h>

#include <algorithm>

wxDEFINE_EVENT(wxEVT_CUSTOM_LISTBOX_RCLICKED, wxCommandEvent);

namespace
{

// Both are in device-independent pixels and go through FromDIP() where they are used.
constexpr int ColumnGap = 8;
constexpr int RowPadding = 4;

} // namespace

void wxVListBoxExtendedItem::SetColumnValue(size_t column, const wxString& text)
{
    if (column < m_cells.size())
        m_cells[column].text = text;
}

wxString wxVListBoxExtendedItem::GetColumnValue(size_t column) const
{
    return column < m_cells.size() ? m_cells[column].text : wxString();
}

wxVListBoxExtended::wxVListBoxExtended(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    // Must come first: KeepScrollBarsInSight() checks the native widget, which exists only after
    // this.
    Create(parent, id, pos, size, style);
    // The toolkit keeps a strip beside the rows for a bar that the desktop would lay over them and show only
    // while they scroll: the rows, their lines and the selection would stop short of the list's edge.
    KeepScrollBarsInSight(*this);

    const Theme& theme = GetTheme("VList");
    SetFont(theme.textFont);
    SetBackBackGround(theme.background);
    SetSelectedBackGround(theme.selection);
    SetTextColor(theme.text);
    SetSelectedTextColor(theme.selectedText);
    SetLineColor(theme.line);
    Bind(wxEVT_RIGHT_DOWN, &wxVListBoxExtended::OnRightDown, this);
    Bind(wxEVT_MOTION, &wxVListBoxExtended::OnMotion, this);
}

void wxVListBoxExtended::TruncateListItem(bool truncate)
{
    m_truncate = truncate;
    RefreshAll();
}

void wxVListBoxExtended::EnableToolTip(bool enable)
{
    m_toolTips = enable;
    // Forgets the last row, so that the next mouse move sets a tip even if the mouse is still over
    // that row.
    m_toolTipRow = wxNOT_FOUND;
    if (!enable)
        UnsetToolTip();
}

void wxVListBoxExtended::SetColumnSpace(bool space)
{
    m_columnSpace = space;
    RefreshAll();
}

void wxVListBoxExtended::SetSelectedImageIndex(int image)
{
    m_selectedImage = image;
    RefreshAll();
}

// Measures the column's text in every item, so the cost grows with the list. Rows too short to
// have the column are passed over, an empty list gives 0, and the gap between columns is not
// included.
int wxVListBoxExtended::GetColWidth(size_t column) const
{
    wxClientDC dc(const_cast<wxVListBoxExtended*>(this));
    int width = 0;
    for (const wxVListBoxExtendedItem& item : m_items)
    {
        if (column >= item.GetCells().size())
            continue;
        const auto& cell = item.GetCells()[column];
        dc.SetFont(cell.font.IsOk() ? cell.font : GetFont());
        width = std::max(width, dc.GetTextExtent(cell.text).x);
    }
    return width;
}

const wxBitmap* wxVListBoxExtended::GetImage(int image) const
{
    // The pointer leads into m_images and may not outlive the next AddImage(), which can move the
    // pictures.
    return image >= 0 && image < std::ssize(m_images) && m_images[image].IsOk() ? &m_images[image] : nullptr;
}

int wxVListBoxExtended::AddImage(const wxBitmap& image)
{
    m_images.push_back(image);
    // This index is what a cell's image and SetSelectedImageIndex() refer to.
    return static_cast<int>(m_images.size()) - 1;
}

int wxVListBoxExtended::AddItem(wxVListBoxExtendedItem item)
{
    m_items.push_back(std::move(item));
    // Follows the growth of m_items, because OnDrawItem() indexes it by row without a check.
    SetItemCount(m_items.size());
    Refresh();
    return static_cast<int>(m_items.size()) - 1;
}

void wxVListBoxExtended::AddItems(std::vector<wxVListBoxExtendedItem> items)
{
    std::ranges::move(items, std::back_inserter(m_items));
    SetItemCount(m_items.size());
    Refresh();
}

void wxVListBoxExtended::SetItemColumnValue(int row, size_t column, const wxString& text)
{
    if (row >= 0 && row < std::ssize(m_items))
    {
        m_items[row].SetColumnValue(column, text);
        RefreshRow(row);
    }
}

void wxVListBoxExtended::RemoveItems(const std::vector<size_t>& rows)
{
    // Compacts the list in one pass. `rows` must be ascending and free of duplicates: with {1, 3}
    // out of five rows, row 2 moves to 1, row 4 to 2, and three remain. With {3, 1}, row 1 would
    // stay, since `next` is still waiting for 3 when it is passed.
    size_t next = 0;
    size_t kept = 0;
    for (size_t row = 0; row < m_items.size(); ++row)
    {
        if (next < rows.size() && rows[next] == row)
        {
            ++next;
            continue;
        }
        if (kept != row)
            m_items[kept] = std::move(m_items[row]);
        ++kept;
    }
    m_items.resize(kept);
    SetItemCount(m_items.size());
    Refresh();
}

void wxVListBoxExtended::ClearAll()
{
    // The count drops first, so the base class never counts rows that m_items no longer has.
    SetItemCount(0);
    m_items.clear();
    Refresh();
}

const wxVListBoxExtendedItem* wxVListBoxExtended::GetItem(int row) const
{
    return row >= 0 && row < std::ssize(m_items) ? &m_items[row] : nullptr;
}

wxString wxVListBoxExtended::GetItemText(int row) const
{
    const wxVListBoxExtendedItem* item = GetItem(row);
    if (!item)
        return {};

    wxString text;
    for (const auto& cell : item->GetCells())
    {
        // Empty cells leave no double space: "a", "" and "b" give "a b".
        if (!text.empty() && !cell.text.empty())
            text += ' ';
        text += cell.text;
    }
    return text;
}

void wxVListBoxExtended::SetMinRowHeight(int height)
{
    m_minRowHeight = height;
    RefreshAll();
}

void wxVListBoxExtended::OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const
{
    const wxColour& colour = IsSelected(row) ? m_selectedTextColour : m_textColour;
    dc.SetTextForeground(IsEnabled() ? colour : GetTheme("VList").disabledText);

    const auto& cells = m_items[row].GetCells();
    wxRect room = rect;
    // Cells without a column type, and columns without a cell, are left out.
    for (size_t column = 0; column < std::min(cells.size(), m_columns.size()); ++column)
    {
        const bool joined = !m_columnSpace && m_columns[column] == TextColumn;
        // Without column space a text is followed by a single pixel, so the next cell reads on
        // from it: after a text 40 wide it starts at 41 instead of 48 at normal scale. Pictures
        // keep the gap either way.
        const int taken = DrawCell(dc, room, m_columns[column], cells[column]) + (joined ? 1 : FromDIP(ColumnGap));
        room.x += taken;
        // This can fall below zero, as a text counts with its full width even when cut short;
        // GetTruncateText() then gives an empty text.
        room.width -= taken;
    }

    if (const wxBitmap* mark = IsSelected(row) ? GetImage(m_selectedImage) : nullptr)
    {
        const wxSize size = mark->GetLogicalSize();
        // Placed from the right edge of the whole row, not of what the cells left over, so it may
        // lie over a long text.
        dc.DrawBitmap(*mark, rect.GetRight() - size.x - FromDIP(6), rect.y + (rect.height - size.y) / 2, true);
    }
}

int wxVListBoxExtended::DrawCell(wxDC& dc, const wxRect& room, ColumnType type,
                                 const wxVListBoxExtendedItem::Cell& cell) const
{
    if (type == TextColumn)
    {
        dc.SetFont(cell.font.IsOk() ? cell.font : GetFont());
        if (m_truncate)
            DrawTextTruncate(dc, cell.text, room);
        else
            dc.DrawText(cell.text, room.x, room.y + (room.height - dc.GetTextExtent(cell.text).y) / 2);
        return dc.GetTextExtent(cell.text).x;
    }

    if (cell.image >= 0 && cell.image < std::ssize(m_images) && m_images[cell.image].IsOk())
    {
        const wxBitmap& image = m_images[cell.image];
        dc.DrawBitmap(image, room.x, room.y + (room.height - image.GetLogicalSize().y) / 2, true);
    }

    // Rows with a narrower picture, or none, keep their texts in line with the others.
    int width = 0;
    // The widest of all pictures added counts, whichever column uses it: with pictures 16 and 24
    // wide, each picture cell takes 24.
    for (const wxBitmap& image : m_images)
        width = std::max(width, image.IsOk() ? image.GetLogicalSize().x : 0);
    return width;
}

void wxVListBoxExtended::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t row) const
{
    if (IsSelected(row))
        CUPaintDC::Fill(dc, rect, GetSelectionBackground());
}

void wxVListBoxExtended::OnDrawSeparator(wxDC& dc, wxRect& rect, size_t) const
{
    // GetBottom() is the last pixel line inside the row: a row at y = 20, 24 high, has its line at
    // 43.
    CUPaintDC::Fill(dc, wxRect(rect.x, rect.GetBottom(), rect.width, 1), m_lineColour);
}

wxCoord wxVListBoxExtended::OnMeasureItem(size_t) const
{
    // Every row is as high as the others, and the toolkit lays out a text to find a font's height: a long
    // list, filled again, would have it do so for each of its rows.
    if (const wxFont font = GetFont(); !m_charHeight || font != m_measuredFont)
    {
        // The height is kept together with the font it was measured in, so a later SetFont() leads
        // to a new measurement.
        m_measuredFont = font;
        m_charHeight = GetCharHeight();
    }
    return std::max(m_minRowHeight, m_charHeight + FromDIP(RowPadding));
}

void wxVListBoxExtended::OnRightDown(wxMouseEvent& event)
{
    wxCommandEvent click(wxEVT_CUSTOM_LISTBOX_RCLICKED);
    click.SetEventObject(this);
    // The event carries the row, or wxNOT_FOUND below the last one, so a handler must check it.
    // The selection is not changed here.
    click.SetInt(VirtualHitTest(event.GetY()));
    ProcessWindowEvent(click);
}

void wxVListBoxExtended::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    if (!m_toolTips)
        return;
    const int row = VirtualHitTest(event.GetY());
    // The text is put together only when the mouse reaches another row.
    if (row == m_toolTipRow)
        return;
    m_toolTipRow = row;
    if (row == wxNOT_FOUND)
        UnsetToolTip();
    else
        SetToolTip(GetItemText(row));
}
