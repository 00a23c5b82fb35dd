/*
 * Lays out an editor panel as a plot that takes the spare width, with a side column beside it.
 */
#include "UIPlugins/Resources/Profiles/ColorEdit/EditorLayout.h"

#include "controls/DialogLayout.h"

#include <orvane/appdata/Themer.h>

void LayOutEditor(wxPanel& editor, wxWindow* plot, wxSizer* side)
{
    // Includes the gap that the plot also has, so the side column starts 42 below the plot's top
    // edge whatever the gap is.
    constexpr int PlotMargin = 42 + DialogSpacing::Gap;
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(plot, wxSizerFlags(1).Expand().Border(wxTOP | wxBOTTOM, editor.FromDIP(DialogSpacing::Gap)));
    sizer->Add(side, wxSizerFlags().Expand().Border(wxTOP | wxBOTTOM, editor.FromDIP(PlotMargin)));
    editor.SetBackgroundColour(GetTheme("Dialog").background);
    editor.SetSizer(sizer);
}
