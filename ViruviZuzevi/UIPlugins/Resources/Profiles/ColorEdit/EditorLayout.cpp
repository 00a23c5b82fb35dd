#include "UIPlugins/Resources/Profiles/ColorEdit/EditorLayout.h"

#include <orvane/appdata/Themer.h>

void LayOutEditor(wxPanel& editor, wxWindow* plot, wxSizer* side)
{
    constexpr int PlotMargin = 40;
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(plot, wxSizerFlags(1).Expand());
    sizer->Add(side, wxSizerFlags().Expand().Border(wxTOP | wxBOTTOM, editor.FromDIP(PlotMargin)));
    editor.SetBackgroundColour(GetTheme("Dialog").background);
    editor.SetSizer(sizer);
}
