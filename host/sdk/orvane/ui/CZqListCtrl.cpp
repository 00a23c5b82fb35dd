/*
 * Turns a data source's answers into columns and rows on screen and passes on what the operator
 * does. Initialize() and Invalidate() pull the columns, the row count and the sort in; changes of
 * layout and filters go back through HeaderSetColumnInfo(), and selection, clicks and activation
 * go to the sink through Notify(). Columns have two numberings: the source's index, used in
 * m_columns, and the place from the left, which m_shown maps to that index. Lines are counted
 * apart from rows, because an open row takes further lines for its sub-table.
 */
#include <orvane/appdata/Themer.h>
#include <orvane/ui/CZqListCtrl.h>
#include <orvane/ui/CZqListCtrlHeader.h>
#include <orvane/ui/CZqListCtrlRows.h>

#include <algorithm>

namespace
{

constexpr int RowPadding = 8;
constexpr int MinColumnWidth = 24;
constexpr int BestWidth = 400;
constexpr int BestHeight = 240;

} // namespace

CZqListCtrl::CZqListCtrl(wxWindow* parent, wxWindowID id, const CZqListCtrlHeaderInfo* header,
                         wxImageList* /*sortImages*/, bool singleSelection, const wxPoint& pos,
                         const wxSize& size, long style, bool showFilters)
    : m_singleSelection(singleSelection), m_showFilters(showFilters)
{
    if (header)
        m_headerInfo = *header;
    Create(parent, id, pos, size, style, wxDefaultValidator, "CZqListCtrl");
    // The font is set before the row height is taken, since GetCharHeight() measures the current
    // font.
    SetFont(GetTheme("ListControl").textFont);
    m_rowHeight = GetCharHeight() + FromDIP(RowPadding);
    m_header = new CZqListHeader(*this);
    m_rows = new CZqListRows(*this);
    ConnectChildControls();
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) { PlaceWindows(); });
    PlaceWindows();
}

CZqListCtrl::~CZqListCtrl()
{
    // The header and the rows ask the list, and screen readers ask it about them, while they go: they go
    // while the list is still whole, not once the base classes' destructors run.
    DestroyChildren();
}

// The order matters: ResetRows() sizes the selection by the row count that ReadListInfo() has just
// stored. The selection is dropped without an event here, unlike in Invalidate().
void CZqListCtrl::Initialize(IDataZqListCtrl* source, IEventsZqListCtrl* sink, long /*flags*/)
{
    m_source = source;
    m_sink = sink;
    ReadColumns();
    ReadListInfo();
    ResetRows();
    RefreshAll();
}

void CZqListCtrl::Invalidate(long flags)
{
    if (!m_source)
        return;
    if (flags & ZqListInvalidate::Columns)
        ReadColumns();
    // ZqListInvalidate::Order is 3 and so contains the Rows bit: a new order takes this path too.
    // Repaint (8) matches neither test and only reaches RefreshAll().
    if (flags & ZqListInvalidate::Rows)
    {
        // Taken before ResetRows() sets the count to zero; the sink hears of a lost selection only
        // if there was one.
        const bool hadSelection = m_selectedCount > 0;
        ReadListInfo();
        ResetRows();
        if (hadSelection)
            Notify(ZqListEvent_SelectionChanged, -1);
        RefreshChoicesLater();
    }
    RefreshAll();
}

void CZqListCtrl::RefreshChoicesLater()
{
    // The choices come from all rows, so filtering, which the source answers with new rows, leaves them as
    // they are. Other changes are many at a time, and reading every row once for all of them is enough.
    if (m_editingFilter || m_choicesPending)
        return;
    m_choicesPending = true;
    CallAfter([this] {
        m_choicesPending = false;
        m_header->RefreshChoices();
    });
}

// The fields are emptied first, then each filter is reported to the source. The loop runs over all
// columns of the source, so a filter on a hidden column is cleared as well.
void CZqListCtrl::ClearFilters()
{
    m_header->ClearFields();
    for (int index = 0; index < std::ssize(m_columns); ++index)
    {
        if (m_columns[index].filterType != ZqListFilter_None)
            EditFilter(index, wxString(), false);
    }
}

// Reading the source.

void CZqListCtrl::ReadColumns()
{
    m_columns.clear();
    long count = 0;
    if (m_source)
        m_source->HeaderGetInfo(count);
    // A negative count becomes 0, as resize() would take it for a huge unsigned number. Without a
    // source the count stays 0 and the loop below never touches the null pointer.
    m_columns.resize(std::max(count, 0L));
    for (int index = 0; index < std::ssize(m_columns); ++index)
    {
        m_source->HeaderGetColumnText(index, m_columns[index].key, m_columns[index].title);
        ReadColumn(index);
    }
    m_shown = ShownOrder(m_columns);
    m_header->RebuildFields();
    PlaceWindows();
}

void CZqListCtrl::ReadColumn(int index)
{
    ZqListColumnInfo& column = m_columns[index];
    m_source->HeaderGetColumnInfo(index, column.width, column.flags, column.position, column.extra);
    // A source without filters answers only the filter type, so the rest is passed in as it is.
    long width = column.width;
    long flags = column.flags;
    long position = column.position;
    long extra = column.extra;
    // Reset before the call, so that a source which leaves the filter type alone ends up with no
    // filter rather than an earlier one.
    column.filterType = ZqListFilter_None;
    m_source->HeaderGetColumnInfo(index, width, flags, position, column.filterType, column.filterText, extra,
                                  column.exact);
    // CZqListFilterFields makes no field for a column of this type, which is how a list without
    // filters gets none.
    if (!m_showFilters)
        column.filterType = ZqListFilter_None;
}

void CZqListCtrl::ReadListInfo()
{
    long rows = 0;
    m_rowImages = nullptr;
    if (m_source)
        m_source->ListGetInfo(rows, m_sortKey, m_ascending, m_rowImages);
    m_lines.Reset(rows);
}

// Call it after each change of the row count: m_selected must hold one entry for each row, and
// m_selectedCount must equal the number of true entries. The methods below index m_selected after
// checking against GetItemCount() only.
void CZqListCtrl::ResetRows()
{
    m_selected.assign(m_lines.RowCount(), false);
    m_selectedCount = 0;
    m_focused = -1;
    m_anchor = -1;
}

// Compares the source's present answer with what is stored. A new sort repaints the header alone;
// a new row count also drops the selection, the focus and the open rows. The result is true only
// for a changed row count, not for a changed sort.
bool CZqListCtrl::SyncListInfo()
{
    if (!m_source)
        return false;
    long rows = 0;
    wxString key;
    bool ascending = true;
    wxImageList* images = nullptr;
    m_source->ListGetInfo(rows, key, ascending, images);
    m_rowImages = images;
    if (key != m_sortKey || ascending != m_ascending)
    {
        m_sortKey = key;
        m_ascending = ascending;
        m_header->Refresh();
    }
    if (rows == m_lines.RowCount())
        return false;
    // The source changed its rows without saying so: never ask for rows that it no longer has.
    const bool hadSelection = m_selectedCount > 0;
    m_lines.Reset(rows);
    ResetRows();
    if (hadSelection)
        CallAfter([this] { Notify(ZqListEvent_SelectionChanged, -1); }); // not from inside a paint
    return true;
}

// What the operator does.

void CZqListCtrl::ClickTitle(int column)
{
    Notify(ZqListEvent_HeaderClick, column);
}

void CZqListCtrl::ResizeColumn(int column, long width)
{
    // Dragging cannot make a column narrower than MinWidth(), so the source is never sent a width
    // that ShownWidth() would have to raise.
    m_columns[column].width = std::max<long>(width, MinWidth(column));
    WriteLayout({column});
}

void CZqListCtrl::MoveColumn(int from, int to)
{
    WriteLayout(MoveShownColumn(m_columns, from, to));
}

void CZqListCtrl::ToggleColumn(int column)
{
    const bool hiding = m_columns[column].IsShown();
    // The leading :: picks the free function that works on the columns; without it this method
    // would call itself. An empty result means that nothing changed, as when the last shown column
    // is to be hidden.
    const std::vector<int> changed = ::ToggleColumn(m_columns, column);
    if (changed.empty())
        return;
    WriteLayout(changed);
    // A filter on a column that is not shown would hide rows for no reason the operator can see.
    if (hiding && !m_columns[column].filterText.empty())
        EditFilter(column, wxString(), false);
}

// Stores the filter and hands it to the source together with the unchanged layout values. The
// guard is held during the call, so an Invalidate() that the source makes from inside it finds
// m_editingFilter set and does not read the choices again.
void CZqListCtrl::EditFilter(int column, const wxString& text, bool exact)
{
    if (!m_source)
        return;
    ZqListColumnInfo& info = m_columns[column];
    info.filterText = text;
    info.exact = exact;
    const wxRecursionGuard editing(m_editingFilter);
    m_source->HeaderSetColumnInfo(column, info.width, info.flags, info.position, info.filterType, text,
                                  info.extra, exact);
}

// Sends the changed columns to the source and reads them back. All writes come before the first
// read, so a source that adjusts one column in answer to another's write is read in its final
// state. The order, fields and sizes are then worked out from what was read.
void CZqListCtrl::WriteLayout(const std::vector<int>& changed)
{
    if (!m_source)
        return;
    for (int index : changed)
    {
        const ZqListColumnInfo& info = m_columns[index];
        m_source->HeaderSetColumnInfo(index, info.width, info.flags, info.position, info.extra);
    }
    // The source has the last word on what it keeps.
    for (int index : changed)
        ReadColumn(index);
    m_shown = ShownOrder(m_columns);
    m_header->RebuildFields();
    PlaceWindows();
    RefreshAll();
}

// Applies a click with its modifiers. A plain click selects the row alone, Control toggles it,
// Shift selects from the anchor to the row, and both together add that range to the selection. In
// a single selection list the modifiers are ignored.
void CZqListCtrl::ClickRow(long row, int modifiers)
{
    if (row < 0 || row >= GetItemCount())
        return;
    if (m_singleSelection || !(modifiers & (wxMOD_CONTROL | wxMOD_SHIFT)))
    {
        // A repeated click on the only selected row that also has the focus changes nothing, so
        // the sink is not told again.
        const bool same = m_selectedCount == 1 && m_selected[row] && m_focused == row;
        m_selected.assign(m_selected.size(), false);
        m_selected[row] = true;
        m_selectedCount = 1;
        m_focused = m_anchor = row;
        m_rows->Refresh();
        if (!same)
            Notify(ZqListEvent_SelectionChanged, row);
        return;
    }
    if (modifiers & wxMOD_SHIFT)
    {
        const long anchor = m_anchor < 0 ? row : m_anchor;
        if (!(modifiers & wxMOD_CONTROL))
        {
            m_selected.assign(m_selected.size(), false);
            m_selectedCount = 0;
        }
        // The range runs either way, and rows that are already selected are not counted twice.
        // With the anchor at 2, Shift and a click on 5 select 2 to 5; Shift and a click on 3 then
        // select 2 and 3, because the anchor stays at 2.
        for (long each = std::min(anchor, row); each <= std::max(anchor, row); ++each)
        {
            if (!m_selected[each])
            {
                m_selected[each] = true;
                ++m_selectedCount;
            }
        }
        m_anchor = anchor;
    }
    else
    {
        m_selected[row] = !m_selected[row];
        m_selectedCount += m_selected[row] ? 1 : -1;
        m_anchor = row;
    }
    m_focused = row;
    m_rows->Refresh();
    Notify(ZqListEvent_SelectionChanged, row);
}

void CZqListCtrl::RightClickRow(long row)
{
    // A right click inside the selection keeps it, so that it can apply to several rows. On
    // another row, that row is first selected alone, and the sink hears the selection change
    // before the right click.
    if (row >= 0 && row < GetItemCount() && !m_selected[row])
        ClickRow(row, 0);
    Notify(ZqListEvent_RightClick, row);
}

void CZqListCtrl::ActivateRow(long row)
{
    if (row >= 0 && row < GetItemCount())
        Notify(ZqListEvent_Activated, row);
}

void CZqListCtrl::MoveFocus(long row, int modifiers)
{
    if (GetItemCount() == 0)
        return;
    // A step beyond either end stops at the first or last row: with 10 rows, a move to 14 goes to
    // 9.
    row = std::clamp(row, 0L, GetItemCount() - 1);
    // Control is masked out, since ClickRow() would otherwise toggle the row that the focus moves
    // to.
    ClickRow(row, modifiers & wxMOD_SHIFT);
    EnsureVisible(row);
}

void CZqListCtrl::SelectAll()
{
    if (m_singleSelection || GetItemCount() == 0)
        return;
    m_selected.assign(m_selected.size(), true);
    m_selectedCount = GetItemCount();
    m_rows->Refresh();
    // The focus does not move, so the row reported is the focused one, or -1 when there is none.
    Notify(ZqListEvent_SelectionChanged, m_focused);
}

void CZqListCtrl::Notify(enumZqListCtrlUIEventTypes type, long value)
{
    if (m_sink)
        m_sink->OnUIEvent(type, value);
}

// Selection.

CZqListSelection CZqListCtrl::GetSelection() const
{
    CZqListSelection selection;
    // Each search starts after the row found last. With rows 1 and 4 selected it gives 1, then 4,
    // then -1, which ends the loop.
    for (long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        selection.Select(row);
    selection.focusedRow = m_focused;
    return selection;
}

void CZqListCtrl::SetSelection(const CZqListSelection& selection)
{
    // The row count is brought up to date first, as the selection is sized and cut by it.
    SyncListInfo();
    m_selected.assign(GetItemCount(), false);
    m_selectedCount = 0;
    // The given selection may cover more or fewer rows than the list has: surplus entries are
    // ignored and uncovered rows stay unselected. A single selection list takes only the first
    // selected row.
    for (long row = 0; row < std::min<long>(selection.selectedRows.size(), GetItemCount()); ++row)
    {
        if (selection.selectedRows[row] && (!m_singleSelection || m_selectedCount == 0))
        {
            m_selected[row] = true;
            ++m_selectedCount;
        }
    }
    m_focused = selection.focusedRow < GetItemCount() ? selection.focusedRow : -1;
    m_anchor = m_focused;
    if (m_focused >= 0)
        EnsureVisible(m_focused);
    m_rows->Refresh();
}

long CZqListCtrl::GetNextItem(long row, int /*geometry*/, int state) const
{
    for (long next = std::max(row + 1, 0L); next < GetItemCount(); ++next)
    {
        // All bits of `state` must be set. The default, wxLIST_STATE_DONTCARE, is 0 and so matches
        // every row.
        if ((GetItemState(next, state) & state) == state)
            return next;
    }
    return -1;
}

long CZqListCtrl::GetSelectedItemCount() const
{
    return m_selectedCount;
}

// Only the states named in `mask` change. Selecting in a single selection list clears the other
// rows first, and the count moves only when the row's state really changes. Taking the focus away
// leaves the anchor where it was.
bool CZqListCtrl::SetItemState(long row, long state, long mask)
{
    if (row < 0 || row >= GetItemCount())
        return false;
    if (mask & wxLIST_STATE_SELECTED)
    {
        const bool select = (state & wxLIST_STATE_SELECTED) != 0;
        if (select && m_singleSelection)
        {
            m_selected.assign(m_selected.size(), false);
            m_selectedCount = 0;
        }
        if (m_selected[row] != select)
        {
            m_selected[row] = select;
            m_selectedCount += select ? 1 : -1;
        }
    }
    if (mask & wxLIST_STATE_FOCUSED)
    {
        if (state & wxLIST_STATE_FOCUSED)
            m_focused = m_anchor = row;
        else if (m_focused == row)
            m_focused = -1;
    }
    m_rows->Refresh();
    return true;
}

long CZqListCtrl::GetItemState(long row, long mask) const
{
    if (row < 0 || row >= GetItemCount())
        return 0;
    long state = 0;
    if (m_selected[row])
        state |= wxLIST_STATE_SELECTED;
    if (row == m_focused)
        state |= wxLIST_STATE_FOCUSED;
    return state & mask;
}

void CZqListCtrl::EnsureVisible(long row)
{
    // Scrolling works in lines, so the row is translated first: rows opened above it push it
    // further down.
    m_rows->ShowLine(m_lines.LineOf(row));
}

long CZqListCtrl::GetTopItem() const
{
    if (GetItemCount() == 0)
        return -1;
    const ZqListLines::Place place = m_lines.Locate(m_rows->TopLine());
    return std::max(place.row, 0L);
}

bool CZqListCtrl::Expand(long row, bool open)
{
    if (!m_source || row < 0 || row >= GetItemCount())
        return false;
    if (!open)
    {
        m_lines.Close(row);
        m_rows->UpdateScrollbars();
        m_rows->Refresh();
        return true;
    }
    IDataZqListCtrl* table = nullptr;
    m_source->RowGetSubTable(row, table);
    if (!table)
        return false;
    long rows = 0;
    wxString key;
    bool ascending = true;
    wxImageList* images = nullptr;
    // Only the row count of the sub-table matters here, as it decides how many lines the row opens
    // into. The other answers are needed for the call and then dropped.
    table->ListGetInfo(rows, key, ascending, images);
    m_lines.Open(row, rows);
    m_rows->UpdateScrollbars();
    m_rows->Refresh();
    return true;
}

// For accessibility clients.

bool CZqListCtrl::GetItemRect(long row, wxRect& rect, int /*code*/) const
{
    const long line = m_lines.LineOf(row);
    if (line < 0)
        return false;
    rect = wxRect(-m_rows->ScrollX(), m_rows->GetPosition().y + (line - m_rows->TopLine()) * m_rowHeight,
                  std::max(TotalWidth(), m_rows->GetClientSize().x), m_rowHeight);
    return true;
}

bool CZqListCtrl::GetSubItemRect(long row, long column, wxRect& rect, int code) const
{
    if (column < 0 || column >= GetColumnCount() || !GetItemRect(row, rect, code))
        return false;
    rect.x = ColumnX(column) - m_rows->ScrollX();
    rect.width = ShownWidth(column);
    return true;
}

bool CZqListCtrl::GetItem(wxListItem& item) const
{
    const long row = item.GetId();
    const int column = item.GetColumn();
    if (!m_source || row < 0 || row >= GetItemCount() || column < 0 || column >= GetColumnCount())
        return false;
    wxString text;
    // `column` counts from the left, so m_shown turns it into the source's index before the key is
    // looked up.
    m_source->RowGetText(row, m_columns[m_shown[column]].key, text);
    item.SetText(text);
    item.SetState(GetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED));
    return true;
}

int CZqListCtrl::GetFirstLayoutWidth(int shown, int most) const
{
    // Enough rows for a window of any height; a log of thousands is not measured whole.
    constexpr long FirstRows = 100;
    if (shown < 0 || shown >= GetColumnCount() || !m_header || !m_rows)
        return 0;
    const int title = m_header->TitleWidth(shown);
    // With a title 60 wide, a widest text of 180 and `most` at 150 the result is 150. A `most` of
    // 0 or less counts as 1.
    return std::min(std::max(title, m_rows->WidestOfFirstRows(shown, FirstRows)), std::max(most, 1));
}

bool CZqListCtrl::GetColumn(int column, wxListItem& item) const
{
    if (column < 0 || column >= GetColumnCount())
        return false;
    const ZqListColumnInfo& info = m_columns[m_shown[column]];
    item.SetText(info.title);
    item.SetWidth(ShownWidth(column));
    return true;
}

wxWindow* CZqListCtrl::GetHeaderWindow() const
{
    return m_header;
}

int CZqListCtrl::GetColumnsRoom() const
{
    return m_rows ? m_rows->ColumnsRoom() : 0;
}

wxWindow* CZqListCtrl::GetRowWindow() const
{
    return m_rows;
}

// Layout.

wxSize CZqListCtrl::DoGetBestClientSize() const
{
    return FromDIP(wxSize(BestWidth, BestHeight));
}

void CZqListCtrl::OnColorsChanged()
{
    SetBackgroundColour(GetCustomColor().background);
    RefreshAll();
}

// Puts the header on top at the height it needs and gives the rows what is left. It is called
// again whenever the columns change, since other filter fields can change the header's height.
void CZqListCtrl::PlaceWindows()
{
    if (!m_header || !m_rows)
        return;
    const wxSize size = GetClientSize();
    const int headerHeight = m_header->NeededHeight();
    m_header->SetSize(0, 0, size.x, headerHeight);
    // In a window lower than the header the rows get height 0 instead of a negative one, which
    // wxWidgets may read as a default.
    m_rows->SetSize(0, headerHeight, size.x, std::max(size.y - headerHeight, 0));
    m_rows->UpdateScrollbars();
    m_header->PlaceFields();
}

void CZqListCtrl::RefreshAll()
{
    if (!m_rows)
        return;
    m_rows->UpdateScrollbars();
    m_rows->Refresh();
    m_header->Refresh();
}

// Adds up the widths of the columns to the left. With widths 80, 120 and 60, place 2 starts at
// 200, and place 3, one past the last, gives the total of 260 that TotalWidth() uses.
int CZqListCtrl::ColumnX(int shown) const
{
    int x = 0;
    for (int each = 0; each < shown && each < std::ssize(m_shown); ++each)
        x += ShownWidth(each);
    return x;
}

int CZqListCtrl::ShownWidth(int shown) const
{
    // The source's width is raised to the minimum here as well, because a width read from the
    // source has not passed through ResizeColumn().
    return std::max(static_cast<int>(m_columns[m_shown[shown]].width), MinWidth(m_shown[shown]));
}

int CZqListCtrl::MinWidth(int column) const
{
    return std::max(FromDIP(MinColumnWidth), m_header->MinFieldWidth(column));
}

int CZqListCtrl::TotalWidth() const
{
    return ColumnX(GetColumnCount());
}
