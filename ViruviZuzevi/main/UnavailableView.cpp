#include "main/UnavailableView.h"

#include "main/DCUIFeatureInfo.h"

#include <orvane/appdata/Themer.h>

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/translation.h>

void UnavailableView::CreateDefaultView()
{
    const Theme& theme = GetTheme();
    SetBackgroundColour(theme.background);

    auto* title = new wxStaticText(this, wxID_ANY, DCUIFeatureInfo::Instance().GetSubTabName(GetId()));
    title->SetFont(theme.titleFont);
    title->SetForegroundColour(theme.text);
    auto* notice = new wxStaticText(this, wxID_ANY, _("This page is not available yet."));
    notice->SetForegroundColour(theme.secondaryText);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddStretchSpacer(2);
    sizer->Add(title, wxSizerFlags().Center().Border(wxBOTTOM, FromDIP(8)));
    sizer->Add(notice, wxSizerFlags().Center());
    sizer->AddStretchSpacer(3);
    SetSizer(sizer);
}
