#include "UIPlugins/General/SetupSummary/SetupSummaryPairControl.h"

#include "controls/Drawing.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/Themer.h>

#include <algorithm>

namespace
{

constexpr int LevelIndent = 20;
constexpr int HeadingIndent = 20;
constexpr int HeadingMargins = 26;
constexpr int RowIndent = 10;
constexpr int ColumnMargin = 5; ///< on either side of a column's end
constexpr int ColonGap = 2;
constexpr int ImageGap = 8;

void SelectFont(wxDC& dc, const wxFont& font)
{
    if (font.IsOk())
        dc.SetFont(font);
}

/// A text that is more than `tolerance` too wide is shortened to `room`.
void DrawFitted(wxDC& dc, wxString text, int x, const wxRect& row, int room, int tolerance = 0)
{
    if (dc.GetTextExtent(text).x > room + tolerance)
        text = VyrHelper::TruncateLongName(text, TruncateType::BeforeExtension, nullptr, room, &dc);
    DrawCentredVertically(dc, text, x, row);
}

} // namespace

void SetupSummaryPairControlItem::AddColumnValue(const wxString& text, const wxFont& font, int format,
                                                 int level)
{
    PairControlItem::AddColumnValue(text, font, format);
    if (GetType() != SingleCell)
        m_levels.push_back(level);
}

void SetupSummaryPairControlItem::AddColumnValue(int imageIndex)
{
    PairControlItem::AddColumnValue(imageIndex);
    m_levels.push_back(NoLevel);
}

int SetupSummaryPairControlItem::GetColumnLevel(int column) const
{
    return static_cast<size_t>(column) < m_levels.size() ? m_levels[column] : NoLevel;
}

int SetupSummaryPairControl::AddItem(std::unique_ptr<Item> item)
{
    if (GetItemCount() == 0)
        m_widestKey = 0;

    const wxFont font = item->GetColumnFont(0);
    int width = 0;
    GetTextExtent(item->GetColumnValue(0), &width, nullptr, nullptr, nullptr, font.IsOk() ? &font : nullptr);
    m_widestKey = std::max(m_widestKey, item->GetColumnLevel(0) * LevelIndent + width);
    return PairControl::AddItem(std::move(item));
}

SetupSummaryPairControlItem* SetupSummaryPairControl::GetItemAt(int index) const
{
    return dynamic_cast<Item*>(PairControl::GetItemAt(index));
}

int SetupSummaryPairControl::GetColWidth(int column, const wxRect& row) const
{
    return column >= 0 && column < GetColumnCount() ? WidthOfUnit(row) * Columns()[column].weight : 0;
}

void SetupSummaryPairControl::OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const
{
    const Item* item = GetItemAt(static_cast<int>(row));
    if (!item)
        return;

    dc.SetFont(GetFont());
    dc.SetTextForeground(item->GetTextColor());
    if (item->GetType() == Item::SingleCell)
        return DrawHeading(dc, rect, *item);

    int x = rect.x + RowIndent;
    for (int column = 0; column < GetColumnCount(); ++column)
    {
        if (Columns()[column].type == ImageColumn)
        {
            DrawImageCell(dc, {x, rect.y, GetImageSize().x, rect.height}, *item, column);
            x += GetImageSize().x + ImageGap;
            continue;
        }
        if (column == 0)
            DrawKey(dc, rect, x, *item);
        else
            DrawValue(dc, rect, x, *item, column);
        x = rect.x + GetColWidth(column, rect) + ColumnMargin;
    }
}

void SetupSummaryPairControl::DrawHeading(wxDC& dc, const wxRect& row, const Item& item) const
{
    SelectFont(dc, item.GetColumnFont(0));
    DrawFitted(dc, item.GetColumnValue(0), row.x + HeadingIndent, row, row.x + row.width - HeadingMargins);
}

void SetupSummaryPairControl::DrawKey(wxDC& dc, const wxRect& row, int x, const Item& item) const
{
    SelectFont(dc, item.GetColumnFont(0));
    const wxString key = item.GetColumnValue(0);
    const int columnEnd = GetColWidth(0, row) - ColumnMargin;
    const int spare = columnEnd - std::max(m_widestKey, dc.GetTextExtent(key).x);
    const int start = (spare > 0 ? spare : x) + item.GetColumnLevel(0) * LevelIndent;

    int end = columnEnd;
    for (int column = 1; item.GetType() == Item::SubHeading && column < GetColumnCount(); ++column)
        end += GetColWidth(column, row);
    DrawFitted(dc, key, start, row, end - start, ColumnMargin);
}

void SetupSummaryPairControl::DrawValue(wxDC& dc, const wxRect& row, int x, const Item& item,
                                        int column) const
{
    int colonWidth = 0;
    if (item.GetType() != Item::SubHeading)
    {
        dc.SetFont(GetTheme("PairList").textFont);
        DrawCentredVertically(dc, ":", x, row);
        colonWidth = dc.GetTextExtent(":").x + ColonGap;
    }
    SelectFont(dc, item.GetColumnFont(column));
    DrawFitted(dc, item.GetColumnValue(column), x + colonWidth, row,
               GetColWidth(column, row) - ColumnMargin - colonWidth);
}
