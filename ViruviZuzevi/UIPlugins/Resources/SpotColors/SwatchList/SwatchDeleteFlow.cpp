/*
 * Deletes the selected swatches with one server call, then makes the list agree with the answer.
 * DeleteSwatch collects the selected rows, has Confirmed ask if wanted, and sorts the swatches by
 * the returned flags into deleted and refused. Only the deleted ones leave the records, and the
 * rows are rebuilt from what remains.
 */
#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchDeleteFlow.h"

#include "controls/ReportList/ProfilesListCtrl.h"
#include "util/Modal.h"

#include <wx/utils.h>

#include <set>

bool SwatchDeleteFlow::Confirmed(size_t count)
{
    const bool several = count >= 2;
    wxString question;
    if (m_rows.IsSubstituteGroup())
        question = several ? _("Do you want to delete the selected Substitute Colors?")
                           : _("Do you want to delete the selected Substitute Color?");
    else if (m_rows.IsSpeciality())
        question = several ? _("Do you want to delete the selected Specialty Colors?")
                           : _("Do you want to delete the selected Specialty Color?");
    else
        question = several ? _("Do you want to delete the selected Spot Colors?")
                           : _("Do you want to delete the selected Spot Color?");
    const bool yes = Confirm(&m_rows.Window(), question, m_rows.Caption(), wxICON_WARNING | wxNO_DEFAULT);
    // The server can go while the question is open; then even a Yes deletes nothing.
    if (ServerHasGone())
        return false;
    if (!yes)
        m_rows.Rows().SetFocus();
    return yes;
}

void SwatchDeleteFlow::DeleteSwatch(bool confirm)
{
    const wxBusyCursor busy;
    SpotColorsManager* manager = m_rows.Manager();
    const stProfile* group = m_rows.Group();
    if (!manager || !group || (m_rows.IsFactoryGroup() && !m_rows.IsSuperImpose()))
        return;
    ProfilesListCtrl& list = m_rows.Rows();
    std::vector<long> rows;
    for (long row = list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = list.GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        rows.push_back(row);
    if (rows.empty() || (confirm && !Confirmed(rows.size())))
        return;

    std::vector<const stSwatch*> selected;
    for (const long row : rows)
        selected.push_back(reinterpret_cast<const stSwatch*>(list.GetItemData(row)));
    std::vector<bool> gone;
    // A failed call counts every swatch as refused, so no record goes that the server may still
    // hold.
    if (manager->DeleteSwatches(m_rows.OutputProfileId(), group->id, selected, m_rows.IsSpeciality(), gone) != 0)
        gone.assign(selected.size(), false);
    std::vector<const stSwatch*> deleted;
    long lastDeleted = 0;
    bool refused = false;
    for (size_t i = 0; i < selected.size(); ++i)
    {
        if (!selected[i])
            continue;
        // A swatch without a flag of its own counts as refused too.
        if (i >= gone.size() || !gone[i])
        {
            refused = true;
            continue;
        }
        deleted.push_back(selected[i]);
        // Rows come in ascending order, so this is where the row after the last deleted one ends
        // up. With rows 2, 4 and 5 deleted, 5 - 3 + 1 = 3, the new place of old row 6.
        lastDeleted = rows[i] - static_cast<long>(deleted.size()) + 1;
    }
    if (refused)
        ShowError(&m_rows.Window(), _("Swatch is not deleted."), m_rows.Caption());
    if (!deleted.empty())
    {
        // Erasing a record may free its swatch, so from here the pointers are only compared, not
        // followed.
        const std::set<const stSwatch*> going(deleted.begin(), deleted.end());
        std::erase_if(m_rows.Records(), [&](const auto& swatch) { return going.contains(swatch.get()); });
        m_rows.RebuildRows();
        m_rows.RefreshCountAndDate();
    }
    if (ServerHasGone())
        return;
    m_rows.SelectRow(lastDeleted);
    if (list.GetItemCount() == 0)
        m_rows.NoRowsLeft();
}
