#include "controls/ReportList/ProfilesQelListMainWindow.h"

#include "controls/ReportList/ListEditors.h"
#include "controls/ReportList/ProfilesQelProfilesListCtrl.h"

#include <algorithm>
#include <span>

namespace
{

/// What a fitted column adds to its widest text, and a cell to the width of its image.
constexpr int TextRoom = 10;
constexpr int ImageRoom = 5;

} // namespace

const ProfilesQelListLineData& ProfilesQelListMainWindow::GetLine(long n) const
{
    wxASSERT_MSG(HasRow(n), "invalid line index");
    if (!IsVirtual())
    {
        if (m_lines.at(n).IsIncomplete())
            CompleteLine(n);
        return m_lines[n];
    }
    CacheLineData(n);
    return *m_cachedLine;
}

void ProfilesQelListMainWindow::SetIncomplete(long row)
{
    if (IsVirtual() || (row != NoRow && !HasRow(row)))
        return;
    if (row == NoRow)
    {
        for (ProfilesQelListLineData& line : m_lines)
            line.SetIncomplete(true);
        MarkColumnWidthsStale();
        Refresh();
        return;
    }
    m_lines[row].SetIncomplete(true);
    MarkColumnWidthsStale();
    RefreshLine(row);
}

// Completing fills in what the row already stands for, as a virtual list reads its rows when they are
// wanted; no reader can tell it from a row that was complete all along.
void ProfilesQelListMainWindow::CompleteLine(long n) const
{
    auto& line = const_cast<ProfilesQelListLineData&>(m_lines[n]);
    line.SetIncomplete(false);
    std::vector<wxListItem> cells;
    m_list.OnCompleteItem(n, line.GetData(), cells);
    for (const wxListItem& cell : cells)
    {
        if (cell.GetColumn() >= 0 && cell.GetColumn() < std::ssize(line.GetCells()))
            line.SetItem(cell.GetColumn(), cell);
    }
}

std::vector<ProfilesQelListLineData>& ProfilesQelListMainWindow::ChangeLines()
{
    m_notifier.KeepCells();
    return m_lines;
}

void ProfilesQelListMainWindow::CacheLineData(long n) const
{
    ProfilesQelListLineData line(GetMode(), m_columns.size());
    for (int col = 0; col < GetColumnCount(); ++col)
    {
        line.SetText(col, m_list.OnGetItemText(n, col));
        line.SetImage(col, m_list.OnGetItemImage(n, col));
        line.SetAttr(col, m_list.OnGetItemAttr(n, col));
    }
    m_cachedLine = std::move(line);
}

void ProfilesQelListMainWindow::GetItem(wxListItem& item) const
{
    wxCHECK_RET(HasRow(item.GetId()), "invalid item index in GetItem");
    GetLine(item.GetId()).GetItem(item.GetColumn(), item);
}

wxUIntPtr ProfilesQelListMainWindow::GetItemData(long row) const
{
    wxCHECK_MSG(HasRow(row), 0, "invalid item index in GetItemData");
    return IsVirtual() ? GetLine(row).GetData() : m_lines[row].GetData();
}

void ProfilesQelListMainWindow::SetItem(const wxListItem& item)
{
    if (!HasRow(item.GetId()))
        return;
    if (!IsVirtual())
        ChangeLines()[item.GetId()].SetItem(item.GetColumn(), item);
    if (HasColumn(item.GetColumn()))
        m_columns[item.GetColumn()].widthInfo.needsUpdate = true;

    if (InReportView())
        RefreshLine(item.GetId());
    else
        SetDirty();
}

wxString ProfilesQelListMainWindow::GetItemText(long row, long column) const
{
    wxCHECK_MSG(HasRow(row), {}, "invalid item index in GetItem");
    return GetLine(row).GetText(column);
}

void ProfilesQelListMainWindow::SetItemText(long row, long column, const wxString& text)
{
    wxListItem item;
    item.SetId(row);
    item.SetColumn(column);
    item.SetText(text);
    SetItem(item);
}

long ProfilesQelListMainWindow::InsertItem(long count, wxListItem* items)
{
    wxCHECK_MSG(!IsVirtual(), NoRow, "can't be used with virtual control");
    wxCHECK_MSG(count > 0 && items[0].GetId() >= 0, NoRow, "invalid item index");
    const long index = std::min(items[0].GetId(), GetItemCount());
    items[0].SetId(index);

    ProfilesQelListLineData line(GetMode(), m_columns.size());
    for (const wxListItem& item : std::span(items, count))
        line.SetItem(item.GetColumn(), item);
    ChangeLines().insert(m_lines.begin() + index, std::move(line));

    if (m_current >= index)
        ++m_current;
    RenumberRows([index](long row) { return row >= index ? row + 1 : row; });
    SendNotify(index, wxEVT_LIST_INSERT_ITEM);
    return index;
}

void ProfilesQelListMainWindow::DeleteItem(long index)
{
    wxCHECK_RET(HasRow(index), "invalid item index in DeleteItem");
    StoreHighlight(index, false);
    if (IsVirtual())
        m_virtualSelection.erase(m_virtualSelection.begin() + index);
    else
        ChangeLines().erase(m_lines.begin() + index);

    if (m_current == index)
        m_renameTimer.Stop();
    if (m_current > index || m_current == GetItemCount())
        --m_current;
    RenumberRows([index](long row) { return row == index ? NoRow : row > index ? row - 1 : row; });
    SendNotify(index, wxEVT_LIST_DELETE_ITEM);
}

void ProfilesQelListMainWindow::DoDeleteAllItems()
{
    if (GetItemCount() == 0)
        return;
    ChangeCurrent(NoRow);
    wxListEvent event = MakeListEvent(wxEVT_LIST_DELETE_ALL_ITEMS, NoRow);
    ProcessListEvent(event);

    ChangeLines().clear();
    m_virtualSelection.clear();
    m_selectedCount = 0;
    m_current = NoRow;
    RenumberRows([](long) { return NoRow; });
}

void ProfilesQelListMainWindow::DeleteAllItems()
{
    DoDeleteAllItems();
    RecalculatePositions();
}

void ProfilesQelListMainWindow::DeleteEverything()
{
    DoDeleteAllItems();
    m_columns.clear();
    RecalculatePositions();
}

void ProfilesQelListMainWindow::SetItemCount(long count)
{
    if (!IsVirtual())
        return;
    if (m_current >= count)
        ChangeCurrent(NoRow);
    m_virtualSelection.resize(std::max(count, 0L));
    m_selectedCount = static_cast<int>(std::ranges::count(m_virtualSelection, true));
    RenumberRows([count](long row) { return row < count ? row : NoRow; });
}

// Whatever remembers a row by its index follows the row, and forgets one that has gone.
void ProfilesQelListMainWindow::RenumberRows(const RowMap& newIndex)
{
    for (long* row : {&m_click.lastRow, &m_click.rowBefore, &m_click.rowToSelectAlone})
    {
        if (*row != NoRow)
            *row = newIndex(*row);
    }
    for (ProfilesQelListInplaceHelper* editor : GetEditors())
    {
        if (editor->GetRow() != NoRow)
            editor->SetRow(newIndex(editor->GetRow()));
    }
    MarkColumnWidthsStale();
    SetDirty();
}

void ProfilesQelListMainWindow::SortItems(ListCompareFunction compare, long data)
{
    struct Key
    {
        long data;
        long row;
    };

    // The rows stay in place while the caller compares, so that it may look them up.
    std::vector<Key> keys;
    keys.reserve(m_lines.size());
    for (const ProfilesQelListLineData& line : m_lines)
        keys.push_back({static_cast<long>(line.GetData()), std::ssize(keys)});
    std::ranges::stable_sort(keys,
                             [=](const Key& a, const Key& b) { return compare(a.data, b.data, data) < 0; });

    std::vector<ProfilesQelListLineData> sorted;
    sorted.reserve(keys.size());
    for (const Key& key : keys)
        sorted.push_back(std::move(ChangeLines()[key.row]));
    m_lines = std::move(sorted);

    m_renameTimer.Stop();
    RenumberRows([&keys](long row) {
        const auto found = std::ranges::find(keys, row, &Key::row);
        return found != keys.end() ? found - keys.begin() : row;
    });
}

long ProfilesQelListMainWindow::FindRow(
    long from, long end, const std::function<bool(const ProfilesQelListLineData&)>& matches) const
{
    for (long row = from; row >= 0 && row < end; ++row)
    {
        if (matches(GetLine(row)))
            return row;
    }
    return NoRow;
}

long ProfilesQelListMainWindow::FindItem(long start, long col, const wxString& prefix) const
{
    if (start < 0 || start > GetItemCount())
        return NoRow;
    const auto matches = [col, lower = prefix.Lower()](const ProfilesQelListLineData& line) {
        return line.GetText(col).Lower().StartsWith(lower);
    };

    const long found = FindRow(start, GetItemCount(), matches);
    return found != NoRow ? found : FindRow(0, start, matches);
}

long ProfilesQelListMainWindow::FindItem(long start, const wxString& text) const
{
    return FindRow(start, GetItemCount(), [&text](const auto& line) { return line.GetText(0) == text; });
}

long ProfilesQelListMainWindow::FindItem(long start, wxUIntPtr data) const
{
    return FindRow(start, GetItemCount(), [data](const auto& line) { return line.GetData() == data; });
}

int ProfilesQelListMainWindow::GetColumnLeft(int col) const
{
    int left = 0;
    for (const Column& column : std::span(m_columns).first(std::clamp(col, 0, GetColumnCount())))
        left += column.header.GetWidth();
    return left;
}

void ProfilesQelListMainWindow::GetColumn(int col, wxListItem& item) const
{
    wxCHECK_RET(HasColumn(col), "invalid column index in GetColumn");
    m_columns[col].header.GetItem(item);
}

wxListItem ProfilesQelListMainWindow::WithHeaderWidth(const wxListItem& item) const
{
    wxListItem result(item);
    if (item.GetWidth() == wxLIST_AUTOSIZE_USEHEADER)
        result.m_width = GetTextLength(item.GetText());
    return result;
}

void ProfilesQelListMainWindow::SetColumn(int col, const wxListItem& item)
{
    wxCHECK_RET(HasColumn(col), "invalid column index in SetColumn");
    m_columns[col].header.SetItem(WithHeaderWidth(item));
    SetDirty();
}

long ProfilesQelListMainWindow::InsertColumn(long col, const wxListItem& item)
{
    SetDirty();
    if (!InReportView())
        return col;

    AbandonEditing();
    const int index = HasColumn(col) ? static_cast<int>(col) : GetColumnCount();
    m_columns.insert(m_columns.begin() + index, {ProfilesQelListHeaderData(WithHeaderWidth(item)), {}});
    for (ProfilesQelListLineData& line : ChangeLines())
        line.InsertCell(index);
    return index;
}

void ProfilesQelListMainWindow::DeleteColumn(int col)
{
    wxCHECK_RET(HasColumn(col), "invalid column index in DeleteColumn()");
    AbandonEditing();
    m_columns.erase(m_columns.begin() + col);
    for (ProfilesQelListLineData& line : ChangeLines())
        line.DeleteCell(col);
    SetDirty();
}

int ProfilesQelListMainWindow::GetColumnWidth(int col) const
{
    wxCHECK_MSG(HasColumn(col), 0, "invalid column index");
    return m_columns[col].header.GetWidth();
}

void ProfilesQelListMainWindow::SetColumnWidth(int col, int width)
{
    wxCHECK_RET(HasColumn(col), "invalid column index");
    wxCHECK_RET(InReportView(), "SetColumnWidth() can only be called in report mode.");

    ProfilesQelListHeaderData& header = m_columns[col].header;
    if (width == wxLIST_AUTOSIZE_USEHEADER)
        width = GetTextLength(header.GetText());
    else if (width == wxLIST_AUTOSIZE)
        width = IsVirtual() ? ProfilesQelListHeaderData::DefaultWidth : GetWidestCell(col) + TextRoom;
    header.SetWidth(width);
    SetDirty();
}

void ProfilesQelListMainWindow::SetColumnMinWidth(int col, int minWidth)
{
    wxCHECK_RET(HasColumn(col), "invalid column index");
    wxCHECK_RET(InReportView(), "SetColumnMinWidth() can only be called in report mode.");
    m_columns[col].header.SetMinWidth(minWidth);
    SetDirty();
}

void ProfilesQelListMainWindow::MarkColumnWidthsStale()
{
    for (Column& column : m_columns)
        column.widthInfo.needsUpdate = true;
}

int ProfilesQelListMainWindow::GetWidestCell(int col)
{
    ProfilesQelColWidthInfo& info = m_columns[col].widthInfo;
    if (info.needsUpdate)
    {
        info = {.widest = ProfilesQelListHeaderData::NarrowestWidth};
        for (long row = 0; row < std::ssize(m_lines); ++row)
            info.widest = std::max(info.widest, GetItemWidthWithImage(GetLine(row).GetCells()[col]));
    }
    return info.widest;
}

int ProfilesQelListMainWindow::GetTextLength(const wxString& text) const
{
    return GetTextExtent(text).x + TextRoom;
}

int ProfilesQelListMainWindow::GetWidestOfFirstRows(int col, long rows) const
{
    // The painter keeps 8 pixels at a cell's right and 3 before a text without a picture.
    constexpr int PainterRoom = 8 + 3;
    // Of the rows after the first, those with the most letters are measured too: a long name further down
    // would otherwise be cut once it is scrolled to. Counting letters costs little; measuring them does not.
    constexpr size_t LongestOfTheRest = 16;
    int widest = 0;
    if (!HasColumn(col))
        return widest;
    const long count = GetItemCount();
    const auto measure = [&](long row) {
        const ProfilesQelListItemData& cell = GetLine(row).GetCells()[col];
        if (cell.HasText())
            widest = std::max(widest, GetItemWidthWithImage(cell) + PainterRoom);
    };
    for (long row = 0; row < std::min(rows, count); ++row)
        measure(row);

    // The longest texts of the rest, shortest first, as a heap whose top is the shortest kept.
    std::vector<std::pair<size_t, long>> longest;
    const auto longer = [](const auto& a, const auto& b) { return a.first > b.first; };
    for (long row = std::max(rows, 0L); row < count; ++row)
    {
        const ProfilesQelListItemData& cell = GetLine(row).GetCells()[col];
        if (!cell.HasText())
            continue;
        const size_t letters = cell.GetText().length();
        if (longest.size() < LongestOfTheRest)
        {
            longest.emplace_back(letters, row);
            std::push_heap(longest.begin(), longest.end(), longer);
        }
        else if (letters > longest.front().first)
        {
            std::pop_heap(longest.begin(), longest.end(), longer);
            longest.back() = {letters, row};
            std::push_heap(longest.begin(), longest.end(), longer);
        }
    }
    for (const auto& [letters, row] : longest)
        measure(row);
    return widest;
}

int ProfilesQelListMainWindow::GetItemWidthWithImage(const ProfilesQelListItemData& cell) const
{
    int width = cell.HasImage() ? GetImageSize(cell.GetImage()).x + ImageRoom : 0;
    if (cell.HasText())
        width += GetTextExtent(cell.GetText()).x;
    return width;
}
