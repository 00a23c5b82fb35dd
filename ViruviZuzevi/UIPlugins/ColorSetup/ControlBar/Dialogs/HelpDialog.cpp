/*
 * Shows one text in a plain bordered window at the pointer. The label is laid out when the dialog
 * is initialised, either wrapped at spaces or given a height estimated by LineCount, and losing
 * activation hides the window without deleting it.
 */
#include "UIPlugins/ColorSetup/ControlBar/Dialogs/HelpDialog.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

/// Languages that break lines between any two characters.
bool WrapsByCharacter()
{
    const wxLocale* locale = wxGetLocale();
    // "zh_CN" gives "zh", and a name without an underscore is taken whole. With no locale the
    // language is empty, so the text wraps by word.
    const wxString language = locale ? locale->GetCanonicalName().BeforeFirst('_') : wxString();
    return language == "zh" || language == "ja";
}

} // namespace

HelpDialog::HelpDialog(wxWindow* parent, const wxString& text)
    : wxDialog(parent, wxID_ANY, {}, wxGetMousePosition(), wxDefaultSize, wxBORDER_SIMPLE | wxSTAY_ON_TOP),
      m_text(text)
{
    Bind(wxEVT_INIT_DIALOG, &HelpDialog::OnInitDialog, this);
    Bind(wxEVT_ACTIVATE, &HelpDialog::OnActivate, this);
}

int HelpDialog::LineCount(int textWidth, const wxString& text)
{
    // Rounds up: a width of 600 gives 2 lines, 601 gives 3.
    const int lines = (textWidth + WrapWidth - 1) / WrapWidth;
    return lines + (text.Contains("\n") ? 1 : 0);
}

void HelpDialog::OnInitDialog(wxInitDialogEvent&)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* label = new wxStaticText(this, wxID_ANY, {});
    // SetLabelText shows an ampersand as itself, where SetLabel would take it as a mnemonic mark.
    label->SetLabelText(m_text);
    sizer->Add(label, 0, wxALL, FromDIP(10));
    if (m_text.Contains(" ") && !WrapsByCharacter())
    {
        label->Wrap(FromDIP(WrapWidth));
    }
    else
    {
        const int width = GetTextExtent(m_text).x;
        label->SetMinSize(FromDIP(wxSize(WrapWidth, LineHeight * LineCount(width, m_text))));
    }
    SetSizerAndFit(sizer);
    Layout();
}

void HelpDialog::OnActivate(wxActivateEvent& event)
{
    if (!event.GetActive())
        Show(false);
    event.Skip();
}
