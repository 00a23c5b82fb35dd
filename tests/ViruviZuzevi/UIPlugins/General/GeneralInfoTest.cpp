/*
 * Drives the General Info page against a sample server and reads back what an operator would see:
 * texts, bar values, colours, geometry and opened links. Edits made before connecting shape the
 * page's first fill, while edits made afterwards show whether the open page follows the server.
 * Changes arrive asynchronously, so the helpers wait for the window to go idle before the page is
 * read. Widgets are looked up from the window at the time of use, which keeps the helpers valid
 * across a reconnect.
 */
#include "UIPlugins/General/GeneralMainView.h"
#include "UIPlugins/General/Info/ConsumablesPanel.h"
#include "UIPlugins/General/Info/GeneralInfoPreviewPane.h"
#include "UIPlugins/General/Info/GeneralInfoView.h"
#include "UIPlugins/General/Info/ServerDescriptionPanel.h"
#include "UIPlugins/General/InfoCard.h"
#include "controls/ToolTipWidgets.h"
#include "server/GeneralState.h"
#include "support/Desktop.h"
#include "support/Fixtures.h"

#include <orvane/appdata/Settings.h>
#include <orvane/ui/CNProgressBar.h>

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace
{

// Counted in kilobytes, the unit of the server's disk figures: 35 * Gigabyte shows as "35.0 GB".
constexpr long long Gigabyte = 1024 * 1024;
// The capacity of SampleServer::Older, which the expected disk percentages are worked out from.
constexpr int CobaltDisk = 320; ///< gigabytes
constexpr auto Warning = "Setup is not complete, click configure to optimize the Halvo controller.";
// Stands in the place of the warning once the setup is complete, or when the warning is switched
// off.
constexpr auto Hint = "You can use this module to configure and setup printers and their controllers.";

class GeneralInfoPage : public test::AppTest
{
protected:
    GeneralMainView& Tab() { return test::Find<GeneralMainView>(&Window()); }
    GeneralInfoView& Page() { return test::Find<GeneralInfoView>(&Window()); }
    std::vector<CNProgressBar*> Bars()
    {
        return test::FindAll<CNProgressBar>(&test::Find<ConsumablesPanel>(&Page()));
    }
    // The first region of the disk bar is the used part, in whole percent.
    int DiskPercent() { return test::Find<CNProgressBarEx>(&Page()).GetRegionAttributes().at(0).percent; }

    /// The tab's texts, once everything has arrived.
    std::string Text()
    {
        WaitForIdle();
        return test::TextOf(&Tab());
    }

    // Replaces the toner list of the first device, the one the page shows. The text must be valid
    // JSON, as the parsed result is dereferenced at once. Waiting here makes two reports in a row
    // reach the page as two updates and not as one.
    void ReportToners(const std::string& json)
    {
        Server().Edit(GeneralDocument::Consumables, [&](Json::Value& consumables) {
            consumables["Devices"][0]["Toners"] = *ParseJson(json);
        });
        WaitForIdle();
    }

    // Sets one field of the colour server's description, whichever server is connected. An empty
    // value stores null. The tests call it before Connect, so that the first fill already has the
    // change.
    void Describe(const std::string& name, const Json::Value& value)
    {
        Server(SampleServer::Color).Edit(GeneralDocument::Description, [&](Json::Value& description) {
            description[name] = value;
        });
    }

    // Samples the bar at half its height, five pixels from the left: far enough in to miss the
    // border, and near enough to the start to meet the fill of a low level such as 18%. Capturing
    // before the bar is drawn would give a meaningless colour.
    wxColour ColourAtStartOf(wxWindow* bar)
    {
        test::WaitUntilDrawn(bar);
        const wxImage image = test::Capture(bar);
        const int y = image.GetHeight() / 2;
        return {image.GetRed(5, y), image.GetGreen(5, y), image.GetBlue(5, y)};
    }
};

TEST_F(GeneralInfoPage, ShowsWhatTheServerReports)
{
    Connect(SampleServer::Older);

    const std::string text = Text();
    for (const char* expected :
         {"Cobalt", " (Halvo C500 Color Printer - V 11.4)", "192.0.2.30", "Halvo System 11", "8.0 GB",
          "Capacity: 320.0 GB  Free: 211.4 GB", "Jobs: \n72.8 GB", "Held:\n12.7 GB", "Printed:\n41.2 GB",
          "Archived on Server:\n18.9 GB", "System: \n35.8 GB", "Graphic Arts Package\nImposition\nExpires on",
          "Hot Folders\nExpired", "Printer Installed Options\nDuplex unit\nStapler", "Support: +1 555 0142",
          "Toner Levels\nCyan:\n48%\nMagenta:\n76%\nYellow:\n59%\nBlack:\n22%\nOther\nStaples:\n90%",
          Warning})
        EXPECT_THAT(text, HasSubstr(expected));
    // 320.0 GB less 211.4 GB free is 108.6 GB used, or 33.9 percent, which is cut to 33 and not
    // rounded up.
    EXPECT_EQ(DiskPercent(), 33);
    EXPECT_EQ(Bars().size(), 6U) << "Only the first of the three devices is shown.";
    EXPECT_EQ(test::Find(&Tab(), Warning).GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(test::Find(&Page(), "Expired").GetForegroundColour(), GetTheme().alertText);
    EXPECT_EQ(test::Find<wxStaticBitmap>(&test::Find<GeneralInfoPreviewPane>(&Page())).GetSize(),
              wxSize(195, 195));
    test::Screenshot(&Window(), "general-info-setup-incomplete");
}

TEST_F(GeneralInfoPage, ASlowServerLeavesThePageDisabledUntilItAnswersAndFillsItOnce)
{
    // The page asks its manager before it makes its widgets: that answer must still find them made.
    Server().GetFaults().Hold(true);
    // The server holds its answers from before the connection, so the page is built while its
    // first question is still open.
    ASSERT_TRUE(Shell().Connect(Server(), UserLevel::Administrator));
    GeneralInfoView* page = nullptr;
    // Waits for a page that is initialized with no events left to handle. Without this the checks
    // below could pass merely because the page had not yet got round to filling itself. The
    // pointer is set from inside the condition and used after it.
    ASSERT_TRUE(test::WaitUntil([&] {
        const auto pages = test::FindAll<GeneralInfoView>(&Window());
        page = pages.empty() ? nullptr : pages.front();
        return page && page->IsInitialized() && !wxTheApp->HasPendingEvents();
    }));
    EXPECT_FALSE(page->IsFilled());
    EXPECT_FALSE(page->IsEnabled());
    // A valid cursor here is the page's own waiting cursor; it is gone again once the page is
    // filled.
    EXPECT_TRUE(page->GetCursor().IsOk());
    EXPECT_THAT(test::TextOf(page), Not(HasSubstr("192.0.2.10")));

    Server().GetFaults().Hold(false);
    const std::string text = Text();
    EXPECT_TRUE(page->IsFilled() && page->IsEnabled());
    EXPECT_FALSE(page->GetCursor().IsOk());
    EXPECT_THAT(text, AllOf(HasSubstr("192.0.2.10"), HasSubstr("Toner Levels")));
    // A page filled twice would list its packages twice, so one package name is counted.
    EXPECT_EQ(
        std::ranges::count_if(test::FindAll<wxStaticText>(page),
                              [](const wxStaticText* label) { return label->GetLabel() == "Imposition"; }),
        1);
}

TEST_F(GeneralInfoPage, FollowsTheServerAlsoAfterReconnecting)
{
    HalvoServer& server = Connect(SampleServer::Older);
    // The second round runs on a new connection, which shows that the page follows the server
    // again after the first one was dropped. The levels also set the free space: 7 gives 35 GB and
    // 31 gives 155 GB.
    for (const int level : {7, 31})
    {
        // Taken before the changes and compared after them: equal pointers mean that the bars were
        // updated in place and not made anew.
        const std::vector<CNProgressBar*> bars = Bars();
        SetConsumableLevel(server, "Cyan", level);
        SetFreeDiskSpace(server, level * 5 * Gigabyte);
        SetSetupComplete(server, true);
        EXPECT_THAT(Text(),
                    AllOf(HasSubstr("Cyan:\n" + std::to_string(level) + '%'),
                          HasSubstr("Free: " + std::to_string(level * 5) + ".0 GB"), HasSubstr(Hint)));
        EXPECT_EQ(Bars(), bars);
        EXPECT_EQ(bars[0]->GetValue(), level);
        // With 35 GB free of 320 the used part is 285 * 100 / 320 = 89 percent, and with 155 GB
        // free it is 51.
        EXPECT_EQ(DiskPercent(), (CobaltDisk - level * 5) * 100 / CobaltDisk);

        SRVINFO_General record;
        Page().GetServerInfoGeneral(record);
        // The record carries the free space in kilobytes, unlike the text above, which is in
        // gigabytes.
        EXPECT_EQ(record.m_diskSpaceAvail, level * 5 * Gigabyte);
        EXPECT_LT((record.m_serverTime - wxDateTime::Now()).Abs(), wxTimeSpan::Day());

        // Going back to incomplete on an open page tests the other direction, from hint to
        // warning.
        SetSetupComplete(server, false);
        EXPECT_THAT(Text(), HasSubstr(Warning));

        SetConsumableLevel(server, "Black", level); // still on its way as the page goes
        DropConnection();
        Connect(SampleServer::Older);
    }
}

TEST_F(GeneralInfoPage, SimulatorActionsShowAlsoInTheSmallestWindow)
{
    Connect();
    test::Resize(Window(), Window().GetMinClientSize());
    // Runs the simulator action with this label and returns the page's text after it. The label
    // must be that of an existing action.
    const auto run = [&](const wxString& label) {
        const std::vector<SimulatorAction> actions = SimulatorActions();
        std::ranges::find(actions, label, &SimulatorAction::label)->run(Server());
        return Text();
    };
    // The order matters, as the actions build on one another: the level falls to 72% before the
    // replacement brings it to 100%, and there must be held jobs before they can be deleted.
    EXPECT_THAT(run("Use Some Toner"), HasSubstr("Cyan:\n72%"));
    EXPECT_THAT(run("Replace All Consumables"), HasSubstr("Cyan:\n100%"));
    EXPECT_THAT(run("Hold Large Jobs"), AllOf(HasSubstr("Free: 260.0 GB"), HasSubstr("Held:\n86.3 GB")));
    // Deleting gives back just what was held: 260.0 GB + 86.3 GB = 346.3 GB. Nothing held reads as
    // megabytes, the smallest unit.
    EXPECT_THAT(run("Delete Held Jobs"), AllOf(HasSubstr("Free: 346.3 GB"), HasSubstr("Held:\n0.0 MB")));
    test::Screenshot(&Window(), "general-info-small");
}

TEST_F(GeneralInfoPage, ThePageScrollsOnlyInAWindowTooSmallForIt)
{
    // The server connected last, Older, is also the one whose page is measured in the small window
    // below.
    for (const char* server : {SampleServer::Color, SampleServer::Monochrome, SampleServer::Older})
    {
        Connect(server);
        WaitForIdle();
        EXPECT_TRUE(test::FindAll<wxScrolledWindow>(&Page()).empty()) << server << " fits the default window";
    }

    test::Resize(Window(), Window().GetMinClientSize());
    WaitForIdle();
    auto& page = test::Find<ScrolledArea>(&Page());
    // The view is a scrolled window only while the page does not fit, so a failed cast means that
    // no scrolling was set up.
    auto* view = dynamic_cast<wxScrolledWindow*>(&page.View());
    ASSERT_TRUE(view) << "the smallest window is too short for the page";
    EXPECT_GE(view->GetVirtualSize().y, page.GetSizer()->GetMinSize().y)
        << "the page's foot can be scrolled to";
    EXPECT_LE(page.GetSizer()->GetMinSize().x, view->GetClientSize().x) << "and it scrolls only downwards";
    // Finding the same widget from the page and from the view shows that the content sits inside
    // the scrolled view and is not a second copy beside it.
    EXPECT_EQ(&test::Find(&Page(), "Consumables"), &test::Find(view, "Consumables"));
}

TEST_F(GeneralInfoPage, NarrowerWindowsStackThePartsRatherThanScrollSideways)
{
    Connect();
    const wxSize start = Window().GetClientSize();
    // Screen coordinates are used because the two windows may have different parents. Windows
    // whose rows overlap even slightly count as side by side.
    const auto isBelow = [](const wxWindow* lower, const wxWindow* upper) {
        return lower->GetScreenRect().GetTop() > upper->GetScreenRect().GetBottom();
    };
    // The pane goes below first, then the cards' columns stack; a wider window brings them back.
    std::set<std::pair<bool, bool>> seen;
    // The layout at the previous, wider step: whether the pane is below the cards, and whether the
    // columns are stacked.
    std::pair<bool, bool> last{false, false};
    const int smallest = Window().GetMinClientSize().x;
    // Narrows in steps of 40 pixels and ends on the smallest width itself, even when the last step
    // is shorter. From 1000 to 930, for example, it would test 1000, 960 and 930.
    for (int width = start.x;; width = std::max(width - 40, smallest))
    {
        test::Resize(Window(), {width, start.y});
        auto& page = test::Find<ScrolledArea>(&Page());
        EXPECT_LE(page.GetSizer()->GetMinSize().x, page.View().GetClientSize().x) << "at " << width << " px";
        const std::pair<bool, bool> below{
            isBelow(&test::Find<GeneralInfoPreviewPane>(&Page()), &test::Find<ConsumablesPanel>(&Page())),
            isBelow(&test::Find(&Page(), "Options / Packages:"), &test::Find(&Page(), "System: "))};
        // False sorts before true, so this says that a part which has gone below stays below as
        // the window narrows further.
        EXPECT_TRUE(below.first >= last.first && below.second >= last.second) << "at " << width << " px";
        EXPECT_TRUE(below.first || !below.second) << "columns stack only once the pane is below";
        if (below.first)
        {
            auto& options = test::Find<ScrolledArea>(&test::Find<GeneralInfoPreviewPane>(&Page()));
            EXPECT_LE(options.GetSizer()->GetMinSize().y, options.View().GetClientSize().y)
                << "below the cards, every option shows";
        }
        // The assignment inside the call keeps this layout for the comparison at the next width.
        seen.insert(last = below);
        if (width == smallest)
            break;
    }
    // Of the four possible pairs, stacked columns with the pane still beside them is ruled out
    // above. Three therefore means that no stage was skipped.
    EXPECT_EQ(seen.size(), 3U) << "beside, the pane below, everything stacked";
    test::Screenshot(&Window(), "general-info-stacked");

    // Widening again must undo the stacking, so the layout may depend on the current width alone.
    test::Resize(Window(), start);
    EXPECT_FALSE(
        isBelow(&test::Find<GeneralInfoPreviewPane>(&Page()), &test::Find<ConsumablesPanel>(&Page())));
    EXPECT_FALSE(isBelow(&test::Find(&Page(), "Options / Packages:"), &test::Find(&Page(), "System: ")));
}

TEST_F(GeneralInfoPage, TheServerCardGrowsWithItsPackages)
{
    Json::Value packages(Json::arrayValue);
    for (int index = 1; index <= 12; ++index)
    {
        Json::Value package;
        package["Name"] = "Package " + std::to_string(index);
        package["DaysLeft"] = -index;
        packages.append(package);
    }
    // Stored before Connect, so the card has to find its height for twelve packages in its first
    // layout.
    Describe("Packages", packages);
    Connect();
    WaitForIdle();

    wxWindow& card = test::Find<ServerDescriptionPanel>(&Page());
    // The labels are spread over the card, so a card that is too short would cut at least one of
    // them.
    for (const char* label : {"Package 12", "Manage", "System: ", "Archived on Server:"})
    {
        EXPECT_TRUE(card.GetScreenRect().Contains(test::Find(&card, label).GetScreenRect()))
            << label << " is cut by the edge of the card";
    }
    test::Screenshot(&Window(), "general-info-many-packages");
}

TEST_F(GeneralInfoPage, SpecialityTonersHaveTheirOwnNameAndColour)
{
    Connect();
    EXPECT_THAT(Text(), AllOf(HasSubstr("Red:\n55%\nGold:\n18%"), HasSubstr("Press Installed Options"),
                              HasSubstr("Punch & fold unit")));
    // The sixth bar is Gold, and its colour must be drawn and not just its name shown.
    EXPECT_EQ(ColourAtStartOf(Bars()[5]), wxColour("#C9A227"));
    test::Screenshot(&Window(), "general-info");

    // The one reported toner takes the place of Red, and its level of -3 reads as 100%. Gold is no
    // longer reported, yet it keeps its row and says Disabled.
    ReportToners(R"([{"Attribute": "ATTR_VPMCV13", "Percentage": -3}])");
    EXPECT_THAT(Text(), HasSubstr("Clear:\n100%\nGold:\nDisabled\n"));
}

TEST_F(GeneralInfoPage, ColumnsFollowTheListOfConsumables)
{
    Connect(SampleServer::Monochrome);
    test::Screenshot(&Window(), "general-info-monochrome");

    ReportToners(R"([{"Attribute": "ATTR_VPMCV9", "Percentage": 5}, {"nameLcl": "Drum", "Percentage": 6}])");
    EXPECT_THAT(Text(), HasSubstr("Black:\n5%\nOther\nDrum:\n6%")) << "not under the earlier name, Staples";

    // Without a consumable that is not a colorant, the Other heading has to go as well.
    ReportToners(R"([{"Attribute": "ATTR_VPMCV9", "Percentage": 4}])");
    EXPECT_THAT(Text(), AllOf(HasSubstr("Black:\n4%"), Not(HasSubstr("Other"))));

    // An empty list takes away the whole part, heading included.
    ReportToners("[]");
    EXPECT_THAT(Text(), AllOf(Not(HasSubstr("Consumables")), Not(HasSubstr("Black:"))));

    const auto noColorants = R"([{"nameLcl": "Drum", "Percentage": 3}])";
    // Reports without a colorant bring back the last known one: Black at 4%, from before the empty
    // list. Sending the same report twice must not lose it, and the level is then marked as not
    // available.
    ReportToners(noColorants);
    ReportToners(noColorants);
    EXPECT_THAT(Text(), HasSubstr("Consumables\nToner Levels\nBlack:\n4%\nNot available\nOther\nDrum:\n3%"));

    // Cyan is now the last colorant seen, so it is the one kept and Black does not return. After a
    // single report without colorants its 2% stands without the mark.
    ReportToners(R"([{"Attribute": "ATTR_VPMCV6", "Percentage": 2}])");
    ReportToners(noColorants);
    EXPECT_THAT(Text(), HasSubstr("Toner Levels\nCyan:\n2%\nOther"));
}

TEST_F(GeneralInfoPage, WordingFollowsTheKindOfServer)
{
    // Host settings, capabilities and description are changed before Connect, because the wording
    // is looked at on the first fill.
    Settings::Update([](HostSettings& settings) { settings.zentracInstalled = true; });
    HalvoServer& server = Server(SampleServer::Color);
    server.SetCapability("VyrViruviZuzeviUseDryInkLevels", true);
    server.SetCapability("CustomRedDryInk", true);
    server.SetCapability("TonerLevels", false);
    // Null fields must make their lines disappear rather than leave headings with nothing after
    // them.
    for (const char* name : {"System", "SupportText", "SupportEmail", "Packages"})
        Describe(name, {});
    Describe("Picture", "no-such-picture.png");
    Connect();

    EXPECT_THAT(Text(), AllOf(HasSubstr("Inbox:\n36.3 GB\nOutbox:\n58.4 GB"), HasSubstr("No packages are"),
                              HasSubstr("Dry Ink Levels\nCyan:\nMagenta:"), HasSubstr("Custom Red:"),
                              Not(HasSubstr("Halvo System:")), Not(HasSubstr("Support"))));
    // With the TonerLevels capability off there is no percentage in the text, and the bar stands
    // full instead of empty.
    EXPECT_EQ(Bars()[0]->GetValue(), 100);
}

TEST_F(GeneralInfoPage, ALongSupportContactIsCutToThePaneAndWholeInItsToolTip)
{
    const std::string contact = "Halvo Print Services, Building 7, 1200 Industrial Parkway, +1 555 0142";
    // The short contact is the counterpart: it must be shown whole, so an ellipsis comes from lack
    // of room and is not added regardless.
    for (const std::string& text : {contact, std::string("+1 555 0142")})
    {
        Describe("SupportText", text);
        Connect();
        WaitForIdle();
        auto& pane = test::Find<GeneralInfoPreviewPane>(&Page());
        const auto texts = test::FindAll<CustomStaticToolTipText>(&pane);
        const auto support = std::ranges::find_if(texts, [](const CustomStaticToolTipText* label) {
            return label->GetLabel().StartsWith("Support: ");
        });
        ASSERT_NE(support, texts.end());
        // The tool tip holds the uncut text in both cases, prefix included.
        EXPECT_EQ((*support)->GetToolTipString(), "Support: " + text);
        const bool cut = text == contact;
        EXPECT_EQ((*support)->GetLabel().EndsWith("..."), cut) << (*support)->GetLabel();
        // The limit is scaled to the display, so the test holds at other pixel densities.
        EXPECT_LT((*support)->GetBestSize().x, pane.FromDIP(200)) << "the pane keeps its width";
    }
}

TEST_F(GeneralInfoPage, LinksOpenTheirPages)
{
    Connect();
    test::Click(&Page(), "Manage");
    EXPECT_EQ(test::NextOpenedUrl(), "http://192.0.2.10:8090/?lang=en-us");
    test::Click(&Page(), "Click here");
    EXPECT_EQ(test::NextOpenedUrl(), "mailto:support@halvo.example");

    // The address follows the connected server, and so does the language: the older one gets "en"
    // where the colour server gets "en-us".
    Connect(SampleServer::Older);
    test::Click(&Page(), "Manage");
    EXPECT_EQ(test::NextOpenedUrl(), "http://192.0.2.30:8090/?lang=en");
}

TEST_F(GeneralInfoPage, OperatorMayNeitherManageNorConfigure)
{
    Connect(SampleServer::Color, UserLevel::Operator);
    EXPECT_THAT(Text(), Not(HasSubstr("Manage")));
    // The button is still found, so for an operator Configure is disabled, whereas the Manage link
    // is absent.
    EXPECT_FALSE(test::Find<wxButton>(&Tab(), "Configure").IsEnabled());
}

TEST_F(GeneralInfoPage, ConfigureCompletesTheSetupUnlessTheServerRefuses)
{
    HalvoServer& server = Server(SampleServer::Color);
    SetSetupComplete(server, false);
    // With the warning switched off the hint shows although the setup is incomplete, so the text
    // alone does not tell whether Complete is set.
    ASSERT_TRUE(
        server.Edit(GeneralDocument::Setup, [](Json::Value& setup) { setup["ShowWarning"] = false; }));
    Connect();
    EXPECT_THAT(Text(), HasSubstr(Hint)) << "The warning is switched off.";

    // Queued before the click on Configure, since the dialog is modal and the click does not
    // return until it has closed.
    test::ExpectDialog([&](wxDialog& dialog) {
        test::Click(&dialog, "The initial setup is complete");
        test::Screenshot(&dialog, "configure");
        // The refusal is armed inside the dialog, so it meets the change made by the first OK. The
        // dialog has to survive the message with its choice intact, because the second OK is
        // clicked without choosing again.
        server.GetFaults().RefuseNextChange();
        test::ExpectMessage("could not be saved");
        test::Click(&dialog, "OK");
        test::Click(&dialog, "OK");
    });
    test::Click(&Tab(), "Configure");
    EXPECT_TRUE(server.Data().Get(GeneralDocument::Setup)["Complete"].asBool());
}

} // namespace
