#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchEditFlow.h"

#include "util/Modal.h"

void SwatchEditFlow::EditSelected()
{
    const long row = SelectedRow(m_rows);
    stSwatch* swatch = RecordAt(m_rows, row);
    if (!swatch || m_rows.IsReadOnly() || !m_rows.Manager() || !m_rows.Group() || !m_rows.CanEditInDialog())
        return;
    stSwatch edited = *swatch;
    if (m_rows.EditInDialog(edited) != wxID_OK || ServerHasGone())
        return;
    // A refused name ends the edit: the values must not be stored under a name the server does not have.
    if (edited.name != swatch->name && !m_rename.Rename(row, *swatch, edited.name))
        return;
    // A dialog that names the colour alone (a clear toner, a speciality colour) leaves nothing more to store.
    if (!m_rows.EditsNameAlone())
        StoreValues(row, *swatch, edited);
}

void SwatchEditFlow::StoreValues(long row, stSwatch& swatch, const stSwatch& edited)
{
    if (&swatch == &edited)
        return;
    const stSwatch kept = swatch;
    swatch = edited;
    swatch.serverIndex = -1;
    if (m_rows.Manager()->EditSwatch(m_rows.OutputProfileId(), m_rows.Group()->id, &swatch) != 0)
    {
        swatch = kept;
        ShowError(&m_rows.Window(), _("Swatch is not edited."), m_rows.Caption());
        return;
    }
    m_rows.ShowRecord(row);
    m_rows.RefreshDate();
}
