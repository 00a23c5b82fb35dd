/*
 * Renames one swatch, either typed into its row or given by a caller. The start event decides
 * whether the list's editor may open, the end event checks the typed text, and both paths end in
 * sending the names of all the rows to the manager. The record and its row take the new name only
 * once the manager has returned 0, so a failed rename leaves the old name in place.
 */
#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchRenameFlow.h"

#include "controls/ReportList/ProfilesListCtrl.h"
#include "util/Modal.h"

void SwatchRenameFlow::StartRename()
{
    const long row = SelectedRow(m_rows);
    const int column = m_rows.NameColumn();
    if (row >= 0 && column >= 0)
        m_rows.Rows().Edit(row, column);
}

// In the speciality list the right to delete a swatch also decides the right to rename it. In the
// spot colour list the edit must be in the name column, the colour must not be the clear one, and
// a factory group is barred unless it is the superimpose one.
void SwatchRenameFlow::OnStartLabelEdit(wxListEvent& event)
{
    const stSwatch* swatch = RecordAt(m_rows, SelectedRow(m_rows));
    const SpotColorsManager* manager = m_rows.Manager();
    const stProfile* group = m_rows.Group();
    bool allowed = !m_rows.IsReadOnly() && swatch && manager && group;
    if (allowed && m_rows.IsSpeciality())
        allowed = manager->CanDeleteColorSwatch(group, swatch);
    else if (allowed)
    {
        const int column = m_rows.NameColumn();
        allowed = !m_rows.IsSubstituteGroup() && column >= 0 && event.GetColumn() == column &&
                  swatch->name != ClearTonerName && (!m_rows.IsFactoryGroup() || m_rows.IsSuperImpose());
    }
    if (!allowed)
        event.Veto();
}

void SwatchRenameFlow::OnEndLabelEdit(wxListEvent& event)
{
    m_rows.Rows().SetFocus();
    if (event.IsEditCancelled())
        return;
    wxString text = event.GetLabel();
    text.Trim(true).Trim(false);
    if (text.empty())
    {
        event.Veto();
        return;
    }
    if (!text.IsAscii() || text.length() > LongestSwatchName)
    {
        ShowError(&m_rows.Window(),
                  !text.IsAscii() ? _("Color name should contain only ASCII characters.")
                                  : _("Color names must be 1 to 31 characters long."),
                  m_rows.Caption());
        // The server may go while the message is open, so the event is vetoed only if it is still
        // there.
        if (!ServerHasGone())
            event.Veto();
        return;
    }
    const long row = event.GetIndex();
    if (row < 0 || row >= m_rows.Rows().GetItemCount())
        return;
    stSwatch* swatch = RecordAt(m_rows, row);
    // The row is rebuilt with the new name, so the editor's own text must not be written over it.
    event.Veto();
    if (swatch)
        static_cast<void>(Rename(row, *swatch, text));
}

bool SwatchRenameFlow::Rename(long row, stSwatch& swatch, const wxString& name)
{
    SpotColorsManager* manager = m_rows.Manager();
    const stProfile* group = m_rows.Group();
    if (swatch.name == name || !manager || !group)
        return false;
    wxArrayString names;
    std::vector<stSwatch*> listed;
    for (long i = 0; i < m_rows.Rows().GetItemCount(); ++i)
    {
        stSwatch* record = RecordAt(m_rows, i);
        listed.push_back(record);
        // Names and records stay parallel by row: renaming row 1 of A, B, C to X sends A, X, C. A
        // row without a record still adds an empty name, which keeps the later ones aligned.
        names.push_back(i == row ? name : record ? record->name : wxString());
    }
    const long status =
        manager->RenameSwatches(m_rows.OutputProfileId(), group->id, listed, names, m_rows.IsSpeciality());
    if (status == DeletedByAnotherOperator)
    {
        // The message needs the old name, so it comes before the reload; the swatch is not used
        // after it.
        ShowError(&m_rows.Window(), ColourGoneText(swatch.name), m_rows.Caption());
        m_rows.ReloadGroup(row);
        return false;
    }
    if (status != 0)
    {
        ShowError(&m_rows.Window(), _("Swatch is not edited."), m_rows.Caption());
        return false;
    }
    swatch.name = name;
    m_rows.ShowRecord(row);
    m_rows.RefreshDate();
    return true;
}
