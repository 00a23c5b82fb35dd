#include "UIPlugins/ColorSetup/ControlBar/Commands/BarDeleteCommand.h"

#include "UIPlugins/ColorSetup/ControlBar/View/ControlBarView.h"
#include "util/Modal.h"

void DeleteSelectedBars(ControlBarView& view)
{
    const wxArrayString names = view.GetSelectedControlBars();
    const wxString question = names.size() < 2 ? _("Do you want to delete the selected control bar?")
                                               : _("Do you want to delete the selected control bars?");
    const int answer = ShowMessage(&view, question, _("Control Bar"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    if (answer == wxID_ABORT)
        return;
    view.FocusList();
    if (answer != wxID_YES || names.empty())
        return;

    ControlBarManager& manager = *view.Manager();
    for (const wxString& name : names)
    {
        // A bar that the manager will not delete stays in the list, and the others go on.
        if (name == manager.m_systemDefaultBarName || manager.DeleteControlBar(name) != 0)
            continue;
        view.FillControlBarList(0);
        if (!view.ApplyChanges(wxString::Format(_("The control bar '%s' could not be deleted."), name)))
        {
            // The bar is back in the list, as the server still holds it.
            view.ResetSession();
            return;
        }
    }
}
