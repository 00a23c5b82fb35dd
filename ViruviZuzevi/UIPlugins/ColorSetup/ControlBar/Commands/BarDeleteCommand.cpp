#include "UIPlugins/ColorSetup/ControlBar/Commands/BarDeleteCommand.h"

#include "UIPlugins/ColorSetup/ControlBar/BarRows.h"
#include "util/Modal.h"

namespace
{

/// The bars after the one at `index` that a delete would have gone on to.
wxArrayString LeftAfter(const wxArrayString& names, size_t index, const wxString& systemDefault)
{
    wxArrayString left;
    for (size_t later = index + 1; later < names.size(); ++later)
    {
        if (names[later] != systemDefault)
            left.push_back(names[later]);
    }
    return left;
}

wxString Joined(const wxArrayString& names)
{
    wxString text;
    for (const wxString& name : names)
        text << (text.empty() ? "" : ", ") << name;
    return text;
}

/// The bar whose deletion the server did not save, those it saved before it, and those not tried.
wxString RefusalOf(const wxString& name, const wxArrayString& deleted, const wxArrayString& left)
{
    wxString text = wxString::Format(_("The control bar '%s' could not be deleted."), name);
    if (!deleted.empty())
        text << "\n\n" << wxString::Format(_("Deleted before it: %s."), Joined(deleted));
    if (!left.empty())
        text << (deleted.empty() ? "\n\n" : "\n") << wxString::Format(_("Left as before: %s."), Joined(left));
    return text;
}

} // namespace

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
    wxArrayString deleted;
    for (size_t index = 0; index < names.size(); ++index)
    {
        // A bar that the manager will not delete stays in the list, and the others go on.
        const wxString& name = names[index];
        if (name == manager.m_systemDefaultBarName || manager.DeleteControlBar(name) != 0)
            continue;
        const auto refusal = [&] {
            return RefusalOf(name, deleted, LeftAfter(names, index, manager.m_systemDefaultBarName));
        };
        if (!rows.Save(refusal))
        {
            // The bar is back in the list, as the server still holds it.
            rows.Reload();
            return;
        }
        deleted.push_back(name);
    }
    // Once, for all the bars deleted: a refill for each would make a delete of many bars grow with their square.
    rows.FillList(0);
}
