#pragma once

#include "UIPlugins/Resources/Profiles/ColorEdit/Rules/CurveData.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>

class CTPImage;
class ColorEditDialogBase;
class ColorEditorCurves;
class ColorEditorCurvesCoordPanel;
class ColorEditorCurvesTogglePanel;
class VevoVozoDialog;

/// The dialog passes the end of a scan on to its editor. The integer is 1 if it finished, 0 for a time-out.
wxDECLARE_EVENT(EVT_SCANSUCCESSFUL, wxCommandEvent);

/// The tones that the colour wheel shapes.
enum class CurveRegion
{
    Highlights,
    Midtones,
    Shadows
};

/// The panel on which a profile's curves are edited. It holds the working data set, and a copy that tells
/// whether that has changed. Whatever concerns the server goes through the dialog that owns it.
class ColorEditor : public wxPanel
{
public:
    /// What the profile and its server allow.
    struct Features
    {
        bool vevoVozo;
        bool scannerControl; ///< the server drives the scanner itself
        bool newCalibrator;
    };

    ColorEditor(wxWindow* parent, ColorEditDialogBase& owner, Features features);

    /// The working set.
    DObj GetDsetObj() const { return m_dataSet.get(); }
    /// Starts on a copy of the data set, or for null on straight curves. End points that have to be moved to
    /// the edges count as a change.
    void SetDsetObj(const s_color_dataset* dataSet);
    /// Replaces the working set by straight curves.
    void Reset();
    /// Sets what IsModified() compares with.
    void ModifyOrigDataSet(const s_color_dataset* dataSet) { m_origDataSet = CopyOf(dataSet); }
    bool IsModified() const;
    /// Brings back the grey-balance points that were removed for a new scan.
    void RevertDataSet();

    void SetProfileName(const wxString& name);
    void ShowPaperSimulation(bool show);
    void ResetColors(const CTPImage& image);
    /// Follows a change that was made to the working set from outside.
    void UpdatePanel();
    bool IsNewCalibrator() const { return m_features.newCalibrator; }
    bool Enable(bool enable = true) override;

    // The colour-wheel settings. They are read from the working set, but not written back to it.

    bool HasColorWheelData() const { return !m_noColorWheelData; }
    const RasterData& GetRasterData() const { return m_rasterData; }
    void SetCurveRegion(CurveRegion region) { m_curveRegion = region; }
    /// Sets that region's amount, from 0 to 100, and its hue in degrees.
    void SetPolarCoordinates(float amount, float angle);

private:
    wxSizer* CreateSideColumn();
    wxSizer* CreateBrightnessRow();
    void UpdateState();
    void OnCoordinateChanged(wxCommandEvent& event);

    // In VevoVozo/ColorEditorVevoVozo.cpp

    void OnVevoVozo(wxCommandEvent&);
    void VevoVozoExistWorkFlow();
    void VevoVozoUserPointsWorkFlow();
    void VevoVozoNormalWorkFlow();
    bool PrintMeasurementPage();
    wxString ScanInstructions() const;
    void WaitForScan();
    void OnScanStatus(wxCommandEvent& event);

    ColorEditDialogBase& m_owner;
    const Features m_features;
    ColorEditorCurvesTogglePanel* m_togglePanel;
    ColorEditorCurvesCoordPanel* m_coordPanel;
    ColorEditorCurves* m_canvas;
    wxButton* m_paperSimulationButton = nullptr;
    VevoVozoDialog* m_scanWaitDialog = nullptr; ///< while it is up

    DObjPtr m_dataSet;
    DObjPtr m_origDataSet;
    bool m_vevoVozoPointsRemoved = false;

    RasterData m_rasterData{};
    CurveRegion m_curveRegion = CurveRegion::Highlights;
    bool m_noColorWheelData = false;
};
