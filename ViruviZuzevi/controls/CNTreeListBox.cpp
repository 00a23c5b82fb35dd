/*
 * Draws a list whose rows have parent lines and, while expanded, child lines under a separator.
 * The list owns its items and keeps its row count equal to theirs. GetItemHeight measures what
 * OnDrawItem and DrawChildLines paint, so spacing changed in one must be changed in the other.
 * PlaceToggle serves both painting and mouse clicks; a click on the toggle flips the item's state,
 * has the rows redrawn and tells the parent window.
 */
#include "controls/CNTreeListBox.h"

#include "controls/Drawing.h"

#include <orvane/appdata/Themer.h>
#include <orvane/ui/CUPaintDC.h>

#include <algorithm>

namespace
{

const wxPoint ContentOffset(2, 8);
constexpr int LineGap = 2;
constexpr int ToggleGap = 5;
constexpr int CollapsedPadding = 18;
constexpr int ExpandedPadding = 34;
constexpr int SeparatorGap = 3; // above and below
constexpr int ChildIndent = 5;

} // namespace

void CNTreeListBoxItem::SetParentItem(size_t index, const wxString& text, const wxFont& font)
{
    // An index past the end appends one line instead of leaving a gap: with one line present,
    // index 5 sets the second.
    index = std::min(index, m_parentTexts.size());
    if (index == m_parentTexts.size())
        m_parentTexts.push_back({});
    m_parentFonts.resize(m_parentTexts.size());
    m_parentTexts[index] = text;
    m_parentFonts[index] = font;
}

CNTreeListBox::CNTreeListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                             long style)
    : AUTLListBoxT(parent, id, pos, size, style)
{
    SetFont(GetTheme("ListControl").textFont);
    // Rows change their heights, so scrolling redraws them all instead of moving what is on the screen.
    EnablePhysicalScrolling(false);
    Bind(wxEVT_LEFT_DOWN, &CNTreeListBox::OnMouseDown, this);
}

int CNTreeListBox::AddItem(std::unique_ptr<CNTreeListBoxItem> item)
{
    // The item goes in before the count rises, because the list box may ask for the new row's
    // height at once.
    m_items.push_back(std::move(item));
    SetItemCount(m_items.size());
    Refresh();
    return static_cast<int>(m_items.size()) - 1;
}

void CNTreeListBox::ClearAll()
{
    m_items.clear();
    SetItemCount(0);
    RefreshAll();
}

CNTreeListBoxItem* CNTreeListBox::GetItem(int index) const
{
    // A negative index, such as wxNOT_FOUND from a hit test, becomes a huge unsigned number and so
    // gives null.
    return static_cast<size_t>(index) < m_items.size() ? m_items[index].get() : nullptr;
}

wxString CNTreeListBox::GetItemText(int index) const
{
    const CNTreeListBoxItem* item = GetItem(index);
    if (!item)
        return {};

    // The null character turns off wxJoin's escaping, which would otherwise put backslashes into
    // the text. Child lines follow only while they are on show.
    wxString text = wxJoin(item->m_parentTexts, '\n', '\0');
    if (item->m_expanded)
    {
        for (const wxString& line : item->m_childTexts)
            text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

int CNTreeListBox::GetLineHeight() const
{
    return GetTextExtent("|_").y + LineGap;
}

int CNTreeListBox::GetChildLineHeight() const
{
    return std::max(GetLineHeight(), SizeOf(m_childBitmap).y);
}

int CNTreeListBox::GetItemHeight(size_t index) const
{
    CNTreeListBoxItem* item = GetItem(static_cast<int>(index));
    if (!item)
        return 0;

    const int parentBlock =
        std::max(GetLineHeight() * static_cast<int>(item->m_parentTexts.size()), SizeOf(GetToggle(*item)).y);
    const int childBlock = GetChildLineHeight() * static_cast<int>(item->m_childTexts.size());
    item->m_height = parentBlock + (item->m_expanded ? childBlock + ExpandedPadding : CollapsedPadding);
    return item->m_height;
}

const wxBitmap& CNTreeListBox::GetToggle(const CNTreeListBoxItem& item) const
{
    return item.m_expanded ? m_expandedBitmap : m_collapsedBitmap;
}

void CNTreeListBox::PlaceToggle(CNTreeListBoxItem& item, const wxRect& row) const
{
    if (!GetToggle(item).IsOk())
        return;
    const wxSize size = SizeOf(GetToggle(item));
    // Centres the toggle on the first line's text without the line gap: for a line height of 17
    // and a toggle 9 high, (17 - 2 - 9) / 2 = 3 down. A toggle taller than the text stays at the
    // top.
    const wxPoint besideFirstLine(0, std::max(GetLineHeight() - LineGap - size.y, 0) / 2);
    item.m_toggleRect = wxRect(row.GetTopLeft() + ContentOffset + besideFirstLine, size);
}

void CNTreeListBox::OnMouseDown(wxMouseEvent& event)
{
    event.Skip(); // The list box selects the row.
    const int row = VirtualHitTest(event.GetY());
    CNTreeListBoxItem* item = GetItem(row);
    if (!item || !IsEnabled())
        return;

    // Taking off the margins gives the rectangle that OnDrawItem receives, so the tested area
    // matches the painted toggle even if the row has moved since.
    PlaceToggle(*item, GetItemRect(row).Deflate(GetMargins().x, GetMargins().y));
    if (!item->m_toggleRect.Contains(event.GetPosition()))
        return;

    item->m_expanded = !item->m_expanded;
    // The row's new height moves the rows below it, so repainting this one would not do.
    RefreshAll();
    wxCommandEvent toggled(wxEVT_MENU, GetId());
    toggled.SetInt(item->m_expanded);
    // The event is queued, so the parent's handler runs after this one has finished with the item.
    // Its int is 1 for expanded and 0 for collapsed.
    GetParent()->GetEventHandler()->AddPendingEvent(toggled);
}

void CNTreeListBox::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t row) const
{
    const Theme& list = GetTheme("ListControl");
    const Theme& page = GetTheme("Default");
    if (IsSelected(row))
        CUPaintDC::Fill(dc, rect, IsEnabled() ? list.selection : list.disabledSelection);
    else
        CUPaintDC::Fill(dc, rect, IsEnabled() ? page.background : page.disabledBackground);
}

void CNTreeListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const
{
    CNTreeListBoxItem* item = GetItem(static_cast<int>(row));
    if (!item)
        return;

    wxPoint pen = rect.GetTopLeft() + ContentOffset;
    PlaceToggle(*item, rect);
    if (const wxBitmap& toggle = GetToggle(*item); toggle.IsOk())
    {
        dc.DrawBitmap(toggle, item->m_toggleRect.GetTopLeft(), true);
        // Text moves right only if there is a toggle: one 9 wide puts it at 2 + 9 + 5 = 16 from
        // the row's left edge.
        pen.x += SizeOf(toggle).x + ToggleGap;
    }

    const Theme& theme = GetTheme("ListControl");
    dc.SetFont(GetFont());
    dc.SetTextForeground(!IsEnabled()      ? theme.disabledText
                         : IsSelected(row) ? theme.selectedText
                                           : theme.text);
    for (const wxString& line : item->m_parentTexts)
    {
        dc.DrawText(line, pen);
        pen.y += GetLineHeight();
    }
    if (item->m_expanded)
        DrawChildLines(dc, *item, rect, pen);
}

void CNTreeListBox::DrawChildLines(wxDC& dc, const CNTreeListBoxItem& item, const wxRect& row,
                                   wxPoint pen) const
{
    // The pen arrives just below the last parent line; the separator goes 3 below it, across the
    // whole row, and the first child line starts 6 below it.
    CUPaintDC::Fill(dc, {row.x, pen.y + SeparatorGap, row.width, 1}, GetTheme("ListControl").line);

    wxRect line(pen.x + ChildIndent, pen.y + 2 * SeparatorGap, 0, GetChildLineHeight());
    for (const wxString& text : item.m_childTexts)
    {
        DrawCentredVertically(dc, m_childBitmap, line.x, line);
        DrawCentredVertically(dc, text, line.x + SizeOf(m_childBitmap).x + LineGap, line);
        line.y += line.height;
    }
}
