#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchEditFlow.h"

#include "UIPlugins/Resources/SpotColors/Values/SpotColorValues.h"
#include "util/Modal.h"

namespace
{

/// The dialog shows colorants in half per cent steps, and gives back the bytes of what it shows: a colorant
/// that the operator left as it was shown keeps the value that it was read with, and is no change of theirs.
void KeepUntouchedColorants(const stSwatch& read, stSwatch& edited)
{
    float percentages[8]{};
    NClr::Convert255to100(NClr::Of(read), percentages);
    CMYKClr first;
    CMYKClr second;
    CMYKClr::Convert100to255(percentages, first);
    CMYKClr::Convert100to255(percentages + 4, second);
    const NClr shown{{first.c, first.m, first.y, first.k, second.c, second.m, second.y, second.k}};
    NClr colorants = NClr::Of(edited);
    const NClr original = NClr::Of(read);
    for (size_t i = 0; i < colorants.bytes.size(); ++i)
    {
        if (colorants.bytes[i] == shown.bytes[i])
            colorants.bytes[i] = original.bytes[i];
    }
    colorants.CopyTo(edited);
}

} // namespace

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
    const stSwatch read = swatch;
    swatch = edited;
    swatch.serverIndex = -1;
    KeepUntouchedColorants(read, swatch);
    const long status = m_rows.Manager()->EditSwatch(m_rows.OutputProfileId(), m_rows.Group()->id, &swatch, &read);
    if (status == ChangedByAnotherOperator)
    {
        swatch = read;
        ShowError(&m_rows.Window(),
                  wxString::Format(_("The color \"%s\" was changed by another operator after you opened it, in a "
                                     "value that you changed too. Your change was not saved: the color now shows "
                                     "the values on the server."),
                                   read.name),
                  m_rows.Caption());
        m_rows.ReloadGroup(row);
        return;
    }
    if (status == DeletedByAnotherOperator)
    {
        swatch = read;
        ShowError(&m_rows.Window(), ColourGoneText(read.name), m_rows.Caption());
        m_rows.ReloadGroup(row);
        return;
    }
    if (status != 0)
    {
        swatch = read;
        ShowError(&m_rows.Window(), _("Swatch is not edited."), m_rows.Caption());
        return;
    }
    // The server may have merged the edit with another operator's change of the colour's other values.
    if (m_rows.Manager()->GetColorSwatch(m_rows.OutputProfileId(), m_rows.Group()->id, swatch.name, swatch) !=
        0)
    {
        m_rows.ReloadGroup(row);
        return;
    }
    m_rows.ShowRecord(row);
    m_rows.RefreshDate();
}
