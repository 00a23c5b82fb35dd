/*
 * Shows a failure in a modal error box built from its own controls. ShowShellError makes the box,
 * adds the reason as the extended message and returns when the box is closed. The controls are
 * created in ShowModal, because the full text and its size are not known earlier.
 */
#include "shell/MessageBox.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{

constexpr int Margin = 16;
constexpr int LeastTextWidth = 260;
constexpr int GreatestTextWidth = 460;

/// An error box with an OK button.
class ErrorDialog : public wxMessageDialogBase
{
public:
    ErrorDialog(wxWindow* parent, const wxString& text);

    int ShowModal() override;

private:
    void CreateControls();
};

ErrorDialog::ErrorDialog(wxWindow* parent, const wxString& text)
    : wxMessageDialogBase(parent, text, "Orvane", wxOK | wxICON_ERROR)
{
    // The base constructor just stores the texts; the window comes into being here.
    Create(GetParentForModalDialog(parent, 0), wxID_ANY, GetCaption());
    SetBackgroundColour(GetTheme("Dialog").background);
}

int ErrorDialog::ShowModal()
{
    // The extended message may be set at any time before this.
    if (!GetSizer())
        CreateControls();
    return wxMessageDialogBase::ShowModal();
}

void ErrorDialog::CreateControls()
{
    auto* content = new wxBoxSizer(wxHORIZONTAL);
    content->Add(new wxStaticBitmap(this, wxID_ANY, GetBundleResource("message_error_32.png")),
                 wxSizerFlags().Border(wxRIGHT, FromDIP(Margin)));
    // Escaped so that an ampersand in the text is shown rather than taken as a mnemonic.
    auto* text = new wxStaticText(this, wxID_ANY, wxControl::EscapeMnemonics(GetFullMessage()));
    text->Wrap(FromDIP(GreatestTextWidth));
    // Measured after wrapping: a text of 100 units is widened to 260, and one of 700 is wrapped at
    // 460.
    text->SetMinSize({std::max(text->GetBestSize().x, FromDIP(LeastTextWidth)), wxDefaultCoord});
    content->Add(text, wxSizerFlags(1).CenterVertical());

    auto* ok = new wxButton(this, wxID_OK, GetOKLabel());
    ok->SetDefault();
    ok->SetFocus();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(content, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(Margin)));
    sizer->Add(ok, wxSizerFlags().Right().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(Margin)));
    SetSizerAndFit(sizer);
    CentreOnParent();
    // Escape then closes the box as OK does.
    SetEscapeId(wxID_OK);
}

} // namespace

void ShowShellError(wxWindow* parent, const wxString& text, const wxString& reason)
{
    ErrorDialog box(parent, text);
    box.SetExtendedMessage(reason);
    box.ShowModal();
}
