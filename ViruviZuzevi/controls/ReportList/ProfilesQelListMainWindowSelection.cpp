#include "controls/ReportList/ProfilesQelListMainWindow.h"

#include "controls/ReportList/ProfilesQelProfilesListCtrl.h"

wxListEvent ProfilesQelListMainWindow::MakeListEvent(wxEventType type, long row) const
{
    wxListEvent event(type);
    AddressListEvent(event, m_list, row);
    if (HasRow(row))
        GetLine(row).GetItem(0, event.m_item);
    return event;
}

bool ProfilesQelListMainWindow::ProcessListEvent(wxListEvent& event) const
{
    m_list.GetEventHandler()->ProcessEvent(event);
    return event.IsAllowed();
}

void ProfilesQelListMainWindow::SendNotify(long line, wxEventType type, int code, const wxPoint& point)
{
    m_notifier.Post(type, line, code, point);
}

bool ProfilesQelListMainWindow::IsHighlighted(long line) const
{
    wxCHECK_MSG(HasRow(line), false, "invalid index in IsHighlighted");
    return IsVirtual() ? m_virtualSelection[line] : m_lines[line].IsHighlighted();
}

bool ProfilesQelListMainWindow::StoreHighlight(long line, bool on)
{
    if (IsHighlighted(line) == on)
        return false;
    if (IsVirtual())
        m_virtualSelection[line] = on;
    else
        m_lines[line].Highlight(on);
    m_selectedCount += on ? 1 : -1;
    return true;
}

bool ProfilesQelListMainWindow::HighlightLine(long line, bool on, int code)
{
    wxCHECK_MSG(HasRow(line), false, "invalid index in HighlightLine");
    if (on && IsSingleSel())
        DeselectAllBut(line, code);
    if (!StoreHighlight(line, on))
        return false;
    SendNotify(line, on ? wxEVT_LIST_ITEM_SELECTED : wxEVT_LIST_ITEM_DESELECTED, code);
    return true;
}

void ProfilesQelListMainWindow::SetHighlighted(long line, bool on, int code)
{
    if (HighlightLine(line, on, code))
        RefreshLine(line);
}

void ProfilesQelListMainWindow::HighlightLines(long from, long to, bool on, int code)
{
    // A virtual list may have any number of rows, so it does not report each row of a range.
    const bool quiet = IsVirtual() && !IsSingleSel();
    // The rows of a plain list that the range changes are reported in one walk, with nothing else to do.
    const bool plain = !IsVirtual() && !(on && IsSingleSel()) && (from > to || (HasRow(from) && HasRow(to)));
    const wxEventType type = on ? wxEVT_LIST_ITEM_SELECTED : wxEVT_LIST_ITEM_DESELECTED;
    bool changed = false;
    for (long line = from; line <= to && (on || m_selectedCount > 0); ++line)
    {
        if (!plain)
            changed |= quiet ? StoreHighlight(line, on) : HighlightLine(line, on, code);
        else if (m_lines[line].Highlight(on))
        {
            m_selectedCount += on ? 1 : -1;
            SendNotify(line, type, code);
            changed = true;
        }
    }
    if (changed)
        RefreshLines(from, to);
}

void ProfilesQelListMainWindow::HighlightAll(bool on, int code)
{
    wxCHECK_RET(!on || !IsSingleSel(), "can't do this in a single selection control");
    HighlightLines(0, GetItemCount() - 1, on, code);
}

void ProfilesQelListMainWindow::DeselectAllBut(long line, int code)
{
    HighlightLines(0, line - 1, false, code);
    HighlightLines(line + 1, GetItemCount() - 1, false, code);
}

void ProfilesQelListMainWindow::ReverseHighlight(long line, int code)
{
    SetHighlighted(line, !IsHighlighted(line), code);
}

// The current row has no look of its own, so nothing needs repainting.
void ProfilesQelListMainWindow::ChangeCurrent(long line)
{
    m_renameTimer.Stop();
    m_current = line;
    SendNotify(line, wxEVT_LIST_ITEM_FOCUSED);
}

void ProfilesQelListMainWindow::UpdateCurrent()
{
    if (m_current == NoRow && HasRow(0))
        ChangeCurrent(0);
}

int ProfilesQelListMainWindow::GetItemState(long item, long mask) const
{
    wxCHECK_MSG(HasRow(item), 0, "invalid list ctrl item index in GetItemState()");
    const int state =
        (item == m_current ? wxLIST_STATE_FOCUSED : 0) | (IsHighlighted(item) ? wxLIST_STATE_SELECTED : 0);
    return static_cast<int>(state & mask);
}

void ProfilesQelListMainWindow::SetItemState(long item, long state, long mask)
{
    if (item == NoRow)
        SetItemStateAll(state, mask);
    if (!HasRow(item))
        return;

    if (mask & wxLIST_STATE_FOCUSED)
        SetFocusedState(item, state & wxLIST_STATE_FOCUSED);
    if (mask & wxLIST_STATE_SELECTED)
        SetSelectedState(item, state & wxLIST_STATE_SELECTED);
}

void ProfilesQelListMainWindow::SetFocusedState(long item, bool on)
{
    if (on == (item == m_current))
        return;
    ChangeCurrent(on ? item : NoRow);
    if (IsSingleSel() && on)
        DeselectAllBut(item);
    else if (IsSingleSel())
        SetHighlighted(item, false);
}

void ProfilesQelListMainWindow::SetSelectedState(long item, bool on)
{
    if (on && IsSingleSel())
        SetFocusedState(item, true);
    SetHighlighted(item, on);
}

void ProfilesQelListMainWindow::SetItemStateAll(long state, long mask)
{
    if (!HasRow(0))
        return;

    if (mask & wxLIST_STATE_SELECTED)
    {
        const bool on = IsVirtual() ? state == wxLIST_STATE_SELECTED : (state & wxLIST_STATE_SELECTED) != 0;
        if (on && IsSingleSel())
            SetSelectedState(GetItemCount() - 1, true);
        else
            HighlightAll(on);
    }
    if ((mask & wxLIST_STATE_FOCUSED) && state == 0 && m_current != NoRow)
        SetFocusedState(m_current, false);
}

long ProfilesQelListMainWindow::GetNextItem(long item, int /*geometry*/, int state) const
{
    wxCHECK_MSG(item == NoRow || HasRow(item), NoRow, "invalid listctrl index in GetNextItem()");
    for (long row = item + 1; HasRow(row); ++row)
    {
        if (state == wxLIST_STATE_DONTCARE || GetItemState(row, state) != 0)
            return row;
    }
    return NoRow;
}
