/*
 * Builds its own warning window on top of wxMessageDialogBase, which here keeps the message, the
 * detail and the button labels but draws nothing. The constructor creates the window, lays out the
 * help button, picture, texts and buttons, and binds both answers. After that the object only has
 * to be run modally.
 */
#include "UIPlugins/Resources/SpotColors/Print/SCMessageBox.h"

#include "controls/HelpButton.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace
{

const wxSize LeastSize(430, 105);
constexpr int PictureSize = 48;
constexpr int TextWidth = 240;
// A little less than TextWidth, so that a wrapped line of up to 235 fits in a label at least 240
// wide.
constexpr int WrapWidth = 235;
constexpr auto HelpTopic = "spotcolor";
constexpr auto HelpPage = "Spot Colors/PrintTips.html";

} // namespace

SCMessageBox::SCMessageBox(wxWindow* parent, int id, const wxString& message, const wxString& detail,
                           const wxString& caption, bool printAnyway)
    : wxMessageDialogBase(parent, message, caption, wxOK | wxCANCEL | wxICON_WARNING)
{
    // The base constructor only stores its arguments; the window exists from here on, so this has
    // to come before the colour is set and the child controls are made.
    Create(GetParentForModalDialog(parent, 0), id, caption);
    SetBackgroundColour(GetTheme("Dialog").background);
    SetExtendedMessage(detail);
    // Custom labels go through the base class, and GetOKLabel() and GetCancelLabel() read them
    // back for the buttons below.
    SetOKCancelLabels(printAnyway ? _("Print Anyway") : _("OK"), _("Cancel"));

    auto* texts = new wxBoxSizer(wxVERTICAL);
    const auto addText = [&](const wxString& text, int border) {
        auto* label = new wxStaticText(
            this, wxID_ANY, wxControl::EscapeMnemonics(VyrHelper::WrapString(text, this, FromDIP(WrapWidth))));
        label->SetMinSize(wxSize(FromDIP(TextWidth), -1));
        texts->Add(label, wxSizerFlags().Border(wxTOP, border));
    };
    addText(message, 0);
    if (!detail.empty())
        addText(detail, FromDIP(5));

    auto* accept = new wxButton(this, wxID_OK, GetOKLabel());
    auto* cancel = new wxButton(this, wxID_CANCEL, GetCancelLabel());
    accept->SetDefault();
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(accept, wxSizerFlags().Expand());
    buttons->AddSpacer(FromDIP(5));
    buttons->Add(cancel, wxSizerFlags().Expand());

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->SetMinSize(FromDIP(LeastSize));
    sizer->Add(new HelpButton(this, HelpTopic, HelpPage), wxSizerFlags().Bottom().Border(wxLEFT | wxBOTTOM, FromDIP(5)));
    sizer->Add(new wxStaticBitmap(this, wxID_ANY, GetBundleResource("print_warning_48.png"), wxDefaultPosition,
                                  FromDIP(wxSize(PictureSize, PictureSize))),
               wxSizerFlags().CenterVertical().Border(wxTOP | wxBOTTOM | wxLEFT, FromDIP(10)));
    sizer->AddSpacer(FromDIP(5));
    sizer->Add(texts, wxSizerFlags(1).CenterVertical().Border(wxTOP | wxBOTTOM, FromDIP(10)));
    sizer->Add(buttons, wxSizerFlags().CenterVertical().Border(wxALL, FromDIP(10)));
    SetSizerAndFit(sizer);
    CentreOnParent(wxBOTH);
    accept->SetFocus();

    // Escape counts as Cancel, so leaving the box that way does not start the print.
    SetEscapeId(wxID_CANCEL);
    // Each handler captures its own answer by value and ends the modal run with it; the loop
    // variable is gone by the time a button is pressed.
    for (const int answer : {wxID_OK, wxID_CANCEL})
        Bind(wxEVT_BUTTON, [this, answer](wxCommandEvent&) { EndModal(answer); }, answer);
}
