/*
 * Drives the main window against a sample server and checks which pages the tree offers, when a
 * page is filled, enabled or left, and which requests and events get through to it. A test
 * connects, opens pages by the title of their tree row and looks at the view. Where the filling
 * itself matters, it opens a probe page that counts its fills and preference changes and can be
 * told to fail or to refuse being left. Work that goes through the event queue has to be awaited
 * with WaitForIdle before its effect can be read.
 */
#include "FrameTest.h"

#include "main/DCManager.h"
#include "main/ViruviZuzeviViewMgr.h"

#include <wx/dataview.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace
{

class Navigation : public FrameTest
{
protected:
    // Keeps the tree's order, so the callers can compare the order of the titles as well as their
    // presence. True gives the headings, false the rows that stand for pages.
    std::vector<wxString> TreeRows(bool headings)
    {
        std::vector<wxString> titles;
        for (const SideList::Row& row : Shell().Tree().Rows())
        {
            if (row.isHeading == headings)
                titles.push_back(row.title);
        }
        return titles;
    }

    // Returns the request's own answer: 1 when the page accepts the refresh, 0 when it is not the
    // one shown. With initManager 1 the fill comes later through the event queue; with 0 the tests
    // find the page filled as soon as this returns.
    long Refresh(long subTab, long initManager)
    {
        const auto request =
            Send("DC_RefreshFeatureView", {{"FeatureId", subTab}, {"InitManager", initManager}});
        return request.Output<long>("retValue");
    }
};

TEST_F(Navigation, AnAdministratorCanOpenEveryPageOfTheColourServer)
{
    Connect();
    EXPECT_THAT(TreeRows(true),
                ElementsAre("General", "Color Setup", "Resources", "Workflows", "Logs", "Halvo Updates"));
    EXPECT_TRUE(View().IsFeatureViewShown(SubTab::GeneralInfo));

    wxString previous;
    for (const wxString& name : TreeRows(false))
    {
        // The control-bar page counts its marking of the default bar as a change, and asks on leaving.
        if (previous == "Control Bar")
            test::ExpectMessage("Save changes?", wxID_NO);
        // Updated only after the comparison above, so the question is expected one step after the
        // control bar was opened and just before the OpenPage below leaves it.
        previous = name;
        const auto& page = OpenPage<AbstractFeatureView>(name);
        EXPECT_TRUE(page.IsInitialized() && page.IsEnabled() && page.IsShownOnScreen() && !page.IsReadOnly())
            << name;
    }

    EXPECT_THAT(test::TextOf(OpenPage("Job Log")), Not(HasSubstr("not available yet")));
    EXPECT_EQ(test::Find<wxDataViewListCtrl>(OpenPage("Paper Catalog")).GetTextValue(0, 0),
              "Office Plain 80");
    test::Screenshot(&Window(), "frame-paper-catalog");
}

TEST_F(Navigation, LowerLevelsAndTheMonochromeServerGetLess)
{
    // An operator loses the heading of the updates compared with the administrator above, and
    // access then differs from page to page: the paper catalogue is read-only, the fonts are not.
    Connect(SampleServer::Color, UserLevel::Operator);
    EXPECT_THAT(TreeRows(true), ElementsAre("General", "Color Setup", "Resources", "Workflows", "Logs"));
    EXPECT_TRUE(OpenPage<AbstractFeatureView>("Paper Catalog").IsReadOnly());
    EXPECT_FALSE(OpenPage<AbstractFeatureView>("Fonts").IsReadOnly());

    Connect(SampleServer::Color, UserLevel::Guest);
    EXPECT_THAT(TreeRows(false), ElementsAre("General Info"));
    EXPECT_TRUE(View().GetFeatureView(SubTab::GeneralInfo)->IsReadOnly());
    // A guest must not get round the short tree through the commands of the centre either.
    for (const char* command :
         {"Calibrate", "Logs", "PaperCatalog", "Configure", "ColorManagement", "BackupRestore"})
        EXPECT_FALSE(Shell().Center().Offers(command)) << command;

    Connect(SampleServer::Monochrome);
    EXPECT_THAT(TreeRows(true), testing::Not(testing::Contains("Color Setup")));
    EXPECT_THAT(TreeRows(false), testing::Not(testing::Contains("Profiles")));
}

TEST_F(Navigation, APageWaitsDisabledForASlowServerAndIsFilledOnce)
{
    ProbePage& page = OpenProbePage();
    const int fills = page.fills;

    // With the answers held back the page stays in its waiting state for as long as the test needs
    // to look at it.
    Server().GetFaults().Hold(true);
    EXPECT_EQ(Refresh(SubTab::VdpResources, 1), 1);
    EXPECT_EQ(Refresh(SubTab::VdpResources, 1), 1);
    // Both conditions are needed: the page must have given up its old content, and no event may be
    // left over, or the second refresh might still be on its way when the state is checked.
    ASSERT_TRUE(test::WaitUntil([&] { return !page.IsFilled() && !wxTheApp->HasPendingEvents(); }));
    EXPECT_FALSE(page.IsEnabled());
    EXPECT_TRUE(page.GetCursor().IsOk());
    EXPECT_EQ(page.fills, fills);

    Server().GetFaults().Hold(false);
    WaitForIdle();
    EXPECT_TRUE(page.IsEnabled());
    EXPECT_FALSE(page.GetCursor().IsOk());
    // Two refreshes were accepted while the server was held, yet they end in a single fill.
    EXPECT_EQ(page.fills, fills + 1);
}

TEST_F(Navigation, AFailedFillLeavesThePageDisabledUntilTheNextSucceeds)
{
    ProbePage& page = OpenProbePage();
    page.fillResult = AbstractFeatureView::NotFilled;
    page.QueueInitializeManager();
    WaitForIdle();
    EXPECT_FALSE(page.IsEnabled());

    page.fillResult = AbstractFeatureView::Filled;
    // The second attempt comes as an event that names the manager in its extra long.
    // ProcessWindowEvent delivers it at once, but the fill that follows still has to be awaited.
    wxCommandEvent initialize(wxEVT_FEATURE_INITMANAGERNB, FrameEventId);
    initialize.SetExtraLong(ManagerId::VdpResources);
    page.ProcessWindowEvent(initialize);
    WaitForIdle();
    EXPECT_TRUE(page.IsEnabled());
}

TEST_F(Navigation, APageThatRefusesToBeLeftStays)
{
    ProbePage& page = OpenProbePage();
    page.mayLeave = false;

    for (const char* elsewhere : {"Fonts", "Job Log"})
    {
        // OpenPage returns the page that is shown afterwards, so a refused change gives the probe
        // page itself, and the tree's current row must stay with it.
        EXPECT_EQ(OpenPage(elsewhere), &page) << elsewhere;
        EXPECT_EQ(Shell().Tree().Current(), SubTab::VdpResources);
    }
    // Connecting to another server and the CheckOnLeave command would leave the page too, so both
    // have to ask it: the first answers false, the second something other than 0.
    EXPECT_FALSE(Shell().Connect(Server(SampleServer::Older), UserLevel::Administrator));
    EXPECT_NE(RunCommand("CheckOnLeave"), 0);
    EXPECT_TRUE(page.IsShownOnScreen());

    page.mayLeave = true;
    EXPECT_EQ(OpenPage("Job Log")->GetId(), SubTab::JobLog);
}

TEST_F(Navigation, RefreshesAndPreferencesReachOnlyTheShownPage)
{
    ProbePage& page = OpenProbePage();
    const int fills = page.fills;
    EXPECT_EQ(Refresh(SubTab::VdpResources, 0), 1);
    Send("DC_SetPreferences");
    EXPECT_EQ(page.fills, fills + 1);
    EXPECT_EQ(page.preferenceChanges, 1);

    // A page counts as shown only while the whole view is visible. The view must be shown again
    // before the next steps, or the refresh after the change of page would give 0 for the wrong
    // reason.
    DCManager::Instance().GetViruviZuzeviUI()->Hide();
    EXPECT_EQ(Refresh(SubTab::VdpResources, 0), 0);
    DCManager::Instance().GetViruviZuzeviUI()->Show();

    OpenPage("Job Log");
    EXPECT_EQ(Refresh(SubTab::VdpResources, 0), 0);
    Send("DC_SetPreferences");
    EXPECT_EQ(page.preferenceChanges, 1);
}

TEST_F(Navigation, APageIsLeftAloneUntilItsFirstShowing)
{
    Connect();
    // The tabs are rebuilt, and the host has not yet picked a page: General Info is current without widgets.
    View().StartDataCollection();
    View().InitializeMainView();
    View().PrefChanged();
    // The refresh is accepted with 1 because General Info is the current page, but it must not
    // build the widgets. That happens in ShowPage below.
    EXPECT_EQ(Refresh(SubTab::GeneralInfo, 0), 1);
    EXPECT_EQ(Refresh(SubTab::GeneralInfo, 1), 1);
    WaitForIdle();
    EXPECT_FALSE(View().GetFeatureView(SubTab::GeneralInfo)->IsInitialized());

    Shell().Center().ShowPage(SubTab::GeneralInfo);
    WaitForIdle();
    EXPECT_TRUE(View().GetFeatureView(SubTab::GeneralInfo)->IsInitialized());
}

TEST_F(Navigation, AFrameworkEventReachesThePageOfItsManager)
{
    ProbePage& page = OpenProbePage();
    const int fills = page.fills;

    // The outer event is an envelope: its int names the manager and its extra long the type of the
    // event meant for that manager's page. It is made with new because wxQueueEvent takes
    // ownership of it.
    auto* event = new wxCommandEvent(wxEVT_APFEVENT_LISTENER, FrameEventId);
    event->SetInt(ManagerId::VdpResources);
    event->SetExtraLong(wxEVT_FEATURE_FILLDATA);
    event->SetClientObject(new wxStringClientData("changed"));
    wxQueueEvent(DCManager::Instance().GetViruviZuzeviUI(), event);
    WaitForIdle();

    EXPECT_EQ(page.fills, fills + 1);
    EXPECT_EQ(Server().GetManager(ManagerId::VdpResources)->GetState(),
              FeatureManagerAbstract::NotInitialized);
}

TEST_F(Navigation, RowsWithoutAPageAreSkippedAndTheCatalogueTakesTheServersName)
{
    // Set before Connect, so that the capabilities are there when the tabs are built.
    Server().SetCapability("KandrelTools", true);
    Server().SetCapability(Capability::MediaCatalog, true);
    Server().SetCapability(Capability::SubstrateCatalog, true);
    // Makes the creation of the Image Enhance page fail. Its row then opens nothing, while the
    // other rows go on working.
    Host().Serve("IE_Create", [](ZAZE_ReqObj&) { return ZAZE_ReqObj::Failed; });
    Connect();

    EXPECT_EQ(View().GetFeatureView(SubTab::KandrelTools), nullptr);
    EXPECT_EQ(OpenPage("Image Enhance"), nullptr);
    EXPECT_NE(OpenPage("Virtual Printers"), nullptr);
    // The row is still found by its usual title; the page's own name is what follows the server
    // when the substrate capability is set.
    EXPECT_EQ(OpenPage("Paper Catalog")->GetName(), "Substrate Catalog");
}

} // namespace
