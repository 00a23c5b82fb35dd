/*
 * Puts the selected swatch back to its factory values through the manager, in two ways. One asks
 * the operator and then reloads the whole group; the other serves a dialog, updates just the one
 * record and row, and hands the values back.
 */
#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchRevertFlow.h"

#include "util/Modal.h"

void SwatchRevertFlow::Revert()
{
    const long row = SelectedRow(m_rows);
    stSwatch* swatch = RecordAt(m_rows, row);
    SpotColorsManager* manager = m_rows.Manager();
    if (!swatch || m_rows.IsReadOnly() || !manager || !m_rows.Group())
        return;
    const bool yes = Confirm(&m_rows.Window(), _("Revert this color to its factory default setting?"),
                             _("Spot Colors"), wxICON_WARNING | wxNO_DEFAULT);
    // The question can stay open for long, so the server is checked again before the manager is
    // used.
    if (!yes || ServerHasGone())
        return;
    if (manager->RevertSwatch(m_rows.OutputProfileId(), m_rows.Group()->id, swatch) != 0)
    {
        ShowError(&m_rows.Window(), _("Swatch is not reverted."), m_rows.Caption());
        return;
    }
    m_rows.ReloadGroup(row);
}

bool SwatchRevertFlow::RevertForDialog(stSwatch& out)
{
    const long row = SelectedRow(m_rows);
    stSwatch* swatch = RecordAt(m_rows, row);
    SpotColorsManager* manager = m_rows.Manager();
    if (!swatch || !manager || !m_rows.Group())
        return false;
    // The manager works on a copy, so a refusal leaves both the listed record and the caller's
    // swatch as they were.
    stSwatch reverted = *swatch;
    if (manager->RevertSwatch(m_rows.OutputProfileId(), m_rows.Group()->id, &reverted) != 0)
    {
        ShowError(&m_rows.Window(), _("Swatch is not reverted."), m_rows.Caption());
        return false;
    }
    // The row shows what the server now holds, even if the dialog is then cancelled.
    *swatch = reverted;
    m_rows.ShowRecord(row);
    m_rows.RefreshDate();
    out = reverted;
    return true;
}
