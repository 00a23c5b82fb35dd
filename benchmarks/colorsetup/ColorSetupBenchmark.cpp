#include "Benchmark.h"

#include "UIPlugins/ColorSetup/Halftone/DotShapeEditDialog.h"
#include "UIPlugins/ColorSetup/Halftone/DotShapePreviewPanel.h"
#include "UIPlugins/ColorSetup/Halftone/HalftoneRules.h"
#include "support/Fixtures.h"

#include <orvane/managers/HalfToneManager.h>

#include <wx/slider.h>

#include <chrono>
#include <limits>
#include <numeric>

namespace
{

constexpr int Rounds = 23;

/// A dot function of about a hundred operators: a round dot, bent a little at each of many rounds.
wxString HundredOperators()
{
    wxString text = "{ dup mul exch dup mul add";
    for (int round = 0; round < Rounds; ++round)
        text += " 1.01 mul 0.001 sub";
    return text + " 1 exch sub }";
}

/// The same function in C++. Not inlined, so that it runs cell by cell, as a spot function does.
[[gnu::noinline]] double Spot(double x, double y)
{
    double value = x * x + y * y;
    for (int round = 0; round < Rounds; ++round)
        value = value * 1.01 - 0.001;
    return 1 - value;
}

class ColorSetupBenchmark : public test::AppTest
{
};

TEST_F(ColorSetupBenchmark, LoadingADotFunction)
{
    Connect();
    auto* manager = CurrentSession().Get<HalfToneManager>();
    ASSERT_TRUE(manager);
    const wxString function = HundredOperators();
    std::vector<uint8_t> tile(Halftone::TileSide * Halftone::TileSide);

    const double ours = bench::BestOf(5, [&] {
        ASSERT_EQ(manager->ValidateHalftoneSpotFunction(function, tile.data()), 0);
        const auto previews = Halftone::MakePreviews(tile.data());
        ASSERT_EQ(previews.size(), size_t{Halftone::PreviewLevels});
    });

    std::vector<double> values(tile.size());
    const double reference = bench::BestOf(5, [&] {
        constexpr int Side = Halftone::TileSide;
        for (int row = 0; row < Side; ++row)
        {
            const double y = 1.0 - (2.0 * row + 1.0) / Side;
            for (int column = 0; column < Side; ++column)
                values[static_cast<size_t>(row * Side + column)] = Spot((2.0 * column + 1.0) / Side - 1.0, y);
        }
    });
    bench::Report("loading a dot function of 101 operators, against evaluating it in C++", ours, reference, 10);
}

TEST_F(ColorSetupBenchmark, SweepingThePreviewSlider)
{
    Connect();
    auto* manager = CurrentSession().Get<HalfToneManager>();
    DotShapeEditDialog editor(&Window(), wxID_ANY, "Edit Dot Shape");
    editor.Initialize(manager, 1);
    editor.Show();
    test::WaitUntilDrawn(&editor);
    auto& preview = *test::FindAll<DotShapePreviewPanel>(&editor).at(0);

    // The operator moves the slider; a step is what the dialog then does, until the preview is painted.
    auto& slider = *test::FindAll<wxSlider>(&editor).at(0);
    // A step takes a fraction of a millisecond, less than what the display server's turns may add to it, so each
    // level counts with its shortest time over the runs. The two sides take their runs in turn, so that a change
    // in the machine's load falls on both.
    using Times = std::vector<double>;
    const auto sweep = [&](bool step, Times& shortest) {
        for (int coverage = 0; coverage < Halftone::PreviewLevels; ++coverage)
        {
            slider.SetValue(coverage);
            const auto start = std::chrono::steady_clock::now();
            if (step)
            {
                wxCommandEvent moved(wxEVT_SLIDER, slider.GetId());
                moved.SetEventObject(&slider);
                moved.SetInt(coverage);
                slider.ProcessWindowEvent(moved);
            }
            else
                preview.Refresh();
            preview.Update();
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            shortest[static_cast<size_t>(coverage)] = std::min(shortest[static_cast<size_t>(coverage)], spent.count());
        }
    };
    Times steps(Halftone::PreviewLevels, std::numeric_limits<double>::max());
    Times repaints = steps;
    for (int run = 0; run < 9; ++run)
    {
        sweep(true, steps);
        sweep(false, repaints);
    }
    const double ours = std::accumulate(steps.begin(), steps.end(), 0.0);
    const double reference = std::accumulate(repaints.begin(), repaints.end(), 0.0);
    bench::Report("a sweep of the preview slider over 101 levels, against as many repaints", ours, reference, 1.2);
    editor.Hide();
}

} // namespace
