/*
 * Compares shortening a long file name to a given width with measuring that name once, so the
 * limit reads as a number of measurements. The dearest of three ways to cut, at two widths, is
 * what counts.
 */
#include "Benchmark.h"
#include "support/Fixtures.h"
#include "util/VyrHelper.h"

namespace
{

using Truncation = test::GuiTest;

TEST_F(Truncation, LongNameCostsAFewMeasurements)
{
    constexpr int Runs = 15;
    constexpr int Repeats = 100;
    constexpr double Limit = 12;

    wxString name;
    // Eight rounds of 35 characters make 280, which are cut to 251; the extension brings the name
    // to 255.
    while (name.length() < 251)
        name += "Coated gloss 170 gsm, winter batch ";
    name = name.Left(251) + ".icc";
    const wxWindow* window = &Frame();

    const auto cost = [](const auto& work) {
        return bench::BestOf(Runs, [&] {
            for (int i = 0; i < Repeats; ++i)
                work();
        });
    };
    const double measuring = cost([&] { VyrHelper::GetWidth(window, name); });

    // A cut of a few characters is the dearest: all the candidates are then nearly as long as the name.
    double dearest = 0;
    // One width needs a deep cut, the other is just 20 pixels short of the whole name.
    for (const int width : {200, VyrHelper::GetWidth(window, name) - 20})
    {
        for (const auto type : {TruncateType::End, TruncateType::BeforeExtension, TruncateType::Middle})
            dearest =
                std::max(dearest, cost([&] { VyrHelper::TruncateLongName(name, type, window, width); }));
    }
    bench::Report("Truncating a 255-character name, against measuring it", dearest, measuring, Limit);
}

} // namespace
