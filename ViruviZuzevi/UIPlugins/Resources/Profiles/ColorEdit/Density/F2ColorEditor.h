#pragma once

#include "UIPlugins/Resources/Profiles/ColorEdit/Rules/Densities.h"

#include <wx/panel.h>

class CTPImage;
class F2ColorEditorCurves;
class F2ColorEditorCurvesTogglePanel;

/// The "% Density" page: an output profile's measured densities, scaled to the maxima that the operator
/// types.
class F2ColorEditor : public wxPanel
{
public:
    explicit F2ColorEditor(wxWindow* parent);

    /// Shows a copy of the data set. One whose measurements are incomplete gives no curves.
    void SetDsetObj1(const s_color_dataset* dataSet);
    void ModifyOrigDataSet(const s_color_dataset* dataSet) { m_origDataSet = CopyOf(dataSet); }
    /// Rescales a channel's curve to end at this density above paper.
    void EditTargetCurve(int channel, float dmax);
    /// The target maxima, paper included; nothing without measurements.
    std::optional<DMaxValues> GetDMaxValues() const;

    void SetProfileName(const wxString& name);
    void ResetColors(const CTPImage& image);
    bool Enable(bool enable = true) override;

private:
    /// Adds the points of all measured curves to the working set. False when the last came out too short.
    bool BuildCurves();

    F2ColorEditorCurvesTogglePanel* m_togglePanel;
    F2ColorEditorCurves* m_canvas;

    DObjPtr m_dataSet;
    DObjPtr m_origDataSet;
    std::optional<Measurements> m_measurements;
    bool m_useLevelTable = false;
    bool m_dataSetLoaded = false; ///< the curves could be built
};
