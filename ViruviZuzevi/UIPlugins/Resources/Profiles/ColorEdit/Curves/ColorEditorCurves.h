#pragma once

#include "UIPlugins/Resources/Profiles/ColorEdit/Curves/CurvePlot.h"

#include <map>
#include <optional>
#include <tuple>

class ColorEditorCurvesCoordPanel;

/// A canvas sends this when it has changed its data set.
wxDECLARE_EVENT(EVT_CURVES_EDITED, wxCommandEvent);

/// The plot on which the operator edits the curves' points, with the pointer and the keyboard.
/// Each curve has its own selected point; the read-out shows that of the active curve.
class ColorEditorCurves : public CurvePlot
{
public:
    ColorEditorCurves(wxWindow* parent, wxWindowID id, ColorEditorCurvesTogglePanel& toggles,
                      ColorEditorCurvesCoordPanel& readOut);
    ~ColorEditorCurves() override { EndDrag(); }

    /// Also drops the selection and ends a drag.
    void Reset() override;

    /// Gives the selected point a new input or output, in percent.
    void ChangeCoordinate(int value, bool isInput);
    /// Raises the visible curves by up to `step` percent; without `positive` it lowers them.
    void OnBrightness(int step, bool positive);
    /// Moves on to the neighbouring visible curve, or else to the active curve's neighbouring point.
    void SetNextActive(bool nextCurve, bool forward);
    /// Applies the arrow keys that were pressed since the last time, in one move.
    void UpdatePending();

private:
    static constexpr unsigned NoPoint = -1;

    wxRect PlotRect() const override;
    bool IsFirstChannelOnTop() const override { return true; }
    wxColour CurveColour(int channel) const override;
    wxString OutputLabel(int step) const override;
    void DrawGrid(wxGraphicsContext& gc) const override;
    void DrawCurve(wxGraphicsContext& gc, int channel) const override;
    /// A filled circle of that radius in pixels, copied from one drawn before.
    void StampMark(wxGraphicsContext& gc, wxPoint2DDouble centre, double radius,
                   const wxColour& colour) const;
    void OnSeparationsChanged(wxCommandEvent&) override { ShowSelection(); }

    /// That of the active curve.
    std::optional<CurvePoint> SelectedPoint() const;
    void Select(int channel, unsigned index);
    void ShowSelection();
    void SelectNextPoint(int channel, bool forward);
    void ActivateNextCurve(int channel, bool forward);

    void MoveSelectedPoint(CurvePoint target);
    void DeleteSelectedPoint();
    /// Without a channel, any of them may have changed.
    void FinishChange(int channel = NoChannel);

    /// In whole percent, and within the plot; nothing when there is no plot.
    std::optional<CurvePoint> ValuesAt(wxPoint pixel) const;
    std::optional<unsigned> FindPoint(int channel, CurvePoint near, float radius) const;
    bool IsOnCurve(int channel, CurvePoint point) const;
    /// Brings a point of the curve to `target`, if one or the curve itself is near, and gives its index.
    std::optional<unsigned> PickPoint(int channel, CurvePoint target);
    void HoverOver(CurvePoint point);
    void EndDrag();

    void OnEnter(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnIdle(wxIdleEvent& event);

    ColorEditorCurvesCoordPanel& m_readOut;
    std::array<unsigned, SeparationCount> m_selectedPoint;
    bool m_dragging = false;
    wxPoint m_pendingMove; ///< in percent

    /// The radius, the colour, the scale and the offset from a pixel of a mark.
    using MarkKey = std::tuple<double, wxUint32, double, int>;
    mutable std::map<MarkKey, wxGraphicsBitmap> m_marks;
};
