/*
 * Runs the desktop application against sample servers while a HeldStore holds a server's file, and
 * checks what the operator sees and what the server keeps. WhileHeld adds a ticking timer and a
 * count of busy messages to an application fixture. A usual test connects, opens a page while the
 * file is free, takes the hold, shortens the server's busy wait, acts from the window's loop, and
 * compares counts or contents with those taken before. It then lets the file go and often tries
 * again. Hold::Writing leaves reading possible, while Hold::Whole refuses reading too, so several
 * expectations branch on it.
 */
#include "UIPlugins/ColorSetup/ControlBar/Dialogs/NormalControlBarDefinitionDialog.h"
#include "UIPlugins/ColorSetup/ControlBar/View/ControlBarView.h"
#include "UIPlugins/Logs/JobLog/Dialog/JobLogDialog.h"
#include "UIPlugins/Logs/JobLog/View/JobLogView.h"
#include "UIPlugins/Resources/Fonts/FontsView.h"
#include "UIPlugins/Resources/SizeCatalog/SubstrateSizeCustomNameDialog.h"
#include "UIPlugins/Resources/SizeCatalog/SubstrateSizeDataTable.h"
#include "UIPlugins/Resources/SizeCatalog/SubstrateSizeView.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"
#include "UIPlugins/Resources/SpotColors/Toners/TonersView.h"
#include "UIPlugins/Resources/SpotColors/View/SpotColorsView.h"
#include "UIPlugins/Workflows/JobPresets/JobPresetsView.h"
#include "UIPlugins/Resources/Profiles/Settings/SelectProfileForWPDlg.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/FindDialog.h"
#include "UIPlugins/Workflows/VirtualPrinters/IPDSTraceDlg.h"
#include "UIPlugins/Workflows/VirtualPrinters/Dialog/VirtualPrinterDialog.h"
#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrinterIds.h"
#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrintersView.h"
#include "controls/CustomChoiceBox.h"
#include "controls/DCToolBar.h"
#include "controls/DCToolButton.h"
#include "controls/ReportToolBar/ReportToolBar.h"
#include "main/DCUIFeatureInfo.h"
#include "main/HalvoInitialSetupDlg.h"
#include "server/managers/spotcolors/samples/SampleSpotColors.h"
#include "support/Fixtures.h"
#include "support/FontSamples.h"
#include "support/HeldStore.h"
#include "support/ProfilesPage.h"

#include <orvane/managers/SpotColorsManager.h>
#include <orvane/managers/SubstrateSizeManager.h>
#include <orvane/ui/CZqListCtrl.h>
#include <orvane/ui/VyrPlainButton.h>
#include <orvane/ui/wxVListBoxExtended.h>

#include <wx/choice.h>
#include <wx/dataview.h>
#include <wx/evtloop.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <fstream>
#include <string_view>

namespace
{

// Looked for as a part of a text, not as the whole of it. "The server's job log could not be
// cleared. The server is busy with another operator." therefore counts as busy. Some tests below
// write the same sentence out in full, so a change of wording has to be made there as well.
constexpr auto Busy = "The server is busy with another operator.";

/// The application while another process holds a server's file, with a short wait for the test.
template <class Application>
class WhileHeld : public Application
{
protected:
    // The timer runs from the fixture's construction on. Its ticks are delivered by the event
    // loop, so a test that sets m_ticks to 0 before an action and finds it above 0 afterwards
    // knows that the loop went on dispatching meanwhile, and did not stand in one blocking call.
    WhileHeld()
    {
        // The handler captures this. The timer is a member of the same object and stops when it is
        // destroyed, so no tick can arrive for a fixture that has gone.
        m_ticker.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ++m_ticks; });
        m_ticker.Start(TickMs);
    }

    using Application::Shell;
    using Application::Window;
    using Application::WaitForIdle;

    // Gives the titles by value, in the order of the tree and without its headings. The tests loop
    // over this copy while they pick pages, so a tree that renews its rows in the meantime does
    // not disturb the loop.
    std::vector<wxString> PageNames()
    {
        std::vector<wxString> names;
        for (const SideList::Row& row : Shell().Tree().Rows())
        {
            if (!row.isHeading)
                names.push_back(row.title);
        }
        return names;
    }

    /// Picks the page in the tree as a click does, from the window's own loop.
    void Pick(const wxString& name)
    {
        // The control-bar page counts its marking of the default bar as a change, and asks on leaving.
        if (dynamic_cast<const ControlBarView*>(Shell().Center().ShownPage()))
            test::ExpectMessage("Save changes?", wxID_NO);
        // The id is looked up now and captured by value, because the lambda runs later, from the
        // event loop. WaitForIdle then runs that loop, so the pick has been carried out by the
        // time this method returns.
        const long page = Shell().Center().FindPage(name);
        Window().CallAfter([this, page] { Shell().Tree().Pick(page); });
        WaitForIdle();
    }

    // Counts over everything that test::Messages() holds, so the number is a running total and not
    // that of the last action. Tests note it first and compare afterwards: with 2 before and one
    // new box it gives 3, and `> toldBefore` holds. Lines on a page are not in it; PageSaysBusy
    // looks for those.
    static std::ptrdiff_t TimesSaidBusy()
    {
        return std::ranges::count_if(test::Messages(),
                                     [](const test::Message& message) { return message.text.Contains(Busy); });
    }

    /// Whether the page or a box has said that the server is busy.
    bool SaidBusy() { return TimesSaidBusy() > 0 || PageSaysBusy(); }

    /// Whether a line on the page says that the server is busy.
    bool PageSaysBusy()
    {
        // A hidden label may still carry the text of an earlier reading, so only labels that are
        // shown count. GetLabelText leaves out mnemonic marks, which would otherwise break up the
        // text that is looked for.
        return std::ranges::any_of(
            test::FindAll<wxStaticText>(Shell().Center().ShownPage()),
            [](const wxStaticText* text) { return text->IsShown() && text->GetLabelText().Contains(Busy); });
    }

    // In milliseconds. A wait of 300 ms leaves room for about 15 ticks of 20 ms, so the checks for
    // more than 0 ticks have a wide margin. If the tick came near the length of the wait, they
    // would begin to fail by chance.
    static constexpr int TickMs = 20;
    static constexpr std::chrono::milliseconds ShortWait{300};
    wxTimer m_ticker;
    // Raised only by the timer's handler. The tests set it back to 0 just before the step that
    // they watch, as ticks from connecting and opening pages would otherwise satisfy the check.
    int m_ticks = 0;
};

// The parameter is the kind of hold, and every test of this fixture runs once with each. Under
// Writing a page can still be read and only changes are refused; under Whole reading is refused as
// well.
class HeldFile : public WhileHeld<test::AppTest>, public testing::WithParamInterface<test::Hold>
{
};

TEST_P(HeldFile, EveryPageIsFilledAndTheProgramGoesOnWithItsConnection)
{
    Connect();
    // Declared outside the loop so that it stands for as long as picks can raise busy boxes. How
    // many come depends on the page and on the hold, so they are counted with TimesSaidBusy and
    // not expected one by one.
    const test::AnyNumberOfMessages told(Busy);
    for (const wxString& name : PageNames())
    {
        // The page that connecting left open was filled while the file was free. Picking it again
        // would not show how a first fill fares under the hold.
        if (Shell().Center().FindPage(name) == Shell().Center().CurrentPage())
            continue;
        // Each page is filled for the first time while the file is held.
        test::HeldStore held(Server().File(), GetParam());
        Server().SetBusyWait(ShortWait);
        m_ticks = 0;
        const auto toldBefore = TimesSaidBusy();
        Pick(name);
        EXPECT_TRUE(Server().IsConnected()) << name;
        EXPECT_EQ(Shell().Center().CurrentPage(), Shell().Center().FindPage(name)) << name;
        // The two holds ask for opposite results. Under Whole the fill must wait, with the loop
        // still ticking, and then tell the operator. Under Writing neither a box nor a line on the
        // page may speak of a busy server. Ticks are not checked there, because a fill that needs
        // no wait may be over before the first one.
        if (GetParam() == test::Hold::Whole)
        {
            EXPECT_GT(m_ticks, 0) << name << ": the window's timer stood still while it waited";
            EXPECT_TRUE(SaidBusy()) << name;
        }
        else
        {
            EXPECT_EQ(TimesSaidBusy(), toldBefore) << name << ": reading needs no wait";
            EXPECT_FALSE(SaidBusy()) << name;
        }
        held.LetGo();
    }
    // Once the file is let go, a page that was built while it was held is shown whole when it is picked again.
    for (const wxString& name : PageNames())
    {
        Pick(name);
        const wxWindow* page = Shell().Center().ShownPage();
        ASSERT_NE(page, nullptr) << name;
        EXPECT_TRUE(page->IsEnabled()) << name;
        EXPECT_FALSE(page->GetChildren().empty()) << name;
    }
}

TEST_P(HeldFile, AChangeIsRefusedWithItsReasonWithinOneWaitAndTheProgramGoesOn)
{
    // The page is opened before the hold is taken, so that it is filled normally and only the
    // clearing of the log meets the held file.
    Connect();
    wxWindow* page = OpenPage("Job Log");
    test::HeldStore held(Server().File(), GetParam());
    Server().SetBusyWait(ShortWait);
    // The change waits once; its refusal leaves nothing of the wait to the reading that follows it.
    test::ExpectMessage("This operation will clear the server job log.", wxID_YES);
    // No AnyNumberOfMessages stands in this test. The question and this refusal are the two boxes
    // it provides for, so a further busy box from the reading that follows the refusal would not
    // be covered.
    test::ExpectMessage("The server's job log could not be cleared. The server is busy with another operator.");
    m_ticks = 0;
    // The command is posted so that it runs from the window's loop, as one chosen by the operator
    // does. The pointer is captured by value, and the page stays open for the whole test.
    page->CallAfter([page] {
        wxCommandEvent clear(wxEVT_DELETE_LOGS);
        page->GetEventHandler()->ProcessEvent(clear);
    });
    WaitForIdle();
    EXPECT_TRUE(test::DialogsAreDone());
    // Checked under both holds, unlike the ticks in the test of the pages: clearing the log writes
    // to the file, so it has to wait under Writing too.
    EXPECT_GT(m_ticks, 0) << "the window's timer stood still while the change waited";
    EXPECT_TRUE(Server().IsConnected());
    // The release comes before the log is looked at. Under a hold of the whole file the test's own
    // reading of the server's data would be refused as well.
    held.LetGo();
    EXPECT_FALSE(Server().Data().Get("jobLog")["Entries"].empty()) << "the log is kept";
}

TEST_P(HeldFile, AChangeThatTheServersThreadMakesIsRefusedWithItsReasonOnThePage)
{
    Connect();
    const std::filesystem::path font = test::Home() / "Held Face.pfb";
    // The stream is a temporary and is closed at the end of this statement, so the font is
    // complete on disk before a row drops it on the page.
    std::ofstream(font) << test::WholeTextFont("Held-Face");
    const struct
    {
        const char* page;
        std::function<void(wxWindow&)> change;
        const char* told; ///< in a box or on the page
    } rows[] = {
        {"Fonts",
         [&](wxWindow& page) {
             // OnDropFiles answers true although the file is held: the drop itself is accepted,
             // and the refusal reaches the operator afterwards as a message. That is why the row
             // checks the answer here and the text further down.
             test::ExpectPassingDialog();
             wxArrayString files;
             files.push_back(font.string());
             EXPECT_TRUE(dynamic_cast<FontsView&>(page).OnDropFiles(0, 0, files));
         },
         "The server did not store the font in \"Held Face.pfb\". The server is busy with another operator."},
        {"Patches", [](wxWindow& page) { test::Click(&page, "Install"); },
         "Patch HP-3014 could not be installed. The server is busy with another operator."},
    };
    // The page's reading after the refusal may be told too, under a hold of the whole file.
    const test::AnyNumberOfMessages told(Busy);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.page);
        wxWindow* page = OpenPage(row.page);
        test::HeldStore held(Server().File(), GetParam());
        Server().SetBusyWait(ShortWait);
        // Used here as a position and not as a count of busy messages. The search below begins at
        // this index, so if the first row left 3 messages, the second row looks from the fourth on
        // and cannot pass on a message that was told before.
        const std::size_t toldBefore = test::Messages().size();
        row.change(*page);
        WaitForIdle();
        const bool inABox = std::any_of(test::Messages().begin() + static_cast<std::ptrdiff_t>(toldBefore),
                                        test::Messages().end(),
                                        [&](const test::Message& message) { return message.text.Contains(row.told); });
        // The refusal may reach the operator as a box or as text on the page, and either satisfies
        // the row. What matters is that the full sentence, which names the font or the patch, is
        // there.
        EXPECT_TRUE(inABox || test::TextOf(page).find(row.told) != std::string::npos);
        EXPECT_TRUE(Server().IsConnected());
        held.LetGo();
    }
    EXPECT_TRUE(test::DialogsAreDone());
}

TEST_P(HeldFile, APageThatATimerFillsAgainWhileTheFileIsHeldIsToldAndTheProgramGoesOn)
{
    Connect();
    OpenPage("Size Catalog");
    test::HeldStore held(Server().File(), GetParam());
    Server().SetBusyWait(ShortWait);
    const test::AnyNumberOfMessages told(Busy);
    // News of another operator's change comes while a dialog stands over the page, so that a timer of the
    // window fills the page again once the dialog has gone.
    wxGUIEventLoop dialog;
    // This runs inside the nested loop that Run starts below, so the news arrives while that loop
    // stands over the window. Capturing by reference works because Run does not return before Exit
    // is called, which is the last step here. Without the Exit the test would never go on.
    Window().CallAfter([&] {
        Server().AskToRefresh(SubstrateSizeManager::Id);
        WaitForIdle();
        dialog.Exit();
    });
    dialog.Run();
    m_ticks = 0;
    // More than 5 ticks of 20 ms mean that the loop has run for roughly 120 ms since the nested
    // loop ended. That gives the window's own timer time to fire and fill the page again before
    // the checks.
    EXPECT_TRUE(test::WaitUntil([&] { return m_ticks > 5; }));
    WaitForIdle();
    EXPECT_TRUE(Server().IsConnected());
    EXPECT_EQ(Shell().Center().CurrentPage(), Shell().Center().FindPage("Size Catalog"));
    // Under Writing nothing is asked about messages. The refill only reads, and the point there is
    // that the connection and the current page stay as they were.
    if (GetParam() == test::Hold::Whole)
    {
        EXPECT_TRUE(SaidBusy());
    }
    held.LetGo();
}

TEST_P(HeldFile, TheJobDefaultsAreToldAsBusyAndOpenOnceTheFileIsLetGo)
{
    Connect();
    const test::AnyNumberOfMessages told(Busy);
    const struct
    {
        const char* page;
        // The lambdas in the rows name wxWindow& as their return type. Left to deduction they
        // would return by value, and a window cannot be copied.
        std::function<wxWindow&(wxWindow&)> button;
    } rows[] = {
        // First, while nothing has read the virtual printers yet.
        {"Color Management", [](wxWindow& page) -> wxWindow& { return test::Find<VyrPlainButton>(&page); }},
        {"Virtual Printers",
         [](wxWindow& page) -> wxWindow& { return test::Find<wxButton>(&page, "Set Defaults..."); }},
    };
    // Only prepares the answer and opens nothing. It has to be called before the click that opens
    // the editor, because the modal dialog is answered while that click is still being handled.
    const auto cancelTheEditor = [] { test::ExpectDialog([](wxDialog& editor) { test::Click(&editor, "Cancel"); }); };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.page);
        wxWindow& button = row.button(*OpenPage(row.page));
        WaitForIdle();
        test::HeldStore held(Server().File(), GetParam());
        Server().SetBusyWait(ShortWait);
        const auto toldBefore = TimesSaidBusy();
        // Under Writing the editor does open during the hold, so its answer must be ready before
        // the click. Under Whole no dialog is expected, and preparing one would leave
        // DialogsAreDone false.
        if (GetParam() == test::Hold::Writing)
            cancelTheEditor(); // reading needs no wait
        test::Click(button);
        WaitForIdle();
        EXPECT_TRUE(test::DialogsAreDone());
        // Compares two truths, so it fails in both directions: when a hold of the whole file is
        // not told as busy, and when a mere hold on writing is.
        EXPECT_EQ(TimesSaidBusy() > toldBefore, GetParam() == test::Hold::Whole);
        EXPECT_TRUE(button.IsEnabled()) << "the button is not left off";
        EXPECT_TRUE(Server().IsConnected());

        held.LetGo();
        cancelTheEditor();
        test::Click(button);
        WaitForIdle();
        EXPECT_TRUE(test::DialogsAreDone()) << "the editor opens once the file is let go";
    }
}

// Takes no parameter, as each of its tests holds the whole file itself. They look at refused
// reading, which a hold on writing does not bring about.
class HeldWhole : public WhileHeld<test::AppTest>
{
};

TEST_F(HeldWhole, APageFilledAgainWhileTheFileIsHeldAnswersAgainAndIsFilledByTheNextNewsOnceLetGo)
{
    Connect();
    const test::AnyNumberOfMessages told(Busy);
    for (const wxString& name : PageNames())
    {
        SCOPED_TRACE(name.utf8_string());
        Pick(name);
        auto* page = dynamic_cast<AbstractFeatureView*>(Shell().Center().ShownPage());
        ASSERT_NE(page, nullptr);
        // News is addressed to a manager and not to a page, so the id of the manager behind the
        // page is looked up first. AskToRefresh with that id then stands for a change made by
        // another operator.
        const long manager = DCUIFeatureInfo::Instance().GetManagerIdForSubTab(page->GetId());
        // Taken while the file is free. After the refused fill and the release, the page must show
        // exactly this text again, which also shows that no part of the refused reading is left on
        // it.
        const std::string shown = test::TextOf(page);
        {
            // The inner scope bounds the hold: the file is let go when `held` is destroyed at its
            // end. What follows the scope therefore reads a free file.
            test::HeldStore held(Server().File(), test::Hold::Whole);
            Server().SetBusyWait(ShortWait);
            const auto toldBefore = TimesSaidBusy();
            // Another operator's change, of which the host has the page filled again.
            Server().AskToRefresh(manager);
            // Both halves are needed. IsFilled alone could be true from the earlier fill, before
            // the news has been handled, and a message alone does not show that the page has had
            // its answer. The operator may be told in a box or by a line on the page, so either
            // counts.
            ASSERT_TRUE(test::WaitUntil([&] {
                WaitForIdle();
                return page->IsFilled() && (TimesSaidBusy() > toldBefore || PageSaysBusy());
            })) << "the page is answered, and the operator told";
            EXPECT_TRUE(page->IsEnabled());
            EXPECT_EQ(page->GetCursor().IsOk(), false) << "no busy cursor is left on the page";
            EXPECT_TRUE(Server().IsConnected());
        }
        // The next news once the file is let go reads the server again, with no Refresh Page.
        const auto toldBefore = TimesSaidBusy();
        // The count was taken anew after the release, so the check below asks whether this reading
        // raised a further busy box. Boxes raised during the hold do not matter to it.
        Server().AskToRefresh(manager);
        ASSERT_TRUE(test::WaitUntil([&] {
            WaitForIdle();
            return page->IsFilled();
        }));
        EXPECT_TRUE(page->IsEnabled());
        EXPECT_EQ(TimesSaidBusy(), toldBefore);
        EXPECT_FALSE(PageSaysBusy()) << "no busy line outlives the reading";
        EXPECT_EQ(test::TextOf(page), shown);
    }
}

TEST_F(HeldWhole, APageFilledAgainWhileTheFileIsHeldIsToldWithinOneWait)
{
    Connect();
    const test::AnyNumberOfMessages told(Busy);
    // Long enough that a second wait stands out from the page's own work on a loaded machine.
    constexpr std::chrono::milliseconds wait{1500};
    // These texts choose the way in which a page is filled and also name it in the trace of a
    // failed row. string_view compares by content, so the comparisons below do not depend on which
    // copy of a text is at hand.
    constexpr std::string_view news = "news of a change", refresh = "Refresh Page", visit = "a visit";
    std::vector<std::pair<wxString, std::string_view>> rows;
    for (const wxString& name : PageNames())
        rows.emplace_back(name, news);
    // The loop above gave every page one row for news of a change. The two rows added here try the
    // other ways once each: F5 on a page that is shown, and going back to a page that was left.
    rows.emplace_back("Size Catalog", refresh);
    rows.emplace_back("Virtual Printers", visit);
    for (const auto& [name, way] : rows)
    {
        SCOPED_TRACE(name.utf8_string() + ", " + std::string(way));
        Pick(name);
        auto* page = dynamic_cast<AbstractFeatureView*>(Shell().Center().ShownPage());
        ASSERT_NE(page, nullptr);
        // For a visit the page must not be the one shown when the hold begins. The pointer to it
        // is used again after the visit, so this rests on the page's window being kept while
        // another page is shown.
        if (way == visit)
            Pick("Fonts");
        // F5 is a real key press and goes to the window that has the focus, so the focus is set
        // and settled before the hold and before the clock starts.
        test::real::Focus(Shell().Tree());
        WaitForIdle();
        test::HeldStore held(Server().File(), test::Hold::Whole);
        Server().SetBusyWait(wait);
        const auto toldBefore = TimesSaidBusy();
        // Read just before the request, so that picking the page, moving the focus and taking the
        // hold do not count as part of the operator's wait.
        const auto asked = std::chrono::steady_clock::now();
        if (way == news)
            Server().AskToRefresh(DCUIFeatureInfo::Instance().GetManagerIdForSubTab(page->GetId()));
        else if (way == refresh)
            test::real::PressKey(WXK_F5);
        else
            Window().CallAfter([this, shown = page->GetId()] { Shell().Tree().Pick(shown); });
        ASSERT_TRUE(test::WaitUntil([&] {
            WaitForIdle();
            return page->IsFilled() && (TimesSaidBusy() > toldBefore || PageSaysBusy());
        }));
        // The limit is 2250 ms for a wait of 1500 ms. One wait leaves 750 ms for the page's own
        // work, while two waits in a row take at least 3000 ms and fail.
        EXPECT_LT(std::chrono::steady_clock::now() - asked, wait * 3 / 2) << "the operator waited more than once";
        EXPECT_TRUE(page->IsEnabled());
        // At most one more box. None is accepted too, because the condition above also holds when
        // the page tells it in a line of its own.
        EXPECT_LE(TimesSaidBusy(), toldBefore + 1) << "told once";
    }
}

TEST_F(HeldWhole, AServerPickedAgainWhileItsFileIsHeldIsToldOnceWithinOneWait)
{
    // Kept as a reference, because the next Connect puts another server in the window. Aurora
    // stays connected but is no longer shown, so picking it again in the list is a change of
    // server.
    HalvoServer& aurora = Connect(SampleServer::Color);
    Connect(SampleServer::Monochrome);
    const test::AnyNumberOfMessages told(Busy);
    test::HeldStore held(aurora.File(), test::Hold::Whole);
    constexpr std::chrono::milliseconds wait{1500};
    aurora.SetBusyWait(wait);
    const auto& servers = Shell().ServerList().Rows();
    const auto listed = std::ranges::find(servers, wxString(SampleServer::Color), &SideList::Row::title);
    ASSERT_NE(listed, servers.end());
    const auto toldBefore = TimesSaidBusy();
    const auto picked = std::chrono::steady_clock::now();
    // The row's id is copied into the lambda, not the iterator. The pick runs later from the loop,
    // and by then the list may have renewed its rows.
    Window().CallAfter([this, row = listed->id] { Shell().ServerList().Pick(row); });
    // Looks up the shown page anew at each call, as the pick replaces it. The cast gives null
    // while something other than a feature page is shown, which is why the condition below tests
    // page() before it uses it.
    const auto page = [&] { return dynamic_cast<const AbstractFeatureView*>(Shell().Center().ShownPage()); };
    // Until the first page has had its manager's answer, so that a second telling would have come by then.
    ASSERT_TRUE(test::WaitUntil([&] {
        WaitForIdle();
        return TimesSaidBusy() > toldBefore && page() && page()->IsFilled();
    }));
    EXPECT_LT(std::chrono::steady_clock::now() - picked, wait * 3 / 2) << "the operator waited more than once";
    WaitForIdle();
    // Exactly one more box is asked for, after another WaitForIdle that lets a late second one
    // arrive. The checks of single pages accept none, as a page can say it in a line; here the
    // condition above already waited for a box.
    EXPECT_EQ(TimesSaidBusy(), toldBefore + 1) << "told once";
    EXPECT_EQ(Shell().Center().Server(), &aurora);
    EXPECT_TRUE(aurora.IsConnected());
}

TEST_F(HeldWhole, ASizeCatalogWhoseFillIsRefusedGoesOnShowingTheSizesItShowed)
{
    Connect();
    auto& page = dynamic_cast<SubstrateSizeView&>(*OpenPage("Size Catalog"));
    // Copies the names out of the page's table. `before` thus keeps its own texts when the table
    // is filled again, and comparing it with a second call shows whether the refused fill emptied
    // or altered the list.
    const auto names = [&] {
        std::vector<wxString> shown;
        for (const SubstrateSizeData& size : page.Table()->GetSubstrateSizeList())
            shown.push_back(size.name);
        return shown;
    };
    const std::vector<wxString> before = names();
    ASSERT_FALSE(before.empty());
    const test::AnyNumberOfMessages told(Busy);
    test::HeldStore held(Server().File(), test::Hold::Whole);
    Server().SetBusyWait(ShortWait);
    const auto toldBefore = TimesSaidBusy();
    Server().AskToRefresh(SubstrateSizeManager::Id);
    ASSERT_TRUE(test::WaitUntil([&] {
        WaitForIdle();
        return page.IsFilled() && TimesSaidBusy() > toldBefore;
    }));
    // The list draws each row from the table: rows that it did not hear of would be drawn from texts of none.
    EXPECT_EQ(names(), before);
}

TEST_F(HeldWhole, ACommandsDialogThatTheHoldKeptShutOpensOnceTheFileIsLetGo)
{
    Connect();
    const test::AnyNumberOfMessages told(Busy);
    {
        test::HeldStore held(Server().File(), test::Hold::Whole);
        Server().SetBusyWait(ShortWait);
        const auto toldBefore = TimesSaidBusy();
        // Posted to the window's loop, and no dialog is prepared: under the hold the command has
        // to end in a busy message without opening its dialog.
        Window().CallAfter([this] { RunCommand("JobLog"); });
        ASSERT_TRUE(test::WaitUntil([&] {
            WaitForIdle();
            return TimesSaidBusy() > toldBefore;
        }));
        EXPECT_TRUE(Server().IsConnected());
    }
    // The same command now has to open its dialog, which shows that the earlier refusal left
    // nothing behind that keeps it shut. RunCommand returns once this handler has closed the
    // dialog, so the handler must be in place first.
    test::ExpectDialog<JobLogDialog>([](JobLogDialog& dialog) {
        // The table is tested before the items are counted, as it can still be null while the view
        // is waiting for its entries. An empty list does not pass either, so the log must really
        // have been read.
        EXPECT_TRUE(test::WaitUntil([&] { return dialog.View().Table() && dialog.View().List()->GetItemCount() > 0; }));
        dialog.Close(wxID_CANCEL);
    });
    EXPECT_EQ(RunCommand("JobLog"), 0);
    EXPECT_TRUE(test::DialogsAreDone());
}

TEST_F(HeldWhole, TheWindowShowsItsStateWithoutWaitingForTheFile)
{
    Connect();
    test::HeldStore held(Server().File(), test::Hold::Whole);
    // The window's state is shown at every step of every errand, so that a wait there would add to the errand's.
    constexpr auto wait = std::chrono::seconds(5);
    Server().SetBusyWait(wait);
    const auto start = std::chrono::steady_clock::now();
    // Called directly and not through the loop, so that the time measured is that of this call
    // alone. A single wait for the file would take 5 seconds, twice the 2.5 seconds that are
    // allowed.
    Shell().Center().onChanged();
    EXPECT_LT(std::chrono::steady_clock::now() - start, wait / 2);
    EXPECT_TRUE(Server().IsConnected());
}

TEST_F(HeldWhole, APageWhoseBuildWasRefusedIsBuiltWhenItIsShownOrRefreshedAgain)
{
    Connect();
    const test::AnyNumberOfMessages told(Busy);
    const struct
    {
        const char* page;
        // Runs after the hold has ended. The two rows differ in how the operator gets back to the
        // page that was refused: by leaving it and picking it again, or by staying on it and
        // pressing F5.
        std::function<void()> comeBack;
    } rows[] = {
        // The page stays its section's current one while the operator is elsewhere, so that going back to
        // the section changes no page in it.
        {"Job Presets",
         [this] {
             Pick("Fonts");
             Pick("Job Presets");
         }},
        {"Virtual Printers",
         [this] {
             test::real::Focus(Shell().Tree());
             test::real::PressKey(WXK_F5); // Refresh Page
             WaitForIdle();
         }},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.page);
        // Starts each row from another page, so that picking the row's page is what builds it, and
        // that happens inside the hold.
        Pick("Fonts");
        {
            test::HeldStore held(Server().File(), test::Hold::Whole);
            Server().SetBusyWait(ShortWait);
            Pick(row.page);
        }
        row.comeBack();
        const auto* page = dynamic_cast<const AbstractFeatureView*>(Shell().Center().ShownPage());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetName(), row.page);
        // Built and filled are asked for separately, because it was the build that was refused. A
        // page that came back filled but never initialised, or the reverse, does not pass.
        EXPECT_TRUE(test::WaitUntil([&] { return page->IsInitialized() && page->IsFilled(); }));
        EXPECT_TRUE(page->IsEnabled());
        EXPECT_FALSE(page->GetChildren().empty());
    }
}

TEST_F(HeldWhole, AServerPickedWhileItsFileIsHeldShowsItsFirstPageWholeOnceTheFileIsLetGo)
{
    // The operator has been on Aurora before, so that its tabs are known and its first page is built as it
    // connects.
    HalvoServer& aurora = Connect(SampleServer::Color);
    Connect(SampleServer::Monochrome);
    const test::AnyNumberOfMessages told(Busy);
    test::HeldStore held(aurora.File(), test::Hold::Whole);
    aurora.SetBusyWait(ShortWait);
    const auto& servers = Shell().ServerList().Rows();
    const auto listed = std::ranges::find(servers, wxString(SampleServer::Color), &SideList::Row::title);
    ASSERT_NE(listed, servers.end());
    const auto toldBefore = TimesSaidBusy();
    // Picked directly and not through CallAfter as in the test of the single wait. Nothing here is
    // timed; what counts is that the first page's build meets the held file.
    Shell().ServerList().Pick(listed->id);
    // The first page's build is refused, and the operator told that the server is busy.
    ASSERT_TRUE(test::WaitUntil([&] { return TimesSaidBusy() > toldBefore; }));
    WaitForIdle();
    EXPECT_TRUE(aurora.IsConnected());

    held.LetGo();
    const auto page = [&] { return dynamic_cast<const AbstractFeatureView*>(Shell().Center().ShownPage()); };
    test::real::Focus(Shell().Tree());
    test::real::PressKey(WXK_F5); // Refresh Page
    // Waits for the page to be built as well as filled. Until then the pointer may be null or may
    // belong to a page that has not been built, so page() is asked anew in each part of the
    // condition.
    ASSERT_TRUE(test::WaitUntil([&] { return page() && page()->IsInitialized() && page()->IsFilled(); }));
    WaitForIdle();
    EXPECT_EQ(Shell().Center().Server(), &aurora);
    EXPECT_EQ(page()->GetName(), "General Info");
    EXPECT_TRUE(page()->IsEnabled());
    EXPECT_FALSE(page()->GetChildren().empty());
    EXPECT_TRUE(aurora.IsConnected());
    EXPECT_TRUE(test::DialogsAreDone());
}

TEST_F(HeldWhole, AServerWhoseStartIsRefusedIsLeftAndConnectsWhenAskedAgainOnceTheFileIsLetGo)
{
    const struct
    {
        const char* name;
        // Takes the id of the server's row in the list. The second row does not need it, as it
        // uses the button on the page that says that the server is not connected.
        std::function<void(long serverRow)> connectAgain;
    } rows[] = {
        {"picked again", [this](long serverRow) { Window().CallAfter([=, this] { Shell().ServerList().Pick(serverRow); }); }},
        {"Connect on the page that says it is not connected",
         [this](long) {
             // A person's click, with the button held down for a while.
             auto& button = test::Find<wxButton>(&Window(), "Connect");
             // An ASSERT in this lambda leaves the lambda only, and the test goes on. The checks
             // after connectAgain then fail too, since no click was made.
             ASSERT_TRUE(button.IsShownOnScreen());
             // Aims at the middle of the button, reckoned from its present size, so the click does
             // not depend on the layout or on the display's scaling.
             test::real::MoveTo(button, wxPoint(button.GetSize().x / 2, button.GetSize().y / 2));
             test::real::Press();
             const auto pressed = std::chrono::steady_clock::now();
             // Waits through the loop and does not sleep, so that the window handles the press and
             // whatever follows it for 100 ms before the button is released.
             EXPECT_TRUE(test::WaitUntil(
                 [&] { return std::chrono::steady_clock::now() - pressed >= std::chrono::milliseconds(100); }));
             test::real::Release();
         }},
    };
    const test::AnyNumberOfMessages told(Busy);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Nothing of Aurora has been read in this run, so that its session start reads the held file.
        Restart();
        // Another server is connected first, so the window has something to leave when Aurora is
        // picked. The references below are taken after Restart, inside the loop, and none is
        // carried from one run to the next.
        Connect(SampleServer::Monochrome);
        HalvoServer& aurora = Server(SampleServer::Color);
        const auto& servers = Shell().ServerList().Rows();
        const auto listed = std::ranges::find(servers, wxString(SampleServer::Color), &SideList::Row::title);
        ASSERT_NE(listed, servers.end());
        const long serverRow = listed->id;
        {
            test::HeldStore held(aurora.File(), test::Hold::Whole);
            aurora.SetBusyWait(ShortWait);
            const auto toldBefore = TimesSaidBusy();
            m_ticks = 0;
            Window().CallAfter([=, this] { Shell().ServerList().Pick(serverRow); });
            ASSERT_TRUE(test::WaitUntil([&] {
                WaitForIdle();
                return TimesSaidBusy() > toldBefore;
            })) << "the operator is told why";
            WaitForIdle();
            EXPECT_GT(m_ticks, 0) << "the window's timer stood still while the start waited";
            // The opposite of the tests in which the server was connected before the hold. There a
            // refused read leaves the connection standing; here the session's own start is
            // refused, so there is no connection to keep.
            EXPECT_FALSE(aurora.IsConnected()) << "nothing is marked connected that did not start";
            EXPECT_FALSE(Shell().Center().IsConnected());
            // The window stays with the server that was picked and does not go back to the one
            // before. Its page then says that Aurora is not connected and offers the Connect
            // button that the second row presses.
            EXPECT_EQ(Shell().Center().Server(), &aurora);
            EXPECT_THAT(test::TextOf(&Window()), testing::HasSubstr("Aurora is not connected."));
        }

        row.connectAgain(serverRow);
        const auto page = [&] { return dynamic_cast<const AbstractFeatureView*>(Shell().Center().ShownPage()); };
        ASSERT_TRUE(test::WaitUntil([&] { return page() && page()->IsInitialized() && page()->IsFilled(); }));
        WaitForIdle();
        EXPECT_TRUE(aurora.IsConnected());
        EXPECT_EQ(Shell().Center().Server(), &aurora);
        EXPECT_NE(Shell().Center().FindPage("Profiles"), 0) << "the tree lists the server's pages";
        EXPECT_EQ(page()->GetName(), "General Info");
        EXPECT_TRUE(page()->IsEnabled());
        EXPECT_FALSE(page()->GetChildren().empty());
        EXPECT_TRUE(test::DialogsAreDone());
    }
}

TEST_F(HeldWhole, ARefusalThatLeavesAHandlerIsToldOverTheDialogInWhichItCame)
{
    Connect();
    const test::AnyNumberOfMessages told(Busy);
    wxDialog dialog(&Window(), wxID_ANY, "Over the window");
    auto* read = new wxButton(&dialog, wxID_ANY, "Read");
    // The value read is dropped on purpose. Under the hold the refusal leaves this handler
    // unhandled, and the application has to turn it into a message by itself.
    read->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { std::ignore = Server().Data().Get("jobLog"); });
    // Prepared before ShowModal, which does not return until the handler has ended the dialog. The
    // hold lives only as long as the handler runs.
    test::ExpectDialog([&](wxDialog& shown) {
        const test::HeldStore held(Server().File(), test::Hold::Whole);
        Server().SetBusyWait(ShortWait);
        const std::size_t toldBefore = test::Messages().size();
        test::Click(*read);
        // Asserted before the last message is looked at. Without a new message, back() would give
        // an older one, or be called on an empty list.
        ASSERT_EQ(test::Messages().size(), toldBefore + 1);
        EXPECT_EQ(test::Messages().back().parent, &shown) << "a box under the dialog could not be seen";
        shown.EndModal(wxID_CANCEL);
    });
    dialog.ShowModal();
    EXPECT_TRUE(test::DialogsAreDone());
}

/// A pick of the operator's on a page of colour groups, which the page reads from the server.
struct GroupsPagePick
{
    const char* name;
    const char* page;
    std::function<void(SwatchGroupsPage&)> pick;
};

// Selects the row with that name as the only one. The first pass clears the selection, since a
// list that allows several would otherwise keep the old rows beside the new one. A name that is
// not listed leaves nothing selected and raises no failure here, so the caller has to notice it.
void PickGroup(SwatchGroupsPage& page, const wxString& name)
{
    ProfilesListCtrl& groups = page.GetGroupList();
    for (long row = 0; row < groups.GetItemCount(); ++row)
        groups.SetItemState(row, 0, wxLIST_STATE_SELECTED);
    for (long row = 0; row < groups.GetItemCount(); ++row)
    {
        if (groups.GetItemText(row, 0) == name)
            groups.SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
}

/// The selected groups, the output profile and the colours that the page shows.
std::string Shown(SwatchGroupsPage& page)
{
    // Sums the page up in one text for comparing. With group G, output profile P and two colours
    // of which the first is N, it begins "G; P; 2 colours, N C " and ends with the first of that
    // colour's cmyk values. Only the first colour is included, so two states that differ just in a
    // later one look the same.
    std::string shown;
    const ProfilesListCtrl& groups = page.GetGroupList();
    // GetNextItem searches after the row that it is given, so -1 begins at the top. It returns -1
    // when no selected row is left, which ends the loop.
    for (long row = -1; (row = groups.GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) >= 0;)
        shown += groups.GetItemText(row, 0).utf8_string() + "; ";
    // Only the page of spot colours shows an output profile. For another page of groups the cast
    // gives null and that part is left out of the text.
    if (const auto* spot = dynamic_cast<const SpotColorsView*>(&page))
        shown += spot->GetOutputProfile().utf8_string() + "; ";
    const auto& swatches = page.GetSwatchList().Swatches();
    shown += std::to_string(swatches.size()) + " colours";
    // front() may not be called on an empty list, so a group without colours ends with "0
    // colours".
    if (!swatches.empty())
        shown += ", " + swatches.front()->name.utf8_string() + " C " + std::to_string(swatches.front()->cmyk[0]);
    return shown;
}

// A list of software that could not be read says so, and never that there is nothing to install.
TEST_F(HeldWhole, AnUpdatesListThatCouldNotBeReadSaysSoAndNotThatTheServerIsUpToDate)
{
    Connect();
    const test::AnyNumberOfMessages told(Busy);
    {
        test::HeldStore held(Server().File(), test::Hold::Whole);
        Server().SetBusyWait(ShortWait);
        // Neither page has been opened before, so both are filled for the first time within the
        // one hold. All four phrases are looked for on both pages, so it is also noticed if one
        // page shows the other's text.
        for (const wxString name : {"Updates", "Patches"})
        {
            Pick(name);
            const wxString shown = test::TextOf(Shell().Center().ShownPage());
            EXPECT_THAT(shown, testing::HasSubstr("The list could not be read from the server.")) << name;
            EXPECT_THAT(shown, testing::Not(testing::HasSubstr("The server is up to date."))) << name;
            EXPECT_THAT(shown, testing::Not(testing::HasSubstr("The server has all its patches."))) << name;
            EXPECT_THAT(shown, testing::Not(testing::HasSubstr("No updates available."))) << name;
            EXPECT_THAT(shown, testing::Not(testing::HasSubstr("No patches available."))) << name;
        }
    }
}

// The line that says so goes once the server has been read again, however the page is filled.
TEST_F(HeldWhole, AnUpdatesListReadAgainOnceTheFileIsLetGoNoLongerSaysThatTheServerIsBusy)
{
    Connect();
    const test::AnyNumberOfMessages told(Busy);
    for (const wxString name : {"Updates", "Patches"})
    {
        SCOPED_TRACE(name.utf8_string());
        {
            test::HeldStore held(Server().File(), test::Hold::Whole);
            Server().SetBusyWait(ShortWait);
            Pick(name);
            // Makes sure that the line is there before its going is tested. Without this, a page
            // that never showed it would pass the checks after the refresh.
            ASSERT_TRUE(PageSaysBusy());
        }
        wxWindow* page = Shell().Center().ShownPage();
        // Uses the page's own button and not a second pick, on the same page that was refused. The
        // busy line has to be taken away by the reading itself, not by a new build of the page.
        test::Click(page, "Refresh");
        WaitForIdle();
        EXPECT_TRUE(page->IsEnabled());
        EXPECT_THAT(test::TextOf(page), testing::Not(testing::HasSubstr("could not be read")));
        EXPECT_FALSE(PageSaysBusy());
    }
}

class HeldRead : public WhileHeld<test::AppTest>, public testing::WithParamInterface<GroupsPagePick>
{
};

TEST_P(HeldRead, APickThatTheServerRefusesLeavesThePageAsItWasAndIsAskedForAgainOnceTheFileIsLetGo)
{
    Connect();
    auto& page = dynamic_cast<SwatchGroupsPage&>(*OpenPage(GetParam().page));
    const std::string before = Shown(page);
    const test::AnyNumberOfMessages told(Busy);
    {
        test::HeldStore held(Server().File(), test::Hold::Whole);
        Server().SetBusyWait(ShortWait);
        const auto toldBefore = TimesSaidBusy();
        // Captures by reference, which holds because the waiting below runs the loop before the
        // scope is left. The pick is made from the loop, as the operator's is.
        page.CallAfter([&] { GetParam().pick(page); });
        ASSERT_TRUE(test::WaitUntil([&] {
            WaitForIdle();
            return TimesSaidBusy() > toldBefore;
        }));
        // The text includes the selected groups and the output profile, not just the colours. The
        // page therefore has to put its selection back when the reading is refused, or it would
        // name one group and show the colours of another.
        EXPECT_EQ(Shown(page), before) << "the page says what it shows";
        EXPECT_TRUE(Server().IsConnected());
    }
    page.CallAfter([&] { GetParam().pick(page); });
    WaitForIdle();
    // The same pick has to count as a change again. If the page had kept the refused choice as its
    // current one, picking it a second time would ask for nothing and the text would stay as it
    // was.
    EXPECT_NE(Shown(page), before) << "the same pick asks the server again";
}

// A row added here must pick something that alters what Shown gives, as the last check of the test
// needs a difference. Google Test allows only letters, digits and underscores in a test's name, so
// each row has a `name` of its own beside the page's title, which contains a space.
INSTANTIATE_TEST_SUITE_P(
    WholeHold, HeldRead,
    testing::Values(
        GroupsPagePick{"SpotColorGroup", "Spot Colors",
                       [](SwatchGroupsPage& page) { PickGroup(page, SampleSpotGroup::House); }},
        GroupsPagePick{"SpotColorOutputProfile", "Spot Colors",
                       [](SwatchGroupsPage& page) {
                           test::Choose(dynamic_cast<SpotColorsView&>(page).GetOutputProfileChoice(), "Halvo Coated");
                       }},
        GroupsPagePick{"SpecialtyColorGroup", "Specialty Colors",
                       [](SwatchGroupsPage& page) { PickGroup(page, SampleSpotGroup::Silver); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(HeldFile, APrintersJobPropertiesThatCannotBeReadLeaveTheChoiceAsItWas)
{
    HalvoServer& server = Connect(SampleServer::Monochrome);
    auto& page = dynamic_cast<VirtualPrintersView&>(*OpenPage("Virtual Printers"));
    WaitForIdle();
    const test::AnyNumberOfMessages told(Busy);
    test::ExpectDialog<VirtualPrinterDialog>([&](VirtualPrinterDialog& dialog) {
        auto& choice = dynamic_cast<wxChoice&>(*wxWindow::FindWindowByName("Job properties", &dialog));
        // The starting point of the test. The choice must return to "Custom" after the refusal,
        // which proves nothing unless it stood there before.
        ASSERT_EQ(choice.GetStringSelection(), "Custom");
        // The other process takes the file once the printer's dialog has been filled.
        test::HeldStore held(server.File(), GetParam());
        server.SetBusyWait(ShortWait);
        // Under Writing the properties can be read, so their dialog opens and is cancelled.
        // Cancelling also leaves the choice at "Custom", so the same checks serve both holds.
        if (GetParam() == test::Hold::Writing) // reading needs no wait
            test::ExpectDialog([](wxDialog& properties) { test::Click(&properties, "Cancel"); });
        test::Choose(choice, "Define...");
        EXPECT_TRUE(test::WaitUntil([&] {
            WaitForIdle();
            return choice.IsEnabled();
        })) << "the choice is not left off";
        EXPECT_EQ(choice.GetStringSelection(), "Custom");
        test::Click(&dialog, "Cancel");
    });
    test::Click(*page.ToolButton(vpEdit));
    WaitForIdle();
    EXPECT_TRUE(test::DialogsAreDone());
    // Compared with 0 and not with an earlier count, because nothing in this test meets a held
    // file before the choice is made.
    EXPECT_EQ(TimesSaidBusy() > 0, GetParam() == test::Hold::Whole);
    EXPECT_TRUE(server.IsConnected());
}

// One instantiation serves every test of the fixture, also those far above. The suffix names the
// hold, so a failure reads as ".../Whole" or ".../Writing".
INSTANTIATE_TEST_SUITE_P(BothHolds, HeldFile, testing::Values(test::Hold::Writing, test::Hold::Whole),
                         [](const auto& info) { return info.param == test::Hold::Whole ? "Whole" : "Writing"; });

// Declared ahead because the two types refer to each other: the functions in PageChange take the
// fixture, and the fixture keeps the table of PageChange rows.
class HeldChange;

/// One change on a page, made as the operator makes it.
struct PageChange
{
    const char* name;
    const char* server;
    const char* page;
    /// What the operator picks before the change; nothing is changed yet.
    std::function<void(HeldChange&, wxWindow&)> pick;
    /// The change, with the page's own questions answered.
    std::function<void(HeldChange&, wxWindow&)> change;
};

/// What a server's file holds, key by key.
std::map<std::string, std::string> Contents(const Store& store)
{
    // Documents are written out as text and the rest is taken as it is stored, with an empty text
    // for a blob without a value. The map is ordered by key, so two snapshots compare equal
    // whenever keys and values agree, in whatever order the store lists them.
    std::map<std::string, std::string> contents;
    for (const std::string& key : store.Keys(""))
        contents[key] = store.IsDocument(key) ? store.Get(key).toStyledString() : store.GetBlob(key).value_or("");
    return contents;
}

// Sends a command as a menu or a control would, with the id that tells the handler which command
// it is. ProcessEvent works at once, so the handler has run when this returns. The event object is
// set by hand, because an event that is made in code has none.
void Send(wxWindow& target, wxEventType type, int id)
{
    wxCommandEvent event(type, id);
    event.SetEventObject(&target);
    target.GetEventHandler()->ProcessEvent(event);
}

// Selects rows and tells the page so. Setting a selection in code sends no event, so without the
// one made here the page would go on acting on its old selection. `rows` must not be empty, as its
// first entry is read in every case. Rows count from 0, and a list with single selection takes
// only the first.
void SelectInList(wxVListBoxExtended& list, std::initializer_list<int> rows)
{
    if (list.HasMultipleSelection())
    {
        list.DeselectAll();
        for (const int row : rows)
            list.Select(row);
    }
    else
    {
        list.SetSelection(*rows.begin());
    }
    wxCommandEvent event(wxEVT_LISTBOX, list.GetId());
    event.SetEventObject(&list);
    event.SetInt(*rows.begin());
    list.ProcessWindowEvent(event);
}

// The parameter pairs a kind of hold with an index into Changes(), so a new row in the table gives
// one more test for each hold without any other edit. The base is the fixture of the Profiles
// page, because the row that deletes a profile uses its Select.
class HeldChange : public WhileHeld<test::ProfilesPageTest>,
                   public testing::WithParamInterface<std::tuple<test::Hold, std::size_t>>
{
public:
    static const std::vector<PageChange>& Changes()
    {
        // Built on the first call and then kept. The instantiation asks for the table's size
        // before any fixture exists, which a table inside a fixture object could not answer.
        static const std::vector<PageChange> changes{
            {"SizeCatalogUnpublish", SampleServer::Color, "Size Catalog",
             [](HeldChange&, wxWindow& page) {
                 auto& view = dynamic_cast<SubstrateSizeView&>(page);
                 const auto& sizes = view.Table()->GetSubstrateSizeList();
                 const auto legal = std::ranges::find(sizes, wxString("Legal"), &SubstrateSizeData::name);
                 ASSERT_NE(legal, sizes.end());
                 // The size has to be published beforehand. Otherwise unpublishing it would change
                 // nothing, and finding the server as it was would say nothing about the refusal.
                 // An ASSERT in these lambdas ends only the lambda and marks the test as failed.
                 ASSERT_TRUE(legal->published);
                 view.List()->SetSelection(CZqListSelection::Only(legal - sizes.begin()));
                 // The selection was set in code, so the page is told of it here, as SelectInList
                 // does for the other lists.
                 view.OnUIEvent(ZqListEvent_SelectionChanged, -1);
             },
             [](HeldChange&, wxWindow& page) { Send(page, wxEVT_MENU, SubstrateSizeView::UnpublishId); }},
            {"ConfigureSave", SampleServer::Color, "General Info", [](HeldChange&, wxWindow&) {},
             [](HeldChange& test, wxWindow& page) {
                 // Under a hold of the whole file the site's values cannot be read, and the dialog does not open.
                 if (std::get<test::Hold>(test.GetParam()) == test::Hold::Writing)
                 {
                     // OK is refused while the file is held, and the dialog stays open with its
                     // entries. The last click is therefore needed to close it; without it the
                     // modal dialog would not end.
                     test::ExpectDialog([](wxDialog& dialog) {
                         test::Click(&dialog, "The initial setup is complete");
                         test::Click(&dialog, "OK");
                         test::Click(&dialog, "Cancel");
                     });
                 }
                 // The button is searched for from the top-level window down, as it does not have
                 // to be a child of the page.
                 test::Click(test::Find<wxButton>(wxGetTopLevelParent(&page), "Configure"));
             }},
            {"SetupWarningOff", SampleServer::Older, "General Info", [](HeldChange&, wxWindow&) {},
             [](HeldChange& test, wxWindow& page) {
                 // Under a hold of the whole file the server cannot say whether to offer the setup.
                 if (std::get<test::Hold>(test.GetParam()) == test::Hold::Writing)
                 {
                     test::ExpectDialog<HalvoInitialSetupDlg>([](HalvoInitialSetupDlg& dialog) {
                         test::Click(&dialog, "Do not show again");
                         test::Click(&dialog, "Close");
                     });
                 }
                 test::Click(test::Find<wxButton>(wxGetTopLevelParent(&page), "Configure"));
                 EXPECT_THAT(test::TextOf(wxGetTopLevelParent(&page)), testing::HasSubstr("Setup is not complete"))
                     << "the note stays while the server has not kept the choice";
             }},
            {"HalftoneApply", SampleServer::Color, "Halftone Simulation", [](HeldChange&, wxWindow&) {},
             [](HeldChange&, wxWindow& page) {
                 // Changes a setting first, so that Apply has something to send to the server.
                 test::Click(*wxWindow::FindWindowByName("Lock 2", &page));
                 test::Click(&page, "Apply");
             }},
            {"VirtualPrinterDelete", SampleServer::Monochrome, "Virtual Printers",
             [](HeldChange&, wxWindow& page) {
                 auto& view = dynamic_cast<VirtualPrintersView&>(page);
                 SelectInList(*view.List(), {2});
                 // Ties the row number to the sample data. If the samples were reordered, this
                 // fails here, and the row does not go on to delete some other printer.
                 ASSERT_EQ(view.SelectedName(), "Office-A3");
             },
             [](HeldChange&, wxWindow& page) {
                 test::ExpectMessage("Do you want to delete the Virtual Printer Office-A3 ?", wxID_YES);
                 test::Click(*dynamic_cast<VirtualPrintersView&>(page).ToolButton(vpDelete));
             }},
            {"ProfileDelete", SampleServer::Color, "Profiles",
             [](HeldChange& test, wxWindow&) { test.Select({SampleProfile::Newsprint}); },
             [](HeldChange&, wxWindow& page) {
                 test::ExpectMessage("delete the selected profile?", wxID_YES);
                 Send(page, wxEVT_MENU, ProfilesView::DeleteId);
             }},
            {"SpotColorGroupDelete", SampleServer::Color, "Spot Colors",
             [](HeldChange&, wxWindow& page) {
                 auto& view = dynamic_cast<SpotColorsView&>(page);
                 const ProfilesListCtrl& groups = view.GetGroupList();
                 long brand = 0;
                 // Stops at the number of rows if the group is not listed. The assertion after it
                 // catches that case before an index past the end is selected.
                 while (brand < groups.GetItemCount() && groups.GetItemText(brand, 0) != SampleSpotGroup::Brand)
                     ++brand;
                 ASSERT_LT(brand, groups.GetItemCount());
                 view.SelectIndexInList(brand);
             },
             [](HeldChange&, wxWindow& page) {
                 test::ExpectMessage(wxString::Format("delete the Color Group \"%s\"", SampleSpotGroup::Brand),
                                     wxID_YES);
                 Send(page, wxEVT_MENU, wxID_DELETE);
             }},
            {"ControlBarDelete", SampleServer::Color, "Control Bar",
             [](HeldChange&, wxWindow& page) {
                 SelectInList(test::Find<wxVListBoxExtended>(&page), {3});
                 ASSERT_THAT(dynamic_cast<ControlBarView&>(page).GetSelectedControlBars(),
                             testing::ElementsAre("Plain"));
             },
             [](HeldChange&, wxWindow& page) {
                 test::ExpectMessage("Do you want to delete the selected control bar?", wxID_YES);
                 Send(page, wxEVT_MENU, ControlBarView::DeleteId);
             }},
            {"JobPresetDelete", SampleServer::Monochrome, "Job Presets",
             [](HeldChange&, wxWindow& page) {
                 auto& presets = test::Find<wxListBox>(dynamic_cast<JobPresetsView&>(page).Console());
                 ASSERT_TRUE(presets.SetStringSelection("Office"));
                 // SetStringSelection sends no event, so the page is told by hand which preset was
                 // picked.
                 Send(presets, wxEVT_LISTBOX, presets.GetId());
             },
             [](HeldChange&, wxWindow& page) {
                 // The box expected here is the refusal itself, with the preset's name in it.
                 // DialogsAreDone at the end of the test then also checks that this full sentence
                 // was told, beside the busy text that every row needs.
                 test::ExpectMessage("The preset Office could not be deleted. The server is busy with another operator.");
                 test::Click(dynamic_cast<JobPresetsView&>(page).Console(), "Delete Preset");
             }},
        };
        return changes;
    }

protected:
    const PageChange& Row() const { return Changes().at(std::get<std::size_t>(GetParam())); }
};

TEST_P(HeldChange, IsToldAsBusyWhileTheWindowGoesOnAndLeavesTheServerAsItWas)
{
    const PageChange& row = Row();
    HalvoServer& server = Connect(row.server);
    wxWindow* page = OpenPage(row.page);
    ASSERT_NE(page, nullptr);
    row.pick(*this, *page);
    WaitForIdle();
    // Taken after the pick and before the hold. The pick must change nothing on the server, and
    // under a hold of the whole file this reading would be refused.
    const auto before = Contents(server.Data());

    const test::AnyNumberOfMessages busy(Busy);
    test::HeldStore held(server.File(), std::get<test::Hold>(GetParam()));
    server.SetBusyWait(ShortWait);
    const auto toldBefore = TimesSaidBusy();
    // The change may wait inside the command or once it has been asked; either way the window's timer ticks
    // until the operator is told.
    bool started = false;
    // Counts only the ticks between the start of the change and the first telling. With a wait of
    // 300 ms and a tick every 20 ms, up to about 15 count; those before the start or after the
    // telling add 0. The loop's later idling can therefore not hide a change that blocked the
    // window.
    int ticksUntilTold = 0;
    const auto told = [&] { return TimesSaidBusy() > toldBefore || SaidBusy(); };
    wxTimer ticker;
    // A timer of the test's own, as m_ticks counts without regard to what has been told. It is
    // declared after the variables that its handler uses, so it is destroyed before them.
    ticker.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ticksUntilTold += started && !told() ? 1 : 0; });
    ticker.Start(TickMs);
    page->CallAfter([&] {
        // Set in the same call as the change and before it, because the change may wait inside
        // itself while the loop goes on ticking. Set afterwards, those ticks would be missed.
        started = true;
        row.change(*this, *page);
    });
    ASSERT_TRUE(test::WaitUntil([&] {
        WaitForIdle();
        return told();
    })) << "the operator is told why";
    WaitForIdle();
    EXPECT_TRUE(test::DialogsAreDone());
    EXPECT_GT(ticksUntilTold, 0) << "the window's timer stood still while the change waited";
    EXPECT_TRUE(server.IsConnected());
    // The same page object must still be shown, so a page that was closed or built anew because of
    // the refusal does not pass.
    EXPECT_EQ(Shell().Center().ShownPage(), page);

    held.LetGo();
    WaitForIdle();
    // Compares the store key by key after the release. A change that was told as refused but
    // written in part, or carried out late once the file was free, shows up as a difference.
    EXPECT_EQ(Contents(server.Data()), before) << "the server holds what it held before";
}

// Of the spot colour dialogs: the new colour's name, and the substitute's device codes and first of their values.
constexpr int SpotColorNameField = 230;
constexpr int SubstituteDeviceCodes = 254;
constexpr int SubstituteFirstValue = 257;

/// A dialog whose OK saves to the server, opened and filled in as the operator does.
struct SavingDialog
{
    const char* name;
    const char* server;
    const char* page;
    std::function<void(wxWindow& page)> open;
    /// The field that the operator types into.
    std::function<wxTextEntry&(wxDialog&)> field;
    const char* typed; ///< what they type, which the server holds nowhere before
    // Null stands for the typed text itself. The substitute colour needs its own: "71" alone is
    // too short to be sure of occurring nowhere else, so the test looks for "<71r,", the form in
    // which the value is stored.
    const char* saved = nullptr; ///< what the server then holds of it, when that is not what was typed
    std::function<void(wxDialog&)> ready = {}; ///< what the operator does in the dialog before they type
    std::function<void(wxWindow& page)> pick = {}; ///< what the operator picks on the page before they open it
};

/// Picks the spot colour group of that name.
void PickSpotGroup(wxWindow& page, const wxString& name)
{
    PickGroup(dynamic_cast<SwatchGroupsPage&>(page), name);
}

wxTextEntry& TextField(wxDialog& dialog, int id)
{
    // A cast across the control's bases: wxTextEntry is the text side of an editable control and
    // not a window itself. A control without that side makes the cast throw. The id must exist in
    // the dialog, as the result of the search is used at once.
    return dynamic_cast<wxTextEntry&>(*dialog.FindWindow(id));
}

wxTextEntry& NamedField(wxDialog& dialog, const char* name)
{
    return dynamic_cast<wxTextEntry&>(*wxWindow::FindWindowByName(name, &dialog));
}

// The rows are filled by position. One that needs the last field, `pick`, but neither `saved` nor
// `ready`, has to write nullptr and {} in their places; rows that end earlier take the defaults.
const SavingDialog SavingDialogs[] = {
    {"VirtualPrinterNew", SampleServer::Monochrome, "Virtual Printers",
     [](wxWindow& page) { test::Click(*dynamic_cast<VirtualPrintersView&>(page).ToolButton(vpNew)); },
     [](wxDialog& dialog) -> wxTextEntry& { return NamedField(dialog, "Printer name"); }, "Held-New"},
    {"VirtualPrinterEdit", SampleServer::Monochrome, "Virtual Printers",
     [](wxWindow& page) { test::Click(*dynamic_cast<VirtualPrintersView&>(page).ToolButton(vpEdit)); },
     [](wxDialog& dialog) -> wxTextEntry& { return NamedField(dialog, "Description"); }, "Held description"},
    {"VirtualPrinterDuplicate", SampleServer::Monochrome, "Virtual Printers",
     [](wxWindow& page) { test::Click(*dynamic_cast<VirtualPrintersView&>(page).ToolButton(vpDuplicate)); },
     [](wxDialog& dialog) -> wxTextEntry& { return NamedField(dialog, "Printer name"); }, "Held-Copy"},
    {"SizeAdd", SampleServer::Color, "Size Catalog",
     [](wxWindow& page) { Send(page, wxEVT_MENU, SubstrateSizeView::AddId); },
     [](wxDialog& dialog) -> wxTextEntry& { return TextField(dialog, SubstrateSizeCustomNameDialog::NameId); },
     "Held size"},
    {"ControlBarNew", SampleServer::Color, "Control Bar",
     [](wxWindow& page) { Send(page, wxEVT_MENU, ControlBarView::NewId); },
     [](wxDialog& dialog) -> wxTextEntry& { return TextField(dialog, NormalControlBarDefinitionDialog::NameId); },
     "Held bar"},
    {"SpotColorGroupNew", SampleServer::Color, "Spot Colors",
     [](wxWindow& page) { Send(page, wxEVT_MENU, SpotColorsView::NewGroupId); },
     [](wxDialog& dialog) -> wxTextEntry& { return test::Find<wxTextCtrl>(&dialog); }, "Held group"},
    {"SpotColorNew", SampleServer::Color, "Spot Colors",
     [](wxWindow& page) { Send(page, wxEVT_MENU, SpotColorsView::NewSpotColorId); },
     [](wxDialog& dialog) -> wxTextEntry& { return TextField(dialog, SpotColorNameField); }, "Held colour", nullptr,
     {}, [](wxWindow& page) { PickSpotGroup(page, SampleSpotGroup::House); }},
    {"SpotColorSubstituteNew", SampleServer::Color, "Spot Colors",
     [](wxWindow& page) { Send(page, wxEVT_MENU, SpotColorsView::NewSubstituteColorId); },
     [](wxDialog& dialog) -> wxTextEntry& { return TextField(dialog, SubstituteFirstValue); }, "71",
     "<71r,", [](wxDialog& dialog) { test::Click(*dialog.FindWindow(SubstituteDeviceCodes)); },
     [](wxWindow& page) { PickSpotGroup(page, SampleSpotGroup::Substitutes); }},
    {"SpecialtyColorNew", SampleServer::Color, "Specialty Colors",
     [](wxWindow& page) { Send(page, wxEVT_MENU, SpecialityTonersView::NewId); },
     [](wxDialog& dialog) -> wxTextEntry& { return test::Find<wxTextCtrl>(&dialog); }, "Held specialty", nullptr,
     {}, [](wxWindow& page) { PickSpotGroup(page, SampleSpotGroup::Silver); }},
};

/// Whether the server holds the text anywhere.
bool Holds(const Store& store, const std::string& text)
{
    // Looks in the values and not in the keys, and accepts the text as a part of a longer value.
    // What a dialog types must therefore be unusual enough not to occur in the sample data.
    return std::ranges::any_of(Contents(store), [&](const auto& entry) { return entry.second.find(text) != std::string::npos; });
}

// The parameter carries the whole row and not an index, as the table stands outside the fixture
// and needs nothing of it.
class HeldDialog : public WhileHeld<test::AppTest>,
                   public testing::WithParamInterface<std::tuple<test::Hold, SavingDialog>>
{
};

TEST_P(HeldDialog, ARefusedOkKeepsTheDialogOpenWithTheOperatorsEntriesForAnotherOk)
{
    const auto& [hold, row] = GetParam();
    const std::string saved = row.saved ? row.saved : row.typed;
    HalvoServer& server = Connect(row.server);
    wxWindow* page = OpenPage(row.page);
    ASSERT_NE(page, nullptr);
    WaitForIdle();
    // A row without a pick has an empty function here, and calling an empty std::function throws,
    // so it is asked first.
    if (row.pick)
    {
        row.pick(*page);
        WaitForIdle();
    }
    // The text must be missing at the start. Otherwise finding it at the end would not show that
    // the second OK saved anything.
    ASSERT_FALSE(Holds(server.Data(), saved));
    const test::AnyNumberOfMessages busy(Busy);
    bool keptOpen = false;
    // Only prepares the handler; the dialog opens when row.open is called further down. The
    // handler then runs inside the dialog's modal loop and does both tries, the refused one and
    // the one that saves.
    test::ExpectDialog([&](wxDialog& dialog) {
        if (row.ready)
            row.ready(dialog);
        test::Type(row.field(dialog), row.typed);
        {
            test::HeldStore held(server.File(), hold);
            server.SetBusyWait(ShortWait);
            const auto toldBefore = TimesSaidBusy();
            test::Click(*dialog.FindWindow(wxID_OK));
            WaitForIdle();
            EXPECT_GT(TimesSaidBusy(), toldBefore) << "the operator is told why";
            // Kept for the step after the release. If the first OK did close the dialog, a second
            // click would go to a dialog that has ended, so it is left out and the failure is
            // reported once.
            keptOpen = dialog.IsModal() && dialog.IsShown();
            EXPECT_TRUE(keptOpen) << "the dialog stays open";
            EXPECT_EQ(row.field(dialog).GetValue(), row.typed) << "with what the operator typed";
            EXPECT_TRUE(server.IsConnected());
        }
        // Stands outside the inner scope because the check reads the server itself, which a hold
        // of the whole file would refuse. It comes before the second OK, so it speaks of the
        // refused one alone.
        EXPECT_FALSE(Holds(server.Data(), saved));
        // Once the other process lets the file go, the same OK saves.
        if (keptOpen)
            test::Click(*dialog.FindWindow(wxID_OK));
    });
    row.open(*page);
    // Waits in steps and not for a single idle moment, since opening the dialog and saving from it
    // may take several rounds of the loop.
    ASSERT_TRUE(test::WaitUntil([&] {
        WaitForIdle();
        return test::DialogsAreDone();
    }));
    EXPECT_TRUE(Holds(server.Data(), saved)) << "the second OK saved what was typed";
}

std::string DialogNameOf(const testing::TestParamInfo<HeldDialog::ParamType>& info)
{
    // Joins the row's name and the hold: SizeAdd under Hold::Whole becomes "SizeAddWhole". Row
    // names must be unique, as two equal test names in one suite are not accepted.
    const auto& [hold, row] = info.param;
    return std::string(row.name) + (hold == test::Hold::Whole ? "Whole" : "Writing");
}

INSTANTIATE_TEST_SUITE_P(BothHolds, HeldDialog,
                         testing::Combine(testing::Values(test::Hold::Writing, test::Hold::Whole),
                                          testing::ValuesIn(SavingDialogs)),
                         DialogNameOf);

class HeldDoor;

/// Something that the operator asks for, whose reading the server refuses while another process holds its whole
/// file.
struct DoorRead
{
    const char* name;
    const char* server;
    const char* page;
    /// What the operator picks before, while the file is free.
    std::function<void(HeldDoor&, wxWindow&)> pick;
    /// The request; `hold` takes the file where the operator's last step before the refused read is.
    std::function<void(HeldDoor&, wxWindow&, const std::function<void()>& hold)> request;
    /// What the operator reads of what was not done, before the reason.
    const char* told;
};

// The parameter is only an index into Doors(), as the hold is the whole file in every row. The
// test passes `hold` to each request, so the row decides at which step the file is taken.
class HeldDoor : public WhileHeld<test::ProfilesPageTest>, public testing::WithParamInterface<std::size_t>
{
public:
    static const std::vector<DoorRead>& Doors()
    {
        static const std::vector<DoorRead> doors{
            // As from the tool bar or the row's context menu.
            {"VirtualPrinterDuplicate", SampleServer::Color, "Virtual Printers",
             [](HeldDoor&, wxWindow& page) { SelectInList(*dynamic_cast<VirtualPrintersView&>(page).List(), {1}); },
             [](HeldDoor&, wxWindow& page, const auto& hold) {
                 hold();
                 Send(page, wxEVT_MENU, VirtualPrinterId::Duplicate);
             },
             "The virtual printer Brochures could not be duplicated."},
            {"VirtualPrinterTraces", SampleServer::Color, "Virtual Printers", [](HeldDoor&, wxWindow&) {},
             [](HeldDoor&, wxWindow& page, const auto& hold) {
                 hold();
                 Send(page, wxEVT_MENU, VirtualPrinterId::ManageTrace);
             },
             "The IPDS trace logs could not be opened."},
            {"IpdsSettingsMenu", SampleServer::Color, "Virtual Printers", [](HeldDoor&, wxWindow&) {},
             [](HeldDoor&, wxWindow& page, const auto& hold) {
                 hold();
                 Send(page, wxEVT_MENU, VirtualPrinterId::IpdsSettings);
             },
             "The IPDS Settings menu could not be opened."},
            {"IpdsSample", SampleServer::Color, "Virtual Printers",
             [](HeldDoor&, wxWindow& page) {
                 // The menu as the operator last saw it, with the server's samples.
                 wxMenu menu;
                 ASSERT_TRUE(dynamic_cast<VirtualPrintersView&>(page).GetMenu(VirtualPrinterId::IpdsSettings, menu));
             },
             [](HeldDoor&, wxWindow& page, const auto& hold) {
                 hold();
                 Send(page, wxEVT_MENU, VirtualPrinterId::FirstSampleTrace);
             },
             "The server did not print the sample IPDS test page."},
            {"Chevron", SampleServer::Color, "Virtual Printers",
             [](HeldDoor& test, wxWindow& page) {
                 // So narrow that IPDS Settings, whose entries come from the server, is among the chevron's.
                 test::Resize(test.Window(), {test.Window().FromDIP(700), test.Window().GetClientSize().y});
                 test.WaitForIdle();
                 ASSERT_FALSE(dynamic_cast<VirtualPrintersView&>(page).ToolButton(vpIPDSSettings)->IsShown());
             },
             [](HeldDoor&, wxWindow& page, const auto& hold) {
                 hold();
                 Send(test::Find<DCToolBar>(&page), wxEVT_MENU, DCToolBar::ChevronId);
             },
             "The menu of more commands could not be opened."},
            {"ControlBarDuplicate", SampleServer::Color, "Control Bar", SelectOwnEpsBar,
             [](HeldDoor&, wxWindow& page, const auto& hold) {
                 hold();
                 Send(page, wxEVT_MENU, ControlBarView::DuplicateId);
             },
             "The control bar could not be duplicated."},
            {"ControlBarExport", SampleServer::Color, "Control Bar", SelectOwnEpsBar,
             [](HeldDoor&, wxWindow& page, const auto& hold) {
                 const auto folder = test::Home() / "bars";
                 std::filesystem::create_directories(folder);
                 // The folder is chosen in a file dialog that the command opens, so the answer is
                 // prepared first and the hold is taken next. The command then has its folder and
                 // meets the held file only when it reads the bars.
                 test::ExpectFileDialog({folder});
                 hold();
                 Send(page, wxEVT_MENU, ControlBarView::ExportId);
             },
             "The control bars could not be exported."},
            {"Calibrate", SampleServer::Monochrome, "Tools", [](HeldDoor&, wxWindow&) {},
             [](HeldDoor&, wxWindow& page, const auto& hold) {
                 hold();
                 test::Click(&page, "Calibrate");
             },
             "The calibration could not be started."},
            {"SpotColorsImport", SampleServer::Color, "Spot Colors",
             [](HeldDoor& test, wxWindow&) {
                 auto& manager = test.Server().Get<SpotColorsManager>();
                 // Writes a real file for the import to read, while the server is still free. The
                 // manager answers 0 for success, and without that the import could fail for a
                 // reason that has nothing to do with the hold.
                 ASSERT_EQ(manager.ExportProfile(enumProfileType::SpotColorGroup,
                                                 manager.GetProfileIdFromName(SampleSpotGroup::House),
                                                 test::Home().string(), "Imported.icc"),
                           0);
             },
             [](HeldDoor&, wxWindow& page, const auto& hold) {
                 test::ExpectFileDialog({test::Home() / "Imported.icc"});
                 hold();
                 Send(page, wxEVT_MENU, SpotColorsView::ImportId);
             },
             "The file \"Imported.icc\" was not imported."},
            {"SpotColorsFind", SampleServer::Color, "Spot Colors", [](HeldDoor&, wxWindow&) {},
             [](HeldDoor&, wxWindow& page, const auto& hold) {
                 Send(page, wxEVT_MENU, SpotColorsView::FindId);
                 // The search dialog does not block: the command returns with it open, so it is
                 // looked up among the top-level windows. Only one that is shown counts, as a
                 // closed dialog can stay in that list for a while.
                 const auto shown = std::ranges::find_if(wxTopLevelWindows, [](const wxWindow* window) {
                     return dynamic_cast<const SpotColorsFindDlg*>(window) && window->IsShown();
                 });
                 ASSERT_NE(shown, wxTopLevelWindows.end());
                 auto& find = dynamic_cast<SpotColorsFindDlg&>(**shown);
                 test::Type(test::Find<wxTextCtrl>(&find), "Red");
                 // Taken after the dialog is open and the text is typed, so that the refused
                 // reading is that of Next and not that of opening the dialog.
                 hold();
                 test::Click(&find, "Next");
                 find.Close();
             },
             "The search for \"Red\" did not go on."},
            {"PaperSimulationOutputChosen", SampleServer::Color, "Profiles",
             [](HeldDoor& test, wxWindow&) { test.Select({SampleProfile::Newsprint}); },
             [](HeldDoor&, wxWindow& page, const auto& hold) {
                 test::ExpectDialog<SelectProfileForWPDlg>([&](SelectProfileForWPDlg& chooser) {
                     // The output profile is the last choice in the dialog. It is set before the
                     // hold, so that OK starts the reading that is refused, and its name then
                     // appears in the message.
                     test::Choose(*test::FindAll<wxChoice>(&chooser).back(), SampleProfile::Plain);
                     hold();
                     test::Click(&chooser, "OK");
                 });
                 Send(page, wxEVT_MENU, ProfilesView::PaperSimulationId);
             },
             "The paper white of the profile \"Newsprint\" for \"Halvo Plain\" could not be loaded."},
            {"VirtualPrinterTraceDownload", SampleServer::Color, "Virtual Printers", [](HeldDoor&, wxWindow&) {},
             [](HeldDoor&, wxWindow& page, const auto& hold) {
                 // The hold begins inside the dialog, once a trace has been selected from a list
                 // that was read freely. The file dialog is answered within the same handler,
                 // because Download opens it while this dialog is still up. EndModal closes the
                 // dialog, which the refusal leaves open.
                 test::ExpectDialog<IPDSTraceDlg>([&](IPDSTraceDlg& dialog) {
                     SelectFirstTrace(dialog);
                     test::ExpectFileDialog({test::Home() / "trace.zip"});
                     hold();
                     test::Click(&dialog, "Download");
                     dialog.EndModal(wxID_CANCEL);
                 });
                 Send(page, wxEVT_MENU, VirtualPrinterId::ManageTrace);
             },
             "The trace capture capture.2026-12-01.trc could not be saved."},
            {"VirtualPrinterTracePrint", SampleServer::Color, "Virtual Printers", [](HeldDoor&, wxWindow&) {},
             [](HeldDoor&, wxWindow& page, const auto& hold) {
                 test::ExpectDialog<IPDSTraceDlg>([&](IPDSTraceDlg& dialog) {
                     SelectFirstTrace(dialog);
                     hold();
                     test::Click(&dialog, "Print");
                     dialog.EndModal(wxID_CANCEL);
                 });
                 Send(page, wxEVT_MENU, VirtualPrinterId::ManageTrace);
             },
             "The server did not print the trace capture capture.2026-12-01.trc."},
        };
        return doors;
    }

    using WhileHeld::WaitForIdle;
    using WhileHeld::Window;

protected:
    const DoorRead& Row() const { return Doors().at(GetParam()); }

    // Selecting in code sends no event, so the dialog is told by one that is made here; until then
    // it does not know that a trace is chosen. The model must have a row, which is asserted before
    // the first item is taken.
    static void SelectFirstTrace(IPDSTraceDlg& dialog)
    {
        auto& list = test::Find<wxDataViewCtrl>(&dialog);
        auto& model = dynamic_cast<wxDataViewListStore&>(*list.GetModel());
        ASSERT_GT(model.GetCount(), 0u);
        list.Select(model.GetItem(0));
        wxDataViewEvent selected(wxEVT_DATAVIEW_SELECTION_CHANGED, &list, model.GetItem(0));
        list.ProcessWindowEvent(selected);
    }

    // Has the parameters of `pick`, so that the table can name it directly; the fixture is not
    // needed. The row counts from 0, so this is the second bar, and its name is checked against
    // the sample data.
    static void SelectOwnEpsBar(HeldDoor&, wxWindow& page)
    {
        SelectInList(test::Find<wxVListBoxExtended>(&page), {1});
        ASSERT_THAT(dynamic_cast<ControlBarView&>(page).GetSelectedControlBars(), testing::ElementsAre("Proof"));
    }
};

TEST_P(HeldDoor, TheOperatorIsToldWhatWasNotDoneAndWhy)
{
    const DoorRead& row = Row();
    HalvoServer& server = Connect(row.server);
    wxWindow* page = OpenPage(row.page);
    ASSERT_NE(page, nullptr);
    row.pick(*this, *page);
    WaitForIdle();

    // The page's own readings meanwhile may be told too.
    const test::AnyNumberOfMessages busy(Busy);
    // Empty until the request calls `hold`, which fills it. It belongs to the test and not to the
    // request, so the file stays held after the request has returned and until reset() below.
    std::optional<test::HeldStore> held;
    const std::function<void()> hold = [&] {
        held.emplace(server.File(), test::Hold::Whole);
        server.SetBusyWait(ShortWait);
    };
    const std::size_t toldBefore = test::Messages().size();
    // What was not done and why must stand together in one message: "The calibration could not be
    // started. The server is busy with another operator." A plain busy message from the page's own
    // reading does not contain the first part and so does not pass.
    const wxString told = wxString(row.told) + ' ' + Busy;
    const auto toldSince = [&] {
        // Searches from the index noted before the request, so that messages from connecting or
        // opening the page are left out.
        return std::any_of(test::Messages().begin() + static_cast<std::ptrdiff_t>(toldBefore), test::Messages().end(),
                           [&](const test::Message& message) { return message.text.Contains(told); });
    };
    page->CallAfter([&] { row.request(*this, *page, hold); });
    EXPECT_TRUE(test::WaitUntil([&] {
        WaitForIdle();
        return toldSince();
    })) << "told: "
        << testing::PrintToString([&] {
               // Worked out only when the check has failed, as the streamed parts of an assertion
               // are not evaluated otherwise. It lists the messages that did come, which shows at
               // once if only the wording differs.
               std::vector<std::string> texts;
               for (auto message = test::Messages().begin() + static_cast<std::ptrdiff_t>(toldBefore);
                    message != test::Messages().end(); ++message)
                   texts.push_back(message->text.utf8_string());
               return texts;
           }());
    WaitForIdle();
    EXPECT_TRUE(server.IsConnected());
    held.reset();
    WaitForIdle();
    EXPECT_TRUE(test::DialogsAreDone());
}

INSTANTIATE_TEST_SUITE_P(WholeHold, HeldDoor, testing::Range(std::size_t{0}, HeldDoor::Doors().size()),
                         [](const auto& info) { return std::string(HeldDoor::Doors().at(info.param).name); });

class HeldProfiles : public WhileHeld<test::ProfilesPageTest>
{
protected:
    /// Whether the page's side says this, as it says the shown profile's description.
    bool SideSays(const wxString& text)
    {
        // Asks for the whole text and for a label that is visible on the screen, unlike the search
        // for the busy line. The name of a profile can also be a part of another text, and a label
        // in a hidden panel keeps its old name.
        return std::ranges::any_of(test::FindAll<wxStaticText>(&View()), [&](const wxStaticText* label) {
            return label->IsShownOnScreen() && label->GetLabelText() == text;
        });
    }
};

TEST_F(HeldProfiles, AProfileWhoseDetailsTheServerRefusesShowsNoOtherProfileAndIsAskedForAgainOnceLetGo)
{
    Open();
    Select({SampleProfile::StandardRGB});
    WaitForIdle();
    ASSERT_TRUE(SideSays(SampleProfile::StandardRGB));
    const test::AnyNumberOfMessages told(Busy);
    {
        test::HeldStore held(Server().File(), test::Hold::Whole);
        Server().SetBusyWait(ShortWait);
        const auto toldBefore = TimesSaidBusy();
        View().CallAfter([this] { Select({SampleProfile::StudioRGB}); });
        ASSERT_TRUE(test::WaitUntil([&] {
            WaitForIdle();
            return TimesSaidBusy() > toldBefore;
        }));
        WaitForIdle();
        // The details of the profile shown before must go. Left in place, they would be read as
        // those of the newly selected one.
        EXPECT_FALSE(SideSays(SampleProfile::StandardRGB)) << "Selected: " << testing::PrintToString(Selected());
        // Accepts two outcomes: the selection is dropped, or the side names the profile that is
        // selected. What is ruled out is a selection with the details of something else beside it.
        EXPECT_TRUE(Selected().empty() || SideSays(SampleProfile::StudioRGB));
    }
    Select({SampleProfile::StudioRGB});
    WaitForIdle();
    EXPECT_TRUE(SideSays(SampleProfile::StudioRGB));
}

std::string NameOf(const testing::TestParamInfo<HeldChange::ParamType>& info)
{
    // Here the second part of the parameter is an index, so the name is looked up in the table.
    // Index 0 under Hold::Writing gives "SizeCatalogUnpublishWriting".
    const auto& [hold, row] = info.param;
    return std::string(HeldChange::Changes().at(row).name) + (hold == test::Hold::Whole ? "Whole" : "Writing");
}

// The range ends at the table's size without including it, so its last index is the last row.
// Combine pairs each index with both holds.
INSTANTIATE_TEST_SUITE_P(BothHolds, HeldChange,
                         testing::Combine(testing::Values(test::Hold::Writing, test::Hold::Whole),
                                          testing::Range(std::size_t{0}, HeldChange::Changes().size())),
                         NameOf);

} // namespace

namespace
{

/// A start while another process holds a server's file whole, with a short wait of the start for the test.
class HeldAtStart : public test::AppTest
{
protected:
    HeldAtStart() { ServerPool::SetStartWait(std::chrono::milliseconds(300)); }
    // The wait belongs to ServerPool as a whole, so it outlasts the fixture unless it is set
    // again. The destructor sets a fixed 20 seconds and does not put back a value it found, so
    // later tests in the process begin with that.
    ~HeldAtStart() override { ServerPool::SetStartWait(std::chrono::milliseconds(20'000)); }

    // Points into the list's own rows, or is null when no row has exactly this title. A renewed
    // list can leave the pointer behind, so the test asks again at each step and does not keep
    // one.
    const SideList::Row* Listed(const wxString& title)
    {
        const auto& rows = Shell().ServerList().Rows();
        const auto found = std::ranges::find(rows, title, &SideList::Row::title);
        return found == rows.end() ? nullptr : &*found;
    }
};

TEST_F(HeldAtStart, TheWindowOpensWithTheOtherServersAndConnectsToTheHeldOneOnceItIsLetGo)
{
    // The file is taken before Restart, so that the new start finds it held from the beginning.
    test::HeldStore held(Server(SampleServer::Color).File(), test::Hold::Whole);
    Restart();
    // The start gave the held file up for now: it is listed, not served, and the others serve.
    EXPECT_EQ(Shell().Center().Servers().Find(SampleServer::Color), nullptr);
    // While its file is held, the server is listed as "aurora"; once served it goes by the name in
    // SampleServer::Color. The titles are compared with regard to case, so the test can tell the
    // two entries apart.
    const SideList::Row* aurora = Listed("aurora");
    ASSERT_NE(aurora, nullptr);
    EXPECT_EQ(aurora->detail, "Its file is in use");
    test::Screenshot(&Window(), "servers-held");
    // Another server is connected in between, which shows that the held file does not keep the
    // others back. It also gives the window a server to leave when the held one is picked.
    Connect(SampleServer::Monochrome);
    EXPECT_TRUE(Shell().Center().IsConnected());

    // Picked, it waits for its file, and connects by itself once the other process lets it go.
    ASSERT_NE(Listed("aurora"), nullptr);
    Shell().ServerList().Pick(Listed("aurora")->id);
    WaitForIdle();
    EXPECT_FALSE(Shell().Center().IsConnected());
    EXPECT_THAT(test::TextOf(&Window()), testing::HasSubstr("aurora connects once another operator lets its file go."));
    // The list marks the server that waits, not the one that it left.
    EXPECT_EQ(Shell().ServerList().Current(), Listed("aurora")->id);
    held.LetGo();
    // Nothing is picked again here. The waiting only lets the window's loop run, so the connection
    // has to come from the application's own watch on the file.
    ASSERT_TRUE(test::WaitUntil([&] { return Shell().Center().IsConnected(); }));
    WaitForIdle();
    EXPECT_EQ(Shell().Center().Server()->Name(), SampleServer::Color);
    EXPECT_NE(Shell().Center().ShownPage(), nullptr);
    // The entry for the waiting server has to be replaced and not joined by a second one. The mark
    // of the current row must move to the new entry too, as the check of Current() asks.
    EXPECT_EQ(Listed("aurora"), nullptr);
    ASSERT_NE(Listed(SampleServer::Color), nullptr);
    EXPECT_EQ(Shell().ServerList().Current(), Listed(SampleServer::Color)->id);
}

} // namespace


