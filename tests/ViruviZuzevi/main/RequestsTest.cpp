/*
 * Sends the named requests that the frame answers and checks their results: without inputs in
 * several connection states, with values that come from the server, and where the frame passes the
 * work on to another request. Lists go in as pointers and are filled in place, so they have to
 * outlive the call to Send. Handlers put in with Serve play the other side of a forwarded request
 * and record what reaches them.
 */
#include "FrameTest.h"

using testing::Contains;
using testing::ElementsAre;

namespace
{

using Requests = FrameTest;

// Each name is sent without inputs by the test below. A request that is missing from this list is
// not covered by it.
const char* const RequestsAfterCreation[] = {"DC_ForcedToSwitchToDC",
                                             "DC_FeatureCommand",
                                             "DC_BackupAndRestore",
                                             "DC_SetPreferences",
                                             "HowTo_UrlString",
                                             "DC_RefreshFeatureView",
                                             "DC_IsFeatureViewShown",
                                             "DC_ServerSwitch",
                                             "DC_GetFeatureView",
                                             "DC_GetServerGeneralInfo",
                                             "DC_ApplicationTerminated",
                                             "DC_InitializeDCFeatureFlags",
                                             "CloseDlgOnServerDisconnect",
                                             "DC_AddNewPC",
                                             "DC_ManageMedia",
                                             "DC_ManageEnabled",
                                             "DC_FillSpecialTonersInfo",
                                             "DC_GetTabInfo",
                                             "DC_DefineJobDefaults",
                                             "DC_GetJobDefaults"};

TEST_F(Requests, EveryRequestSurvivesMissingInputsInEveryState)
{
    // Takes the names that must be refused with -4000; the rest must return 0. The closing
    // WaitForIdle lets queued work run while the connection is still in the state under test.
    const auto sendAll = [&](const std::set<wxString>& failing) {
        for (const char* name : RequestsAfterCreation)
        {
            // A new request for each name, so no input or output of one can reach the next.
            auto request = ZAZE_ReqObj::ZAZE_ReqObj_CallerEx(Host().getSessionID(), ZAZE_ReqObj::Request);
            EXPECT_EQ(request.SendRequest(name, "1"), failing.contains(name) ? -4000 : 0) << name;
        }
        WaitForIdle();
    };
    // Before the first connection the backup request is refused as well. After it the two requests
    // for job defaults remain the only ones refused, even once the server is disconnected again.
    sendAll({"DC_BackupAndRestore", "DC_DefineJobDefaults", "DC_GetJobDefaults"});
    Connect();
    sendAll({"DC_DefineJobDefaults", "DC_GetJobDefaults"});
    Shell().Center().Disconnect();
    sendAll({"DC_DefineJobDefaults", "DC_GetJobDefaults"});
}

TEST_F(Requests, QueriesAnswerFromTheServer)
{
    Connect();
    EXPECT_EQ(Send("HowTo_UrlString").Output<wxString>("UrlString"), Server().Text("HowToUrl"));
    // The id asked for belongs to a page, but the answer is the window of the main tab around it,
    // as the check of its id shows.
    const auto* mainView = Send("DC_GetFeatureView", {{"FeatureId", 4025L}}).Output<wxWindow*>("FeatureView");
    ASSERT_TRUE(mainView);
    EXPECT_EQ(mainView->GetId(), MainTab::Resources);

    std::vector<wxString> keys, values, locked, impositionKeys, impositionValues;
    Send("DC_GetJobDefaults", {{"KeyList", &keys},
                               {"ValueList", &values},
                               {"LockedKeyList", &locked},
                               {"ImpKeyList", &impositionKeys},
                               {"ImpValueList", &impositionValues}});
    // Keys and values belong together by index, so equal sizes are required before a pair is put
    // together. The first pair then reads "num copies" + "=" + "1".
    ASSERT_EQ(keys.size(), values.size());
    EXPECT_EQ(keys.at(0) + "=" + values.at(0), "num copies=1") << "The queue's own settings are left out.";
    EXPECT_THAT(locked, ElementsAre("Resolution"));
    EXPECT_THAT(impositionValues, Contains("1-up"));
}

TEST_F(Requests, OnlySpecialityTonersAreNamedAndColoured)
{
    Server().SetCapability("SpecialityTonerName.neon", "Neon Pink");
    Server().SetCapability("SpecialityTonerColour.neon", "#FF3399");
    Connect();
    // The first toner has just an attribute, with blanks around it that must be cut off before
    // "neon" matches the end of the capability names. The second has a name but no attribute, so
    // it keeps that name and gets no colour.
    std::vector<Vyr_CTonerLevel> toners(2);
    toners[0].m_attribute = " neon ";
    toners[1].m_nameLcl = "Cyan";

    Send("DC_FillSpecialTonersInfo", {{"TonersInfo", &toners}});

    EXPECT_EQ(toners[0].m_nameLcl, "Neon Pink");
    EXPECT_EQ(toners[0].m_colour, wxColour("#FF3399"));
    EXPECT_EQ(toners[1].m_nameLcl, "Cyan");
    EXPECT_FALSE(toners[1].m_colour.IsOk());
}

TEST_F(Requests, CatalogueRequestsAreForwardedWithTheirSession)
{
    Connect();
    Send("DC_ManageEnabled");
    EXPECT_EQ(m_result, 1);
    const auto manage =
        Send("DC_ManageMedia", {{"ParentHandle", static_cast<wxWindow*>(&Window())}, {"DialogID", 4039L}});
    ASSERT_TRUE(manage.Output<wxDialog*>("pDlg"));
    EXPECT_EQ(manage.Output<wxDialog*>("pDlg")->GetId(), 4039);
    // The dialog was handed over to the sender, so it has to be destroyed here.
    delete manage.Output<wxDialog*>("pDlg");

    std::vector<long> fromTray;
    Host().Serve("PAPERCATALOG_AddNewPCEntry", [&](ZAZE_ReqObj& request) {
        EXPECT_EQ(request.Input<Session*>("Session"), &CurrentSession());
        EXPECT_EQ(request.Input<wxString>("TrayName"), "Tray 2");
        // GetInputParam writes into the element just added. Without the input the -7 stays, so the
        // list can tell a missing value from a 0 that was sent: the two calls below give -7 and
        // then 0.
        request.GetInputParam("fromTray", fromTray.emplace_back(-7));
        // A pointer that is not null, given together with a failure. It must not come back to the
        // sender as a dialog.
        request.SetOutputParam("Dlg", this);
        return ZAZE_ReqObj::Failed;
    });
    Send("DC_AddNewPC", {{"TrayName", wxString("Tray 2")}});
    // Starts as something other than null, so the check below proves that the request itself wrote
    // the null.
    void* dialog = this;
    Send("DC_AddNewPC", {{"TrayName", wxString("Tray 2")}, {"fromTray", 0L}}).GetOutputParam("pDlg", dialog);

    EXPECT_THAT(fromTray, ElementsAre(-7, 0));
    EXPECT_EQ(dialog, nullptr);
}

TEST_F(Requests, OnlyTheEndOfThePreflightProgramReachesThePrinterDialog)
{
    // A plain panel will do, because the receiver is found by its window name. The frame owns it
    // as its parent.
    auto* dialog = new wxPanel(&Frame());
    dialog->SetName("wx_VYR_VirtualPrinterDialog");
    int notices = 0;
    dialog->Bind(wxEVT_PREFLIGHT_APP_CLOSED, [&](wxCommandEvent&) { ++notices; });

    // The names differ only in the case of the first letter, and exactly one notice must arrive,
    // so the spelling counts.
    for (const wxString name : {"vuzizadav", "Vuzizadav"})
        Send("DC_ApplicationTerminated", {{"ApplnName", name}});
    WaitForIdle();
    EXPECT_EQ(notices, 1);
}

} // namespace
