#pragma once

#include "UIPlugins/Resources/Profiles/ColorEdit/Curves/ColorEditorCurvesTogglePanel.h"

#include <wx/graphics.h>

#include <span>

/// Draws the curves of a data set on a grid, as a column of toggles says: the base of both canvases.
class CurvePlot : public wxPanel
{
public:
    static constexpr int NoChannel = -1;

    /// Borrows the data set, and starts afresh. Null leaves the grid empty.
    void SetDataSet(DObj dataSet);
    /// Forgets what was derived from the data set.
    virtual void Reset() { UpdateCurves(); }
    /// Follows a change of the data set's points.
    void UpdateCurves();
    /// Follows a change of one channel's points, which leaves the other curves as they were sampled.
    void UpdateCurve(int channel);

    const wxString& GetProfileName() const { return m_profileName; }
    void SetProfileName(const wxString& name);

    /// Where a point lies in the window.
    wxPoint2DDouble PixelOf(CurvePoint point) const;
    /// A curve's outputs, one for each column of the plot; none when the curves cannot be drawn.
    std::span<const float> GetSamples(int channel) const;

    /// A plot is never greyed out.
    bool Enable(bool enable = true) override { return enable; }

protected:
    static constexpr int GridSteps = 10;

    CurvePlot(wxWindow* parent, wxWindowID id, ColorEditorCurvesTogglePanel& toggles, const wxString& name,
              const wxString& inputTitle, const wxString& outputTitle);

    DObj GetDataSet() const { return m_dataSet; }
    ColorEditorCurvesTogglePanel& Toggles() const { return m_toggles; }
    int ActiveChannel() const;
    /// The visible channels, in the order of their numbers.
    std::vector<int> VisibleChannels() const;
    /// The visible channels in the order of drawing, which ends with the active one.
    std::vector<int> ComputeLaydownOrder() const;

    /// From (0, 1) at its origin to (1, 0) at its origin plus its size. It is empty in a tiny window.
    virtual wxRect PlotRect() const = 0;
    /// Whether, the active curve apart, cyan lies on top and black at the bottom.
    virtual bool IsFirstChannelOnTop() const = 0;
    virtual wxColour CurveColour(int channel) const = 0;
    /// The number at a step of the grid.
    virtual wxString OutputLabel(int step) const = 0;
    virtual void DrawGrid(wxGraphicsContext& gc) const = 0;
    virtual void DrawCurve(wxGraphicsContext& gc, int channel) const;
    virtual void OnSeparationsChanged(wxCommandEvent&) { Refresh(false); }

    /// A shade around curves and points, without which cyan and yellow would fade into the grey.
    static wxColour EdgeColour();
    void DrawGridLines(wxGraphicsContext& gc, wxPenStyle style) const;
    /// Marks each step of the grid on all four edges.
    void DrawTicks(wxGraphicsContext& gc, const wxColour& colour, int length) const;

private:
    /// PixelOf() a crossing of the grid, on a whole pixel.
    wxPoint GridPoint(int inputStep, int outputStep) const;
    void DrawLabels(wxGraphicsContext& gc) const;
    /// The background, the texts and the empty plot, which change only with the size, the scale and the name.
    const wxBitmap& Backdrop() const;
    void OnPaint(wxPaintEvent&);

    ColorEditorCurvesTogglePanel& m_toggles;
    const wxString m_inputTitle;
    const wxString m_outputTitle;
    wxString m_profileName = "Default";
    DObj m_dataSet = nullptr;

    /// The four curves, one after another, as sampled for a plot of that width; 0 when they are out of date.
    mutable std::vector<float> m_curves;
    mutable int m_sampledWidth = 0;
    /// Painted again when it is not valid; the texts cost more than all the rest of a frame.
    mutable wxBitmap m_backdrop;
    /// Each frame is drawn here and then shown at once: on the window, every stroke and fill would travel to
    /// the display server on its own.
    wxBitmap m_frame;
};
