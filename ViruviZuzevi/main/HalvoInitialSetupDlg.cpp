/*
 * Runs a modal choice whose result is one of the `Choice` values. The constructor binds the
 * handlers by control id, and CreateDefaultView() later creates the controls with those ids, whose
 * events travel up to the dialog. The state of the check box is kept apart from the result, so it
 * can be read whichever way the dialog was closed.
 */
#include "main/HalvoInitialSetupDlg.h"

#include "controls/AccessibleControls.h"
#include "controls/DialogLayout.h"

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

constexpr int ChoiceWidth = 250;

} // namespace

HalvoInitialSetupDlg::HalvoInitialSetupDlg(wxWindow* parent, int id, const wxString& title)
    : wxDialog(parent, id, title)
{
    // The dialog has no wxID_CANCEL button, so Escape is tied to Close and also ends with
    // `Closed`.
    SetEscapeId(CloseId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(Closed); }, CloseId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(SetupWizard); }, SetupWizardId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(Configure); }, ConfigureId);
    // The title bar's close box gives the same result as the Close button.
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
    // Without a wrap the sentence would stay on one line and set the dialog's width. The limit is
    // that of the two choice buttons together, 2 * 250 = 500 before scaling.
    text->Wrap(FromDIP(2 * ChoiceWidth));

    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(text);
    content->Add(CreateChoices(),
                 wxSizerFlags().Expand().Border(wxTOP | wxBOTTOM, FromDIP(DialogSpacing::Margin)));
    content->Add(new wxStaticLine(this), wxSizerFlags().Expand());

    auto* doNotShowAgain = new AUTLCheckBox(this, DoNotShowAgainId, _("Do not show again"));
    LayOutDialog(*this, content, doNotShowAgain, {new wxButton(this, CloseId, _("Close"))});
    CentreOnScreen();
}

wxSizer* HalvoInitialSetupDlg::CreateChoices()
{
    const wxSize size(FromDIP(ChoiceWidth), wxDefaultCoord);
    auto* wizard = new wxButton(this, SetupWizardId, _("Halvo Setup Wizard"), wxDefaultPosition, size);
    // Makes Enter start the wizard rather than close the dialog.
    wizard->SetDefault();

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(wizard, wxSizerFlags(1));
    row->AddSpacer(FromDIP(DialogSpacing::Gap));
    row->Add(new wxButton(this, ConfigureId, _("Configure"), wxDefaultPosition, size), wxSizerFlags(1));
    return row;
}
