/*
 * Routes what the operator does in the list either to the events object or to the parent window,
 * and handles selection, sort indicators and simple column widths. Mouse events are offered to the
 * parent first and reach the list's own handling when the parent does not take them. List events
 * go through NotifyOrResend, where the presence of m_events decides who hears them. Column keys
 * exist just for a list with a data source, so the methods that look one up must cope with getting
 * null.
 */
#include "controls/ReportList/ProfilesListCtrl.h"

#include "controls/ReportList/ProfilesQelListHeaderWindow.h"
#include "controls/ReportList/ProfilesQelListMainWindow.h"

namespace
{

constexpr int IconColumnWidth = 16;

/// The two images of the header's image list.
constexpr int DescendingImage = 0;
constexpr int AscendingImage = 1;

// `toggle` counts just when the column already shows an indicator: 0 becomes 1 and 1 becomes 0. A
// column without one takes `ascending` as given, so a first click and a repeated click can use the
// same call.
int SortIndicator(int shown, bool ascending, bool toggle)
{
    if (toggle && (shown == DescendingImage || shown == AscendingImage))
        ascending = shown == DescendingImage;
    return ascending ? AscendingImage : DescendingImage;
}

} // namespace

// A list event that is skipped, or not named here, travels on to the parent.
// clang-format off
wxBEGIN_EVENT_TABLE(ProfilesListCtrl, wxControl)
    EVT_LEFT_DOWN(ProfilesListCtrl::OnListLButtonDown)
    EVT_MOUSE_EVENTS(ProfilesListCtrl::OnMouseDown)
    EVT_LIST_ITEM_SELECTED(wxID_ANY, ProfilesListCtrl::OnListItemSelectionChanged)
    EVT_LIST_ITEM_DESELECTED(wxID_ANY, ProfilesListCtrl::OnListItemSelectionChanged)
    EVT_LIST_ITEM_FOCUSED(wxID_ANY, ProfilesListCtrl::OnListItemSelectionChanged)
    EVT_LIST_ITEM_RIGHT_CLICK(wxID_ANY, ProfilesListCtrl::OnListItemRClick)
    EVT_LIST_ITEM_ACTIVATED(wxID_ANY, ProfilesListCtrl::OnListItemActivated)
    EVT_LIST_BEGIN_DRAG(wxID_ANY, ProfilesListCtrl::OnListItemBeginDrag)
    EVT_LIST_COL_CLICK(wxID_ANY, ProfilesListCtrl::OnListColClick)
    EVT_LIST_COL_END_DRAG(wxID_ANY, ProfilesListCtrl::OnListColEndDrag)
    EVT_LIST_CACHE_HINT(wxID_ANY, ProfilesListCtrl::OnListCacheHint)
    EVT_MENU_RANGE(DeleteColumnCommand, LastHeaderCommand, ProfilesListCtrl::OnHeaderPopupCommand)
wxEND_EVENT_TABLE();
// clang-format on

ProfilesListCtrl::ProfilesListCtrl(wxWindow* parent, int id, const ProfilesCZqListCtrlHeaderInfo* headerInfo,
                                   wxImageList* headerImages, const wxPoint& pos, const wxSize& size,
                                   long style)
    : ProfilesQelProfilesListCtrl(headerInfo, parent, id, pos, size, style), m_headerImages(headerImages)
{
    // A list without a header window gets neither the indicator images nor the fitting of columns
    // from the header.
    if (GetHeaderWnd())
    {
        SetImageList(headerImages, HeaderImageList);
        GetHeaderWnd()->SetFitCallback([this](long col) { autoAdjustColWidth(col); });
    }
    // The wheel goes to the parent with the other mouse events, and not a second time.
    Unbind(wxEVT_MOUSEWHEEL, &ProfilesListCtrl::OnMouse, static_cast<ProfilesQelProfilesListCtrl*>(this));
}

ProfilesListCtrl::ProfilesListCtrl(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                                   long style)
    : ProfilesListCtrl(parent, id, nullptr, nullptr, pos, size, style)
{
}

// Gives true when the parent handled the event without skipping it.
bool ProfilesListCtrl::SendToParent(wxEvent& event)
{
    return GetParent()->GetEventHandler()->ProcessEvent(event);
}

// An event that goes to m_events is not skipped, so it stops here and the parent does not hear it
// as well.
void ProfilesListCtrl::NotifyOrResend(enumZqListCtrlUIEventTypes notice, wxListEvent& event)
{
    if (m_events)
        m_events->OnUIEvent(notice, 0);
    else
        event.Skip();
}

void ProfilesListCtrl::OnListLButtonDown(wxMouseEvent& event)
{
    // Taking the focus ends an edit, whose handler may destroy the list.
    const wxWeakRef<wxWindow> alive(this);
    SetFocus();
    // The skip lets the press go on to OnMouseDown, whose table entry comes later. If the list was
    // destroyed meanwhile, the event ends here, so no further handler runs on the dead object.
    event.Skip(alive);
}

void ProfilesListCtrl::OnMouseDown(wxMouseEvent& event)
{
    // Mouse events do not travel up to a parent by themselves, so this one is sent by hand. It is
    // skipped on to the list's own handling just when the parent did not take it.
    event.Skip(!SendToParent(event));
}

void ProfilesListCtrl::OnListItemSelectionChanged(wxListEvent& event)
{
    NotifyOrResend(ZqListEvent_SelectionChanged, event);
}

void ProfilesListCtrl::OnListItemActivated(wxListEvent& event)
{
    NotifyOrResend(ZqListEvent_Activated, event);
}

void ProfilesListCtrl::OnListItemBeginDrag(wxListEvent& event)
{
    NotifyOrResend(ZqListEvent_BeginDrag, event);
}

void ProfilesListCtrl::OnListItemRClick(wxListEvent& event)
{
    SetFocus();
    NotifyOrResend(ZqListEvent_RightClick, event);
}

void ProfilesListCtrl::OnListColClick(wxListEvent& event)
{
    const int col = event.GetColumn();
    if (col == NoColumn)
        return;
    // A press that turns into a drag of the title must not sort as well. The edge between titles
    // cannot be dragged as a title and goes straight on.
    if ((m_columnDragEnabled || m_data) && col != EdgeColumn && DragClickedColumn())
        return;

    if (!m_events)
        event.Skip();
    else if (m_events->OnUIEvent(ZqListEvent_HeaderClick, col) == IEventsZqListCtrl::Handled)
        SetSortingColumn(col, true, true);
}

void ProfilesListCtrl::OnListColEndDrag(wxListEvent& event)
{
    // The new widths must be in the data source before the notice goes out, so that a listener who
    // reads them there gets the current ones. Without a data source this step does nothing.
    UpdateColVisibleState();
    NotifyOrResend(ZqListEvent_ColumnsChanged, event);
}

void ProfilesListCtrl::OnListCacheHint(wxListEvent& event)
{
    // The hint ends here even when there is no data source; the parent is not told.
    if (m_data)
        m_data->RowCacheHint(event.GetCacheFrom(), event.GetCacheTo());
}

void ProfilesListCtrl::OnHeaderPopupCommand(wxCommandEvent& event)
{
    // The menu event carries just the command, so the column is the one that ShowHeaderPopup
    // stored.
    ExecHeaderPopupCmp(m_headerPopupColumn, event.GetId());
}

CZqListSelection ProfilesListCtrl::GetSelection() const
{
    CZqListSelection selection;
    // Every row is asked for its state, so the cost grows with the length of the list and not with
    // the size of the selection.
    for (long row = 0; row < GetItemCount(); ++row)
    {
        if (GetItemState(row, wxLIST_STATE_SELECTED))
            selection.Select(row);
    }
    selection.focusedRow = GetNextItem(NoRow, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    return selection;
}

void ProfilesListCtrl::SetSelection(const CZqListSelection& selection)
{
    // NoRow addresses all rows: the old selection and focus must go first, or they would mix with
    // the new ones. With selectedRows of {0, 1, 1} and focusedRow 2, rows 1 and 2 are selected and
    // then row 2 gets the focus.
    SetItemState(NoRow, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    for (long row = 0; row < std::ssize(selection.selectedRows); ++row)
    {
        if (selection.selectedRows[row])
            SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    // Not by SetItemState(), which in a single-selection list would deselect a row other than the focused
    // one.
    if (GetMainWnd()->HasRow(selection.focusedRow) &&
        !GetItemState(selection.focusedRow, wxLIST_STATE_FOCUSED))
        GetMainWnd()->ChangeCurrent(selection.focusedRow);
}

long ProfilesListCtrl::GetSelectionIndex() const
{
    return GetNextItem(NoRow, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

void ProfilesListCtrl::SetSortingColumn(int col, bool ascending, bool toggle)
{
    for (int each = 0; each < GetColumnCount(); ++each)
    {
        const int shown = GetMainWnd()->GetColumnHeader(each).GetImage();
        wxListItem title;
        // SetImage puts just the image into the item's mask, so SetColumn leaves the text and the
        // width alone. A `col` that matches no column clears all indicators.
        title.SetImage(each == col ? SortIndicator(shown, ascending, toggle) : ListImage::None);
        SetColumn(each, title);
    }
}

void ProfilesListCtrl::SetSortingColumn(const wxString& key, bool ascending)
{
    // A key that is not shown gives NoColumn, and so no title keeps an indicator.
    SetSortingColumn(FindColumnIndex(key), ascending, false);
}

void ProfilesListCtrl::HitTest(const wxPoint& point, long& row, int& flags, CStdString* colKey) const
{
    long col = NoColumn;
    row = HitTest(point, flags, &col);
    if (const wxString* key = FindColumnKey(col); key && colKey)
        *colKey = key->ToStdWstring();
}

void ProfilesListCtrl::adjustSize()
{
    if (GetColumnCount() > 0)
        SetColumnWidth(0, IconColumnWidth);
}

long ProfilesListCtrl::autoAdjustColWidth(long col)
{
    const wxString* key = FindColumnKey(col);
    // The icon width is the lower bound: a measured 74 stays 74, while a column without a key,
    // measured as 0, becomes 16.
    SetColumnWidth(col, std::max(IconColumnWidth, key ? MeasureSourceColumn(col, *key) : 0));
    return 0;
}

void ProfilesListCtrl::ChangeListHzRulerColor(bool grey)
{
    GetMainWnd()->ChangeHzRulerColor(grey);
}
