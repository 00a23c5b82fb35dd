// The operations on rows and columns, which are the row window's work.

#include "controls/ReportList/ProfilesQelProfilesListCtrl.h"

#include "controls/ReportList/ProfilesQelListHeaderWindow.h"

#include "controls/ReportList/ProfilesQelListMainWindow.h"

namespace
{

// Names a cell by row and column and sets no mask bit. Setters such as SetText, SetImage and
// SetData each add their own bit, so the item that reaches the row window announces only what the
// caller filled in.
wxListItem CellAt(long row, int col = 0)
{
    wxListItem item;
    item.SetId(row);
    item.SetColumn(col);
    return item;
}

} // namespace

// Gives 0 while there is no row window, so it can be asked before Create has run.
int ProfilesQelProfilesListCtrl::GetColumnCount() const
{
    return m_rows ? m_rows->GetColumnCount() : 0;
}

bool ProfilesQelProfilesListCtrl::GetColumn(int col, wxListItem& item) const
{
    m_rows->GetColumn(col, item);
    return true;
}

bool ProfilesQelProfilesListCtrl::SetColumn(int col, const wxListItem& item)
{
    m_rows->SetColumn(col, item);
    return true;
}

long ProfilesQelProfilesListCtrl::InsertColumn(long col, const wxListItem& item)
{
    // Without a header window the call ends here with NoColumn, before the row window is touched.
    wxCHECK_MSG(m_header, NoColumn, "can't add column in non report mode");
    const long index = m_rows->InsertColumn(col, item);
    // The count is read after the insertion, so 1 means that the list had no columns before. Only
    // that step shares the space out anew between header and rows; DeleteColumn does the reverse
    // when the last column goes.
    if (GetColumnCount() == 1)
        ResizeReportView(ShowsHeader());
    return index;
}

long ProfilesQelProfilesListCtrl::InsertColumn(long col, const wxString& heading, int format, int width)
{
    wxListItem item;
    // SetMask replaces the whole mask, so it has to come before SetText and SetWidth, which add
    // their bits to it. The format is written straight into its field and would go unannounced
    // without this bit.
    item.SetMask(wxLIST_MASK_FORMAT);
    item.m_format = format;
    item.SetText(heading);
    // The two automatic widths are -1 and -2, so they pass this test along with real widths. A
    // width of -3 or less is left out of the item.
    if (width >= wxLIST_AUTOSIZE_USEHEADER)
        item.SetWidth(width);
    return InsertColumn(col, item);
}

bool ProfilesQelProfilesListCtrl::DeleteColumn(int col)
{
    m_rows->DeleteColumn(col);
    if (GetColumnCount() == 0)
        ResizeReportView(false);
    return true;
}

bool ProfilesQelProfilesListCtrl::DeleteAllColumns()
{
    // Goes through DeleteColumn, so that removing the last column also takes the header out of the
    // layout. The count is read again on each turn because the remaining columns move down to
    // index 0.
    while (GetColumnCount() > 0)
        DeleteColumn(0);
    return true;
}

int ProfilesQelProfilesListCtrl::GetColumnWidth(int col) const
{
    return m_rows->GetColumnWidth(col);
}

int ProfilesQelProfilesListCtrl::GetFirstLayoutWidth(int col, int most) const
{
    // Enough rows for a window of any height; a list of thousands is not measured whole.
    constexpr long FirstRows = 100;
    const int title = m_header ? m_header->GetTitleWidth(col) : 0;
    // With a title of 80, a widest text of 140 and a limit of 120 the result is 120. A limit of
    // zero or less counts as 1. Without a header window the title counts as 0 and the texts alone
    // decide.
    return std::min(std::max(title, m_rows->GetWidestOfFirstRows(col, FirstRows)), std::max(most, 1));
}

bool ProfilesQelProfilesListCtrl::SetColumnWidth(int col, int width)
{
    m_rows->SetColumnWidth(col, width);
    return true;
}

bool ProfilesQelProfilesListCtrl::SetColumnMinWidth(int col, int minWidth)
{
    m_rows->SetColumnMinWidth(col, minWidth);
    return true;
}

int ProfilesQelProfilesListCtrl::GetItemCount() const
{
    return m_rows ? static_cast<int>(m_rows->GetItemCount()) : 0;
}

void ProfilesQelProfilesListCtrl::SetItemCount(long count)
{
    wxASSERT_MSG(m_rows->IsVirtual(), "this is for virtual controls only");
    m_rows->SetItemCount(count);
}

// The other overloads all end here: label and image are packed into one item, and that item is
// passed on as an array of one.
long ProfilesQelProfilesListCtrl::InsertItem(long count, wxListItem* items)
{
    return m_rows->InsertItem(count, items);
}

long ProfilesQelProfilesListCtrl::InsertItem(wxListItem& item)
{
    return InsertItem(1, &item);
}

long ProfilesQelProfilesListCtrl::InsertItem(long index, const wxString& label)
{
    return InsertItem(index, label, ListImage::None);
}

long ProfilesQelProfilesListCtrl::InsertItem(long index, int image)
{
    return InsertItem(index, wxString(), image);
}

long ProfilesQelProfilesListCtrl::InsertItem(long index, const wxString& label, int image)
{
    wxListItem item = CellAt(index);
    item.SetText(label);
    item.SetImage(image);
    return InsertItem(item);
}

bool ProfilesQelProfilesListCtrl::DeleteItem(long item)
{
    m_rows->DeleteItem(item);
    return true;
}

bool ProfilesQelProfilesListCtrl::DeleteAllItems()
{
    m_rows->DeleteAllItems();
    return true;
}

void ProfilesQelProfilesListCtrl::ClearAll()
{
    m_rows->DeleteEverything();
}

bool ProfilesQelProfilesListCtrl::SortItems(ListCompareFunction compare, long data)
{
    m_rows->SortItems(compare, data);
    return true;
}

bool ProfilesQelProfilesListCtrl::GetItem(wxListItem& item) const
{
    m_rows->GetItem(item);
    // The result tells only whether the row exists; a column that does not exist is not reported
    // by it.
    return m_rows->HasRow(item.GetId());
}

wxListItem ProfilesQelProfilesListCtrl::ReadFirstCell(long item) const
{
    wxListItem cell = CellAt(item);
    GetItem(cell);
    return cell;
}

bool ProfilesQelProfilesListCtrl::SetItem(const wxListItem& item)
{
    m_rows->SetItem(item);
    return true;
}

bool ProfilesQelProfilesListCtrl::SetItem(long index, int col, const wxString& text, int image)
{
    wxListItem item = CellAt(index, col);
    item.SetText(text);
    // A negative image is kept out of the mask. SetItemImage has no such test and passes on
    // whatever number it gets.
    if (image >= 0)
        item.SetImage(image);
    return SetItem(item);
}

bool ProfilesQelProfilesListCtrl::SetItemImage(long item, int image, int /*selImage*/)
{
    wxListItem cell = CellAt(item);
    cell.SetImage(image);
    return SetItem(cell);
}

wxString ProfilesQelProfilesListCtrl::GetItemText(long item, int col) const
{
    return m_rows->GetItemText(item, col);
}

void ProfilesQelProfilesListCtrl::SetItemText(long item, const wxString& text)
{
    m_rows->SetItemText(item, 0, text);
}

wxUIntPtr ProfilesQelProfilesListCtrl::GetItemData(long item) const
{
    return m_rows->GetItemData(item);
}

void ProfilesQelProfilesListCtrl::SetItemIncomplete(long item)
{
    // With no completer set, nothing is marked, so SetItemCompleter has to be called before rows
    // are declared incomplete.
    if (m_completer)
        m_rows->SetIncomplete(item);
}

void ProfilesQelProfilesListCtrl::OnCompleteItem(long item, wxUIntPtr data, std::vector<wxListItem>& cells) const
{
    // Without a completer the cells stay as the caller passed them.
    if (m_completer)
        m_completer(item, data, cells);
}

bool ProfilesQelProfilesListCtrl::SetItemData(long item, long data)
{
    wxListItem cell = CellAt(item);
    cell.SetData(data);
    return SetItem(cell);
}

void ProfilesQelProfilesListCtrl::SetItemTextColour(long item, const wxColour& colour)
{
    wxListItem cell = CellAt(item);
    cell.SetTextColour(colour);
    SetItem(cell);
}

wxColour ProfilesQelProfilesListCtrl::GetItemTextColour(long item) const
{
    return ReadFirstCell(item).GetTextColour();
}

void ProfilesQelProfilesListCtrl::SetItemBackgroundColour(long item, const wxColour& colour)
{
    wxListItem cell = CellAt(item);
    cell.SetBackgroundColour(colour);
    SetItem(cell);
}

wxColour ProfilesQelProfilesListCtrl::GetItemBackgroundColour(long item) const
{
    return ReadFirstCell(item).GetBackgroundColour();
}

void ProfilesQelProfilesListCtrl::SetColumnBackgroundColour(long item, const wxColour& colour)
{
    // Sends one change per column: with three columns, the cells 0, 1 and 2 of the row. A list
    // without columns gets no change at all.
    for (int col = 0; col < GetColumnCount(); ++col)
    {
        wxListItem cell = CellAt(item, col);
        cell.SetBackgroundColour(colour);
        SetItem(cell);
    }
}

void ProfilesQelProfilesListCtrl::Edit(long item, long col)
{
    m_rows->EditLabel(item, col);
}

int ProfilesQelProfilesListCtrl::GetItemState(long item, long mask) const
{
    return m_rows->GetItemState(item, mask);
}

bool ProfilesQelProfilesListCtrl::SetItemState(long item, long state, long mask)
{
    m_rows->SetItemState(item, state, mask);
    return true;
}

int ProfilesQelProfilesListCtrl::GetSelectedItemCount() const
{
    return m_rows->GetSelectedItemCount();
}

long ProfilesQelProfilesListCtrl::GetNextItem(long item, int geometry, int state) const
{
    return m_rows->GetNextItem(item, geometry, state);
}

long ProfilesQelProfilesListCtrl::FindItem(long start, long col, const wxString& text, bool /*partial*/) const
{
    return m_rows->FindItem(start, col, text);
}

long ProfilesQelProfilesListCtrl::FindItem(long start, const wxString& text, bool /*partial*/) const
{
    return m_rows->FindItem(start, text);
}

long ProfilesQelProfilesListCtrl::FindItem(long start, wxUIntPtr data) const
{
    return m_rows->FindItem(start, data);
}

// Only the point decides which row is found; the start and the direction are ignored.
long ProfilesQelProfilesListCtrl::FindItem(long /*start*/, const wxPoint& point, int /*direction*/) const
{
    return m_rows->FindItem(point);
}

long ProfilesQelProfilesListCtrl::HitTest(const wxPoint& point, int& flags, long* col) const
{
    return m_rows->HitTest(point.x, point.y, flags, col);
}

// The row window answers in its own coordinates, and the header above it pushes the rows down
// within the list. With a header height of 24, a row at y 40 is reported at 65. A false result
// comes back before any shift.
bool ProfilesQelProfilesListCtrl::GetItemRect(long item, wxRect& rect, int /*code*/) const
{
    if (!m_rows->GetItemRect(item, rect))
        return false;
    if (ShowsHeader())
        rect.y += m_headerHeight + 1;
    return true;
}

bool ProfilesQelProfilesListCtrl::GetSubItemRect(long item, long subItem, wxRect& rect, int code) const
{
    // The columns of an empty list still have their place, which accessibility clients ask for.
    if (!GetItemRect(GetItemCount() > 0 ? item : NoRow, rect, code))
        return false;
    // Only the horizontal extent is narrowed to the column; top and height remain those of the
    // row. For an unknown column the rectangle of the whole row is returned, and the result is
    // still true.
    if (m_rows->HasColumn(subItem))
    {
        rect.x = m_rows->GetColumnLeft(subItem);
        rect.width = GetColumnWidth(subItem);
    }
    return true;
}

bool ProfilesQelProfilesListCtrl::GetItemPosition(long item, wxPoint& pos) const
{
    return m_rows->GetItemPosition(item, pos);
}

// Gives 0 outside the report view and before the row window exists.
long ProfilesQelProfilesListCtrl::GetTopItem() const
{
    long top = 0;
    if (m_rows && m_rows->InReportView())
        m_rows->GetVisibleLinesRange(&top, nullptr);
    return top;
}

int ProfilesQelProfilesListCtrl::GetCountPerPage() const
{
    return m_rows->GetCountPerPage();
}

bool ProfilesQelProfilesListCtrl::EnsureVisible(long item)
{
    m_rows->EnsureVisible(item);
    return true;
}

void ProfilesQelProfilesListCtrl::ScrollToItem(int item)
{
    // In a list with multiple selection the old highlights are cleared before the move. A list
    // with single selection skips this step.
    if (!m_rows->IsSingleSel())
        m_rows->HighlightAll(false);
    m_rows->MoveToItem(item);
    SetFocus();
}

bool ProfilesQelProfilesListCtrl::ScrollYToItem(int item)
{
    // Changes to the list are normally laid out at idle time, so the positions are brought up to
    // date first; otherwise the scroll range could still be that of the old rows.
    m_rows->RecalculatePositions(true);
    // Scroll counts in scroll units, not pixels, so passing the index relies on one vertical unit
    // being one row. wxDefaultCoord keeps the horizontal position.
    m_rows->Scroll(wxDefaultCoord, item);
    SetFocus();
    return false;
}

void ProfilesQelProfilesListCtrl::RefreshItem(long item)
{
    m_rows->RefreshLine(item);
}

void ProfilesQelProfilesListCtrl::RefreshItems(long from, long to)
{
    m_rows->RefreshLines(from, to);
}

wxRect ProfilesQelProfilesListCtrl::GetViewRect() const
{
    return m_rows->GetViewRect();
}

wxSize ProfilesQelProfilesListCtrl::GetItemSpacing() const
{
    // The style decides which spacing is read: that of the small icons with wxLC_SMALL_ICON, in
    // other cases that of the large ones.
    const bool isSmall = HasFlag(wxLC_SMALL_ICON);
    return {GetItemXSpacing(isSmall), GetItemYSpacing(isSmall)};
}

int ProfilesQelProfilesListCtrl::GetItemXSpacing(bool isSmall) const
{
    return m_rows->GetItemXSpacing(isSmall);
}

int ProfilesQelProfilesListCtrl::GetItemYSpacing(bool isSmall) const
{
    return m_rows->GetItemYSpacing(isSmall);
}

void ProfilesQelProfilesListCtrl::SetItemSpacing(int spacing, bool /*isSmall*/)
{
    m_rows->SetItemSpacing(spacing, spacing, false);
}
