/*
 * Tests the paper white's way from the tool bar, through chooser and editor, to the server and
 * back. Most tests give Simulate a script for the first showing of the editor and, where a message
 * or a second showing follows, a further one that queues these in order. What was saved is checked
 * by opening the pair again or by comparing the stored bytes. Some tests call the workflow
 * directly instead, to see the result it hands to its callers.
 */
#include "PaperFixture.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditDialogBase.h"
#include "UIPlugins/Resources/Profiles/Dialogs/SaveLockedProfileDlg.h"
#include "UIPlugins/Resources/Profiles/Dialogs/TestPrintDlg.h"
#include "UIPlugins/Resources/Profiles/Settings/SelectProfileForWPDlg.h"

#include <orvane/appdata/PreferencesManager.h>

namespace
{

using namespace SampleProfile;
using namespace testing;

constexpr auto TooDifferent = "The specified color is too different from the original.";
constexpr auto NotSavedText = "The paper white could not be saved";

class PaperSimulation : public PaperTest
{
protected:
    // Sends the field the focus event itself, without moving the focus, and then lets the work
    // this has queued run.
    void Leave(int id)
    {
        wxFocusEvent event(wxEVT_KILL_FOCUS, id);
        Field(id).ProcessWindowEvent(event);
        test::Pump();
    }

    bool CanSave() { return m_editor->FindWindow(wxID_OK)->IsEnabled(); }

    /// The ramps of the other sliders but the hue's, the preview and the Lab fields must follow.
    void DragAndWatch(int id, int toX)
    {
        // Everything is copied before the drag, as the sliders change in place.
        const auto brightness = Slider(Editor::BrightnessSliderId).m_colours;
        const auto saturation = Slider(Editor::SaturationSliderId).m_colours;
        const wxColour preview = Preview();
        const Texts lab = Lab();

        const wxRect thumb = Slider(id).GetThumbRect();
        test::Drag(Slider(id), {thumb.x + thumb.width / 2, 1}, {toX, 1});
        // Both sides are conditions: the ramp stays the same exactly when its own slider is
        // dragged. Dragging the brightness must keep the brightness ramp and change the saturation
        // ramp; dragging the hue must change both.
        EXPECT_EQ(Slider(Editor::BrightnessSliderId).m_colours == brightness,
                  id == Editor::BrightnessSliderId);
        EXPECT_EQ(Slider(Editor::SaturationSliderId).m_colours == saturation,
                  id == Editor::SaturationSliderId);
        EXPECT_NE(Preview(), preview);
        EXPECT_NE(Lab(), lab);
    }

    // Picks A3 and the second paper source. `inDialog` runs before the click on Print, so it can
    // queue a message that the printing will bring up.
    void Print(const Script& inDialog)
    {
        test::ExpectDialog<TestPrintDlg>([=](TestPrintDlg& dialog) {
            const auto choices = test::FindAll<wxChoice>(&dialog);
            test::Choose(*choices.at(0), "A3");
            choices.at(1)->SetSelection(1);
            test::Screenshot(&dialog, "paper-print");
            inDialog();
            test::Click(&dialog, "Print");
        });
        Press("Print...");
    }

    // Sets L to 30 and leaves a and b alone. The editor answers with the message that the colour
    // is too different, which the caller has to expect.
    void SaveTooDark()
    {
        TypeLab({"30"});
        Press("Save");
    }
};

class PaperSimulationIn : public PaperSimulation, public WithParamInterface<wxLanguage>
{
};

TEST_P(PaperSimulationIn, AnEditedWhiteComesBackAfterARestartForItsOwnPairOnly)
{
    const test::ScopedLocale locale(GetParam());
    // Formats in the locale under test, so 62.5 is expected as "62,5" in German.
    const auto number = [](double value) { return wxString::Format("%.1f", value); };
    Open();
    // Read before the edit, to show at the end that the same source with another output has kept
    // its white.
    const Texts otherPair = ChannelsOf(Newsprint, Coated);

    Texts saved;
    Simulate(Newsprint, Plain, [&] {
        EXPECT_EQ(m_editor->GetTitle(), "Paper Simulation White Point(Newsprint)");
        EXPECT_THAT(test::TextOf(m_editor), HasSubstr(Plain));
        EXPECT_THAT(Channels(), ElementsAre(number(45), number(62.5), number(20)));
        // The sliders count in tenths: 62.5 in the field is 625 here.
        EXPECT_THAT(Sliders(), ElementsAre(450, 625, 200));

        DragAndWatch(Editor::HueSliderId, 150);
        DragAndWatch(Editor::BrightnessSliderId, 100);
        DragAndWatch(Editor::SaturationSliderId, 200);

        const auto dragged = Sliders();
        TypeLab({number(92), number(-1.5), number(6)});
        EXPECT_THAT(Sliders(), Pointwise(Ne(), dragged));
        test::Screenshot(m_editor, "paper-editor-" + wxLocale::GetLanguageCanonicalName(GetParam()));
        saved = Channels();
        Press("Save");
    });

    // After a restart the values must come from the server and not from the page's memory.
    RestartAndOpen();
    Simulate(Newsprint, Plain, [&] {
        EXPECT_EQ(Channels(), saved);
        EXPECT_THAT(Lab(), ElementsAre(number(92), number(-1.5), number(6)));
        Press("Cancel");
    });
    const DataSet set = DataSet::FromBlob(Stored(Newsprint, Plain).value());
    // The stored text keeps a decimal point and six places in both locales, with a comma after
    // each number, the last included: "HSL=45.000000,62.500000,20.000000," would match.
    EXPECT_THAT(set.Get()->attributes[0], MatchesRegex("HSL=([0-9]+\\.[0-9]{6},){3}"));
    EXPECT_EQ(ChannelsOf(Newsprint, Coated), otherPair);
}

INSTANTIATE_TEST_SUITE_P(Locales, PaperSimulationIn, Values(wxLANGUAGE_ENGLISH_US, wxLANGUAGE_GERMAN));

TEST_F(PaperSimulation, AWhiteThatIsTooDarkIsReplacedAndALockedProfileIsSavedAsACopy)
{
    Open();
    const auto original = Stored(OffsetUncoated, Plain);
    Texts reachable;
    Simulate(
        OffsetUncoated, Plain, [&] { SaveTooDark(); },
        [&] {
            // The order follows the screen: message, second showing of the editor, then the dialog
            // that saves a locked profile as a copy.
            test::ExpectMessage(TooDifferent);
            ExpectEditor([&] {
                // L 30 has been replaced by a white that can be reached, with the brightness at
                // its lowest position. These channels are what the copy must hold.
                EXPECT_GT(wxAtof(Lab()[0]), 55);
                EXPECT_EQ(Slider(Editor::BrightnessSliderId).GetValue(), 0);
                reachable = Channels();
                Press("Save");
            });
            ExpectDescription<SaveLockedProfileDlg>({}, "Save");
        });

    ExpectListsShowServer();
    EXPECT_EQ(Stored(OffsetUncoated, Plain), original);
    EXPECT_EQ(ChannelsOf("Offset Uncoated Copy 1", Plain), reachable);
}

TEST_F(PaperSimulation, TheCurveEditorLeadsToItToo)
{
    Open();
    Select({Newsprint});
    test::ExpectDialog<ColorEditDialogBase>([&](ColorEditDialogBase& curves) {
        // The chooser is confirmed as it stands, so the check at the end relies on its proposing
        // the Plain output.
        test::ExpectDialog<SelectProfileForWPDlg>([](wxDialog& chooser) { test::Click(&chooser, "OK"); });
        ExpectEditor([&] {
            test::Type(Field(Editor::HueFieldId), "200");
            Press("Save");
        });
        // The click returns after chooser and editor have ended; the curve editor can be closed
        // after that.
        test::Click(&curves, "Paper Simulation");
        curves.Close();
    });
    Lists().EditProfile();
    EXPECT_THAT(ChannelsOf(Newsprint, Plain), ElementsAre("200.0", "62.5", "20.0"));
}

TEST_F(PaperSimulation, CancelAtAnyShowingSavesNothing)
{
    Open();
    // Takes out what opening the page may have logged, so that the check at the end sees the edits
    // alone.
    Server().GetFaults().TakeChangeLog();
    Simulate(Newsprint, Plain, [&] {
        TypeLab({"90"});
        m_editor->Close();
    });
    // Cancels the second showing, which follows the message, for an unlocked profile and for a
    // locked one.
    for (const char* source : {Newsprint, OffsetUncoated})
    {
        Simulate(
            source, Plain, [&] { SaveTooDark(); },
            [&] {
                test::ExpectMessage(TooDifferent);
                ExpectEditor([&] { Press("Cancel"); });
            });
    }
    // The last way out is the copy dialog, after the editor itself was left with Save.
    Simulate(
        OffsetUncoated, Plain, [&] { Press("Save"); },
        [] { ExpectDescription<SaveLockedProfileDlg>({}, "Cancel"); });
    EXPECT_THAT(Server().GetFaults().TakeChangeLog(), IsEmpty());
}

TEST_F(PaperSimulation, ARefusedSaveIsReportedAndKeepsTheOldWhite)
{
    Open();
    const auto original = Stored(Newsprint, Plain);
    for (const char* call : {"ModifyDataSetAttribute", "SaveSimulatonProfile"})
    {
        // Lifts the refusal of the round before, so that one call is refused at a time.
        Server().GetFaults().Clear();
        Server().GetFaults().Refuse(call);
        Simulate(
            Newsprint, Plain,
            [&] {
                test::Type(Field(Editor::HueFieldId), "200");
                Press("Save");
            },
            [] { test::ExpectMessage(NotSavedText); });
        EXPECT_EQ(Stored(Newsprint, Plain), original) << call;
    }
}

TEST_F(PaperSimulation, TheResultTellsCallersWhatBecameOfIt)
{
    Open();
    // Starts as true, so that the check below proves the workflow itself resets it.
    bool created = true;
    const auto run = [&](const char* source) {
        return Lists().PaperSimulationWorkflow(Record(source), Record(Plain), created);
    };
    EXPECT_EQ(run(Gloss), PaperResult::NothingToEdit);
    EXPECT_FALSE(created);

    // The copy inherits a data set that was damaged after the editor had loaded it.
    ExpectEditor([&] {
        const std::string key = ProfileDataSetKey(Held(OffsetUncoated).id, Held(Plain).id);
        EXPECT_TRUE(Server().Change("Damage", [&](Store& store) {
            store.PutBlob(key, "damaged");
            return true;
        }));
        // The copy is made and its white is not: the result is Done with `created` set, although
        // the operator was told of the failure. The next run finds the damaged data and has
        // nothing to edit.
        Press("Save");
    });
    ExpectDescription<SaveLockedProfileDlg>({}, "Save");
    test::ExpectMessage(NotSavedText);
    EXPECT_EQ(run(OffsetUncoated), PaperResult::Done);
    EXPECT_TRUE(created);
    test::ExpectMessage("could not be loaded");
    EXPECT_EQ(run(OffsetUncoated), PaperResult::NothingToEdit);

    ExpectEditor([&] { SaveTooDark(); });
    // The connection drops while the message is open, so the editor has no second showing.
    test::ExpectMessage(TooDifferent, wxID_OK, [&] { DropConnection(); });
    EXPECT_EQ(run(Newsprint), PaperResult::ServerGone);
}

TEST_F(PaperSimulation, FieldsKeepToTheirRangesAndAreRefilledWhenLeftEmpty)
{
    Open();
    Simulate(Newsprint, Plain, [&] {
        // The rows run in order on one editor, each starting from the last accepted value. "361"
        // is refused and the hue returns to "45.0"; "360" is accepted and stays as typed; "1e2" is
        // refused and brings back "360.0", now with its decimal.
        const std::tuple<int, const char*, const char*> edits[] = {
            {Editor::HueFieldId, "361", "45.0"},   {Editor::HueFieldId, "360", "360"},
            {Editor::HueFieldId, "1e2", "360.0"},  {Editor::BrightnessFieldId, "101", "62.5"},
            {Editor::LFieldId, "90", "90"},        {Editor::LFieldId, "-1", "90.0"},
            {Editor::AFieldId, "-127", "-127"},    {Editor::AFieldId, "-128", "-127.0"},
            {Editor::HueFieldId, "25.55", "25.55"}};
        for (const auto& [id, typed, shown] : edits)
        {
            test::Type(Field(id), typed);
            test::Pump();
            EXPECT_EQ(Field(id).GetValue(), shown) << typed;
        }
        // The field keeps both decimals of 25.55, while the slider, in tenths, holds 255.
        EXPECT_EQ(Sliders()[0], 255);
        EXPECT_FALSE(m_editor->IsLABCorrupt()) << "the hue was edited after the Lab value";

        // 99.96 is 999.6 tenths, and the slider must stand at its top, 1000.
        m_editor->SetHSLValues({10, 99.96f, 100}, false);
        EXPECT_THAT(Channels(), ElementsAre("10.0", "100", "100.0"));
        EXPECT_THAT(Sliders(), ElementsAre(100, 1000, 1000));

        // An empty field blocks saving until it is left. The brightness then gives a lightness of
        // 60; L is refilled with 0.0, which counts as corrupt until a slider sets the colour anew.
        test::Type(Field(Editor::BrightnessFieldId), "");
        EXPECT_FALSE(CanSave());
        Leave(Editor::BrightnessFieldId);
        EXPECT_TRUE(CanSave());
        EXPECT_EQ(m_editor->GetHSLValues().lightness, 60);

        test::Type(Field(Editor::LFieldId), "");
        EXPECT_FALSE(CanSave());
        Leave(Editor::LFieldId);
        Leave(Editor::HueFieldId);
        EXPECT_TRUE(CanSave());
        EXPECT_EQ(Lab()[0], "0.0");
        EXPECT_TRUE(m_editor->IsLABCorrupt());
        test::PressKey(Slider(Editor::BrightnessSliderId), WXK_END);
        EXPECT_FALSE(m_editor->IsLABCorrupt());
        Press("Cancel");
    });
}

TEST_F(PaperSimulation, TheKeyboardWritesOnlyShortNumbersAndEnterSaves)
{
    Open();
    Simulate(Newsprint, Plain, [&] {
        wxTextCtrl& field = Field(Editor::SaturationFieldId);
        test::real::Focus(field);
        field.SelectAll();
        // Minus, e and comma are dropped, so 1, 2, point and 3 arrive; 4 and 5 would be further
        // decimals and are refused. That leaves "12.3".
        test::real::Type("-1e2,.345");
        EXPECT_EQ(field.GetValue(), "12.3");
        test::real::PressKey(WXK_RETURN);
    });
    EXPECT_EQ(ChannelsOf(Newsprint, Plain)[2], "12.3");
}

TEST_F(PaperSimulation, MonitorCompensationChangesWhatIsShownButNotTheWhite)
{
    // Set before the page opens. The gamma of 1 makes the compensated colours differ visibly, and
    // the long name has to be cut with dots in the editor.
    Preferences preferences = CurrentPreferences();
    preferences.monitorProfilePath =
        WriteProfile("A monitor with a rather long name.icc",
                     {.device = ProfileRecipe::RgbDisplay, .description = "Flat", .gamma = 1})
            .string();
    ASSERT_TRUE(PreferencesManager::GetInstance()->SetCurrentPreferences(preferences));
    Open();
    Simulate(Newsprint, Plain, [&] {
        EXPECT_THAT(test::TextOf(m_editor), ContainsRegex("A monitor[a-z ]*\\.\\.\\."));
        const wxColour compensated = Preview();
        const auto hues = Slider(Editor::HueSliderId).m_colours;
        const Texts lab = Lab();

        // Compensation is on at first, so the first key press turns it off and the second brings
        // back the very same preview.
        test::ExpectMessage("Monitor Compensation is de-activated.  Press Ctrl+Shift+M to activate.");
        test::PressKey(*m_editor, 'M', wxMOD_CONTROL | wxMOD_SHIFT);
        EXPECT_EQ(Preview(), wxColour(224, 220, 209));
        EXPECT_NE(Preview(), compensated);
        EXPECT_NE(Slider(Editor::HueSliderId).m_colours, hues);
        EXPECT_EQ(Lab(), lab);

        test::ExpectMessage("Monitor Compensation is activated.");
        test::PressKey(*m_editor, 'M', wxMOD_CONTROL | wxMOD_SHIFT);
        EXPECT_EQ(Preview(), compensated);
        DropConnection(); // the messages have not cost the editor its place among the modal windows
    });
}

TEST_F(PaperSimulation, ATestPrintHasTheEditedWhiteAndCancelKeepsTheStoredOne)
{
    Open();
    const auto original = Stored(Newsprint, Plain);
    Simulate(Newsprint, Plain, [&] {
        test::Screenshot(m_editor, "paper-editor");
        TypeLab({"90", "0", "0"});
        Print([] {});
        // Refused after the first print has gone through: one job must reach the server, and the
        // second attempt ends in a message.
        Server().GetFaults().Refuse("Print");
        Print([] { test::ExpectMessage("Error in Printing"); });
        Press("Cancel");
    });

    const auto jobs = Server().Jobs();
    ASSERT_THAT(jobs, SizeIs(1));
    const Json::Value& job = jobs[0].details;
    EXPECT_EQ(TextOf(job["profile"]), Held(Newsprint).id);
    EXPECT_EQ(TextOf(job["outputProfile"]), Held(Plain).id);
    EXPECT_EQ(job["paperSize"], "SIZE_A3");
    EXPECT_EQ(job["paperSource"], "TRAY_2");
    // With L 90, Y is 100 times the cube of (90 + 16) / 116, which is 76.30.
    EXPECT_NEAR(job["whitePoint"][1].asFloat(), 76.3, 0.01); // the Y of L 90
    EXPECT_EQ(Stored(Newsprint, Plain), original);
}

TEST_F(PaperSimulation, AnAbortedPrintDialogEndsTheEditorToo)
{
    Open();
    // The workflow is called directly with both profiles, so no chooser is expected here.
    ExpectEditor([&] {
        test::ExpectDialog<TestPrintDlg>([](TestPrintDlg& dialog) { dialog.EndModal(wxID_ABORT); });
        Press("Print...");
    });
    bool created = false;
    EXPECT_EQ(Lists().PaperSimulationWorkflow(Record(Newsprint), Record(Plain), created), PaperResult::ServerGone);
    EXPECT_THAT(Server().Jobs(), IsEmpty());
}

} // namespace
