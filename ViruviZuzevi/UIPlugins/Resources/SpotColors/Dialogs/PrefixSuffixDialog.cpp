/*
 * Offers a group's prefixes and suffixes in two drop-down lists and hands back the chosen pair.
 * The constructor builds both lists and binds OK. The choices are copied into strings in the OK
 * handler, so after Cancel GetPrefixSuffixSelection still gives two empty strings.
 */
#include "UIPlugins/Resources/SpotColors/Dialogs/PrefixSuffixDialog.h"

#include "controls/DialogLayout.h"
#include "util/MessageDialog.h"

#include <orvane/appdata/Themer.h>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/translation.h>

namespace
{

constexpr int TextWidth = 265;
constexpr int ChoiceWidth = 125;

} // namespace

SpotColorsRenameColorDlg::SpotColorsRenameColorDlg(wxWindow* parent, const wxArrayString& prefixes,
                                                   const wxArrayString& suffixes, int id, const wxString&,
                                                   const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, _("Rename Dialog"), pos, size, style)
{
    CreateDefaultView(prefixes, suffixes);
    Bind(wxEVT_BUTTON, &SpotColorsRenameColorDlg::OnOK, this, wxID_OK);
}

void SpotColorsRenameColorDlg::CreateDefaultView(const wxArrayString& prefixes, const wxArrayString& suffixes)
{
    // Builds one labelled list and stores it through `choice`, so that OnOK can read m_prefixes
    // and m_suffixes later.
    const auto column = [this](const wxString& label, wxChoice*& choice, const wxArrayString& entries) {
        choice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(FromDIP(ChoiceWidth), -1), entries);
        // The first entry is preselected, so OK without a touch takes it. An empty list has
        // nothing to select, and its GetStringSelection gives an empty string.
        if (!entries.empty())
            choice->SetSelection(0);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(new wxStaticText(this, wxID_ANY, label), wxSizerFlags().Border(wxBOTTOM, FromDIP(4)));
        sizer->Add(choice, wxSizerFlags().Expand());
        return sizer;
    };

    auto* text = new wxStaticText(this, wxID_ANY,
                                  _("To preserve prefix and/or suffix information for your selection, choose the "
                                    "desired prefix and/or suffix to be appended to the name of each color:"));
    // Wrap breaks the text at this width, and the minimum size keeps the column as wide even when
    // the wrapped lines come out shorter.
    text->Wrap(FromDIP(TextWidth));
    text->SetMinSize(wxSize(FromDIP(TextWidth), -1));

    auto* choices = new wxBoxSizer(wxHORIZONTAL);
    choices->Add(column(_("Prefix:"), m_prefixes, prefixes), wxSizerFlags().Border(wxRIGHT, FromDIP(10)));
    choices->Add(column(_("Suffix:"), m_suffixes, suffixes));

    auto* texts = new wxBoxSizer(wxVERTICAL);
    texts->Add(text, wxSizerFlags().Border(wxBOTTOM, FromDIP(10)));
    texts->Add(choices, wxSizerFlags().Center());

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The warning of our message boxes, drawn at the screen's scale, rather than the desktop's picture.
    row->Add(new wxStaticBitmap(this, wxID_ANY, MessagePicture(wxICON_WARNING)),
             wxSizerFlags().Border(wxRIGHT, FromDIP(DialogSpacing::Margin)));
    row->Add(texts, wxSizerFlags(1));

    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    LayOutDialog(*this, row, nullptr, {ok, new wxButton(this, wxID_CANCEL, _("Cancel"))});
}

void SpotColorsRenameColorDlg::OnOK(wxCommandEvent& event)
{
    m_prefix = m_prefixes->GetStringSelection();
    m_suffix = m_suffixes->GetStringSelection();
    // Skipping lets wxDialog's own handling of OK close the dialog; without it the button would
    // just store the two strings.
    event.Skip();
}

void SpotColorsRenameColorDlg::GetPrefixSuffixSelection(wxString& prefix, wxString& suffix) const
{
    prefix = m_prefix;
    suffix = m_suffix;
}
