// The list's side of SwatchRows: the rows that a paste adds, a drag moves and a delete leaves.

#include "UIPlugins/Resources/SpotColors/Clipboard/SpotColorsDataObject.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"

#include "controls/ReportList/ProfilesListCtrl.h"
#include "util/Modal.h"

#include <wx/clipbrd.h>
#include <wx/utils.h>


void SpotColorsSwatchListPanel::InsertRows(long row, std::vector<std::unique_ptr<stSwatch>> records)
{
    SetICCProfiles();
    m_list->Freeze();
    // Each lands at the row in turn, so they end up in the reverse of their order.
    for (auto& record : records)
    {
        stSwatch* inserted = record.get();
        m_swatches.insert(m_swatches.begin() + row, std::move(record));
        InsertItemInList(row, inserted);
    }
    m_list->Thaw();
}

void SpotColorsSwatchListPanel::RebuildRows()
{
    m_list->DeleteAllItems();
    SetICCProfiles();
    InsertRows();
}

void SpotColorsSwatchListPanel::NoRowsLeft()
{
    m_owner.EnableDeleteBtn(false);
    m_owner.EnablePrintBtn(false);
}

bool SpotColorsSwatchListPanel::CanDragRows() const
{
    return !m_columns.IsClearTonerView() && !IsReadOnly() && !IsFactoryGroup();
}

void SpotColorsSwatchListPanel::ShowMovedRow(long from, long to)
{
    m_list->DeleteItem(from);
    SetICCProfiles();
    InsertItemInList(to, m_swatches[to].get());
    SelectIndexInList(to);
}
