/*
 * Lets the operator pick one device from a list and keeps its number, which callers read after the
 * modal run; SetDevices() has to come before that run.
 */
#include "main/HalvoGroupDialog.h"

#include "controls/DialogLayout.h"

#include <wx/button.h>
#include <wx/translation.h>

namespace
{

constexpr int DeviceChoiceId = 602;
constexpr int ChoiceWidth = 260;

} // namespace

HalvoGroupDialog::HalvoGroupDialog(wxWindow* parent, int id, const wxString& title)
    : wxDialog(parent, id, title)
{
    m_devices = new wxChoice(this, DeviceChoiceId, wxDefaultPosition, {FromDIP(ChoiceWidth), wxDefaultCoord});
    wxFlexGridSizer* form = NewForm(*this);
    AddFormRow(*form, "Halvo:", m_devices);

    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    LayOutDialog(*this, form, nullptr, {ok, new wxButton(this, wxID_CANCEL, _("Cancel"))});
    Centre();

    Bind(wxEVT_BUTTON, &HalvoGroupDialog::OnOk, this, wxID_OK);
}

void HalvoGroupDialog::SetDevices(const wxArrayString& names)
{
    m_devices->Set(names);
    m_devices->SetSelection(0);
}

void HalvoGroupDialog::OnOk(wxCommandEvent&)
{
    // The list counts from 0 and the result from 1, so the second device gives 2. Without a
    // selection, wxNOT_FOUND (-1) gives 0. Cancel does not come here, so the number stays as it
    // was.
    m_deviceIndex = m_devices->GetSelection() + 1;
    EndModal(wxID_OK);
}
