#include "UIPlugins/Resources/Profiles/SidePanels/ColorPresetPanel.h"

#include "UIPlugins/Resources/Profiles/SuiteCalls.h"

#include <orvane/appdata/Themer.h>
#include <wx/sizer.h>

ColorPresetPanel::ColorPresetPanel(wxWindow* parent) : wxPanel(parent)
{
    const Theme& theme = GetTheme("FooterView");
    SetBackgroundColour(theme.background);
    SetForegroundColour(theme.text);

    wxWindow* recommendation = nullptr;
    if (!IsSuiteInstalled())
    {
        CallSuite<ProfilingSuite::GetKVRSAwarenessButton>(
            "GetKVRSAwarenessButton", &recommendation, this,
            _("The creation and editing of custom profiles can allow for optimized color quality. "
              "We recommend the color profiling suite for this. To learn more, go to:"));
    }

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    if (recommendation)
        row->Add(recommendation, wxSizerFlags().CentreVertical());
    SetSizer(row);
    SetMinSize(row->GetMinSize());
}
