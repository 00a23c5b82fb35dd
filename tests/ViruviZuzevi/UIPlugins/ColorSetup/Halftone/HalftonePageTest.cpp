/*
 * Drives the halftone page and its dot shape editor through their controls and compares what the
 * page shows with what the sample server holds. A test opens the page, types or clicks, applies,
 * and then reads both sides through Shown and Held, which print a screen in nearly the same form.
 * Messages and dialogs have to be announced before the action that raises them. Restart followed
 * by Open shows whether a value was really stored. The editor tests build on the same fixture and
 * look at the pixels of the preview.
 */
#include "UIPlugins/ColorSetup/Halftone/DotShapeEditDialog.h"
#include "UIPlugins/ColorSetup/Halftone/DotShapePreviewPanel.h"
#include "UIPlugins/ColorSetup/Halftone/HalftoneScreensView.h"
#include "controls/CustomCNTextCtrl.h"
#include "support/FaultTable.h"
#include "support/Fixtures.h"
#include "support/OtherCopy.h"

#include <orvane/ui/CNBitmapButton.h>

#include <numeric>

namespace
{

constexpr auto PageName = "Halftone Simulation";
constexpr auto RangeMessage = "The value must be between 0 and 180.";
constexpr auto SaveFailed = "The settings could not be saved.";
constexpr auto ChangedElsewhere = "changed by another operator since they were shown";
constexpr auto PostScriptError = "PostScript error in this dot shape function.";
// Takes x and y from the stack and leaves 1 - (|x| + |y|). The value is highest in the middle of
// the cell and equal along diamond-shaped lines, so the dot grows as a diamond.
constexpr auto Diamond = "{ abs exch abs add 1 exch sub }";

/// A window by its name, shown or hidden.
template <class T = wxWindow>
T& Named(wxWindow* root, const wxString& name)
{
    // The cast also fails for a window of another type, so a wrong type raises the same error as a
    // missing name. Throwing names the window at fault instead of letting a null reference crash
    // the test.
    if (auto* window = dynamic_cast<T*>(wxWindow::FindWindowByName(name, root)))
        return *window;
    throw std::runtime_error("No window named " + name.utf8_string());
}

class HalftonePage : public test::AppTest
{
protected:
    HalftoneScreensView& Open(const wxString& server = SampleServer::Color, int level = UserLevel::Administrator)
    {
        Connect(server, level);
        return OpenPage<HalftoneScreensView>(PageName);
    }
    // Looks the page up at each call. Tests restart the program midway, and a reference kept from
    // before would point to the old page.
    HalftoneScreensView& Page() { return test::Find<HalftoneScreensView>(&Window()); }

    CustomCNTextCtrl& Angle(int screen, int colorant)
    {
        return Named<CustomCNTextCtrl>(&Page(), wxString::Format("Angle %d %d", screen, colorant));
    }
    CustomCNTextCtrl& Frequency(int screen, int colorant)
    {
        return Named<CustomCNTextCtrl>(&Page(), wxString::Format("Frequency %d %d", screen, colorant));
    }
    wxChoice& DotShape(int screen) { return Named<wxChoice>(&Page(), wxString::Format("Dot Shape %d", screen)); }
    CNBitmapButton& Lock(int screen) { return Named<CNBitmapButton>(&Page(), wxString::Format("Lock %d", screen)); }

    /// What the operator sees of a screen: "angles / frequencies / shape / lock".
    std::string Shown(int screen)
    {
        wxString angles;
        wxString frequencies;
        // Hidden frequency boxes are left out, so a page with a single box gives one number
        // between the slashes, as in "15 75 0 45 / 150 / Round".
        for (int colorant = 1; colorant <= 4; ++colorant)
        {
            angles << Angle(screen, colorant).GetValue() << ' ';
            if (Frequency(screen, colorant).IsShown())
                frequencies << Frequency(screen, colorant).GetValue() << ' ';
        }
        // The lock counts only while its parent is shown, because the page hides the parent and
        // not the button itself on a server with one frequency.
        return (angles.Trim() + " / " + frequencies.Trim() + " / " + DotShape(screen).GetStringSelection() +
                (Lock(screen).GetParent()->IsShown() && Lock(screen).IsToggled() ? " / locked" : ""))
            .utf8_string();
    }

    /// The screen as the server holds it, in the same form.
    std::string Held(int screen)
    {
        // Screens count from 1 on the page and from 0 in the document. Shape and link come out as
        // stored keys, such as ELLIPSE and YES, so this text differs from Shown even when both
        // sides agree.
        const Json::Value held = Server().Data().Get("halftone")["screens"][screen - 1];
        wxString text;
        for (const char* field : {"angles", "frequencies"})
        {
            for (const Json::Value& value : held[field])
                text << value.asInt() << ' ';
            text.Trim();
            text << " / ";
        }
        return (text + TextOf(held["dotShape"]) + " / " + TextOf(held["link"])).utf8_string();
    }

    /// Tabs away from a box.
    static void Leave(wxWindow& box)
    {
        // The event is sent straight to the box, so the check on leaving runs even if the box
        // never had the real focus. Pumping afterwards lets work that the handler put off take
        // place.
        wxFocusEvent lost(wxEVT_KILL_FOCUS, box.GetId());
        lost.SetEventObject(&box);
        box.ProcessWindowEvent(lost);
        test::Pump();
    }

    void Apply()
    {
        test::Click(&Page(), "Apply");
        // The server may be read only after the save has finished; without the wait, Held could
        // still give the old values.
        WaitForIdle();
    }
};

TEST_F(HalftonePage, ALockAndTheAcceptedValuesSurviveARestart)
{
    Open();
    EXPECT_EQ(Shown(2), "105 75 90 15 / 133 133 120 150 / Ellipse");
    EXPECT_FALSE(test::Find<wxButton>(&Page(), "Apply").IsEnabled());

    // Locking levels the row: 133 133 120 150 becomes 150 in all four boxes, the value of the
    // fourth. The angles stay as they are.
    test::Click(Lock(2));
    EXPECT_EQ(Shown(2), "105 75 90 15 / 150 150 150 150 / Ellipse / locked");
    EXPECT_TRUE(Page().IsModified());

    // Typed into a locked screen, a frequency shows in all four boxes at once.
    test::Type(Frequency(2, 3), "175");
    EXPECT_EQ(Shown(2), "105 75 90 15 / 175 175 175 175 / Ellipse / locked");

    // An angle above the limit: the old value returns, then one message.
    test::Type(Angle(2, 1), "200");
    test::ExpectMessage(RangeMessage);
    Leave(Angle(2, 1));
    ASSERT_TRUE(test::WaitUntil(test::DialogsAreDone));
    EXPECT_EQ(Angle(2, 1).GetValue(), "105");
    // Putting 105 back must not set off a second check with a second message.
    EXPECT_EQ(test::Messages().size(), 1U);

    Apply();
    EXPECT_FALSE(Page().IsModified());
    EXPECT_EQ(Held(2), "105 75 90 15 / 175 175 175 175 / ELLIPSE / YES");

    // The page is built anew here, so the values below can come only from what Apply stored.
    Restart();
    Open();
    EXPECT_EQ(Shown(2), "105 75 90 15 / 175 175 175 175 / Ellipse / locked");
    test::WaitUntilDrawn(&Page());
    test::Screenshot(&Window(), "halftone-screens");
}

TEST_F(HalftonePage, OnAServerWithOneFrequencyOnlyCyansIsShownAndHeldForAll)
{
    Open(SampleServer::Older);
    EXPECT_EQ(Shown(1), "15 75 0 45 / 150 / Round");
    // There is nothing to link when one box stands for all colorants, so the lock is hidden, yet
    // the server still holds YES after a save.
    EXPECT_FALSE(Lock(1).GetParent()->IsShown());
    test::WaitUntilDrawn(&Page());
    test::Screenshot(&Window(), "halftone-one-frequency");

    // Clamped to each colorant's own limits: Black's go further.
    test::Type(Frequency(1, 1), "350");
    Apply();
    EXPECT_EQ(Held(1), "15 75 0 45 / 300 300 300 300 / ROUND / YES");
    test::Type(Frequency(1, 1), "30");
    Apply();
    EXPECT_EQ(Held(1), "15 75 0 45 / 60 60 60 60 / ROUND / YES");
    EXPECT_EQ(Shown(1), "15 75 0 45 / 60 / Round");
}

TEST_F(HalftonePage, OutOfRangeFrequenciesAreRefusedRowByRowOrForALockedScreen)
{
    Open();
    // Screen 2 is not locked: only the box goes back.
    test::Type(Frequency(2, 2), "20");
    test::ExpectMessage("The value must be between 60 and 300.");
    Leave(Frequency(2, 2));
    ASSERT_TRUE(test::WaitUntil(test::DialogsAreDone));
    EXPECT_EQ(Shown(2), "105 75 90 15 / 133 133 120 150 / Ellipse");

    // Screen 1 is: all four go back to the last accepted value of the row.
    test::Type(Frequency(1, 4), "999");
    test::ExpectMessage("The value must be between 60 and 400.");
    Leave(Frequency(1, 4));
    ASSERT_TRUE(test::WaitUntil(test::DialogsAreDone));
    EXPECT_EQ(Shown(1), "15 75 0 45 / 150 150 150 150 / Round / locked");

    // An empty angle is no number: it is refused as well.
    test::Type(Angle(3, 2), "");
    test::ExpectMessage(RangeMessage);
    Leave(Angle(3, 2));
    ASSERT_TRUE(test::WaitUntil(test::DialogsAreDone));
    EXPECT_EQ(Angle(3, 2).GetValue(), "45");
}

TEST_F(HalftonePage, FactoryDefaultsAndResetChangeNothingOnTheServerUntilApply)
{
    Open();
    // Gives the factory set an angle of 30 where the current settings have 15. The two can then be
    // told apart when Reset and Factory Defaults are pressed.
    Server().Edit("halftoneFactory", [](Json::Value& factory) { factory["screens"][0]["angles"][0] = 30; });
    test::Type(Angle(1, 1), "20");
    test::Click(&Page(), "Reset");
    EXPECT_EQ(Shown(1), "15 75 0 45 / 150 150 150 150 / Round / locked");
    EXPECT_FALSE(Page().IsModified());

    test::Click(&Page(), "Factory Defaults");
    EXPECT_EQ(Shown(1), "30 75 0 45 / 150 150 150 150 / Round / locked");
    EXPECT_TRUE(Page().IsModified());
    // Factory Defaults fills the page alone; the server keeps 15 until Apply.
    EXPECT_EQ(Held(1), "15 75 0 45 / 150 150 150 150 / ROUND / YES");
    Apply();
    EXPECT_EQ(Held(1), "30 75 0 45 / 150 150 150 150 / ROUND / YES");
}

TEST_F(HalftonePage, AFailedSaveKeepsTheEditsAndLeavingAsks)
{
    Open();
    test::Type(Angle(3, 1), "60");
    // The refusal holds for one change, so it has to be set again before each save that should
    // fail.
    Server().GetFaults().RefuseNextChange();
    test::ExpectMessage(SaveFailed);
    Apply();
    EXPECT_TRUE(Page().IsModified());
    EXPECT_EQ(Angle(3, 1).GetValue(), "60");
    EXPECT_EQ(Held(3), "45 45 45 45 / 85 85 85 85 / LINE / NO");

    // Cancel stays; Yes with a refusal stays too; No drops the edits.
    test::ExpectMessage("Save changes?", wxID_CANCEL);
    EXPECT_FALSE(Page().OnLeaving());
    Server().GetFaults().RefuseNextChange();
    // Two messages are awaited in this order: the question, then the report that the save it
    // started has failed.
    test::ExpectMessage("Save changes?", wxID_YES);
    test::ExpectMessage(SaveFailed);
    EXPECT_FALSE(Page().OnLeaving());
    test::ExpectMessage("Save changes?", wxID_NO);
    EXPECT_TRUE(Page().OnLeaving());
    EXPECT_EQ(Angle(3, 1).GetValue(), "45");

    // OnLeaving answers whether the page may be left but does not close it, so the test can go on
    // typing into the same page.
    test::Type(Angle(3, 1), "60");
    test::ExpectMessage("Save changes?", wxID_YES);
    EXPECT_TRUE(Page().OnLeaving());
    EXPECT_EQ(Held(3), "60 45 45 45 / 85 85 85 85 / LINE / NO");
    EXPECT_TRUE(Page().OnLeaving()) << "nothing is left to ask about";
}

/// The other operator sets the cyan angle of screen 3 to 50 in their copy, and applies it.
const test::OtherProcessWork angleElsewhere("halftone-angle", [](test::OtherCopy& copy, std::ostream& confirmed) {
    // Runs in a process of its own with its own copy of the data. The test starts it by the name
    // given above and compares the text written here, so a save that fails there stops the test at
    // once.
    auto& halftone = copy.Get<HalfToneManager>();
    halftone.SetHTColAngleData(3, 1, 50);
    if (halftone.SaveToServer() == SaveAnswer::Saved)
        confirmed << "saved\n";
});

TEST_F(HalftonePage, AnAngleThatAnotherOperatorChangedMeanwhileRefusesApplyAndShowsTheirs)
{
    Open();
    test::Type(Angle(3, 1), "60");
    // The other operator leaves this angle alone, yet the edit must be dropped as well. The server
    // ends with 50 45 45 45 and not 50 30 45 45: a refused save writes nothing at all.
    test::Type(Angle(3, 2), "30");
    ASSERT_EQ(test::RunOtherProcessUnheard(Server().File(), "halftone-angle"), "saved\n");

    test::ExpectMessage(ChangedElsewhere);
    Apply();
    EXPECT_EQ(Held(3), "50 45 45 45 / 85 85 85 85 / LINE / NO") << "theirs stays, and nothing of ours is written";
    EXPECT_EQ(Shown(3), "50 45 45 45 / 85 85 85 85 / Line") << "the page shows the server's";
    EXPECT_FALSE(Page().IsModified());
}

TEST_F(HalftonePage, EachRefusedSaveIsToldAndKeepsTheEdits)
{
    // Apply saves, and so does leaving the page with Yes to "Save changes?". Each begins from the samples.
    const Json::Value original = Server(SampleServer::Color).Data().Get("halftone");
    for (const bool byLeaving : {false, true})
    {
        for (const test::Refusal refusal : {test::Refusal::Once, test::Refusal::ForGood})
        {
            // A run that succeeds leaves 60 on the server. Without putting the samples back,
            // typing 60 in the next round would change nothing and there would be nothing to save.
            Server(SampleServer::Color).Edit("halftone", [&](Json::Value& document) { document = original; });
            Open();
            // Set by the run step and read by the check step, so it has to live outside both.
            bool left = false;
            test::RunFaultTable(
                Server().GetFaults(), refusal,
                {.setUp = [&] { test::Type(Angle(3, 1), "60"); },
                 .run =
                     [&] {
                         if (byLeaving)
                             left = Page().OnLeaving();
                         else
                             Apply();
                     },
                 .answers = {},
                 .check = [&](const test::FaultCase& run) {
                     EXPECT_EQ(Angle(3, 1).GetValue(), "60");
                     // Modified and refused go together: an accepted save clears the mark, a
                     // refused one keeps it so that the operator can try again.
                     EXPECT_EQ(Page().IsModified(), run.Refused());
                     EXPECT_EQ(Held(3), run.Refused() ? "45 45 45 45 / 85 85 85 85 / LINE / NO"
                                                      : "60 45 45 45 / 85 85 85 85 / LINE / NO");
                     if (byLeaving)
                     {
                         EXPECT_EQ(left, !run.Refused()) << "the operator stays on the page after a refusal";
                     }
                     if (run.Refused())
                     {
                         EXPECT_EQ(run.user->Complaints().at(0), SaveFailed);
                     }
                 }});
            // After a refusal the page still holds its edit, so the next round starts with a new
            // one.
            Restart();
        }
    }
}

TEST_F(HalftonePage, AChangeOnTheServerIsShownAndAReadOnlyPageStaysDisabled)
{
    Open(SampleServer::Color, UserLevel::Operator);
    EXPECT_FALSE(Angle(1, 1).IsEnabled());
    EXPECT_FALSE(Lock(1).IsEnabled());
    EXPECT_FALSE(test::Find<wxButton>(&Page(), "Factory Defaults").IsEnabled());

    // Indexes 0 and 1 are screen 1, colorant 2. The page hears of the change by itself, with no
    // click, so the test has to wait for it.
    Server().Edit("halftone", [](Json::Value& halftone) { halftone["screens"][0]["angles"][1] = 80; });
    ASSERT_TRUE(test::WaitUntil([&] { return Angle(1, 2).GetValue() == "80"; }));
    // Filling in new values must not enable the boxes again for an operator who may not edit.
    EXPECT_FALSE(Angle(1, 2).IsEnabled());
    EXPECT_FALSE(DotShape(1).IsEnabled());
}

// Adds access to the editor's controls and preview. The static helpers take the dialog as an
// argument because it exists only while the handler given to ExpectDialog runs.
class DotShapeEditor : public HalftonePage
{
protected:
    /// The preview that the editor shows now.
    static std::vector<uint8_t> Preview(DotShapeEditDialog& editor)
    {
        // Returns a copy, so a test can keep one preview and compare it with later ones. No
        // preview gives an empty vector.
        const DotShapePreview* shown = test::Find<DotShapePreviewPanel>(&editor).Shown();
        return shown ? shown->grey : std::vector<uint8_t>();
    }
    static int Ink(const std::vector<uint8_t>& preview)
    {
        // The preview has 100 by 100 pixels, where 255 is paper and 0 is ink. A blank one gives 0
        // and each black pixel adds 255. An empty vector would count as fully black, 2,550,000.
        return 255 * 10000 - std::accumulate(preview.begin(), preview.end(), 0);
    }
    static void MoveSlider(DotShapeEditDialog& editor, int coverage)
    {
        auto& slider = test::Find<wxSlider>(&editor);
        slider.SetValue(coverage);
        // Setting the value from code sends no event, so the handler that redraws the preview has
        // to be reached with one made by hand.
        wxCommandEvent moved(wxEVT_SLIDER, slider.GetId());
        moved.SetEventObject(&slider);
        moved.SetInt(coverage);
        slider.ProcessWindowEvent(moved);
    }
    static wxTextCtrl& Function(DotShapeEditDialog& editor)
    {
        return Named<wxTextCtrl>(&editor, "Dot Shape Function");
    }
};

TEST_F(DotShapeEditor, TemplatesAndTheOperatorsOwnFunctionShowTheirDots)
{
    Open();
    // This handler is only stored here. It runs when choosing "Custom..." further down opens the
    // dialog, so its checks come before the ones that follow that choice.
    test::ExpectDialog<DotShapeEditDialog>([&](DotShapeEditDialog& editor) {
        std::vector<std::vector<uint8_t>> previews;
        for (const char* shape : {"Line", "Ellipse", "Round", "Square"})
        {
            test::Choose(test::Find<wxChoice>(&editor), shape);
            // All templates are compared at the same coverage, so a difference between two
            // previews comes from the shape alone.
            EXPECT_EQ(editor.Coverage(), 50);
            previews.push_back(Preview(editor));
        }
        for (size_t i = 0; i < previews.size(); ++i)
        {
            for (size_t j = i + 1; j < previews.size(); ++j)
                EXPECT_NE(previews[i], previews[j]) << i << " and " << j;
        }

        test::Type(Function(editor), Diamond);
        test::Click(&editor, "Preview");
        test::WaitUntilDrawn(&editor);
        test::Screenshot(&editor, "dot-shape-editor");
        const std::vector<uint8_t> diamond = Preview(editor);
        // The index is row * 100 + column. With the cell running from -1 to 1, row 50, column 95
        // is about (0.9, 0), where the diamond gives 0.1, still ink at half coverage. A round dot
        // covering half the cell has a radius of about 0.8 and ends before it. Row 20, column 20
        // is (-0.6, -0.6), which gives -0.2 and so paper.
        EXPECT_EQ(diamond[50 * 100 + 95], 0) << "ink along the axis, where a round dot leaves paper";
        EXPECT_EQ(previews[2][50 * 100 + 95], 255);
        EXPECT_EQ(diamond[20 * 100 + 20], 255);
        MoveSlider(editor, 20);
        const int light = Ink(Preview(editor));
        MoveSlider(editor, 80);
        EXPECT_GT(Ink(Preview(editor)), light);
        MoveSlider(editor, 0);
        EXPECT_EQ(Ink(Preview(editor)), 0);

        // A broken function is reported; the preview stays and OK is refused.
        MoveSlider(editor, 50);
        test::Type(Function(editor), "{ abs exch abs add 1 exch sub");
        test::ExpectMessage(PostScriptError);
        test::Click(&editor, "Preview");
        EXPECT_EQ(Preview(editor), diamond);
        test::ExpectMessage(PostScriptError);
        test::Click(&editor, "OK");
        EXPECT_TRUE(editor.IsModal());

        // Typing a function does not select Custom by itself; with a template still chosen, OK
        // would return that template.
        test::Choose(test::Find<wxChoice>(&editor), "Custom");
        test::Type(Function(editor), Diamond);
        test::Click(&editor, "OK");
    });
    test::Choose(DotShape(3), "Custom...");
    EXPECT_EQ(DotShape(3).GetStringSelection(), "Custom...");
    Apply();
    EXPECT_EQ(Held(3), "45 45 45 45 / 85 85 85 85 / CUSTOM / NO");

    Restart();
    Open();
    test::ExpectDialog<DotShapeEditDialog>([&](DotShapeEditDialog& editor) {
        // The function text is stored with the screen and offered again after a restart. Cancel
        // then leaves the page unmodified.
        EXPECT_EQ(Function(editor).GetValue(), Diamond);
        test::Click(&editor, "Cancel");
    });
    test::Choose(DotShape(3), "Custom...");
    EXPECT_EQ(DotShape(3).GetStringSelection(), "Custom...");
    EXPECT_FALSE(Page().IsModified());
}

TEST_F(DotShapeEditor, OkGivesTheTemplateChosenAndCancelPutsTheShapeBack)
{
    Open();
    test::ExpectDialog<DotShapeEditDialog>([&](DotShapeEditDialog& editor) {
        test::Choose(test::Find<wxChoice>(&editor), "Round");
        // The choice decides and not the text: Round is returned although another function was
        // typed after it. The text is still saved with the screen, as the last check on the server
        // shows.
        test::Type(Function(editor), Diamond);
        test::Click(&editor, "OK");
    });
    test::Choose(DotShape(2), "Custom...");
    EXPECT_EQ(DotShape(2).GetStringSelection(), "Round");
    EXPECT_TRUE(Page().IsModified());
    Apply();
    EXPECT_EQ(Server().Data().Get("halftone")["screens"][1]["function"], Diamond);

    // Closing the window counts as Cancel. The list on the page already stood on "Custom..." by
    // then, so it has to be set back to Round without marking the page as modified.
    test::ExpectDialog<DotShapeEditDialog>([&](DotShapeEditDialog& editor) { editor.Close(); });
    test::Choose(DotShape(1), "Custom...");
    EXPECT_EQ(DotShape(1).GetStringSelection(), "Round");
    EXPECT_FALSE(Page().IsModified());
}

} // namespace
