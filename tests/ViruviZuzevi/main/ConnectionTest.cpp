/*
 * Follows what a lost or changed server does to open pages and dialogs. The tests drop the
 * connection from inside a dialog, hold back the server's answers or connect to another server,
 * and then check the windows, often through weak references that turn null when a window is
 * destroyed. Pages go with their connection unless a dialog or other work still needs them; those
 * that stay are replaced at the next connection. Part of this is queued, so the tests wait before
 * they check.
 */
#include "FrameTest.h"

#include "main/HalvoGroupDialog.h"
#include "util/DCData.h"
#include "util/MessageDialog.h"
#include "util/Modal.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/managers/CalibratorManager.h>

using testing::ElementsAre;

namespace
{

using Connection = FrameTest;

TEST_F(Connection, ALostServerEndsTheDialogAppliesNothingAndComesBack)
{
    HalvoServer& server = Connect(SampleServer::Older);
    const wxWeakRef<wxWindow> page = View().GetFeatureView(SubTab::GeneralInfo);
    test::ExpectDialog<HalvoGroupDialog>([&](HalvoGroupDialog& dialog) {
        DropConnection();
        // The dialog has to be over by the time DropConnection() returns.
        EXPECT_FALSE(dialog.IsModal());
    });
    RunCommand("PrintServerConfig");
    WaitUntilDisconnected();

    EXPECT_TRUE(server.Jobs().empty());
    ASSERT_TRUE(page) << "The pages were under the dialog, so they have to stay.";
    EXPECT_FALSE(page->GetGrandParent()->GetParent()->IsShown());
    // Without a server the command still returns 0, and no dialog is expected that could open.
    EXPECT_EQ(RunCommand("PaperCatalog"), 0);

    Connect(SampleServer::Older);
    EXPECT_FALSE(page);
    EXPECT_TRUE(OpenPage("Paper Catalog")->IsEnabled());
    EXPECT_EQ(RunCommand("PrintPS"), 0);
}

TEST_F(Connection, ALostServerEndsNestedDialogsAndMessageBoxesFromTheInside)
{
    Connect();
    // Never shown, so the search for modal dialogs has to pass it over and find the outer one.
    wxDialog closed(&View(), DialogId::Level4, "Kept, but closed");
    wxDialog outer(&View(), DialogId::Level1, "Outer");
    int answer = 0;
    test::ExpectDialog([&](wxDialog&) {
        EXPECT_EQ(View().FindModalDlgs(), &outer);
        // Stated inside the outer handler, because the box is opened from there.
        test::ExpectDialog<MessageDialog>([&](MessageDialog&) { DropConnection(); });
        answer = ShowMessage(&outer, "Delete it?", "Question", wxYES_NO);
        // The box has ended but the outer dialog still counts as open, which shows that they end
        // from the inside outwards.
        EXPECT_TRUE(DCData::Instance().IsModalWndOpened());
    });

    EXPECT_EQ(RunModal(outer), wxID_ABORT);
    EXPECT_EQ(answer, wxID_ABORT);
    EXPECT_FALSE(DCData::Instance().IsModalWndOpened());
    WaitUntilDisconnected();
}

TEST_F(Connection, AManagerThatAnswersAfterItsPageHasGoneIsNotHeard)
{
    const wxWeakRef<ProbePage> page = &OpenProbePage();
    Server().GetFaults().Hold(true);
    page->QueueInitializeManager();
    // Once the page is no longer filled, its request is under way and the answer is held back.
    ASSERT_TRUE(test::WaitUntil([&] { return !page->IsFilled(); }));

    DropConnection();
    ASSERT_TRUE(test::WaitUntil([&] { return !page; }));
    // Releases the answer after its page has been destroyed; waiting for idle then gives it time
    // to arrive.
    Server().GetFaults().Hold(false);
    WaitForIdle();

    EXPECT_TRUE(OpenProbePage().IsEnabled());
}

TEST_F(Connection, WorkThatIsBusyKeepsThePages)
{
    // Connects anew for each kind of work, loses the server in the middle of it and tells whether
    // the General Info page is still there.
    const auto pagesSurvive = [&](const std::function<void()>& beginWork) {
        Connect();
        beginWork();
        Shell().Center().Abandon();
        WaitUntilDisconnected();
        return View().GetFeatureView(SubTab::GeneralInfo) != nullptr;
    };
    // With no work the pages go; the other results mean something only against this one.
    EXPECT_FALSE(pagesSurvive([] {}));

    std::vector<unsigned char> heard;
    auto& calibrator = Server().Get<CalibratorManager>();
    EXPECT_TRUE(
        pagesSurvive([&] { calibrator.BeginWork([&](unsigned char state) { heard.push_back(state); }); }));
    EXPECT_THAT(heard, ElementsAre(DataSourceState::Disconnecting));
    // Each kind of work has to end before the next is tried, or it would keep the pages by itself.
    calibrator.EndWork();

    EXPECT_TRUE(pagesSurvive([] { AppsUtils::GetInstance()->SetModalAppLaunched(true); }));
    AppsUtils::GetInstance()->SetModalAppLaunched(false);

    // The handler refers to this variable, so a new value changes its answer without serving the
    // request again.
    long isOpen = 1;
    Host().Serve("IE_IsModalDlgOpen", [&](ZAZE_ReqObj& request) {
        *request.Input<long*>("IsOpen") = isOpen;
        return 0L;
    });
    EXPECT_TRUE(pagesSurvive([] {}));
    isOpen = 0;
    EXPECT_FALSE(pagesSurvive([] {}));

    Host().Serve("VDP_BackupActive",
                 [](ZAZE_ReqObj& request) { return request.SetOutputParam("BackupActive", 1); });
    EXPECT_TRUE(pagesSurvive([] {}));
    // Replaces the handler that refers to isOpen, which is about to go out of scope.
    Host().Serve("IE_IsModalDlgOpen", [](ZAZE_ReqObj&) { return ZAZE_ReqObj::Failed; });
}

TEST_F(Connection, AnotherServerBringsItsOwnTabsDataAndCommands)
{
    Connect();
    EXPECT_TRUE(Shell().Center().Offers("ColorManagement"));
    std::vector<wxString> told;
    for (const wxString name : {"PAPERCATALOG_SetDataSrc", "VDP_SetDataSrc", "IE_SetDataSrc"})
    {
        // The name is copied, since the loop variable ends with its round and the handler is
        // called later.
        Host().Serve(name, [&, name](ZAZE_ReqObj& request) {
            told.push_back(name + " " + request.Input<ZAZE_DataSource*>("APFDataSource")->getNamestr());
            return 0L;
        });
    }

    Connect(SampleServer::Monochrome);

    EXPECT_THAT(
        told, ElementsAre("PAPERCATALOG_SetDataSrc Basalt", "VDP_SetDataSrc Basalt", "IE_SetDataSrc Basalt"));
    EXPECT_FALSE(Shell().Center().Offers("ColorManagement"));
    EXPECT_TRUE(Shell().Center().Offers("Calibrate"));
    EXPECT_EQ(View().GetFeatureViewParent(SubTab::ColorManagement), nullptr);
    SRVINFO_General info;
    Send("DC_GetServerGeneralInfo", {{"ServerInfoGeneral", &info}});
    EXPECT_EQ(info.m_name, "Basalt");
}

TEST_F(Connection, StatesOfAnotherServerAndARepeatedConnectionChangeNothing)
{
    const wxWeakRef<ProbePage> page = &OpenProbePage();
    // These states come from a server that is not the connected one. A rebuilt page would leave
    // the weak reference null, even if the new one looked the same.
    for (const auto state :
         {DataSourceState::Connected, DataSourceState::Disconnecting, DataSourceState::Disconnected})
    {
        Server(SampleServer::Older).SetState(state);
        WaitForIdle();
        ASSERT_TRUE(page && page->IsShownOnScreen());
    }
    Server().SetState(DataSourceState::Connected);
    WaitForIdle();
    EXPECT_TRUE(page && page->IsShownOnScreen());
}

TEST_F(Connection, ClosingChildWindowsEndsOnlyTheInnermostDialog)
{
    Connect();
    wxDialog outer(&View(), DialogId::Level1, "Outer");
    test::ExpectDialog([&](wxDialog&) {
        wxDialog inner(&outer, DialogId::Level2, "Inner");
        test::ExpectDialog([&](wxDialog&) {
            wxCommandEvent close(wxEVT_CLOSE_CHILD_WINDOWS, FrameEventId);
            // Names the window whose child dialogs are to close, so the inner dialog aborts and
            // the outer one stays.
            close.SetClientData(&outer);
            View().ProcessWindowEvent(close);
        });
        EXPECT_EQ(RunModal(inner), wxID_ABORT);
        // Lets a close queued for the outer dialog arrive. That would end it with wxID_ABORT, not
        // with the wxID_OK expected below.
        test::Pump();
        outer.EndModal(wxID_OK);
    });
    EXPECT_EQ(RunModal(outer), wxID_OK);
}

} // namespace
