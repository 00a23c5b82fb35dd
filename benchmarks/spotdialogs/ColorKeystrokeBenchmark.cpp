/*
 * Times a change of the lightness box in the new spot colour dialog while an output profile with
 * eight colorants is selected. The profile is added to the server before the page opens, then
 * chosen on the page, whose colorants are handed to the dialog. One timing helper measures both
 * the keystrokes and plain repaints of the dialog, so the two figures are comparable; the
 * keystroke is also held against a fixed frame time.
 */
#include "Benchmark.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/SpotColorsNewColorDialog.h"
#include "ViruviZuzevi/UIPlugins/Resources/SpotColors/View/SpotColorsPage.h"
#include "controls/CustomCNTextCtrl.h"
#include "server/managers/profiles/ProfileCatalog.h"
#include "server/managers/profiles/samples/ProfileGenerator.h"

#include <chrono>

namespace
{

constexpr int Runs = 7;
constexpr int Keystrokes = 20;
constexpr auto EightColors = "Eight Inks";
// About 16.7 ms.
constexpr double FrameMs = 1000.0 / 60;
/// The grid of the sample output profiles.
constexpr unsigned Grid = 9;
/// The dialog's L box.
constexpr int LightnessBox = 234;

class ColorKeystroke : public SpotColorsPage
{
protected:
    void AddEightColorOutput()
    {
        ASSERT_TRUE(Server().ChangeElsewhere([](Store& store) {
            return ProfileCatalog::Edit(store,
                                        [](ProfileCatalog& catalog) {
                                            // The four extra inks come on top of cyan, magenta,
                                            // yellow and black, which makes the eight that the
                                            // test checks for.
                                            const ProfileRecipe recipe{
                                                .description = EightColors,
                                                .extraInks = {"Orange", "Green", "Violet", "Blue"},
                                                .gridPoints = Grid};
                                            // Import yields a pointer; comparing it with null
                                            // turns a failed import into a false result for the
                                            // edit.
                                            return catalog.Import(enumProfileType::Output, EightColors,
                                                                  GenerateProfile(recipe)) != nullptr;
                                        })
                .has_value();
        }));
    }

    /// The best of several runs of `Keystrokes` times `work` and a repaint of the dialog, for one.
    static double TimeOf(wxWindow& dialog, const std::function<void(int)>& work)
    {
        // Starts at the largest value so that the first run always replaces it. Taking the minimum
        // drops runs that something else on the machine slowed down.
        double best = std::numeric_limits<double>::max();
        for (int run = 0; run < Runs; ++run)
        {
            std::chrono::duration<double, std::milli> spent{0};
            for (int key = 0; key < Keystrokes; ++key)
            {
                const auto start = std::chrono::steady_clock::now();
                work(key);
                // Paints the invalidated parts at once. Without it the painting would wait for the
                // event loop and fall outside the measured time.
                dialog.Update();
                spent += std::chrono::steady_clock::now() - start;
            }
            // The mean of one run: 20 keystrokes that take 100 ms together count as 5 ms each.
            best = std::min(best, spent.count() / Keystrokes);
        }
        return best;
    }
};

TEST_F(ColorKeystroke, OneKeyInTheColourDialogUnderEightColorants)
{
    AddEightColorOutput();
    Open();
    SelectGroup(SampleSpotGroup::House);
    ChooseOutput(EightColors);
    // The colour mode has one character per colorant, so this stops the test if the eight-colorant
    // profile is not the one in use.
    ASSERT_EQ(View().GetCurrentSelectedOutputProfileColorMode().length(), 8u);

    SpotColorsNewColorDialog dialog(&Window(), View(), View().GetCurrentSelectedOutputProfileColorants(),
                                    View().GetLocalizedColorMode(), wxID_ANY, "New Spot Color");
    // Shown without a modal loop, so the test keeps control and can drive the box directly.
    dialog.Show();
    test::WaitUntilDrawn(&dialog);
    auto& lightness = dynamic_cast<CustomCNTextCtrl&>(*dialog.FindWindow(LightnessBox));
    lightness.SetValue("50");
    test::Pump();
    const NClr before = dialog.GetCurrentColor();
    // No events are pumped before the check, so the new colour must be available as soon as the
    // value is set. If it stayed the same, the timing below would not include a conversion.
    lightness.SetValue("30");
    ASSERT_NE(dialog.GetCurrentColor().bytes, before.bytes) << "a keystroke converts the colour";

    // Each keystroke changes the lightness, so the colorants, the swatch and the 21 neighbours follow.
    const double keystroke = TimeOf(dialog, [&](int key) { lightness.SetValue(key % 2 ? "50" : "51"); });
    // Refresh only marks the dialog as needing paint; the Update in TimeOf does the drawing. This
    // gives the cost of a full repaint with no colour change.
    const double repaint = TimeOf(dialog, [&](int) { dialog.Refresh(); });
    dialog.Hide();
    bench::Report("One keystroke in the colour dialog under eight colorants, against a repaint", keystroke,
                  repaint, 1.5);
    bench::Report("One keystroke in the colour dialog under eight colorants, against a 60 Hz frame",
                  keystroke, FrameMs, 1);
}

} // namespace
