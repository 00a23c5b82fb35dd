/*
 * Tests the trapping page inside the main window, together with the colour and shape rules behind
 * its pictures. Most tests open the page, change its boxes as an operator would, and compare two
 * one-line summaries: Shown for the page and Held for the server's "trapping" document. Some also
 * read pixels from the pictures. The later tests let a save fail or let another client change the
 * settings, either unheard by the page until Apply or announced to it at once, and check whose
 * values remain.
 */
#include "UIPlugins/ColorSetup/Trapping/TrapIllustrations.h"
#include "UIPlugins/ColorSetup/Trapping/TrappingOverprintView.h"
#include "UIPlugins/ColorSetup/Trapping/TrappingRules.h"
#include "support/FaultTable.h"
#include "support/Fixtures.h"
#include "support/OtherCopy.h"

#include <orvane/ui/QelStaticBitmap.h>

namespace
{

constexpr auto PageName = "Trapping";
constexpr auto SaveFailed = "The settings could not be saved.";
constexpr auto ChangedElsewhere = "changed by another operator since they were shown";

/// The other operator sets the cyan reduction to 40 in their copy, and applies it.
const test::OtherProcessWork cyanElsewhere("trapping-cyan", [](test::OtherCopy& copy, std::ostream& confirmed) {
    auto& trapping = copy.Get<TrappingOverprintManager>();
    trapping.SetCRed("40");
    // The word is written only after a successful save, so a test that compares the output stops
    // if the other operator's change was not stored.
    if (trapping.SaveToServer() == SaveAnswer::Saved)
        confirmed << "saved\n";
});

class TrappingPage : public test::AppTest
{
protected:
    TrappingOverprintView& Open(const wxString& server = SampleServer::Color, int level = UserLevel::Administrator)
    {
        Connect(server, level);
        return OpenPage<TrappingOverprintView>(PageName);
    }
    // The page is looked up in the window on each call, so the tests keep no pointer to it when
    // they switch pages.
    TrappingOverprintView& Page() { return test::Find<TrappingOverprintView>(&Window()); }
    wxComboBox& Combo(const wxString& name)
    {
        return dynamic_cast<wxComboBox&>(*wxWindow::FindWindowByName(name, &Page()));
    }
    QelStaticBitmap& Lock(const wxString& name)
    {
        return dynamic_cast<QelStaticBitmap&>(*wxWindow::FindWindowByName(name, &Page()));
    }
    QelStaticBitmap& WidthLock() { return Lock("Keep the widths equal"); }
    QelStaticBitmap& ColourLock() { return Lock("Keep the reductions equal"); }
    wxCheckBox& Check(const wxString& label) { return test::Find<wxCheckBox>(&Page(), label); }
    wxRadioButton& Shape(const wxString& label) { return test::Find<wxRadioButton>(&Page(), label); }

    /// What the page shows: "widths / reductions / locks / shape / object types".
    std::string Shown()
    {
        wxString text = Combo("Horizontal").GetValue() + " " + Combo("Vertical").GetValue() + " /";
        for (const char* colorant : {"Cyan", "Magenta", "Yellow", "Black"})
            text << ' ' << Combo(colorant).GetValue();
        text << " / " << (WidthLock().IsToggled() ? "W" : "-") << (ColourLock().IsToggled() ? "C" : "-") << " /";
        for (const char* shape : {"Ellipse", "Diamond", "Rectangle"})
        {
            if (Shape(shape).GetValue())
                text << ' ' << shape;
        }
        // "O" and "I" are the two ticks, and an "x" follows when the second box is disabled. "O-"
        // thus means that images could be ticked but are not, and "--x" that they cannot.
        text << " / " << (Check("Trap Objects to Images").GetValue() ? "O" : "-")
             << (Check("Trap Images Internally").GetValue() ? "I" : "-")
             << (Check("Trap Images Internally").IsEnabled() ? "" : "x");
        return text.utf8_string();
    }

    /// The server's settings in the same form.
    std::string Held()
    {
        const Json::Value held = Server().Data().Get("trapping");
        wxString text = TextOf(held["width"]) + " " + TextOf(held["height"]) + " /";
        for (const char* key : {"cyanReduction", "magentaReduction", "yellowReduction", "blackReduction"})
            text << ' ' << TextOf(held[key]);
        // The form differs from Shown in two ways: the shape is the server's key, such as RECT for
        // the Rectangle button, and there is no "x", because the server holds no enabled state.
        text << " / " << (held["widthsUniform"].asBool() ? "W" : "-") << (held["reductionsUniform"].asBool() ? "C" : "-")
             << " / " << TextOf(held["shape"]) << " / " << (held["objectsToImages"].asBool() ? "O" : "-")
             << (held["imagesInternally"].asBool() ? "I" : "-");
        return text.utf8_string();
    }

    /// The colour at a point of a picture, as the screen shows it.
    static std::string ColourAt(wxWindow& picture, wxPoint point)
    {
        test::WaitUntilDrawn(&picture);
        const wxImage image = test::Capture(&picture);
        const wxColour colour(image.GetRed(point.x, point.y), image.GetGreen(point.x, point.y),
                              image.GetBlue(point.x, point.y));
        return colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
    }

    void Apply()
    {
        test::Click(&Page(), "Apply");
        // What follows a save, such as the page showing the stored settings, may still be queued
        // when the click returns, so the checks wait for it.
        WaitForIdle();
    }
};

TEST(TrappingRules, AReductionLightensTheTrapColour)
{
    using namespace Trapping;
    // 50 * 255 / 100 is 127.5 and is cut to 127. A text that is not a number counts as 0, which is
    // no lightening at all.
    EXPECT_EQ(ColourDensity("50"), 127);
    EXPECT_EQ(ColourDensity("x"), 0);
    EXPECT_EQ(TrapColour(3, "50"), wxColour(127, 127, 127));
    EXPECT_EQ(TrapColour(3, "0"), wxColour(0, 0, 0));
    EXPECT_EQ(TrapColour(3, "100"), wxColour(255, 255, 255));
    // Only the channel that the ink darkens moves: for cyan that is red, at 40 * 255 / 100 = 102.
    // In the pale form 102 is lifted to 210, while the channels at 255 stay.
    EXPECT_EQ(TrapColour(0, "40"), wxColour(102, 255, 255));
    EXPECT_EQ(PaleOf(TrapColour(0, "40")), wxColour(210, 255, 255));
    EXPECT_EQ(PaleOf(InnerColour(3)), wxColour(210, 210, 210));
    // With neither flag set the key is RECT, so a rectangle is also what results when no shape
    // button is chosen.
    EXPECT_EQ(ShapeKey(false, false), "RECT");
    EXPECT_EQ(ShapeKey(false, true), "DIAMOND");
}

TEST_F(TrappingPage, EditsAreDrawnAndAppliedAsShown)
{
    Open();
    EXPECT_EQ(Shown(), "2 2 / 20 20 10 0 / W- / Ellipse / O-");

    // The width lock is on: one choice sets both widths, and the picture draws a 3-pixel trap.
    test::Choose(Combo("Horizontal"), "3");
    EXPECT_EQ(Shown(), "3 3 / 20 20 10 0 / W- / Ellipse / O-");
    auto& widths = test::Find<TrapWidthPanel>(&Page());
    EXPECT_EQ(widths.GetTrapRect(), wxSize(3, 3));
    // The band's 3 pixels and the blue square's green outline.
    EXPECT_EQ(ColourAt(widths, {25, 60}), "#000000");
    EXPECT_EQ(ColourAt(widths, {34, 60}), "#FFFF00");
    // Green runs from x = 35 to 38, four pixels: three of trap and one of outline. Yellow ends at
    // 34 and blue begins at 39, so a trap one pixel wider or narrower would fail one of these
    // checks.
    EXPECT_EQ(ColourAt(widths, {35, 60}), "#00FF00");
    EXPECT_EQ(ColourAt(widths, {38, 60}), "#00FF00");
    EXPECT_EQ(ColourAt(widths, {39, 60}), "#0000FF");

    // Locked, unlocked and locked again: the widths stay equal; the reductions take the largest.
    test::Click(WidthLock());
    test::Choose(Combo("Vertical"), "7");
    EXPECT_EQ(widths.GetTrapRect(), wxSize(3, 7));
    // Locking again with 3 and 7 gives both widths the larger, 7. The colour lock does the same
    // below: 20, 40, 10 and 0 all become 40.
    test::Click(WidthLock());
    test::Choose(Combo("Magenta"), "40");
    test::Click(ColourLock());
    EXPECT_EQ(Shown(), "7 7 / 40 40 40 40 / WC / Ellipse / O-");
    // With the lock on, a choice in one box sets all four, even though black was not the box that
    // set the 40.
    test::Choose(Combo("Black"), "50");
    EXPECT_EQ(Shown(), "7 7 / 50 50 50 50 / WC / Ellipse / O-");
    // The panels come in the order cyan, magenta, yellow, black, so index 3 is black. Its corner
    // shows the trap colour, 127 or 7F at 50 per cent, and its middle the full ink.
    auto& black = *test::FindAll<TrapColourPanel>(&Page()).at(3);
    EXPECT_EQ(ColourAt(black, {4, 4}), "#7F7F7F");
    EXPECT_EQ(ColourAt(black, {15, 15}), "#000000");

    test::Click(Shape("Diamond"));
    test::Click(Check("Trap Images Internally"));
    EXPECT_EQ(Shown(), "7 7 / 50 50 50 50 / WC / Diamond / OI");
    // Trapping images depends on trapping objects to images, so this click also clears and
    // disables the second box. Ticking the first again enables the second but does not bring its
    // tick back.
    test::Click(Check("Trap Objects to Images"));
    EXPECT_EQ(Shown(), "7 7 / 50 50 50 50 / WC / Diamond / --x");
    test::Click(Check("Trap Objects to Images"));
    EXPECT_EQ(Shown(), "7 7 / 50 50 50 50 / WC / Diamond / O-");

    Apply();
    EXPECT_FALSE(Page().IsModified());
    EXPECT_EQ(Held(), "7 7 / 50 50 50 50 / WC / DIAMOND / O-");
    EXPECT_TRUE(Server().Data().Get("trapping")["autoTrap"].asBool()) << "the hidden switch is never written";
    test::Screenshot(&Window(), "trapping");
}

TEST_F(TrappingPage, FactoryDefaultsAndResetChangeNothingOnTheServerUntilApply)
{
    Open();
    const std::string before = Held();
    test::Click(&Page(), "Factory Defaults");
    EXPECT_EQ(Shown(), "1 1 / 10 10 10 10 / WC / Rectangle / --x");
    EXPECT_TRUE(Page().IsModified());
    EXPECT_EQ(Held(), before);
    test::Click(&Page(), "Reset");
    EXPECT_EQ(Shown(), "2 2 / 20 20 10 0 / W- / Ellipse / O-");
    test::Click(&Page(), "Factory Defaults");
    Apply();
    EXPECT_EQ(Held(), "1 1 / 10 10 10 10 / WC / RECT / --");

    // A shape that the page does not know sets no button, and Apply then sends a rectangle.
    Server().Edit("trapping", [](Json::Value& trapping) { trapping["shape"] = "ellipse"; });
    // Keys are matched by case, so "ellipse" is not ELLIPSE. The wait ends when the Rectangle
    // button goes off, which shows that the page has taken the server's edit.
    ASSERT_TRUE(test::WaitUntil([&] { return !Shape("Rectangle").GetValue(); }));
    // The edit concerns only this box, yet Apply writes the shape as well, which is how "ellipse"
    // gets replaced.
    test::Click(Check("Trap Objects to Images"));
    Apply();
    EXPECT_EQ(TextOf(Server().Data().Get("trapping")["shape"]), "RECT");
}

TEST_F(TrappingPage, LeavingAsksWhetherToSave)
{
    Open();
    test::Choose(Combo("Cyan"), "70");

    test::ExpectMessage("Save changes?", wxID_CANCEL);
    // Opening another page asks this one first. Cancel stops the switch, so the page is still on
    // screen with its edit.
    OpenPage("Halftone Simulation");
    EXPECT_TRUE(Page().IsShownOnScreen());
    EXPECT_EQ(Combo("Cyan").GetValue(), "70");

    test::ExpectMessage("Save changes?", wxID_NO);
    // Called directly, so the page stays open and can be inspected: No allows leaving and puts the
    // server's 20 back in the box.
    EXPECT_TRUE(Page().OnLeaving());
    EXPECT_EQ(Combo("Cyan").GetValue(), "20");
    EXPECT_FALSE(Page().IsModified());

    test::Choose(Combo("Cyan"), "70");
    test::ExpectMessage("Save changes?", wxID_YES);
    OpenPage("Halftone Simulation");
    EXPECT_EQ(TextOf(Server().Data().Get("trapping")["cyanReduction"]), "70");
}

TEST_F(TrappingPage, AFailedSaveKeepsTheEdits)
{
    Open();
    test::RunFaultTable(Server().GetFaults(), test::Refusal::Once,
                        {.setUp = [&] { test::Choose(Combo("Yellow"), "90"); },
                         .run = [&] { test::Click(&Page(), "Apply"), WaitForIdle(); },
                         .answers = {},
                         .check = [&](const test::FaultCase& run) {
                             EXPECT_EQ(Page().IsModified(), run.Refused());
                             EXPECT_EQ(Combo("Yellow").GetValue(), "90");
                             if (run.Refused())
                             {
                                 EXPECT_EQ(run.user->Complaints().at(0), SaveFailed);
                                 // A refused run must find the sample value 10 untouched, so this
                                 // holds only while no earlier run has saved the 90.
                                 EXPECT_EQ(TextOf(Server().Data().Get("trapping")["yellowReduction"]), "10");
                             }
                         }});
    // After the table the 90 is on the server, so the refusals ended in a run that did save.
    EXPECT_EQ(TextOf(Server().Data().Get("trapping")["yellowReduction"]), "90");
}

TEST_F(TrappingPage, AReductionThatAnotherOperatorChangedMeanwhileRefusesApplyAndShowsTheirs)
{
    Open();
    // Both sides change cyan, which is the conflict; black is changed only here. The refusal
    // covers the whole save, so black is not written either and returns to 0 on the page.
    test::Choose(Combo("Cyan"), "70");
    test::Choose(Combo("Black"), "30");
    ASSERT_EQ(test::RunOtherProcessUnheard(Server().File(), "trapping-cyan"), "saved\n");

    test::ExpectMessage(ChangedElsewhere);
    Apply();
    EXPECT_EQ(TextOf(Server().Data().Get("trapping")["cyanReduction"]), "40") << "the first change stays";
    EXPECT_EQ(TextOf(Server().Data().Get("trapping")["blackReduction"]), "0") << "nothing of ours is written";
    EXPECT_EQ(Shown(), "2 2 / 40 20 10 0 / W- / Ellipse / O-") << "the page shows the server's";
    EXPECT_FALSE(Page().IsModified());
}

TEST_F(TrappingPage, AnApplyThatTheServerMergesWithAnotherOperatorsChangeShowsTheMergedSettings)
{
    Open();
    // Here the two operators touch different settings, black on this page and cyan in the other
    // copy, so the server can keep both and no message appears.
    test::Choose(Combo("Black"), "30");
    ASSERT_EQ(test::RunOtherProcessUnheard(Server().File(), "trapping-cyan"), "saved\n");

    Apply();
    EXPECT_EQ(TextOf(Server().Data().Get("trapping")["cyanReduction"]), "40");
    EXPECT_EQ(TextOf(Server().Data().Get("trapping")["blackReduction"]), "30");
    EXPECT_EQ(Combo("Cyan").GetValue(), "40") << "theirs, shown after our own save";
    EXPECT_EQ(Combo("Black").GetValue(), "30");
    EXPECT_FALSE(Page().IsModified());
    EXPECT_TRUE(test::Messages().empty());
}

TEST_F(TrappingPage, TheServersChangesAreShownAndAReadOnlyPageStaysDisabled)
{
    Open(SampleServer::Color, UserLevel::Operator);
    EXPECT_FALSE(WidthLock().IsEnabled());
    EXPECT_FALSE(Check("Trap Images Internally").IsEnabled());
    EXPECT_FALSE(Combo("Cyan").IsEnabled());

    Server().Edit("trapping", [](Json::Value& trapping) { trapping["width"] = "5"; });
    // Waiting for the 5 ensures that the page was filled again before the checks, since filling
    // must not enable the controls of a read-only page.
    ASSERT_TRUE(test::WaitUntil([&] { return Combo("Horizontal").GetValue() == "5"; }));
    EXPECT_FALSE(WidthLock().IsEnabled());
    EXPECT_FALSE(ColourLock().IsEnabled());
    EXPECT_FALSE(Check("Trap Images Internally").IsEnabled());
    EXPECT_FALSE(test::Find<wxButton>(&Page(), "Apply").IsEnabled());
}

TEST_F(TrappingPage, AnotherClientsChangeDropsUnappliedEdits)
{
    Open();
    test::Choose(Combo("Black"), "30");
    // This edit reaches the open page, unlike the other process's change in the tests above. The
    // page then shows the server's settings as a whole, so the unsaved 30 for black is lost
    // although only the height changed.
    Server().Edit("trapping", [](Json::Value& trapping) { trapping["height"] = "4"; });
    ASSERT_TRUE(test::WaitUntil([&] { return Combo("Vertical").GetValue() == "4"; }));
    EXPECT_EQ(Combo("Black").GetValue(), "0");
    EXPECT_FALSE(Page().IsModified());

    // Our own Apply is not taken for another client's change.
    test::Choose(Combo("Black"), "30");
    Apply();
    test::Choose(Combo("Cyan"), "60");
    // Gives a late notice of our own save time to arrive. If the page took it for another client's
    // change, cyan would fall back from 60 to the server's value.
    WaitForIdle();
    EXPECT_EQ(Combo("Cyan").GetValue(), "60");
}

} // namespace
