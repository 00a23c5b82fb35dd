/*
 * Moves the selected swatch by one row, server first. MoveBy checks that the list may change and
 * that the target row exists, then Swap sends the group's names in the new order. The records and
 * the two rows change only after the server accepts, so a refusal needs no undoing.
 */
#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchMoveFlow.h"

#include "controls/ReportList/ProfilesListCtrl.h"
#include "util/Modal.h"

namespace
{

// The focus may be on a child window of the list, so the parents are searched too; no focus at all
// gives false.
bool IsInside(const wxWindow* focus, const wxWindow& list)
{
    for (; focus; focus = focus->GetParent())
    {
        if (focus == &list)
            return true;
    }
    return false;
}

} // namespace

void SwatchMoveFlow::MoveBy(long step)
{
    if (m_rows.IsReadOnly() || m_rows.IsFactoryGroup() || !IsInside(wxWindow::FindFocus(), m_rows.Rows()))
        return;
    const long row = SelectedRow(m_rows);
    const long to = row + step;
    if (row < 0 || to < 0 || to >= m_rows.Rows().GetItemCount())
        return;
    if (Swap(row, to) == 0)
        m_rows.SelectRow(to);
    else if (!ServerHasGone())
        ShowError(&m_rows.Window(), _("Swatch is not moved."), _("Spot Colors"));
}

long SwatchMoveFlow::Swap(long one, long other)
{
    auto& records = m_rows.Records();
    const long count = static_cast<long>(records.size());
    SpotColorsManager* manager = m_rows.Manager();
    if (one == other || one < 0 || other < 0 || one >= count || other >= count || !manager || !m_rows.Group())
        return -1;
    wxArrayString names;
    for (const auto& record : records)
        names.push_back(record->name);
    // Only the copied names are exchanged here: A B C with rows 1 and 2 is sent as A C B while the
    // records still read A B C.
    std::swap(names[one], names[other]);
    const long result = manager->ReorderSwatches(m_rows.OutputProfileId(), m_rows.Group()->id, names);
    if (result != 0)
    {
        ShowError(&m_rows.Window(), _("Swatch is not reordered."), m_rows.Caption());
        return ServerHasGone() ? -1 : result;
    }
    std::swap(records[one], records[other]);
    m_rows.ShowRecord(std::min(one, other));
    m_rows.ShowRecord(std::max(one, other));
    m_rows.RefreshDate();
    return 0;
}
