/*
 * Finds the selected row and the record behind it, which the list control keeps as a pointer in
 * the row's item data.
 */
#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchRows.h"

#include "controls/ReportList/ProfilesListCtrl.h"

wxString ColourGoneText(const wxString& name)
{
    return wxString::Format(
        _("The color \"%s\" was deleted or renamed by another operator after you opened it. "
          "Your change was not saved: the list now shows the colors on the server."),
        name);
}

long SelectedRow(SwatchRows& rows)
{
    return rows.Rows().GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

stSwatch* RecordAt(SwatchRows& rows, long row)
{
    // The -1 that stands for no selection gives null here, so callers can pass the selected row on
    // unchecked.
    if (row < 0 || row >= rows.Rows().GetItemCount())
        return nullptr;
    return reinterpret_cast<stSwatch*>(rows.Rows().GetItemData(row));
}
