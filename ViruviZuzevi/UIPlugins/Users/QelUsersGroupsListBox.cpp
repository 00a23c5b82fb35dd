/*
 * Paints the rows of the group list and works out how much of a group's name fits in each.
 * FittedName() measures the name and the count of a row in their own fonts and cuts the name
 * alone. Both OnDrawItem() and ShownName() use it, so a caller that passes the row's width gets
 * the same text that is painted.
 */
#include "UIPlugins/Users/QelUsersGroupsListBox.h"

#include "util/VyrHelper.h"

#include <orvane/appdata/Themer.h>

#include <wx/dcclient.h>

namespace
{

constexpr int Indent = 2;
constexpr int CountRoom = 30; ///< kept free after a cut name, so that the count never touches the edge
constexpr int ColumnGap = 8;
constexpr int MarkMargin = 6;

wxFont FontOf(const wxVListBoxExtendedItem::Cell& cell, const wxFont& fallback)
{
    return cell.font.IsOk() ? cell.font : fallback;
}

/// The name of a row, cut so that its count fits beside it in `width`; measured with `dc`.
wxString FittedName(wxDC& dc, const wxWindow& list, const std::vector<wxVListBoxExtendedItem::Cell>& cells,
                    int width)
{
    if (cells.empty())
        return {};
    dc.SetFont(FontOf(cells[0], list.GetFont()));
    const int nameWidth = dc.GetTextExtent(cells[0].text).x;
    int countWidth = 0;
    if (cells.size() > 1)
    {
        // The two cells can have different fonts, so each is measured in its own. The name's font
        // is then set again because the cut below measures with this dc.
        dc.SetFont(FontOf(cells[1], list.GetFont()));
        countWidth = dc.GetTextExtent(cells[1].text).x;
        dc.SetFont(FontOf(cells[0], list.GetFont()));
    }
    // With a width of 200 and a count of 40, a name of 150 stays whole (190 < 200). A name of 170
    // does not fit and is cut to 200 - 40 - 30 = 130, at a scale of 100%.
    if (nameWidth + countWidth < width)
        return cells[0].text;
    return VyrHelper::TruncateLongName(cells[0].text, TruncateType::End, &list,
                                       width - countWidth - list.FromDIP(CountRoom), &dc);
}

} // namespace

wxString QelUsersGroupsListBox::ShownName(size_t row, int width) const
{
    const wxVListBoxExtendedItem* item = GetItem(static_cast<int>(row));
    if (!item)
        return {};
    // The dc only measures here. Its constructor takes a non-const window, hence the cast in a
    // const method.
    wxClientDC dc(const_cast<QelUsersGroupsListBox*>(this));
    return FittedName(dc, *this, item->GetCells(), width);
}

void QelUsersGroupsListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const
{
    dc.SetFont(GetFont());
    const bool selected = IsSelected(row);
    const wxVListBoxExtendedItem* item = GetItem(static_cast<int>(row));
    if (!item)
        return;

    const auto& cells = item->GetCells();
    const auto& columns = GetColumnTypes();
    int x = rect.x + FromDIP(Indent);
    // Stops at the shorter of the two, so a cell without a column type is not drawn and neither
    // vector is read past its end.
    for (size_t column = 0; column < std::min(cells.size(), columns.size()); ++column)
    {
        const auto& cell = cells[column];
        if (columns[column] == ImageColumn)
        {
            const wxBitmap* image = GetImage(cell.image);
            const wxBitmap* first = GetImage(0);
            // Every image column takes the width of the first image, so the texts after it line up
            // even in a row that has no image.
            const wxSize size = first ? first->GetLogicalSize() : wxSize();
            if (image)
                dc.DrawBitmap(*image, x, rect.y + (rect.height - size.y) / 2, true);
            x += size.x + FromDIP(ColumnGap);
            continue;
        }

        const wxString text = column == 0 ? FittedName(dc, *this, cells, rect.width) : cell.text;
        dc.SetFont(FontOf(cell, GetFont()));
        dc.SetTextForeground(!IsEnabled() ? GetTheme("VList").disabledText
                             : selected   ? GetSelectedTextColor()
                                          : GetTextColor());
        const wxSize extent = dc.GetTextExtent(text);
        dc.DrawText(text, x, rect.y + (rect.height - extent.y) / 2);
        // Without column space the next text starts one pixel after this one ends, which puts the
        // count directly behind the name, cut or not.
        x += HasColumnSpace() ? GetColWidth(column) + FromDIP(ColumnGap) : extent.x + 1;
    }

    if (const wxBitmap* mark = selected ? GetImage(GetSelectedImageIndex()) : nullptr)
    {
        const wxSize size = mark->GetLogicalSize();
        dc.DrawBitmap(*mark, rect.GetRight() - size.x - FromDIP(MarkMargin), rect.y + (rect.height - size.y) / 2,
                      true);
    }
}
