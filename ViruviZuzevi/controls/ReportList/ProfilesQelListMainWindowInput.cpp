#include "controls/ReportList/ProfilesQelListMainWindow.h"

#include "controls/ReportList/ProfilesQelProfilesListCtrl.h"

#include <wx/weakref.h>

#include <algorithm>
#include <utility>

wxDEFINE_EVENT(wxEVT_LIST_EMPTY_RIGHT_CLICK, wxListEvent);
wxDEFINE_EVENT(wxEVT_LIST_EMPTY_LEFT_CLICK, wxListEvent);

namespace
{

/// From the second click on a row to its editor, in milliseconds. A double click comes sooner.
constexpr int RenameDelay = 500;

int SelectionCode(const wxMouseEvent& event)
{
    return event.ControlDown() ? 1 : 0;
}

bool EndsPress(const wxMouseEvent& event)
{
    // A release can go unseen, as when a handler of the press showed a dialog.
    return event.LeftUp() || event.Moving() || (event.ButtonUp() && !event.LeftIsDown());
}

} // namespace

// True when the event needs nothing more: a handler has consumed it, or has destroyed the list.
bool ProfilesQelListMainWindow::OfferToList(wxEvent& event)
{
    const wxWeakRef<wxWindow> alive(this);
    event.SetEventObject(&m_list);
    return IsBeingDeleted() || m_list.GetEventHandler()->ProcessEvent(event) || !alive;
}

void ProfilesQelListMainWindow::OnMouse(wxMouseEvent& event)
{
    if (EndsPress(event))
        EndPress();
    const bool consumed = OfferToList(event);
    event.Skip(!consumed && event.GetEventType() == wxEVT_MOUSEWHEEL);
    if (consumed || event.GetSkipped())
        return;

    if (event.Dragging() && HasCapture())
    {
        if (event.GetPosition() != m_click.dragStart)
            BeginDrag(event);
        return;
    }
    if (m_current == NoRow)
    {
        OnMouseBesideRows(event);
        return;
    }
    if (m_dirty)
        return;

    int flags = 0;
    const long row = HitTest(event.GetX(), event.GetY(), flags, &m_click.column);
    if (row == NoRow)
        OnMouseBesideRows(event);
    else
        OnMouseOverRow(event, row, flags);
}

void ProfilesQelListMainWindow::OnMouseBesideRows(const wxMouseEvent& event)
{
    if (event.RightDown())
        SendNotify(NoRow, wxEVT_LIST_EMPTY_RIGHT_CLICK);
    else if (event.LeftDown())
        SendNotify(NoRow, wxEVT_LIST_EMPTY_LEFT_CLICK);
}

void ProfilesQelListMainWindow::OnMouseOverRow(wxMouseEvent& event, long row, int flags)
{
    if (event.LeftUp())
    {
        OnLeftRelease(event, row, flags);
        return;
    }
    if (!event.IsButton())
        return;

    m_click.rowToSelectAlone = NoRow;
    if (event.ButtonDClick() && row == m_click.lastRow)
    {
        m_renameTimer.Stop();
        m_click.wasOnCurrentRow = false;
        SendNotify(row, wxEVT_LIST_ITEM_ACTIVATED);
    }
    else if (event.LeftDown() || event.ButtonDClick())
    {
        OnLeftPress(event, row);
    }
    else if (event.RightDown())
    {
        OnRightPress(event, row);
        event.Skip(); // so that the toolkit sends a context-menu event
    }
    else if (event.MiddleDown())
    {
        SendNotify(row, wxEVT_LIST_ITEM_MIDDLE_CLICK);
    }
}

void ProfilesQelListMainWindow::RememberClick(long row)
{
    m_renameTimer.Stop();
    m_click.rowBefore = std::exchange(m_click.lastRow, row);
}

void ProfilesQelListMainWindow::OnLeftPress(const wxMouseEvent& event, long row)
{
    RememberClick(row);
    m_click.wasOnCurrentRow = !event.ButtonDClick() && row == m_current && m_click.rowBefore != NoRow;
    SelectByClick(event, row);

    m_click.dragStart = event.GetPosition();
    if (!HasCapture())
        CaptureMouse();
}

void ProfilesQelListMainWindow::SelectByClick(const wxMouseEvent& event, long row)
{
    const int code = SelectionCode(event);
    if (IsSingleSel() || !(event.ControlDown() || event.ShiftDown() || IsHighlighted(row)))
    {
        SelectAlone(row, code);
    }
    else if (event.ControlDown())
    {
        ChangeCurrent(row);
        ReverseHighlight(row, code);
    }
    else if (event.ShiftDown())
    {
        const long anchor = IsHighlighted(m_current) ? m_current : row;
        HighlightLines(std::min(anchor, row), std::max(anchor, row), true, code);
        ChangeCurrent(row);
    }
    else
    {
        // The selection stays until the release, so that all of it can be dragged.
        m_click.rowToSelectAlone = row;
        ChangeCurrent(row);
    }
}

void ProfilesQelListMainWindow::SelectAlone(long row, int code)
{
    HighlightAll(false, code);
    ChangeCurrent(row);
    SetHighlighted(row, true, code);
}

void ProfilesQelListMainWindow::OnLeftRelease(const wxMouseEvent& event, long row, int flags)
{
    if (const long alone = std::exchange(m_click.rowToSelectAlone, NoRow); alone != NoRow)
    {
        HighlightAll(false, SelectionCode(event));
        SetHighlighted(alone, true, SelectionCode(event));
    }
    if (std::exchange(m_click.wasOnCurrentRow, false) && (flags & wxLIST_HITTEST_ONITEMLABEL) &&
        row == m_current && HasListStyle(wxLC_EDIT_LABELS))
    {
        m_renameTimer.StartOnce(RenameDelay);
    }
    AcceptOpenEditor();
}

void ProfilesQelListMainWindow::OnRightPress(const wxMouseEvent& event, long row)
{
    RememberClick(row);
    if (!IsHighlighted(row))
        SelectAlone(row, SelectionCode(event));
    SendNotify(row, wxEVT_LIST_ITEM_RIGHT_CLICK, 0, event.GetPosition());
}

void ProfilesQelListMainWindow::BeginDrag(const wxMouseEvent& event)
{
    EndPress();
    m_click.rowToSelectAlone = NoRow;
    if (m_click.lastRow == NoRow)
        return;

    wxListEvent drag =
        MakeListEvent(event.RightIsDown() ? wxEVT_LIST_BEGIN_RDRAG : wxEVT_LIST_BEGIN_DRAG, m_click.lastRow);
    drag.SetPoint(event.GetPosition());
    ProcessListEvent(drag);
}

void ProfilesQelListMainWindow::EndPress()
{
    if (HasCapture())
        ReleaseMouse();
}

// The press is over, and a release that comes later finishes nothing of it.
void ProfilesQelListMainWindow::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    m_click.rowToSelectAlone = NoRow;
    m_click.wasOnCurrentRow = false;
}

void ProfilesQelListMainWindow::OnKeyDown(wxKeyEvent& event)
{
    wxKeyEvent copy(wxEVT_KEY_DOWN, event);
    event.Skip(!OfferToList(copy));
}

void ProfilesQelListMainWindow::OnChar(wxKeyEvent& event)
{
    if (m_current != NoRow)
    {
        const wxWeakRef<wxWindow> alive(this);
        wxListEvent keyDown = MakeListEvent(wxEVT_LIST_KEY_DOWN, m_current);
        keyDown.SetKeyCode(event.GetKeyCode());
        ProcessListEvent(keyDown);
        if (!alive)
            return;
    }

    wxKeyEvent copy(wxEVT_CHAR, event);
    if (OfferToList(copy) || NavigateByTab(event))
        return;
    event.Skip(m_current == NoRow || !ActOnKey(event));
}

bool ProfilesQelListMainWindow::NavigateByTab(const wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_TAB)
        return false;

    wxNavigationKeyEvent navigation;
    navigation.SetFromTab(true);
    navigation.SetDirection(!event.ShiftDown());
    navigation.SetWindowChange(event.ControlDown());
    navigation.SetEventObject(m_list.GetParent());
    navigation.SetCurrentFocus(&m_list);
    return m_list.GetParent()->GetEventHandler()->ProcessEvent(navigation);
}

bool ProfilesQelListMainWindow::ActOnKey(const wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_EXECUTE || (key == WXK_SPACE && IsSingleSel()))
    {
        SendNotify(m_current, wxEVT_LIST_ITEM_ACTIVATED);
        if (key == WXK_SPACE)
            SetHighlighted(m_current, true);
        return true;
    }
    if (key == WXK_SPACE)
    {
        ReverseHighlight(m_current);
        return true;
    }

    const std::optional<long> row = RowForKey(key);
    if (row && HasRow(*row))
        OnArrowChar(*row, event);
    return row.has_value();
}

// Nothing for a key that does not move; a row outside the list for one that cannot move now.
std::optional<long> ProfilesQelListMainWindow::RowForKey(int key) const
{
    const long last = GetItemCount() - 1;
    const long page = std::max(GetCountPerPage(), 1);
    const long reportStep = std::max(page - 1, 1L);
    const auto movedBy = [&](long steps) { return std::clamp(m_current + steps, 0L, last); };

    switch (key)
    {
    case WXK_UP:
        return m_current - 1;
    case WXK_DOWN:
        return m_current + 1;
    case WXK_HOME:
        return 0;
    case WXK_END:
        return last;
    case WXK_PAGEUP:
        return movedBy(InReportView() ? -reportStep : -(m_current % page));
    case WXK_PAGEDOWN:
        return movedBy(InReportView() ? reportStep : page - m_current % page - 1);
    case WXK_LEFT:
        return InReportView() ? NoRow : movedBy(-page);
    case WXK_RIGHT:
        return InReportView() ? NoRow : movedBy(page);
    default:
        return std::nullopt;
    }
}

void ProfilesQelListMainWindow::OnArrowChar(long newCurrent, const wxKeyEvent& event)
{
    const long oldCurrent = m_current;
    if (event.ShiftDown() && !IsSingleSel())
    {
        ChangeCurrent(newCurrent);
        HighlightLines(std::min(oldCurrent, newCurrent), std::max(oldCurrent, newCurrent), true);
    }
    else if (event.ControlDown())
    {
        ChangeCurrent(newCurrent);
    }
    else
    {
        SelectAlone(newCurrent, 0);
    }
    MoveToItem(newCurrent);
}

void ProfilesQelListMainWindow::OnFocusChange(wxFocusEvent& event)
{
    // An editor that opened now would take the focus back, even from a dialog.
    if (event.GetEventType() == wxEVT_KILL_FOCUS)
        m_renameTimer.Stop();

    wxFocusEvent copy(event.GetEventType(), m_list.GetId());
    copy.SetWindow(event.GetWindow());
    if (OfferToList(copy))
        return;
    m_hasFocus = event.GetEventType() == wxEVT_SET_FOCUS;
    RefreshSelected();
}
