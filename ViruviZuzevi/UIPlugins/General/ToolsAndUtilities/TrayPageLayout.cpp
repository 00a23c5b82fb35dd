#include "UIPlugins/General/ToolsAndUtilities/TrayPageLayout.h"

#include "UIPlugins/General/InfoCard.h"
#include "controls/DialogLayout.h"

#include <orvane/appdata/Themer.h>
#include <orvane/ui/PlainText.h>

using DialogSpacing::Gap;
using DialogSpacing::Margin;

TitledBox AddTitledBox(wxWindow* page, wxSizer& column, const wxString& heading)
{
    const Theme& theme = GetTheme("Dialog");
    column.Add(NewPlainText(page, heading, theme.headingFont, theme.text),
               wxSizerFlags().Border(wxBOTTOM, page->FromDIP(Gap)));

    const TitledBox box{new InfoCard(page, GetTheme(), theme), new wxBoxSizer(wxVERTICAL)};
    auto* padded = new wxBoxSizer(wxVERTICAL);
    padded->Add(box.content, wxSizerFlags(1).Expand().Border(wxALL, page->FromDIP(InfoCard::Padding)));
    box.panel->SetSizer(padded);
    column.Add(box.panel, wxSizerFlags(1).Expand());
    return box;
}

void LayOutTrayPage(wxWindow& page, wxSizer* content, wxPanel* footer)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(content, wxSizerFlags(1).Expand().Border(wxALL, page.FromDIP(Margin)));
    sizer->Add(footer, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, page.FromDIP(Margin)));
    page.SetBackgroundColour(GetTheme("Dialog").background);
    page.SetSizer(sizer);
}

wxPanel* NewFooter(wxWindow* page)
{
    auto* footer = new wxPanel(page);
    footer->SetBackgroundColour(GetTheme("DialogFooterView").background);
    footer->SetSizer(new wxBoxSizer(wxHORIZONTAL));
    footer->GetSizer()->AddStretchSpacer();
    return footer;
}

wxButton* AddFooterButton(wxPanel* footer, int id, const wxString& label)
{
    auto* button = new wxButton(footer, id, label);
    footer->GetSizer()->Add(button, wxSizerFlags().Border(wxLEFT, footer->FromDIP(Gap)));
    return button;
}
