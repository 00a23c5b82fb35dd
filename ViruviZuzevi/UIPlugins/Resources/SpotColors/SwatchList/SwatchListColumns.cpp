// The column menu of a swatch list, and the widths that it remembers.

#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"

#include "controls/ReportList/ProfilesListCtrl.h"
#include "util/Modal.h"

#include <wx/menu.h>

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

void SpotColorsSwatchListPanel::OnColMenuClick(wxCommandEvent& event)
{
    const int id = event.GetId();
    // Widths of the list as it is shown go into the layout that is rebuilt.
    std::vector<SCColumnInfo> shown;
    GetDisplayColumnInfo(shown);
    for (const SCColumnInfo& column : shown)
        m_columns.SaveWidth(column.name, column.width);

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
}

void SpotColorsSwatchListPanel::OnColEndResize(wxListEvent& event)
{
    const int column = event.GetColumn();
    if (column < 0 || column >= m_list->GetColumnCount())
        return;
    wxListItem item;
    item.SetMask(wxLIST_MASK_TEXT);
    m_list->GetColumn(column, item);
    m_columns.SaveWidth(item.GetText(), m_list->GetColumnWidth(column));
}
