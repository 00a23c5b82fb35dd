#include "main/ListCtrlAutomation.h"

#include "main/VyrDataViewListCtrl.h"

#include <wx/position.h>

namespace
{

using Key = AutomationControl::List;
using List = VyrDataViewListCtrl;

bool IsIndexOf(const List::Items& items, long index)
{
    return static_cast<size_t>(index) < items.size();
}

/// The child at `subRow`; without one, `row` itself.
wxDataViewItem ChildOr(const wxDataViewItem& row, const List::Items& children, int subRow)
{
    return IsIndexOf(children, subRow) ? children[subRow] : row;
}

wxString CellText(const List& list, const wxDataViewItem& item, unsigned column)
{
    wxVariant value;
    list.GetModel()->GetValue(value, item, list.GetColumn(column)->GetModelColumn());
    return value.IsType("string") ? value.GetString() : wxString();
}

wxAny AboutColumn(const List& list, Key key, unsigned long index)
{
    if (index >= list.GetColumnCount())
        return {};
    if (key == Key::HeaderRect)
        return wxRect(); // There is no header window.

    for (unsigned i = 0; i < list.GetColumnCount(); ++i)
    {
        const wxDataViewColumn* column = list.GetColumn(i);
        if (list.GetColumnPosition(column) != static_cast<int>(index))
            continue;
        if (key == Key::ColumnTitle)
            return column->GetTitle();
        return key == Key::ColumnAlignment ? wxAny(column->GetAlignment()) : wxAny(column->GetWidth());
    }
    return {};
}

wxAny AboutCell(const List& list, Key key, const AutomationControl::ItemPosition& position)
{
    const wxDataViewItem row = list.GetItemByRow(position.row);
    const auto column = static_cast<unsigned>(position.column);
    if (!row.IsOk() || column >= list.GetColumnCount())
        return {};
    if (key != Key::CellRect)
        return CellText(list, ChildOr(row, list.SortRows(list.GetChildItems(row)), position.subRow), column);

    const List::Items topLevel = list.GetChildItems();
    if (!IsIndexOf(topLevel, position.row))
        return {};
    const List::Items children = list.SortRows(list.GetChildItems(topLevel[position.row]));
    return list.GetItemRect(ChildOr(row, children, position.subRow), list.GetColumn(column));
}

wxAny IsSelected(const List& list, const wxPosition& position)
{
    if (!IsIndexOf(list.GetChildItems(), position.GetRow()))
        return {};
    const wxDataViewItem row = list.GetItemByRow(position.GetRow());
    return list.IsSelected(ChildOr(row, list.GetChildItems(row), position.GetColumn()));
}

wxAny AboutDisplayRow(const List& list, Key key, unsigned long row)
{
    const wxDataViewItem item = list.GetItemByRow(row);
    if (!item.IsOk())
        return {};
    if (key == Key::RowRect)
        return list.GetItemRect(item);

    std::vector<AutomationControl::ItemInfo> cells;
    for (unsigned column = 0; column < list.GetColumnCount(); ++column)
        cells.push_back({CellText(list, item, column), list.GetItemRect(item, list.GetColumn(column))});
    return cells;
}

wxAny AboutTopLevelRow(List& list, Key key, unsigned long index)
{
    const List::Items topLevel = list.GetChildItems();
    if (index >= topLevel.size())
        return {};
    if (key == Key::SubRowCount)
        return static_cast<unsigned>(list.GetChildItems(list.GetItemByRow(index)).size());

    if (key == Key::Expand)
        list.Expand(topLevel[index]);
    else
        list.Collapse(topLevel[index]);
    return {};
}

std::vector<int> RowStructure(const List& list)
{
    std::vector<int> structure;
    for (const wxDataViewItem& item : list.GetDisplayRows())
    {
        const bool isChild = list.GetModel()->GetParent(item).IsOk();
        structure.push_back(isChild ? -1 : static_cast<int>(list.GetChildItems(item).size()));
    }
    return structure;
}

} // namespace

wxAny DataViewCtrlGet(VyrDataViewListCtrl& list, const wxAny& anyKey, const wxAny& param)
{
    wxCHECK_MSG(anyKey.CheckType<Key>(), {}, "The key is not one of a list");
    switch (const auto key = anyKey.As<Key>())
    {
    case Key::Label:
        return list.GetLabel();
    case Key::Window:
        return static_cast<wxWindow*>(&list);
    case Key::HeaderWindow:
        return list.GetHeaderWindow();
    case Key::VerticalScrollBar:
        return list.GetVScrollBar();
    case Key::HorizontalScrollBar:
        return list.GetHScrollBar();
    case Key::ColumnCount:
        return list.GetColumnCount();
    case Key::RowCount:
        return static_cast<unsigned>(list.GetChildItems().size());
    case Key::SelectedCount:
        return list.GetSelectedItemsCount();
    case Key::TopRow:
        return list.GetRowByItem(list.GetTopItem());
    case Key::RowStructure:
        return RowStructure(list);
    case Key::IsSelected:
        return IsSelected(list, param.As<wxPosition>());
    case Key::HeaderRect:
    case Key::ColumnTitle:
    case Key::ColumnAlignment:
    case Key::ColumnWidth:
        return AboutColumn(list, key, param.As<unsigned long>());
    case Key::CellText:
    case Key::CellValue:
    case Key::CellRect:
        return AboutCell(list, key, param.As<AutomationControl::ItemPosition>());
    case Key::RowRect:
    case Key::RowCells:
        return AboutDisplayRow(list, key, param.As<unsigned long>());
    case Key::SubRowCount:
    case Key::Expand:
    case Key::Collapse:
        return AboutTopLevelRow(list, key, param.As<unsigned long>());
    }
    return {};
}

ListCtrlAutomation::ListCtrlAutomation(VyrDataViewListCtrl* list)
    : m_list(*list), m_control(GetAutomationControl(AutomationControl::ListKind, this))
{
}

wxAny ListCtrlAutomation::Get(const wxAny& key, const wxAny& param) const
{
    return DataViewCtrlGet(m_list, key, param);
}

bool ListCtrlAutomation::ProcessEvent(bool* handled, wxEvent& event)
{
    return m_control && m_control->ProcessEvent(handled, event);
}
