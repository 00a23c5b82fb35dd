/*
 * Drives the spot colours page with a simulated instrument and compares what the colour dialog
 * shows with what the server stores. Each test plugs the instrument in, opens the page, selects
 * the house group and calibrates, then works in a handler that runs while the dialog is open. That
 * handler has to be registered before the command that opens the dialog. Readings take effect some
 * time after they are asked for, so the steps wait for a count in the instrument's state to grow
 * before they read the boxes.
 */
#include "SpotColorsPage.h"

#include "UIPlugins/Resources/SpotColors/Dialogs/SpotColorsNewColorDialog.h"
#include "UIPlugins/Resources/SpotColors/Values/SpotColorValues.h"
#include "controls/InstrumentCalibration/DCQelCalibrationDlg.h"
#include "support/FaultTable.h"

#include <orvane/instrument/SimulatedInstrument.h>

namespace
{

using namespace testing;
using Calibration = DCQelCalibrationDlg;

// Of the colour dialog
constexpr int NameBox = 230;
// The Lab boxes take the consecutive ids 234 to 236, which is why the four colorant boxes start at
// 237 and end at 240.
constexpr int FirstLabBox = 234;
constexpr int FirstColorantBox = 237;

SimulatedInstrument& Instrument()
{
    return SimulatedInstrument::Get();
}

// The cast is unchecked, so the id has to be that of a text control that exists in the dialog.
wxString Box(wxWindow& dialog, int id)
{
    return static_cast<wxTextCtrl*>(dialog.FindWindow(id))->GetValue();
}

// Walks consecutive window ids: first 234 with count 3 reads boxes 234, 235 and 236 in that order.
// ToCDouble expects a decimal point whatever the locale is, and an empty box counts as 0.
std::vector<double> Numbers(wxWindow& dialog, int first, int count)
{
    std::vector<double> numbers;
    for (int id = first; id < first + count; ++id)
    {
        double number = 0;
        Box(dialog, id).ToCDouble(&number);
        numbers.push_back(number);
    }
    return numbers;
}

/// The Lab of the colorants as the output profile prints them, which the dialog shows beside the Lab boxes.
std::vector<wxString> ConvertedLab(wxWindow& dialog)
{
    std::vector<wxString> labels;
    for (wxWindow* child : dialog.GetChildren())
    {
        // Goes down before looking at the child itself, so labels in nested panels are found too.
        // The order is the same on each call for the same window tree, which lets a test compare
        // two results as whole vectors.
        for (const wxString& label : ConvertedLab(*child))
            labels.push_back(label);
        if (const auto* text = dynamic_cast<wxStaticText*>(child); text && text->GetLabel().StartsWith(" / "))
            labels.push_back(text->GetLabel());
    }
    return labels;
}

// Adds the steps with the instrument to the page fixture: calibrating, taking a reading, and
// looking up the Lab that came to be stored.
class SpotColorMeasure : public SpotColorsPage
{
protected:
    // Registers the answer in advance, so it has to come before the command or reading that brings
    // up the calibration dialog.
    static void ExpectCalibration()
    {
        test::ExpectDialog<Calibration>([](Calibration& dialog) { test::Click(&dialog, "Calibrate"); });
    }
    // Needs the instrument plugged and the page open. A failed ASSERT leaves this helper but not
    // the test that called it.
    void StartAndCalibrate()
    {
        ExpectCalibration();
        ViewCommand(SpotColorsView::InstrumentId);
        ASSERT_TRUE(test::DialogsAreDone());
        ASSERT_TRUE(View().GetMeasuring().IsCalibrated());
    }
    /// Takes a reading and waits until the page has had the light confirm it.
    static void Measure(const std::array<float, 3>& lab)
    {
        // The count is taken before the reading is triggered. An absolute number would not do, as
        // earlier readings have already added to the same list.
        const size_t options = Instrument().GetState().lightOptions.size();
        Instrument().SetSample(lab);
        Instrument().Measure();
        ASSERT_TRUE(test::WaitUntil([=] { return Instrument().GetState().lightOptions.size() > options; }));
    }
    /// The 16-bit Lab that the server holds for a colour; empty for a colour it does not have.
    std::vector<int64_t> StoredLab(const wxString& group, const wxString& name)
    {
        SpotColorsManager::SwatchList list;
        Manager().GetAllColorSwatches(View().GetCurrentSelectedOutputProfileID(),
                                      Manager().GetProfileIdFromName(group), list);
        std::vector<int64_t> lab;
        // Values are copied out before the list is released, as the swatches must not be touched
        // afterwards. If two colours had the same name, the last would win.
        for (const stSwatch* swatch : list)
        {
            if (swatch->name == name)
                lab = {swatch->L, swatch->a, swatch->b};
        }
        Manager().ReleaseAllColorSwatches(list);
        return lab;
    }
};

TEST_F(SpotColorMeasure, AReadingFillsTheNewColourAndTheInstrumentsButtonAddsIt)
{
    Instrument().SetPlugged(true);
    Open();
    SelectGroup(SampleSpotGroup::House);
    StartAndCalibrate();
    const size_t before = Stored(SampleSpotGroup::House).size();
    wxString added;

    // The handler captures the test's locals by reference, which holds because the dialog is
    // opened and closed by the ViewCommand below, within their lifetime. The name is kept in
    // `added` for the look at the server after the dialog has gone.
    test::ExpectDialog<SpotColorsNewColorDialog>([&](SpotColorsNewColorDialog& dialog) {
        added = Box(dialog, NameBox);
        // The colorants before any reading serve twice: the reading has to change them, and adding
        // the colour has to bring them back.
        const auto empty = Numbers(dialog, FirstColorantBox, 4);
        // Without a reading the button adds nothing.
        Instrument().PressButton();
        // 52.5, 18.25 and -7 have exact binary forms, so the boxes can be compared for equality
        // without a tolerance.
        Measure({52.5f, 18.25f, -7});
        EXPECT_THAT(Numbers(dialog, FirstLabBox, 3), ElementsAre(52.5, 18.25, -7));
        EXPECT_THAT(Numbers(dialog, FirstColorantBox, 4), Not(ElementsAreArray(empty)));
        // Filling the boxes stores nothing yet; the count may grow only with the button press
        // below.
        EXPECT_EQ(Stored(SampleSpotGroup::House).size(), before);
        test::Screenshot(&dialog, "spot-measured-colour");

        Instrument().PressButton();
        ASSERT_TRUE(test::WaitUntil([&] { return Stored(SampleSpotGroup::House).size() == before + 1; }));
        // The dialog is ready for the next colour, and the next press adds nothing more.
        ASSERT_TRUE(test::WaitUntil([&] { return Box(dialog, NameBox) != added; }));
        // Read after the wait for a new name, since until then the boxes may still hold the colour
        // just added.
        EXPECT_THAT(Numbers(dialog, FirstColorantBox, 4), ElementsAreArray(empty));
        EXPECT_FALSE(View().GetMeasuring().IsMeasurementPending());
        test::Click(&dialog, "Cancel");
    });
    ViewCommand(SpotColorsView::NewSpotColorId);
    ASSERT_TRUE(test::DialogsAreDone());

    EXPECT_EQ(Stored(SampleSpotGroup::House).size(), before + 1);
    const float lab[] = {52.5f, 18.25f, -7};
    // The server keeps Lab as 16-bit integers, so the expected floats are encoded the same way
    // before the comparison.
    EXPECT_THAT(StoredLab(SampleSpotGroup::House, added), ElementsAreArray(Lab16::Encode(lab))) << added;
    EXPECT_EQ(Names(), Stored(SampleSpotGroup::House));
}

TEST_F(SpotColorMeasure, ErrorsThatEndTheCalibrationHaveTheNextReadingCalibrateFirst)
{
    Instrument().SetPlugged(true);
    Open();
    SelectGroup(SampleSpotGroup::House);
    StartAndCalibrate();

    test::ExpectDialog<SpotColorsNewColorDialog>([&](SpotColorsNewColorDialog& dialog) {
        // Each pass ends with a new calibration, so the second error again meets a calibrated
        // instrument.
        for (const long error : {LuvoError::CalibrationExpired, LuvoError::ContactLost})
        {
            const auto lab = Numbers(dialog, FirstLabBox, 3);
            Instrument().Fail(error);
            // Registered ahead of the reading, because it is the reading, not the error, that
            // brings up the calibration dialog.
            ExpectCalibration();
            const int tried = Instrument().GetState().calibrationsTried;
            Instrument().Measure();
            ASSERT_TRUE(test::WaitUntil([=] { return Instrument().GetState().calibrationsTried > tried; }));
            // That reading was not taken.
            EXPECT_EQ(Numbers(dialog, FirstLabBox, 3), lab);
        }
        // Another error leaves the calibration as it is.
        Instrument().Fail(1);
        // No calibration is expected here, so the sample can reach the boxes only if error 1 left
        // the calibration in force.
        Measure({40, 0, 0});
        EXPECT_THAT(Numbers(dialog, FirstLabBox, 3), ElementsAre(40, 0, 0));
        test::Click(&dialog, "Cancel");
    });
    ViewCommand(SpotColorsView::NewSpotColorId);
    ASSERT_TRUE(test::DialogsAreDone());
}

TEST_F(SpotColorMeasure, AnEditTakesTheMeasuredColorantsAndKeepsItsLab)
{
    Instrument().SetPlugged(true);
    Open();
    SelectGroup(SampleSpotGroup::House);
    StartAndCalibrate();
    SelectSwatches({1});

    test::ExpectDialog<SpotColorsNewColorDialog>([&](SpotColorsNewColorDialog& dialog) {
        ASSERT_EQ(dialog.GetTitle(), "Edit Spot Color");
        // Three baselines from before the reading: the Lab boxes must stay, while the colorants
        // and the Lab converted from them must change.
        const auto lab = Numbers(dialog, FirstLabBox, 3);
        const auto colorants = Numbers(dialog, FirstColorantBox, 4);
        const auto converted = ConvertedLab(dialog);
        ASSERT_EQ(converted.size(), 3u);
        // The instrument's button asks for a reading in an edit.
        Instrument().SetSample({35, 40, 20});
        // Measure() cannot be used, as here the button itself triggers the reading; the wait on
        // the light options is the same.
        const size_t options = Instrument().GetState().lightOptions.size();
        Instrument().PressButton();
        ASSERT_TRUE(test::WaitUntil([=] { return Instrument().GetState().lightOptions.size() > options; }));
        EXPECT_NE(Numbers(dialog, FirstColorantBox, 4), colorants);
        EXPECT_EQ(Numbers(dialog, FirstLabBox, 3), lab);
        // The converted Lab is that of the new colorants.
        EXPECT_NE(ConvertedLab(dialog), converted);
        test::Click(&dialog, "Cancel");
    });
    Command(SpotColorsSwatchListPanel::EditId);
    ASSERT_TRUE(test::DialogsAreDone());
}

TEST_F(SpotColorMeasure, AMeasuredColourThatTheServerRefusesIsToldAndStaysInTheDialog)
{
    Instrument().SetPlugged(true);
    Open();
    SelectGroup(SampleSpotGroup::House);
    StartAndCalibrate();
    for (const test::Refusal refusal : {test::Refusal::Once, test::Refusal::ForGood})
    {
        test::RunFaultTable(Server().GetFaults(), refusal,
                            {.setUp =
                                 [&] {
                                     test::ExpectDialog<SpotColorsNewColorDialog>(
                                         [&](SpotColorsNewColorDialog& dialog) {
                                             // Counted inside the handler, so each run of the
                                             // table compares with the store as it is when its own
                                             // dialog opens.
                                             const size_t before = Stored(SampleSpotGroup::House).size();
                                             Measure({61, -20, 33});
                                             const wxString name = Box(dialog, NameBox);
                                             Instrument().PressButton();
                                             // The reading after the press is handled after it.
                                             Measure({61, -20, 33});
                                             // A refused colour stays in the dialog; an added one makes room
                                             // for the next.
                                             EXPECT_EQ(Box(dialog, NameBox) != name,
                                                       Stored(SampleSpotGroup::House).size() > before);
                                             // Cancel closes the dialog in either outcome; a
                                             // colour that was added before it stays stored.
                                             test::Click(&dialog, "Cancel");
                                         });
                                 },
                             .run = [&] { ViewCommand(SpotColorsView::NewSpotColorId); },
                             .answers = [](wxDialog& dialog) -> std::optional<int> {
                                 // The handler registered in setUp already takes the colour dialog
                                 // through to Cancel, so it gets wxID_NONE here. Any other dialog,
                                 // such as the one telling of a refusal, yields no answer of its
                                 // own.
                                 if (dynamic_cast<SpotColorsNewColorDialog*>(&dialog))
                                     return wxID_NONE;
                                 return std::nullopt;
                             },
                             .check =
                                 [&](const test::FaultCase&) {
                                     EXPECT_TRUE(test::DialogsAreDone());
                                     // Holds whether the colour was refused or added: the page has
                                     // to list just what the server has.
                                     EXPECT_EQ(Names(), Stored(SampleSpotGroup::House));
                                 }});
    }
}

} // namespace
