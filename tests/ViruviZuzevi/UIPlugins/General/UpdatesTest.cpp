#include "UIPlugins/General/Updates/UpdatesViews.h"
#include "controls/DCToolButton.h"
#include "server/GeneralState.h"
#include "support/Fixtures.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace
{

class UpdatesTab : public test::AppTest
{
protected:
    std::string TextOf(wxWindow* page)
    {
        WaitForIdle();
        return test::TextOf(page);
    }

    /// Presses Refresh, and sees the page wait for the server and come back.
    void Refresh(wxWindow* page)
    {
        Server().GetFaults().Hold(true);
        test::Click(test::Find<DCToolButton>(page, "Refresh"));
        EXPECT_TRUE(test::WaitUntil([&] { return !page->IsEnabled(); }));
        Server().GetFaults().Hold(false);
        WaitForIdle();
        EXPECT_TRUE(page->IsEnabled());
    }
};

TEST(UpdatesHeader, WordsTheCountAndTheLastCheck)
{
    const CountTexts texts{"None.", "%d one.", "%d many."};
    const wxDateTime check(5, wxDateTime::Mar, 2031, 14, 30, 10);
    EXPECT_EQ(UpdatesHeaderText(texts, -1, check.GetAsDOS()), "");
    EXPECT_EQ(UpdatesHeaderText(texts, 1, 0), "   1 one.");
    EXPECT_EQ(UpdatesHeaderText(texts, 2, 0), "   2 many.");
    EXPECT_EQ(UpdatesHeaderText(texts, 0, check.GetAsDOS()),
              "   None. Last checked for updates " + check.FormatDate() + ' ' + check.FormatTime());
}

TEST_F(UpdatesTab, RefreshBringsEachPageBackWithTheNewData)
{
    HalvoServer& server = Connect();
    wxWindow* updates = OpenPage("Updates");
    EXPECT_THAT(TextOf(updates), AllOf(HasSubstr("1 Update available."), HasSubstr("Server Interface 13.3"),
                                       Not(HasSubstr("Last checked"))));
    wxWindow* patches = OpenPage("Patches");
    EXPECT_THAT(TextOf(patches), AllOf(HasSubstr("2 Patches available."), HasSubstr("Patch HP-3014")));
    test::Screenshot(&Window(), "updates-patches");
    wxWindow* history = OpenPage("History");
    EXPECT_THAT(TextOf(history), AllOf(HasSubstr("Server Interface 13.2"), Not(HasSubstr("available"))));
    test::Screenshot(&Window(), "updates-history");

    PublishUpdate(server);
    Refresh(OpenPage("Updates"));
    EXPECT_THAT(TextOf(updates), AllOf(HasSubstr("2 Updates available. Last checked for updates"),
                                       HasSubstr("Server Interface 13.21")));
    test::Screenshot(&Window(), "updates");

    PublishPatch(server);
    Refresh(OpenPage("Patches"));
    EXPECT_THAT(TextOf(patches), AllOf(HasSubstr("3 Patches available. Last checked"), HasSubstr("HP-3022")));

    server.Edit(GeneralDocument::Updates,
                [](Json::Value& lists) { lists["History"][0]["Name"] = "Hand-made"; });
    Refresh(OpenPage("History"));
    EXPECT_THAT(TextOf(history), HasSubstr("Hand-made"));
}

TEST_F(UpdatesTab, PatchesPageStartsTheInterfaceUpdateOnTheUpdatesPage)
{
    HalvoServer& server = Connect();
    test::Click(OpenPage("Patches"), "Update Interface");
    WaitForIdle();
    EXPECT_THAT(TextOf(&test::Find<DCHalvoUpdatesView>(&Window())), HasSubstr("No updates available."));
    EXPECT_THAT(TextOf(OpenPage("General Info")), HasSubstr("V 13.3"));

    // Now the Updates page has its body already.
    PublishUpdate(server);
    Refresh(OpenPage("Patches"));
    test::Click(OpenPage("Patches"), "Update Interface");
    WaitForIdle();
    EXPECT_THAT(TextOf(OpenPage("History")), HasSubstr("Server Interface 13.21"));
}

TEST_F(UpdatesTab, RefusedInstallationIsReportedAndCanBeRepeated)
{
    HalvoServer& server = Connect();
    wxWindow* page = OpenPage("Patches");
    server.GetFaults().RefuseNextChange();
    server.GetFaults().Hold(true);
    test::Click(page, "Install");
    EXPECT_FALSE(test::Find<DCToolButton>(page, "Refresh").IsEnabled());
    server.GetFaults().Hold(false);
    EXPECT_THAT(TextOf(page),
                AllOf(HasSubstr("Patch HP-3014 could not be installed."), HasSubstr("2 Patches")));
    EXPECT_TRUE(test::Find<DCToolButton>(page, "Refresh").IsEnabled());

    test::Click(page, "Install");
    EXPECT_THAT(TextOf(page), AllOf(HasSubstr("1 Patch available."), Not(HasSubstr("HP-3014"))));
}

TEST_F(UpdatesTab, ScheduledCheckReachesOnlyThePagesThatStillExist)
{
    HalvoServer& server = Connect();
    OpenPage("Patches");
    DropConnection();
    Connect();
    wxWindow* page = OpenPage("Updates");

    PublishUpdate(server);
    AnnounceUpdateCheck(server);
    EXPECT_THAT(TextOf(page), HasSubstr("2 Updates available."));
}

TEST_F(UpdatesTab, WithoutTheLibraryTheHeaderStillWorks)
{
    Connect().Get<HalvoUpdatesManager>();
    HalvoUpdatesManager::m_HalvoUpdatesDLL.Detach();

    wxWindow* page = OpenPage("Updates");
    Refresh(page);
    EXPECT_THAT(TextOf(page),
                AllOf(HasSubstr("1 Update available. Last checked"), Not(HasSubstr("Install"))));
}

} // namespace
