/*
 * Times one step of the hue slider in the paper simulation editor against the making of one Little
 * CMS transform from CMYK to Lab. The test first registers a handler for the dialog, then starts
 * the workflow that opens it; the handler sweeps the slider, stores the time and cancels. The
 * transform is timed after the workflow has returned.
 */
#include "Benchmark.h"
#include "UIPlugins/Resources/Profiles/PaperSimulation/PaperSimulationWPDlg.h"
#include "controls/CustomSlider.h"
#include "support/ProfilesPage.h"

#include <lcms2.h>

namespace
{

constexpr int Runs = 15;
constexpr int Steps = 50;

class Paper : public test::ProfilesPageTest
{
protected:
    /// What it costs Little CMS to make one transform from a sample press to Lab.
    static double TimeOneTransform()
    {
        using Profile = std::unique_ptr<void, int (*)(void*)>;
        const std::string file = GenerateProfile({.description = "Press", .gridPoints = 17});
        // The profiles stay open over all the runs, so only making and deleting the transform is
        // timed.
        const Profile press(cmsOpenProfileFromMem(file.data(), file.size()), cmsCloseProfile);
        const Profile lab(cmsCreateLab4Profile(nullptr), cmsCloseProfile);
        return bench::BestOf(Runs, [&] {
            const cmsHTRANSFORM transform =
                cmsCreateTransform(press.get(), TYPE_CMYK_8, lab.get(), TYPE_Lab_16, INTENT_PERCEPTUAL, 0);
            ASSERT_TRUE(transform);
            cmsDeleteTransform(transform);
        });
    }
};

TEST_F(Paper, SliderStep)
{
    Open();
    double step = 0;
    test::ExpectDialog<PaperSimulationWPDlg>([&](PaperSimulationWPDlg& editor) {
        auto& hue = dynamic_cast<CustomSlider&>(*editor.FindWindow(PaperSimulationWPDlg::HueSliderId));
        const auto sweep = [&] {
            // Multiplying before dividing keeps the integer positions evenly spread: a channel 200
            // pixels wide gives offsets 0, 4, 8 and so on up to 196.
            for (int i = 0; i < Steps; ++i)
                hue.SetThumbPos(hue.GetChannelRect().x + i * hue.GetChannelRect().width / Steps);
        };
        // A whole sweep is timed and then divided, so 100 ms for 50 steps counts as 2 ms a step.
        step = bench::BestOf(Runs, sweep, test::Pump) / Steps;
        test::Click(&editor, "Cancel");
    });
    bool created = false;
    // Cancelling the editor also ends the workflow with Done, so this result does not mean that
    // anything was created.
    ASSERT_EQ(Lists().PaperSimulationWorkflow(Record(SampleProfile::Newsprint), Record(SampleProfile::Plain), created),
              PaperResult::Done);

    bench::Report("One slider step, against making one CMYK-to-Lab transform", step, TimeOneTransform(), 0.1);
}

} // namespace
