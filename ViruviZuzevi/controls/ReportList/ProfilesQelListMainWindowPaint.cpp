#include "controls/ReportList/ProfilesQelListMainWindow.h"

#include "controls/ReportList/ListDrawing.h"
#include "controls/ReportList/ListRowPainter.h"
#include "controls/ReportList/ProfilesQelListHeaderWindow.h"
#include "controls/ReportList/ProfilesQelProfilesListCtrl.h"

#include <orvane/appdata/Themer.h>

#include <wx/dcclient.h>

namespace
{

constexpr unsigned char LightRuleGrey = 204;
constexpr int ResizeGuideWidth = 2;

} // namespace

void ProfilesQelListMainWindow::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    FillSolidRect(&dc, GetClientRect(), *wxWHITE);
    PrepareDC(dc);

    // Report rows need no layout pass to know their place, and leaving them out would flash white.
    if (GetItemCount() > 0 && m_freezeCount == 0 && (InReportView() || !m_layoutStale))
        PaintRows(dc);

    if (m_resizeGuide)
    {
        const int top = CalcUnscrolledPosition(wxPoint(0, 0)).y;
        FillSolidRect(&dc, {*m_resizeGuide - ResizeGuideWidth / 2, top, ResizeGuideWidth, GetClientSize().y},
                      GetTheme("HeaderView").line);
    }
}

void ProfilesQelListMainWindow::PaintRows(wxDC& dc)
{
    const Theme& theme = GetTheme("ListControl");
    ListRowPainter painter(
        dc, *this,
        {.font = GetFont(),
         .text = theme.text,
         .selectedText = m_hasFocus ? theme.selectedText : m_unfocusedText,
         .selectedFill = m_hasFocus || m_specialSelection ? theme.selection : m_unfocusedFill},
        m_textExtents);
    if (!InReportView())
    {
        for (long line = 0; line < GetItemCount(); ++line)
            painter.Draw(GetLine(line), IsHighlighted(line));
        return;
    }

    long first = 0;
    long last = 0;
    GetVisibleLinesRange(&first, &last);
    if (IsVirtual())
    {
        // Without a cell: the hint has to come before the first row is asked for.
        wxListEvent hint(wxEVT_LIST_CACHE_HINT);
        AddressListEvent(hint, m_list, last);
        hint.m_oldItemIndex = first;
        ProcessListEvent(hint);
    }

    for (long line = first; line <= last && HasRow(line); ++line)
    {
        const wxRect rect = GetLineRect(line);
        if (IsExposed(0, CalcScrolledPosition(rect.GetPosition()).y, GetClientSize().x, rect.height))
            painter.DrawInReportMode(GetLine(line), rect, IsHighlighted(line));
    }
    if (HasListStyle(wxLC_HRULES))
        PaintHorizontalRules(dc, first, last);
    if (HasListStyle(wxLC_VRULES))
        PaintVerticalRules(dc, first, last);
}

void ProfilesQelListMainWindow::PaintHorizontalRules(wxDC& dc, long first, long last) const
{
    const wxColour colour =
        m_lightRules ? wxColour(LightRuleGrey, LightRuleGrey, LightRuleGrey) : GetTheme("ListControl").line;
    const long lastRule = last == GetItemCount() - 1 ? last + 1 : last;
    for (long line = first + 1; line <= lastRule; ++line)
        FillSolidRect(&dc, {GetScrollOffsetX(), GetLineY(line), GetClientSize().x, 1}, colour);
}

void ProfilesQelListMainWindow::PaintVerticalRules(wxDC& dc, long first, long last) const
{
    const int top = GetLineY(first);
    const int height = GetLineY(last + 1) - top;
    for (int col = 0; col < GetColumnCount(); ++col)
        FillSolidRect(&dc, {GetColumnLeft(col + 1) - 1, top, 1, height}, GetTheme("ListControl").line);
}

void ProfilesQelListMainWindow::RefreshLine(long line)
{
    if (HasRow(line))
        RefreshLines(line, line);
}

void ProfilesQelListMainWindow::RefreshLines(long from, long to)
{
    wxCHECK_RET(from <= to, "indices in disorder");
    wxCHECK_RET(HasRow(from) && HasRow(to), "invalid line range");
    if (m_dirty)
        return;

    if (InReportView())
        RefreshBand(GetLineY(from), GetLineY(to + 1));
    else
        Refresh();
}

void ProfilesQelListMainWindow::RefreshAfter(long from)
{
    if (InReportView())
        RefreshBand(GetLineY(from), CalcUnscrolledPosition(wxPoint(0, GetClientSize().y)).y);
    else
        SetDirty();
}

void ProfilesQelListMainWindow::RefreshBand(int top, int bottom)
{
    // The window's size costs nothing to ask for, and is never less than the client size.
    const wxRect window(GetSize());
    const wxRect band =
        window.Intersect({0, CalcScrolledPosition(wxPoint(0, top)).y, window.width, bottom - top});
    if (!band.IsEmpty())
        RefreshRect(band);
}

void ProfilesQelListMainWindow::RefreshSelected()
{
    if (m_selectedCount > 0)
        RefreshLines(0, GetItemCount() - 1);
}

void ProfilesQelListMainWindow::RefreshAll()
{
    m_dirty = false;
    Refresh();
    if (m_list.GetHeaderWnd())
        m_list.GetHeaderWnd()->Refresh();
}

void ProfilesQelListMainWindow::Thaw()
{
    wxCHECK_RET(m_freezeCount > 0, "thawing unfrozen list control?");
    if (--m_freezeCount == 0)
        Refresh();
}

void ProfilesQelListMainWindow::ChangeHzRulerColor(bool light)
{
    m_lightRules = light;
    Refresh();
}

void ProfilesQelListMainWindow::SetUnfocusedHighlight(const wxColour& fill, const wxColour& text)
{
    m_unfocusedFill = fill;
    m_unfocusedText = text;
    RefreshSelected();
}

void ProfilesQelListMainWindow::SetSpecialSelection(bool on)
{
    m_specialSelection = on;
    RefreshSelected();
}

void ProfilesQelListMainWindow::SetResizeGuide(std::optional<int> x)
{
    if (std::exchange(m_resizeGuide, x) != x)
        Refresh();
}
