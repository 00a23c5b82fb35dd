#include "main/VyrDataViewListCtrl.h"

#include "main/ListCtrlAutomation.h"

#include <orvane/appdata/Themer.h>

#include <algorithm>
#include <set>

namespace
{

constexpr int RowHeight = 24;

template <class Items>
std::set<void*> IdsOf(const Items& items)
{
    std::set<void*> ids;
    for (const wxDataViewItem& item : items)
        ids.insert(item.GetID());
    return ids;
}

} // namespace

VyrDataViewListCtrl::VyrDataViewListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                         const wxSize& size, long style, const wxValidator& validator,
                                         const wxString& name)
    : wxDataViewListCtrl(parent, id, pos, size, style, validator), m_label(name),
      m_automation(std::make_unique<ListCtrlAutomation>(this))
{
    SetName(name);
    SetFont(GetTheme().textFont);
    SetRowHeight(FromDIP(RowHeight));

    Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &VyrDataViewListCtrl::OnSelectionChanged, this);
    GetMainWindow()->Bind(wxEVT_LEFT_DOWN, &VyrDataViewListCtrl::OnMouseButtonDown, this);
    GetMainWindow()->Bind(wxEVT_RIGHT_DOWN, &VyrDataViewListCtrl::OnMouseButtonDown, this);
}

VyrDataViewListCtrl::~VyrDataViewListCtrl() = default;

bool VyrDataViewListCtrl::ProcessEvent(wxEvent& event)
{
    bool handled = false;
    return m_automation->ProcessEvent(&handled, event) ? handled : wxDataViewListCtrl::ProcessEvent(event);
}

// The selection

void VyrDataViewListCtrl::SetSelections(const wxDataViewItemArray& items)
{
    wxDataViewListCtrl::SetSelections(items);
    RememberSelection();
}

void VyrDataViewListCtrl::Select(const wxDataViewItem& item)
{
    wxDataViewListCtrl::Select(item);
    RememberSelection();
}

void VyrDataViewListCtrl::Unselect(const wxDataViewItem& item)
{
    wxDataViewListCtrl::Unselect(item);
    RememberSelection();
}

void VyrDataViewListCtrl::SelectAll()
{
    wxDataViewListCtrl::SelectAll();
    RememberSelection();
}

void VyrDataViewListCtrl::UnselectAll()
{
    wxDataViewListCtrl::UnselectAll();
    m_selection.clear();
}

void VyrDataViewListCtrl::RememberSelection()
{
    GetSelections(m_selection);
}

void VyrDataViewListCtrl::RestoreSelection()
{
    wxDataViewItemArray current;
    GetSelections(current);
    if (IdsOf(current) == IdsOf(m_selection))
        return;

    const std::set<void*> existing = IdsOf(GetDisplayRows());
    wxDataViewItemArray wanted;
    for (const wxDataViewItem& item : m_selection)
    {
        if (existing.contains(item.GetID()))
            wanted.push_back(item);
    }
    if (IdsOf(current) != IdsOf(wanted))
        wxDataViewListCtrl::SetSelections(wanted);
}

// GTK's native list sends no paint events, so this is the nearest moment to each repaint.
void VyrDataViewListCtrl::OnInternalIdle()
{
    wxDataViewListCtrl::OnInternalIdle();
    RestoreSelection();
}

void VyrDataViewListCtrl::OnSelectionChanged(wxDataViewEvent& event)
{
    if (m_readOnly)
        return UnselectAll();
    RememberSelection();
    event.Skip();
}

void VyrDataViewListCtrl::OnMouseButtonDown(wxMouseEvent& event)
{
    wxDataViewItem item;
    wxDataViewColumn* column = nullptr;
    HitTest(event.GetPosition(), item, column);
    event.Skip(item.IsOk() && column && event.GetX() <= GetItemRect(item, column).GetRight());
}

// Rows

VyrDataViewListCtrl::Items VyrDataViewListCtrl::GetChildItems(const wxDataViewItem& parent) const
{
    wxDataViewItemArray children;
    if (GetModel() && (!parent.IsOk() || GetModel()->IsContainer(parent)))
        GetModel()->GetChildren(parent, children);
    return {children.begin(), children.end()};
}

VyrDataViewListCtrl::Items VyrDataViewListCtrl::SortRows(Items items) const
{
    // Rows out of view have no rectangle to sort by, so compare them as the list itself does.
    if (const wxDataViewColumn* key = GetSortingColumn())
    {
        std::ranges::stable_sort(items, [&](const wxDataViewItem& first, const wxDataViewItem& second) {
            return GetModel()->Compare(first, second, key->GetModelColumn(), key->IsSortOrderAscending()) < 0;
        });
    }
    return items;
}

void VyrDataViewListCtrl::AddDisplayRows(Items& rows, const wxDataViewItem& parent) const
{
    for (const wxDataViewItem& item : SortRows(GetChildItems(parent)))
    {
        rows.push_back(item);
        if (GetModel()->IsContainer(item) && IsExpanded(item))
            AddDisplayRows(rows, item);
    }
}

VyrDataViewListCtrl::Items VyrDataViewListCtrl::GetDisplayRows() const
{
    Items rows;
    AddDisplayRows(rows, {});
    return rows;
}

int VyrDataViewListCtrl::GetRowByItem(const wxDataViewItem& item) const
{
    const Items rows = GetDisplayRows();
    const auto found = std::ranges::find(rows, item);
    return found != rows.end() ? static_cast<int>(found - rows.begin()) : wxNOT_FOUND;
}

wxDataViewItem VyrDataViewListCtrl::GetItemByRow(size_t row) const
{
    const Items rows = GetDisplayRows();
    return row < rows.size() ? rows[row] : wxDataViewItem();
}
