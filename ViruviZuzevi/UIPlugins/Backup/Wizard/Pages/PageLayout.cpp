#include "UIPlugins/Backup/Wizard/Pages/PageLayout.h"

#include "util/VyrHelper.h"

#include <orvane/appdata/Themer.h>
#include <orvane/ui/CNCustomPanel.h>
#include <orvane/ui/PlainText.h>

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{
constexpr int NoteBorder = 10;
} // namespace

void SetText(wxStaticText& label, const wxString& text, int wrapWidth)
{
    // Our texts double an ampersand that is meant; the label shows its text as it stands.
    const wxString plain = wxControl::RemoveMnemonics(text);
    label.SetLabelText(wrapWidth > 0 ? VyrHelper::WrapString(plain, &label, label.FromDIP(wrapWidth)) : plain);
    label.InvalidateBestSize();
    label.SetMinSize(wxDefaultSize);
    label.SetMinSize(label.GetBestSize());
    if (wxSizer* sizer = label.GetContainingSizer())
        sizer->Layout();
}

wxStaticText* CreateTitle(wxWindow* page, const wxString& title, int wrapWidth)
{
    auto* text = NewPlainText(page, {}, GetTheme().titleFont, GetTheme().titleText);
    SetText(*text, title, wrapWidth);
    return text;
}

wxStaticText* CreateWrappedText(wxWindow* parent, const wxString& text, int width)
{
    auto* label = NewPlainText(parent, {}, parent->GetFont(), parent->GetForegroundColour());
    SetText(*label, text, width);
    return label;
}

CNCustomPanel* CreateNotePanel(wxWindow* parent, const wxString& text, int width)
{
    const wxColour colour = GetTheme("ListControl").band;
    auto* panel = new CNCustomPanel(parent, wxID_ANY);
    panel->SetRoundBorderPanel(colour, colour, 0.0, 0);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    auto* note = CreateWrappedText(panel, text, width);
    note->SetBackgroundColour(colour);
    sizer->Add(note, wxSizerFlags(1).Border(wxALL, panel->FromDIP(NoteBorder)));
    panel->SetSizer(sizer);
    return panel;
}
