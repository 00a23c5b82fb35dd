#include "UIPlugins/ColorSetup/ControlBar/Commands/BarDeleteCommand.h"

#include "UIPlugins/ColorSetup/ControlBar/BarRows.h"
#include "util/Modal.h"

void DeleteSelectedBars(BarRows& rows)
{
    const wxArrayString names = rows.SelectedBars();
    const wxString question = names.size() < 2 ? _("Do you want to delete the selected control bar?")
                                               : _("Do you want to delete the selected control bars?");
    const int answer = ShowMessage(&rows.Window(), question, _("Control Bar"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    if (answer == wxID_ABORT)
        return;
    rows.FocusList();
    if (answer != wxID_YES || names.empty())
        return;

    ControlBarManager& manager = rows.Manager();
    for (const wxString& name : names)
    {
        // A bar that the manager will not delete stays in the list, and the others go on.
        if (name == manager.m_systemDefaultBarName || manager.DeleteControlBar(name) != 0)
            continue;
        rows.FillList(0);
        if (!rows.Save(wxString::Format(_("The control bar '%s' could not be deleted."), name)))
        {
            // The bar is back in the list, as the server still holds it.
            rows.Reload();
            return;
        }
    }
}
