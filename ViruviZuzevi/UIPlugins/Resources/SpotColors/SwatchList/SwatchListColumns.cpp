// The column menu of a swatch list, and the widths that it remembers.

#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"

#include "controls/ReportList/ProfilesListCtrl.h"
#include "util/Modal.h"

#include <wx/menu.h>

namespace
{

/// The caption of the one message of a column drag, as the operator has always seen it.
constexpr auto CannotRemoveCaption = "VYR5";

} // namespace

void SpotColorsSwatchListPanel::OnColRightClick(wxListEvent& event)
{
    if (m_columns.IsClearTonerView())
        return;
    m_clickedColumn = event.GetColumn();
    if (m_clickedColumn < 0)
        return;

    const std::vector<wxString> hidden = m_columns.Hidden();
    const int count = m_list->GetColumnCount();
    wxMenu menu;
    if (!hidden.empty() && m_columns.Displayed().size() < SwatchColumns::MostColumns)
    {
        auto* add = new wxMenu;
        for (size_t i = 0; i < hidden.size(); ++i)
            add->Append(FirstAddColumnCommand + static_cast<int>(i), hidden[i]);
        menu.AppendSubMenu(add, _("Add"));
        if (count >= 2)
            menu.AppendSeparator();
    }
    if (count >= 2)
        menu.Append(DeleteColumnCommand, _("Delete"));
    if (m_clickedColumn > 0)
        menu.Append(MoveColumnLeftCommand, _("Move Left"));
    if (m_clickedColumn < count - 1)
        menu.Append(MoveColumnRightCommand, _("Move Right"));
    RunPopupMenu(*this, menu);
}

void SpotColorsSwatchListPanel::RememberShownWidths()
{
    std::vector<SCColumnInfo> shown;
    GetDisplayColumnInfo(shown);
    for (const SCColumnInfo& column : shown)
        SaveColumnWidth(column.name, column.width);
}

void SpotColorsSwatchListPanel::OnColMenuClick(wxCommandEvent& event)
{
    const int id = event.GetId();
    RememberShownWidths();

    if (id == MoveColumnRightCommand)
        m_columns.Swap(m_clickedColumn, m_clickedColumn + 1);
    else if (id == MoveColumnLeftCommand)
        m_columns.Swap(m_clickedColumn, m_clickedColumn - 1);
    else if (id == DeleteColumnCommand)
        m_columns.Remove(m_clickedColumn);
    else if (id >= FirstAddColumnCommand && !m_columns.Add(id - FirstAddColumnCommand, m_clickedColumn))
        return;
    // Every change rebuilds the rows, so that the first cell still carries each row's record.
    RecreateList();
    StoreLayout();
}

void SpotColorsSwatchListPanel::OnColEndResize(wxListEvent& event)
{
    const int column = event.GetColumn();
    if (column < 0 || column >= m_list->GetColumnCount())
        return;
    wxListItem item;
    item.SetMask(wxLIST_MASK_TEXT);
    m_list->GetColumn(column, item);
    SaveColumnWidth(item.GetText(), m_list->GetColumnWidth(column));
    StoreLayout();
}

void SpotColorsSwatchListPanel::OnListColClick(wxListEvent& event)
{
    // The reduced clear-toner view keeps its two columns where they are.
    if (m_columns.IsClearTonerView() || event.GetColumn() < 0)
        return;
    doColumnDragAndDrop(nullptr, nullptr);
}

bool SpotColorsSwatchListPanel::doColumnDragAndDrop(int* from, int* to)
{
    int column = -1;
    int border = -1;
    if (m_list->doColumnDragAndDrop(&column, &border) != wxDragMove || column < 0)
        return false;

    RememberShownWidths();
    if (border < 0)
    {
        if (m_columns.Displayed().size() <= 1)
        {
            ShowMessage(this, _("Can not remove the column."), CannotRemoveCaption, wxOK | wxICON_ERROR);
            return false;
        }
        m_columns.Remove(column);
    }
    else if (!m_columns.MoveToBorder(column, border))
    {
        return false;
    }
    // A rebuild, so that the first cell still carries each row's record whichever column went.
    RecreateList();
    StoreLayout();
    if (from && to)
    {
        *from = column;
        *to = border;
    }
    return true;
}
