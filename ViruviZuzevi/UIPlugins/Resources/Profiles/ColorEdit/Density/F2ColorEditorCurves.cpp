/*
 * Sets up the shared curve plot for densities: a square plot area, output labels in density units,
 * and a dotted grid with ticks.
 */
#include "UIPlugins/Resources/Profiles/ColorEdit/Density/F2ColorEditorCurves.h"

#include "UIPlugins/Resources/Profiles/ColorEdit/CTPImage.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/Rules/Densities.h"

#include <orvane/appdata/Themer.h>

#include <algorithm>

F2ColorEditorCurves::F2ColorEditorCurves(wxWindow* parent, ColorEditorCurvesTogglePanel& toggles)
    : CurvePlot(parent, wxID_ANY, toggles, "ID1_COLOR_EDITOR_CURVES", _("Input %"), _("Output Density"))
{
}

wxRect F2ColorEditorCurves::PlotRect() const
{
    constexpr int Left = 42;
    constexpr int Top = 37;
    constexpr int Margins = 78;
    // The shorter side decides, so the plot stays square. A client area of 600 by 478 at 100%
    // scaling gives a side of 400, with 42 left and 37 above, and 41 below.
    const int side = std::min(GetClientSize().x, GetClientSize().y) - FromDIP(Margins);
    return {FromDIP(Left), FromDIP(Top), side, side};
}

wxColour F2ColorEditorCurves::CurveColour(int channel) const
{
    return CTPImage::GetSeparationColorForDisplay(channel);
}

wxString F2ColorEditorCurves::OutputLabel(int step) const
{
    // Step 0 is labelled 0.0 and step GridSteps gets GreatestDensity.
    return wxString::Format("%0.1f", step * GreatestDensity / GridSteps);
}

void F2ColorEditorCurves::DrawGrid(wxGraphicsContext& gc) const
{
    constexpr int TickLength = 6;
    DrawGridLines(gc, wxPENSTYLE_DOT);
    DrawTicks(gc, GetTheme("Dialog").secondaryText, TickLength);
}
