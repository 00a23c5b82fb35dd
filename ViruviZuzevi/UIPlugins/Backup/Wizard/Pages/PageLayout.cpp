#include "UIPlugins/Backup/Wizard/Pages/PageLayout.h"

#include "util/VyrHelper.h"

#include <orvane/appdata/Themer.h>
#include <orvane/ui/CNCustomPanel.h>

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{
constexpr int NoteBorder = 10;
} // namespace

wxStaticText* CreateTitle(wxWindow* page, const wxString& title, int wrapWidth)
{
    auto* text = new wxStaticText(page, wxID_ANY, title);
    text->SetFont(GetTheme().titleFont);
    text->SetForegroundColour(GetTheme().titleText);
    if (wrapWidth > 0)
        text->SetLabel(VyrHelper::WrapString(title, text, page->FromDIP(wrapWidth)));
    return text;
}

wxStaticText* CreateWrappedText(wxWindow* parent, const wxString& text, int width)
{
    auto* label = new wxStaticText(parent, wxID_ANY, text);
    label->SetLabel(VyrHelper::WrapString(text, label, parent->FromDIP(width)));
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
