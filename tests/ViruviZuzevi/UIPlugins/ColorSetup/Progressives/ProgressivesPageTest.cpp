/*
 * Drives the page of four print sheets through its own boxes and buttons, against a sample server.
 * Make connects, builds the page and fills it; the tests then click, read the page back as one
 * line of text with Shown, and compare it with the server's "progressives" document. They cover
 * the rule that one sheet and one colour stay ticked, refused saves, a change made by another
 * process, and read-only use. The page is held in m_page and must be deleted before its session
 * ends.
 */
#include "UIPlugins/ColorSetup/Progressives/CYMKPanel.h"
#include "UIPlugins/ColorSetup/Progressives/ProgressivesView.h"
#include "controls/GAHeaderPanel.h"
#include "support/FaultTable.h"
#include "support/Fixtures.h"
#include "support/OtherCopy.h"

#include <orvane/managers/ProgressivesManager.h>

namespace
{

/// The page has no row in the tab table, so the test makes it on the session, as the main view would.
class ProgressivesPage : public test::AppTest
{
protected:
    ProgressivesView& Make(int level = UserLevel::Administrator)
    {
        Connect(SampleServer::Color, level);
        // Any level other than Administrator gets a read-only page, which is how the last test
        // reaches its disabled boxes.
        const enumViewState state = level == UserLevel::Administrator ? ViewState::Show : ViewState::ReadOnly;
        auto* page = new ProgressivesView(state, &CurrentSession(), &Frame(), SubTab::Progressives);
        ShowAlone(page, {900, 620});
        page->Initialize();
        CurrentSession().GetFeatureManager(ManagerId::Progressives)->Initialize(nullptr, nullptr);
        EXPECT_EQ(page->Populate(), AbstractFeatureView::Filled);
        m_page = page;
        return *page;
    }
    /// Before the session goes.
    void TearDown() override { Destroy(); }
    void Destroy()
    {
        // Tests that restart call this themselves and TearDown calls it again. Clearing the
        // pointer makes that second call harmless, since deleting null does nothing.
        delete m_page;
        m_page = nullptr;
    }

    wxCheckBox& Box(const wxString& name)
    {
        return dynamic_cast<wxCheckBox&>(*wxWindow::FindWindowByName(name, m_page));
    }
    // Sheets count from 1 and the list from 0, so this relies on the panels being found in sheet
    // order. A number out of range throws in at().
    CYMKPanel& Swatch(int sheet) { return *test::FindAll<CYMKPanel>(m_page).at(static_cast<size_t>(sheet - 1)); }

    /// Each sheet as "+CMYK" with a letter for each colour ticked; "-" for a sheet that is not printed.
    std::string Shown()
    {
        std::string text;
        for (int sheet = 1; sheet <= 4; ++sheet)
        {
            text += Box(wxString::Format("Sheet %d", sheet)).GetValue() ? " +" : " -";
            for (const auto& [colour, letter] : {std::pair("Cyan", 'C'), {"Magenta", 'M'}, {"Yellow", 'Y'}, {"Black", 'K'}})
            {
                if (Box(wxString::Format("Sheet %d %s", sheet, colour)).GetValue())
                    text += letter;
            }
        }
        // Each sheet was added with a space before it, so the first character is dropped: " +C
        // +CM" becomes "+C +CM".
        return text.substr(1);
    }

    std::string ColourAt(wxWindow& window, wxPoint point)
    {
        // The capture reads real pixels, so the window must have been drawn after the last click,
        // or the old colours would be read.
        test::WaitUntilDrawn(&window);
        const wxImage image = test::Capture(&window);
        return wxColour(image.GetRed(point.x, point.y), image.GetGreen(point.x, point.y),
                        image.GetBlue(point.x, point.y))
            .GetAsString(wxC2S_HTML_SYNTAX)
            .utf8_string();
    }

    ProgressivesView* m_page = nullptr;
};

TEST_F(ProgressivesPage, TheLastSheetAndTheLastColourStayAndApplySurvivesARestart)
{
    ProgressivesView& page = Make();
    EXPECT_EQ(Shown(), "+C +CM +CMY -CMYK");
    // The colours of a sheet that is not printed keep their ticks, hence "-CMYK", but cannot be
    // changed.
    EXPECT_FALSE(Box("Sheet 4 Cyan").IsEnabled());

    // The only colour of sheet 1 stays.
    test::Click(Box("Sheet 1 Cyan"));
    EXPECT_EQ(Shown(), "+C +CM +CMY -CMYK");
    EXPECT_FALSE(page.IsModified());

    // The swatch draws a triangle for each colour: cyan on the left, magenta on top, white elsewhere.
    test::Click(Box("Sheet 2 Yellow"));
    EXPECT_EQ(ColourAt(Swatch(2), {4, 25}), "#00FFFF");
    EXPECT_EQ(ColourAt(Swatch(2), {25, 4}), "#FF00FF");
    EXPECT_EQ(ColourAt(Swatch(2), {46, 25}), "#FFFF00");
    EXPECT_EQ(ColourAt(Swatch(2), {25, 46}), "#FFFFFF");
    EXPECT_TRUE(page.IsModified());

    // Sheets 1 to 3 go off; sheet 3, the last one printed, stays on.
    test::Click(Box("Sheet 1"));
    test::Click(Box("Sheet 2"));
    EXPECT_FALSE(Box("Sheet 2 Cyan").IsEnabled());
    // The same point was #00FFFF while the sheet was on. Paling lifts the red channel from 0 to
    // 210 (D2) and leaves the two full channels at 255.
    EXPECT_EQ(ColourAt(Swatch(2), {4, 25}), "#D2FFFF") << "pale while the sheet is off";
    test::Click(Box("Sheet 3"));
    EXPECT_EQ(Shown(), "-C -CMY +CMY -CMYK");

    // A click on a sheet's title toggles it too.
    wxCommandEvent title(wxEVT_UPDATE_CHECKBOX);
    // The event goes straight to the page, with the sheet number, counted from 1, as its integer.
    title.SetInt(4);
    page.ProcessWindowEvent(title);
    EXPECT_EQ(Shown(), "-C -CMY +CMY +CMYK");

    test::Click(&page, "Apply");
    EXPECT_FALSE(page.IsModified());
    const Json::Value held = Server().Data().Get("progressives")["sheets"];
    // A row holds the printed flag at index 0 and then cyan, magenta, yellow and black at 1 to 4.
    // Rows count from 0, so these two lines read sheet 2: not printed, with yellow ticked.
    EXPECT_FALSE(held[1][0].asBool());
    EXPECT_TRUE(held[1][3].asBool());

    Destroy();
    Restart();
    // A new page on a new connection shows that the ticks came from what Apply stored and not from
    // the old page's memory.
    Make();
    EXPECT_EQ(Shown(), "-C -CMY +CMY +CMYK");
    test::Screenshot(m_page, "progressives");
}

TEST_F(ProgressivesPage, FactoryDefaultsResetAndAFailedSave)
{
    ProgressivesView& page = Make();
    test::Click(&page, "Factory Defaults");
    EXPECT_EQ(Shown(), "+CMYK -C -M -Y");
    EXPECT_TRUE(page.IsModified());
    test::Click(&page, "Reset");
    EXPECT_EQ(Shown(), "+C +CM +CMY -CMYK");

    test::Click(Box("Sheet 3 Black"));
    // Only one change is refused. The edit therefore survives the failed Apply, Cancel keeps the
    // operator on the page, and Yes can then save the same edit.
    Server().GetFaults().RefuseNextChange();
    test::ExpectMessage("The settings could not be saved.");
    test::Click(&page, "Apply");
    EXPECT_TRUE(page.IsModified());
    EXPECT_EQ(Shown(), "+C +CM +CMYK -CMYK");

    test::ExpectMessage("Save changes?", wxID_CANCEL);
    EXPECT_FALSE(page.OnLeaving());
    test::ExpectMessage("Save changes?", wxID_YES);
    EXPECT_TRUE(page.OnLeaving());
    EXPECT_TRUE(Server().Data().Get("progressives")["sheets"][2][4].asBool());
}

TEST_F(ProgressivesPage, EachRefusedSaveIsToldAndKeepsTheEdits)
{
    // Apply saves, and so does leaving the page with Yes to "Save changes?". Each begins from the samples.
    const Json::Value original = Server(SampleServer::Color).Data().Get("progressives");
    for (const bool byLeaving : {false, true})
    {
        for (const test::Refusal refusal : {test::Refusal::Once, test::Refusal::ForGood})
        {
            // An earlier round may have stored black for sheet 3. Without the sample document put
            // back, the box would start ticked and there would be no edit to save.
            Server(SampleServer::Color).Edit("progressives", [&](Json::Value& document) { document = original; });
            ProgressivesView& page = Make();
            bool left = false;
            test::RunFaultTable(
                Server().GetFaults(), refusal,
                {.setUp =
                     [&] {
                         // A click toggles, and a refused run leaves the box ticked. Clicking
                         // without this test would take the edit back in the next run.
                         if (!Box("Sheet 3 Black").GetValue())
                             test::Click(Box("Sheet 3 Black"));
                     },
                 .run =
                     [&] {
                         if (byLeaving)
                             left = page.OnLeaving();
                         else
                             test::Click(&page, "Apply");
                     },
                 .answers = {},
                 .check = [&](const test::FaultCase& run) {
                     EXPECT_EQ(Shown(), "+C +CM +CMYK -CMYK");
                     EXPECT_EQ(page.IsModified(), run.Refused());
                     // The server must hold the opposite of the refusal: black is stored exactly
                     // when the save went through, while the page shows it in both cases.
                     EXPECT_EQ(Server().Data().Get("progressives")["sheets"][2][4].asBool(), !run.Refused());
                     if (byLeaving)
                     {
                         EXPECT_EQ(left, !run.Refused()) << "the operator stays on the page after a refusal";
                     }
                     if (run.Refused())
                     {
                         EXPECT_EQ(run.user->Complaints().at(0), "The settings could not be saved.");
                     }
                 }});
            Destroy();
            Restart();
        }
    }
}

/// The other operator stops printing sheet 3 in their copy, and applies it.
const test::OtherProcessWork sheetElsewhere("progressives-sheet", [](test::OtherCopy& copy, std::ostream& confirmed) {
    auto& progressives = copy.Get<ProgressivesManager>();
    progressives.LoadCurrentData();
    stProgresSheetInfo sheet;
    // The whole sheet is read first because the whole sheet is written back. Only its printed flag
    // changes, and its colours stay as they were.
    progressives.GetSheetData(3, sheet);
    sheet.enabled = false;
    progressives.SetSheetData(3, sheet);
    if (progressives.SaveToServer() == SaveAnswer::Saved)
        confirmed << "saved\n";
});

TEST_F(ProgressivesPage, SheetsThatWithAnotherOperatorsChangeWouldLeaveNonePrintedRefuseApplyAndShowTheirs)
{
    // Each operator leaves a sheet printed, but together they would leave none.
    ProgressivesView& page = Make();
    test::Click(Box("Sheet 1"));
    test::Click(Box("Sheet 2"));
    ASSERT_EQ(Shown(), "-C -CM +CMY -CMYK");
    // The other process starts from the samples, where sheets 1 to 3 are on, so it may switch
    // sheet 3 off. On this page sheet 3 is the one still on. The word "saved" proves that the
    // other save succeeded before Apply is tried.
    ASSERT_EQ(test::RunOtherProcessUnheard(Server().File(), "progressives-sheet"), "saved\n");

    test::ExpectMessage("changed by another operator since they were shown");
    test::Click(&page, "Apply");
    EXPECT_EQ(Shown(), "+C +CM -CMY -CMYK") << "the page shows the server's, and nothing of ours is written";
    EXPECT_TRUE(Server().Data().Get("progressives")["sheets"][0][0].asBool());
    EXPECT_FALSE(page.IsModified());
}

TEST_F(ProgressivesPage, AReadOnlyPageStaysDisabledWhenTheServerChanges)
{
    Make(UserLevel::Operator);
    EXPECT_FALSE(Box("Sheet 1 Cyan").IsEnabled());
    Server().Edit("progressives", [](Json::Value& progressives) { progressives["sheets"][0][2] = true; });
    // The tick on magenta shows that the page has been filled again. The checks for disabled boxes
    // mean something only after that, since filling is the moment that could enable them.
    ASSERT_TRUE(test::WaitUntil([&] { return Box("Sheet 1 Magenta").GetValue(); }));
    EXPECT_FALSE(Box("Sheet 1 Cyan").IsEnabled());
    EXPECT_FALSE(Box("Sheet 1").IsEnabled());
    Destroy();
}

} // namespace
