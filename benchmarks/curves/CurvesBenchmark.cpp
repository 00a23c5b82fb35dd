// A step of dragging a point, against only painting the plot again.

#include "Benchmark.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/Curves/ColorEditorCurves.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/Curves/ColorEditorCurvesCoordPanel.h"
#include "support/Fixtures.h"

#include <cmath>

namespace
{

constexpr int PointsPerCurve = 100;
constexpr int PlotWidth = 1200;
constexpr int CanvasWidth = 1383; ///< leaves that much between the margins
constexpr int CanvasHeight = 900;
constexpr int Runs = 100;
constexpr double FrameAt60Hz = 1000.0 / 60;

// Gives each channel a power curve of its own, with points from x = 0 to exactly 1 (99 / 99). The
// exponent is 0.6 for the first channel and rises by 0.3 with each further one.
std::vector<CurvePoints> ManyPoints()
{
    std::vector<CurvePoints> curves(SeparationCount);
    for (int channel = 0; channel < SeparationCount; ++channel)
    {
        for (int point = 0; point < PointsPerCurve; ++point)
        {
            const float x = float(point) / (PointsPerCurve - 1);
            curves[channel].push_back({x, std::pow(x, 0.6f + 0.3f * channel)});
        }
    }
    return curves;
}

using CurvesBenchmark = test::GuiTest;

TEST_F(CurvesBenchmark, DragStep)
{
    const DObjPtr dataSet = NewDefaultDataSet();
    const std::vector<CurvePoints> curves = ManyPoints();
    WriteCurves(dataSet.get(), curves);

    auto* root = new wxPanel(&Frame());
    auto* toggles = new ColorEditorCurvesTogglePanel(root, wxID_ANY);
    auto* readOut = new ColorEditorCurvesCoordPanel(root, wxID_ANY);
    auto& canvas = *new ColorEditorCurves(root, wxID_ANY, *toggles, *readOut);
    toggles->Hide();
    readOut->SetSize(wxRect({CanvasWidth, 0}, readOut->GetBestSize()));
    readOut->Layout();
    canvas.SetSize(CanvasWidth, CanvasHeight);
    canvas.SetDataSet(dataSet.get());
    ShowAlone(root, {readOut->GetRect().GetRight(), CanvasHeight});
    // Checks that the canvas width leaves the intended plot, with one sample for each of its 1,200
    // pixels.
    ASSERT_EQ(canvas.GetSamples(0).size(), PlotWidth);

    int paints = 0;
    canvas.Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++paints;
        // Lets the canvas's own paint handler run as well; without it the count would rise but
        // nothing would be drawn.
        event.Skip();
    });
    const wxPoint2DDouble middle = canvas.PixelOf(curves[0][PointsPerCurve / 2]);
    const wxPoint start(middle.m_x, middle.m_y);
    // Presses on point 50 of the first curve and does not release it, so that the motions below
    // are drag steps.
    test::SendMouse(canvas, wxEVT_LEFT_DOWN, start, 0, true);

    // Asking for the pointer waits until the display server has done its part of the drawing.
    const double repaint = bench::BestOf(Runs, [&] {
        canvas.Refresh(false);
        canvas.Update();
        wxGetMousePosition();
    });
    int step = 0;
    const double drag = bench::BestOf(Runs, [&] {
        // The offset is 20 pixels down on odd steps and 0 on even ones, so each motion moves the
        // point and gives the canvas something new to draw.
        test::SendMouse(canvas, wxEVT_MOTION, start + wxSize(0, ++step % 2 * 20), 0, true);
        wxGetMousePosition();
    });
    // Both loops have to paint at least once a run. If the motions painted nothing, the drag would
    // look cheap for the wrong reason.
    EXPECT_GE(paints, 2 * Runs);
    // The canvas was given a plain pointer, while `dataSet` owns the data and releases it when the
    // test ends, so the canvas has to let go first.
    canvas.SetDataSet(nullptr);

    bench::Report("a drag step, against a repaint", drag, repaint, 1.5);
    bench::Report("a drag step, against a frame at 60 Hz", drag, FrameAt60Hz, 1);
}

} // namespace
