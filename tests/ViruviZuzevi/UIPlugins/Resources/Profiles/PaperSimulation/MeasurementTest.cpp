/*
 * Drives the white-point editor's measuring against one simulated instrument, from calibration to
 * the Lab fields. A test puts the instrument in a state, queues what the calibration dialog should
 * do, and then clicks the editor's measure button, which opens that dialog. Expectations must come
 * before the click, because the dialog runs modally inside it. Results are read from the editor's
 * fields and from the instrument's own record: the calibrations tried and the light options it was
 * sent.
 */
#include "PaperFixture.h"
#include "controls/InstrumentCalibration/DCQelCalibrationDlg.h"
#include "shell/InstrumentWindow.h"

#include <orvane/instrument/SimulatedInstrument.h>

namespace
{

using namespace SampleProfile;
using namespace testing;
using Calibration = DCQelCalibrationDlg;

constexpr auto NotFoundText = "cannot be found";
constexpr auto ReadyText = "To calibrate the spectrophotometer";

SimulatedInstrument& Instrument()
{
    return SimulatedInstrument::Get();
}

/// The dialog's texts without the line breaks of their wrapping.
std::string Says(wxDialog& dialog)
{
    // A wrap can leave a space beside the line break: "be \nfound" first becomes "be  found" and
    // then "be found", so that the text constants match wherever the dialog wraps.
    wxString text = wxString::FromUTF8(test::TextOf(&dialog));
    text.Replace("\n", " ");
    text.Replace("  ", " ");
    return text.utf8_string();
}

// Polls, because the dialog learns of plugging and button presses through events that may arrive
// after the call that caused them.
AssertionResult ComesToSay(wxDialog& dialog, const char* text)
{
    return test::WaitUntil([&] { return Says(dialog).find(text) != std::string::npos; });
}

class Measurement : public PaperTest
{
protected:
    // Needs an open editor, so it belongs inside the script given to Simulate.
    void ClickMeasure() { test::Click(*m_editor->FindWindow(Editor::MeasureId)); }

    static void ExpectCalibration()
    {
        test::ExpectDialog<Calibration>([](Calibration& dialog) { test::Click(&dialog, "Calibrate"); });
    }

    /// Waits until the editor has shown the sample and had the light confirm it.
    static void Measure(const LabColor& sample)
    {
        // Counted before the measurement, so that light options from earlier readings cannot end
        // the wait. A failed wait leaves this helper but not the test that called it.
        const size_t options = Instrument().GetState().lightOptions.size();
        Instrument().SetSample(sample);
        Instrument().Measure();
        ASSERT_TRUE(test::WaitUntil([=] { return Instrument().GetState().lightOptions.size() > options; }));
    }
};

TEST_F(Measurement, TheInstrumentIsFoundCalibratedByItsButtonAndRead)
{
    Open();
    Simulate(Newsprint, Plain, [&] {
        test::ExpectDialog<Calibration>([](Calibration& dialog) {
            EXPECT_EQ(dialog.GetTitle(), "Spectrophotometer");
            test::Screenshot(&dialog, "calibration-not-found");
            // OK without an instrument must leave the dialog open with the same text; the rest of
            // this script still works in it.
            test::Click(&dialog, "OK");
            EXPECT_THAT(Says(dialog), HasSubstr(NotFoundText));

            Instrument().SetPlugged(true);
            Instrument().PressButton();
            ASSERT_TRUE(ComesToSay(dialog, ReadyText));
            test::Screenshot(&dialog, "calibration-ready");
            // The first press made the dialog ready; this second one calibrates, and the editor
            // can go on once the dialog has closed.
            Instrument().PressButton();
        });
        ClickMeasure();

        // Taken after the calibration and before the reading, so that a difference can come from
        // the sample alone. Pointwise demands that all three sliders move, not just one.
        const auto sliders = Sliders();
        const wxColour preview = Preview();
        Measure({93.24f, 1.5f, -4});
        EXPECT_THAT(Lab(), ElementsAre("93.2", "1.5", "-4.0"));
        EXPECT_THAT(Sliders(), Pointwise(Ne(), sliders));
        EXPECT_NE(Preview(), preview);
        EXPECT_FALSE(m_editor->IsLABCorrupt());
        // The light confirms the reading for a second, while the dialog goes on answering, then asks for the
        // next.
        EXPECT_TRUE(test::WaitUntil([&] {
            const auto& options = Instrument().GetState().lightOptions;
            return !options.empty() && options.back().second == "IndicatorLedWait4Scan";
        }));
        Press("Cancel");
    });

    constexpr auto quiet = "OnMeasurementSuccessNoLedIndication";
    constexpr auto light = "IndicatorLedKey";
    // Checked after the editor has closed. The wait above ended with "IndicatorLedWait4Scan" as
    // the last entry, so the three entries behind it belong to the closing: the light goes off
    // before the quiet option is set back to "no".
    EXPECT_THAT(Instrument().GetState().lightOptions,
                ElementsAre(Pair(quiet, "yes"), Pair(light, "IndicatorLedSucceeded"),
                            Pair(light, "IndicatorLedWait4Scan"), Pair(quiet, "yes"),
                            Pair(light, "IndicatorLedOff"), Pair(quiet, "no")));
}

TEST_F(Measurement, OnlyErrorsFiveAndSixAskForAnotherCalibration)
{
    Instrument().SetPlugged(true);
    Open();
    Simulate(Newsprint, Plain, [&] {
        ExpectCalibration();
        ClickMeasure();
        const Texts lab = Lab();
        for (const long error : {5, 6})
        {
            // Queued anew for each error, since one expectation serves one dialog. The count of
            // calibrations is what shows that the dialog has done its work, as the Lab fields must
            // stay as they were.
            ExpectCalibration();
            const int tried = Instrument().GetState().calibrationsTried;
            Instrument().Fail(error);
            Instrument().Measure();
            ASSERT_TRUE(test::WaitUntil([=] { return Instrument().GetState().calibrationsTried > tried; }));
            EXPECT_EQ(Lab(), lab);
        }

        // No dialog is expected after error 1. The L 30 sample still reaches the editor, which
        // marks its Lab value as corrupt.
        Instrument().Fail(1);
        Measure({30, 0, 0});
        EXPECT_TRUE(m_editor->IsLABCorrupt());

        test::ExpectDialog<Calibration>([](Calibration& dialog) { dialog.EndModal(wxID_ABORT); });
        ClickMeasure(); // which ends the editor as well
    });
}

TEST_F(Measurement, AFailedCalibrationCanBeTriedAgain)
{
    Instrument().SetPlugged(true);
    Instrument().SetTileDirty(true);
    Open();
    Simulate(Newsprint, Plain, [&] {
        test::ExpectDialog<Calibration>([](Calibration& dialog) {
            // Return on the focused button must not calibrate: the count is still 0 below.
            test::real::Focus(test::Find<wxButton>(&dialog, "Calibrate"));
            test::real::PressKey(WXK_RETURN);
            test::PressKey(dialog, '/', wxMOD_CONTROL | wxMOD_SHIFT);
            EXPECT_THAT(test::NextOpenedUrl().utf8_string(), HasSubstr("LuvoPrep"));
            EXPECT_EQ(Instrument().GetState().calibrationsTried, 0);

            test::Click(&dialog, "Calibrate");
            EXPECT_THAT(Says(dialog), HasSubstr("calibration has failed"));
            test::Screenshot(&dialog, "calibration-failed");

            Instrument().SetPlugged(false);
            test::Click(&dialog, "Calibrate");
            EXPECT_THAT(Says(dialog), HasSubstr(NotFoundText));
            test::Screenshot(&dialog, "calibration-lost");

            // The dirty tile is what made the calibration fail, so it is cleaned before the last
            // try.
            Instrument().SetPlugged(true);
            Instrument().SetTileDirty(false);
            test::Click(&dialog, "OK");
            // The report of the plugging must find the dialog still open.
            Instrument().PressButton();
        });
        ClickMeasure();
        EXPECT_TRUE(Instrument().GetState().calibrated);
        Press("Cancel");
    });
}

TEST_F(Measurement, ACalibrationIsNotStartedInsideOrAfterAnother)
{
    struct Driver : LuvoMeasurementMethod
    {
        using LuvoMeasurementMethod::LuvoMeasurementMethod;
        bool CalibrateDevice(bool force) override
        {
            // The hook is swapped for an empty function before it runs. A second calibration would
            // therefore not enter it again, and it is not overwritten while it executes.
            std::exchange(meanwhile, [] {})();
            return LuvoMeasurementMethod::CalibrateDevice(force);
        }
        std::function<void()> meanwhile;
    };

    Instrument().SetPlugged(true);
    PaperSimulationLuvoNotify notify;
    Driver driver({notify, LuvoPageType::SingleSpot});
    driver.Connect(false);
    Calibration dialog(&Window(), wxID_ANY, driver, true);
    // Set once the dialog exists, as it refers to it, and before ShowModal, which leads to the
    // calibration. It runs in the middle of the dialog's own Calibrate.
    driver.meanwhile = [&] {
        EXPECT_THAT(Says(dialog), HasSubstr("Calibrating the spectrophotometer..."));
        EXPECT_FALSE(dialog.FindWindow(Calibration::ActionId)->IsEnabled());
        dialog.Calibrate();
    };
    test::ExpectDialog<Calibration>([](Calibration& open) {
        open.Calibrate();
        open.Calibrate();
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    // Calibrate is called three times: from the script, from the hook inside that call, and from
    // the script again. The first alone may reach the instrument.
    EXPECT_EQ(Instrument().GetState().calibrationsTried, 1);
}

TEST_F(Measurement, TheSimulatorsWindowTakesTheMouseWhileTheEditorIsOpen)
{
    Open();
    wxMenuBar& bar = *Window().GetMenuBar();
    const wxMenuItem* item = bar.FindItem(bar.FindMenuItem("Simulator", "Spectrophotometer..."));
    ASSERT_TRUE(item);
    item->GetMenu()->SendEvent(item->GetId());
    auto& panel =
        dynamic_cast<InstrumentWindow&>(*wxWindow::FindWindowByLabel("Simulated Spectrophotometer"));
    // Uses the real mouse on the middle of the control, so a window disabled by the modal editor
    // or dialog would not react. The wait covers controls that are enabled a little later.
    const auto click = [&](const wxString& label) {
        wxWindow& control = test::Find(&panel, label);
        ASSERT_TRUE(test::WaitUntil([&] { return control.IsEnabled(); }));
        test::real::Click(control, wxPoint() + control.GetSize() / 2);
    };

    Simulate(Newsprint, Plain, [&] {
        test::ExpectDialog<Calibration>([&](Calibration& dialog) {
            click("Plugged in");
            click("Press the Button");
            ASSERT_TRUE(ComesToSay(dialog, ReadyText));
            click("Press the Button");
        });
        ClickMeasure();
        click("Measure the Sample");
        // The test sets no sample, so these are the values the simulator's window starts with.
        EXPECT_TRUE(test::WaitUntil([&] { return Lab() == Texts{"94.0", "1.0", "-3.0"}; }));
        test::Screenshot(&panel, "shell-instrument");
        Press("Cancel");
    });
}

} // namespace
