#include "main/HalvoInitialSetupDlg.h"

#include "controls/AccessibleControls.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/translation.h>

namespace
{

enum ControlId
{
    CloseId = 1000,
    SetupWizardId,
    ConfigureId,
    DoNotShowAgainId,
    TextId
};

constexpr int Margin = 16;
constexpr int Gap = 8;
constexpr int ChoiceWidth = 250;

} // namespace

HalvoInitialSetupDlg::HalvoInitialSetupDlg(wxWindow* parent, int id, const wxString& title)
    : wxDialog(parent, id, title)
{
    SetEscapeId(CloseId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(Closed); }, CloseId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(SetupWizard); }, SetupWizardId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(Configure); }, ConfigureId);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndDialog(Closed); });
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent& event) { m_doNotShowAgain = event.IsChecked(); },
        DoNotShowAgainId);
}

void HalvoInitialSetupDlg::CreateDefaultView()
{
    auto* text = new wxStaticText(
        this, TextId,
        _("Select the Setup Wizard for quick setup, or Configure for access to all setup options."));
    text->Wrap(FromDIP(2 * ChoiceWidth));

    const auto row = wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(Margin));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddSpacer(FromDIP(Margin));
    sizer->Add(text, row);
    sizer->Add(CreateChoices(), row);
    sizer->Add(new wxStaticLine(this), row);
    sizer->Add(CreateFooter(), row);
    SetSizerAndFit(sizer);
    CentreOnScreen();
}

wxSizer* HalvoInitialSetupDlg::CreateChoices()
{
    const wxSize size(FromDIP(ChoiceWidth), wxDefaultCoord);
    auto* wizard = new wxButton(this, SetupWizardId, _("Halvo Setup Wizard"), wxDefaultPosition, size);
    wizard->SetDefault();

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(wizard, wxSizerFlags(1));
    row->AddSpacer(FromDIP(Gap));
    row->Add(new wxButton(this, ConfigureId, _("Configure"), wxDefaultPosition, size), wxSizerFlags(1));
    return row;
}

wxSizer* HalvoInitialSetupDlg::CreateFooter()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new AUTLCheckBox(this, DoNotShowAgainId, _("Do not show again")),
             wxSizerFlags().CenterVertical());
    row->AddStretchSpacer();
    row->Add(new wxButton(this, CloseId, _("Close")));
    return row;
}
