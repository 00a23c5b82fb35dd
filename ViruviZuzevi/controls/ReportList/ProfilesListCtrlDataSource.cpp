/*
 * Feeds the list from a data source and writes changes of the columns back to it. m_columnInfo
 * runs parallel to the list's columns, entry for entry, and lets the row callbacks turn a column
 * index into the source's key. A change from the header menu alters the list and m_columnInfo
 * first, then goes through CommitColumns, which stores the layout and rebuilds the header from the
 * source. Initialize must come first, since most of the work needs m_data; a missing source gives
 * a failure or an empty result.
 */
#include "controls/ReportList/ProfilesListCtrl.h"

#include "controls/ReportList/ListDataSource.h"
#include "controls/ReportList/ListSubTable.h"
#include "controls/ReportList/ProfilesQelListMainWindow.h"
#include "util/Modal.h"

#include <orvane/appdata/Themer.h>

#include <wx/menu.h>

#include <algorithm>

namespace
{

/// No column is written back narrower.
constexpr int NarrowestStoredWidth = 15;
/// What a fitted column adds to a cell's text, and to its image.
constexpr int TextRoom = 10;
constexpr int ImageRoom = 5;
/// A nested table takes its title row, half a line above and below, and the line of its own row.
constexpr int SubTableExtraLines = 3;
/// From the end of column 0 to a nested table.
constexpr int SubTableIndent = 7;

void FillHeaderPopup(wxMenu& menu, const ProfilesListCtrl::HEADER_POPUP_STATE& state)
{
    if (!state.addable.empty())
    {
        auto addable = std::make_unique<wxMenu>();
        // The command id carries the source's column index: column 2 gets 103 + 2 = 105. The event
        // table listens up to 200, so indices from 0 to 97 fit.
        for (const auto& [text, column] : state.addable)
            addable->Append(ProfilesListCtrl::FirstAddCommand + column, text);
        // The menu takes over the submenu, hence the release.
        menu.AppendSubMenu(addable.release(), _("Add"));
        if (state.canDelete || state.canMoveLeft || state.canMoveRight)
            menu.AppendSeparator();
    }
    if (state.canDelete)
        menu.Append(ProfilesListCtrl::DeleteColumnCommand, _("Delete"));
    if (state.canMoveLeft)
        menu.Append(ProfilesListCtrl::MoveLeftCommand, _("Move Left"));
    if (state.canMoveRight)
        menu.Append(ProfilesListCtrl::MoveRightCommand, _("Move Right"));
}

} // namespace

long ProfilesListCtrl::Initialize(IDataZqListCtrl* data, IEventsZqListCtrl* events, long /*arg*/)
{
    m_data = data;
    m_events = events;
    // Both pointers must be set before this call, which reads from the source and may already
    // notify the events object.
    return Invalidate(EverythingChanged);
}

long ProfilesListCtrl::Invalidate(long what)
{
    // Columns come before rows because InvalidateRows looks for the sort column among the new
    // columns. A change of columns also reads the rows again, which puts the indicator back on the
    // rebuilt header; RowsChanged alone leaves the header as it is.
    if (what & ColumnsChanged)
        RETURN_ON_ERROR(InvalidateHeader());
    if (what & (ColumnsChanged | RowsChanged))
        RETURN_ON_ERROR(InvalidateRows());
    return 0;
}

long ProfilesListCtrl::InvalidateHeader()
{
    // This check stands before the deletion, so that a list filled by hand keeps its columns.
    if (!m_data)
        return ListFailure;
    DeleteAllColumns();
    m_columnInfo.clear();

    std::vector<long> order;
    RETURN_ON_ERROR(GetColumnOrderArray(m_data, order));
    for (const long sourceColumn : order)
        RETURN_ON_ERROR(InsertSourceColumn(GetColumnCount(), sourceColumn));
    // This notifies m_events of changed columns, so a handler must not answer that notice by
    // invalidating the columns, which would lead back here.
    return UpdateColVisibleState();
}

long ProfilesListCtrl::InvalidateRows()
{
    if (!m_data)
        return ListFailure;
    SourceListInfo info;
    RETURN_ON_ERROR(info.Read(*m_data));

    SetImageList(info.images, wxIMAGE_LIST_SMALL);
    if (m_headerImages)
        SetImageList(m_headerImages, HeaderImageList);
    SetItemCount(info.rowCount);
    // The indicator is placed by key, so the columns must already be in the list.
    SetSortingColumn(info.sortKey, info.ascending);
    return 0;
}

long ProfilesListCtrl::InsertSourceColumn(long at, long sourceColumn)
{
    SourceColumn column;
    RETURN_ON_ERROR(column.Read(*m_data, sourceColumn));
    const long index = InsertColumn(at, column.title, column.flags & ZqListColumn::FormatMask, column.width);
    // The entry goes where the list says it put the column, which need not be `at`. An index equal
    // to the size appends; a larger one would break the match with the list's columns.
    if (index < 0 || index > std::ssize(m_columnInfo))
        return ListFailure;
    m_columnInfo.insert(m_columnInfo.begin() + index, {column.key, column.flags});
    return 0;
}

// `col` must be a valid index, as erase() does not check it; ExecHeaderPopupCmp makes sure with
// FindColumnKey.
void ProfilesListCtrl::RemoveSourceColumn(long col)
{
    DeleteColumn(col);
    m_columnInfo.erase(m_columnInfo.begin() + col);
}

long ProfilesListCtrl::UpdateColVisibleState()
{
    // No source is no failure here, because a list filled by hand also comes this way when a
    // column is resized.
    if (!m_data)
        return 0;
    long count = 0;
    // The info itself is dropped. Just the status matters: a source that cannot be read stops the
    // method before a column is written.
    RETURN_ON_ERROR(SourceListInfo().Read(*m_data));
    RETURN_ON_ERROR(m_data->HeaderGetInfo(count));

    // The loop runs over all columns of the source, shown or not. A hidden one is written with
    // position NoColumn and the width it had; a shown one gets its place and its current width,
    // where 9 pixels are stored as 15. A failure leaves the earlier columns written and sends no
    // notice.
    for (long index = 0; index < count; ++index)
    {
        SourceColumn column;
        RETURN_ON_ERROR(column.Read(*m_data, index));
        const long position = FindColumnIndex(column.key);
        if (position != NoColumn)
            column.width = std::max(GetColumnWidth(position), NarrowestStoredWidth);
        RETURN_ON_ERROR(
            m_data->HeaderSetColumnInfo(index, column.width, column.flags, position, column.extra));
    }
    if (m_events)
        m_events->OnUIEvent(ZqListEvent_ColumnsChanged, 0);
    return 0;
}

// The data source has the last word on the order, because of its leading and trailing columns.
void ProfilesListCtrl::CommitColumns()
{
    // Writing comes first: Invalidate rebuilds the header from the source and would otherwise
    // bring back the old layout and lose the change.
    UpdateColVisibleState();
    Invalidate(ColumnsChanged);
}

long ProfilesListCtrl::initialColumnSorting(wxString& key, bool& ascending, void* param)
{
    return m_data ? m_data->initColSortParm(key, ascending, param) : ListFailure;
}

long ProfilesListCtrl::GetOrderedColumnWidth(std::vector<long>& columns, std::vector<long>& widths) const
{
    columns.clear();
    widths.clear();
    if (!m_data || GetColumnOrderArray(m_data, columns) < 0)
        return ListFailure;
    for (const long index : columns)
    {
        SourceColumn column;
        column.Read(*m_data, index);
        widths.push_back(column.width);
    }
    return 0;
}

// A key that is not null also proves that m_data is set, and the callers rely on this when they
// use m_data unchecked. The pointer leads into m_columnInfo and must not be kept across a change
// of the columns.
const wxString* ProfilesListCtrl::FindColumnKey(long col) const
{
    return m_data && col >= 0 && col < std::ssize(m_columnInfo) ? &m_columnInfo[col].key : nullptr;
}

long ProfilesListCtrl::FindColumnIndex(const wxString& key) const
{
    const auto found = std::ranges::find(m_columnInfo, key, &UICOLINFO::key);
    return found != m_columnInfo.end() ? found - m_columnInfo.begin() : NoColumn;
}

// Searches the source itself, so it also finds columns that are not shown, unlike FindColumnIndex.
// Without a source the count stays 0 and the result is NoColumn.
long ProfilesListCtrl::FindColHdrIndex(const wxString& key) const
{
    long count = 0;
    if (m_data)
        m_data->HeaderGetInfo(count);
    for (long index = 0; index < count; ++index)
    {
        SourceColumn column;
        RETURN_ON_ERROR(m_data->HeaderGetColumnText(index, column.key, column.title));
        if (column.key == key)
            return index;
    }
    return NoColumn;
}

// The rows up to the first without a text decide.
int ProfilesListCtrl::MeasureSourceColumn(long col, const wxString& key) const
{
    const wxFont& font = GetTheme("ListControl").textFont;
    int widest = 0;
    for (long row = 0; row < GetItemCount(); ++row)
    {
        wxString text;
        if (m_data->RowGetText(row, key, text) != 0)
            text.clear();
        int textWidth = 0;
        GetMainWnd()->GetTextExtent(text, &textWidth, nullptr, nullptr, nullptr, &font);
        const int imageWidth = GetMainWnd()->GetImageSize(OnGetItemImage(row, col)).x;
        // A text of 50 pixels with a 16 pixel image gives 50 + 16 + 5 + 10 = 81. The row that ends
        // the loop is still counted: an empty first row without an image gives 10, which
        // autoAdjustColWidth raises to 16.
        widest = std::max(widest, textWidth + (imageWidth > 0 ? imageWidth + ImageRoom : 0) + TextRoom);
        if (text.empty())
            break;
    }
    return widest;
}

wxString ProfilesListCtrl::OnGetItemText(long row, long col) const
{
    wxString text;
    const wxString* key = FindColumnKey(col);
    // A column without a key gives an empty text; just a negative status of the source shows as an
    // error in the cell.
    return key && m_data->RowGetText(row, *key, text) < 0 ? wxString("(error)") : text;
}

int ProfilesListCtrl::OnGetItemImage(long row, long col) const
{
    SourceCellLook look;
    const wxString* key = FindColumnKey(col);
    return key && look.Read(*m_data, row, *key) >= 0 ? look.image : ListImage::None;
}

wxItemAttr* ProfilesListCtrl::OnGetItemAttr(long row, long col) const
{
    SourceCellLook look;
    const wxString* key = FindColumnKey(col);
    if (!key || look.Read(*m_data, row, *key) < 0 || !(look.text.IsOk() || look.back.IsOk() || look.font))
        return nullptr;
    // One attribute object serves all cells, so the result holds until the next call and must be
    // used before another cell is asked for. Cells with no colour or font of their own give null
    // above.
    m_cellAttr = wxItemAttr(look.text, look.back, look.font ? *look.font : wxFont());
    return &m_cellAttr;
}

void ProfilesListCtrl::OnGetEditPossibleValues(long row, long col, bool& freeText,
                                               wxArrayString& values) const
{
    enumZqListCtrlEditType kind = ZqListEdit_None;
    long count = 0;
    const wxString* key = FindColumnKey(col);
    if (!key || m_data->RowEditGetInfo(row, *key, kind, count) < 0 || kind == ZqListEdit_None)
        return;

    // A pure text edit gets no values, TextOrChoice gets both, and other kinds get just the
    // choices. If a choice cannot be read, the ones added so far stay.
    freeText = kind == ZqListEdit_Text || kind == ZqListEdit_TextOrChoice;
    for (long choice = 0; kind != ZqListEdit_Text && choice < count; ++choice)
    {
        wxString text;
        long extra = -1;
        if (m_data->RowEditGetPossibleText(row, *key, choice, text, extra) < 0)
            return;
        values.Add(text);
    }
}

IDataZqListCtrl* ProfilesListCtrl::FindSubTable(long row) const
{
    IDataZqListCtrl* table = nullptr;
    return m_data && m_data->RowGetSubTable(row, table) >= 0 ? table : nullptr;
}

bool ProfilesListCtrl::OnGetLongItem(long row, int& lines) const
{
    SourceListInfo info;
    IDataZqListCtrl* table = FindSubTable(row);
    if (!table || info.Read(*table) < 0)
        return false;
    // A nested table of 4 rows gives -7: its rows, its title, two half lines of margin and the
    // line of the row itself. When the result is false, `lines` is left as it was.
    lines = -(info.rowCount + SubTableExtraLines);
    return true;
}

void ProfilesListCtrl::OnDrawLongPart(long row, wxDC* dc, const wxRect& rect) const
{
    wxRect firstCell;
    GetMainWnd()->GetItemRect(NoRow, firstCell);
    // For a line height of 20 the table starts 10 pixels below the top of `rect`. The x position
    // comes from the width of the first cell, so the table moves when column 0 is resized.
    const int margin = firstCell.height / 2;
    const wxRect area(wxPoint(firstCell.width + SubTableIndent, rect.y + margin),
                      wxPoint(rect.GetRight(), rect.GetBottom() - margin));
    // The table is looked up again for each paint. If there is none by now, DrawSubTable returns
    // at once and draws nothing.
    DrawSubTable(dc, area, firstCell.height, FindSubTable(row));
}

long ProfilesListCtrl::CalcHeaderPopupState(long /*col*/, HEADER_POPUP_STATE& /*state*/)
{
    return 0;
}

long ProfilesListCtrl::ShowHeaderPopup(long col)
{
    HEADER_POPUP_STATE state;
    const long status = CalcHeaderPopupState(col, state);
    wxMenu menu;
    FillHeaderPopup(menu, state);
    // The column must be stored before the menu runs, because OnHeaderPopupCommand reads it when a
    // command arrives. The menu is run even if the state came with a failing status, which is
    // handed back afterwards.
    m_headerPopupColumn = col;
    RunPopupMenu(*this, menu);
    return status;
}

long ProfilesListCtrl::ExecHeaderPopupCmp(long col, long command)
{
    if (!m_data || command < DeleteColumnCommand)
        return 0;
    // Moving column 0 to the left asks for column -1, which ExchangeColumns ignores.
    if (command == MoveLeftCommand || command == MoveRightCommand)
        return swapTwoColumns(col, command == MoveLeftCommand ? col - 1 : col + 1);

    // Command 105 inserts the source's column 2 in front of `col`. If that fails, the method
    // returns before anything is written back.
    if (command >= FirstAddCommand)
        RETURN_ON_ERROR(InsertSourceColumn(col, command - FirstAddCommand));
    else if (FindColumnKey(col))
        RemoveSourceColumn(col);
    CommitColumns();
    return 0;
}

void ProfilesListCtrl::ExchangeColumns(long a, long b)
{
    if (a == b || !FindColumnKey(a) || !FindColumnKey(b))
        return;
    std::swap(m_columnInfo[a], m_columnInfo[b]);

    wxListItem titles[2];
    GetColumn(a, titles[0]);
    GetColumn(b, titles[1]);
    // The image is left out of the mask, so a sort indicator stays at its position for now. The
    // rebuild in CommitColumns then sets it again by key.
    for (wxListItem& title : titles)
        title.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH | wxLIST_MASK_FORMAT);
    SetColumn(a, titles[1]);
    SetColumn(b, titles[0]);
}

long ProfilesListCtrl::swapTwoColumns(long a, long b)
{
    ExchangeColumns(a, b);
    CommitColumns();
    return 0;
}
