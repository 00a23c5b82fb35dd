/*
 * Overrides the base plot's area, colours, labels, grid and channel order, and refuses the
 * keyboard focus, so tabbing passes from the toggles and fields without stopping here.
 */
#pragma once

#include "UIPlugins/Resources/Profiles/ColorEdit/Curves/CurvePlot.h"

/// The plot of the target densities. It only shows them.
class F2ColorEditorCurves : public CurvePlot
{
public:
    F2ColorEditorCurves(wxWindow* parent, ColorEditorCurvesTogglePanel& toggles);

    bool AcceptsFocus() const override { return false; }

private:
    wxRect PlotRect() const override;
    bool IsFirstChannelOnTop() const override { return false; }
    wxColour CurveColour(int channel) const override;
    wxString OutputLabel(int step) const override;
    void DrawGrid(wxGraphicsContext& gc) const override;
};
