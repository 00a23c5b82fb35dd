/*
 * Builds a modal-style question with a message, a help button and two answers. The constructor
 * does all the work, and the answer reaches the caller as the id of the button pressed. The
 * message is filled in with the kind of source profile before it is wrapped.
 */
#include "UIPlugins/Resources/Profiles/Settings/DeviceLinkErrorDlg.h"

#include "UIPlugins/Resources/Profiles/Settings/SettingsHelp.h"
#include "controls/DialogLayout.h"

#include <wx/button.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace
{
constexpr int LeastTextWidth = 200;
}

DeviceLinkErrorDlg::DeviceLinkErrorDlg(wxWindow* parent, wxWindowID id, const wxString& sourceKind,
                                       const wxString& title, const wxPoint& pos, const wxSize& size,
                                       long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    auto* message = new wxStaticText(
        this, wxID_ANY,
        wxString::Format(_("The chosen %s and Output Profile combination is already in use."), sourceKind));
    auto* question = new wxStaticText(this, wxID_ANY, _("Do you want to replace the previous settings?"));
    // The message wraps at the width of the question but never below the least width: a question
    // of 260 pixels gives 260, and one of 150 gives the scaled 200.
    message->Wrap(std::max(FromDIP(LeastTextWidth), question->GetBestSize().x));
    auto* yes = new wxButton(this, wxID_OK, _("Yes"));
    // With the standard cancel id, Escape and the window's close button answer No as well.
    auto* no = new wxButton(this, wxID_CANCEL, _("No"));

    const int margin = FromDIP(DialogSpacing::Margin);
    auto* texts = new wxBoxSizer(wxVERTICAL);
    texts->Add(message, wxSizerFlags().Border(wxBOTTOM, FromDIP(DialogSpacing::Gap)));
    texts->Add(question);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(NewSettingsHelpButton(this), wxSizerFlags().Border(wxRIGHT, margin));
    row->Add(texts, wxSizerFlags(1));
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(row, wxSizerFlags(1).Expand().Border(wxBOTTOM, margin));
    content->Add(new wxStaticLine(this), wxSizerFlags().Expand());

    LayOutDialog(*this, content, nullptr, {yes, no});
    // There is no default button, and a stray Enter must not take the pair away.
    no->SetFocus();
    Centre();
}
