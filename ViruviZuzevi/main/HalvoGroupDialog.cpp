#include "main/HalvoGroupDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/translation.h>

namespace
{

constexpr int DeviceChoiceId = 602;
constexpr int Margin = 16;
constexpr int Gap = 8;
constexpr int ChoiceWidth = 260;

} // namespace

HalvoGroupDialog::HalvoGroupDialog(wxWindow* parent, int id, const wxString& title)
    : wxDialog(parent, id, title)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, "Halvo:"),
             wxSizerFlags().CenterVertical().Border(wxRIGHT, FromDIP(Gap)));
    m_devices = new wxChoice(this, DeviceChoiceId, wxDefaultPosition, {FromDIP(ChoiceWidth), wxDefaultCoord});
    row->Add(m_devices, wxSizerFlags(1));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")));
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    buttons->Add(ok, wxSizerFlags().Border(wxLEFT, FromDIP(Gap)));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(row, wxSizerFlags().Expand().Border(wxALL, FromDIP(Margin)));
    sizer->Add(buttons, wxSizerFlags().Right().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(Margin)));
    SetSizerAndFit(sizer);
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
    m_deviceIndex = m_devices->GetSelection() + 1;
    EndModal(wxID_OK);
}
