/*
 * Runs the frame's commands by name against a sample server and checks what comes of them: jobs on
 * the server, dialogs, opened web pages and confirmations. A test first states which dialog it
 * expects and what to do in it, and only then runs the command, because a modal dialog holds the
 * command until it ends. The confirmation of a print is queued, so pending events have to be
 * processed before a test looks for it.
 */
#include "FrameTest.h"

#include "controls/TimerMessageBox.h"
#include "main/HalvoGroupDialog.h"
#include "main/HalvoInitialSetupDlg.h"
#include "main/HtmlDialog.h"
#include "main/ServerUrls.h"
#include "server/GeneralState.h"
#include "support/Desktop.h"

#include <orvane/appdata/UrlOpener.h>
#include <orvane/ui/CNHtmlCtrl.h>

#include <wx/dataview.h>

using testing::HasSubstr;

namespace
{

class Commands : public FrameTest
{
protected:
    /// The confirmation of a print that is on screen; null when there is none.
    static TimerMessageBox* Confirmation()
    {
        // Searches the top-level windows, as no command hands the box back. A box that has hidden
        // itself counts as none.
        for (wxWindow* window : wxTopLevelWindows)
        {
            if (auto* box = dynamic_cast<TimerMessageBox*>(window); box && box->IsShown())
                return box;
        }
        return nullptr;
    }

    // Only states the expectation, so it has to be called before the command. The handler runs
    // after this function has returned and therefore captures its arguments by value.
    static void ExpectChooser(const wxString& button, bool doNotShowAgain = false)
    {
        test::ExpectDialog<HalvoInitialSetupDlg>([=](HalvoInitialSetupDlg& dialog) {
            test::Screenshot(&dialog, "frame-setup-chooser");
            // Ticked before the button that answers the dialog.
            if (doNotShowAgain)
                test::Click(&dialog, "Do not show again");
            test::Click(&dialog, button);
        });
    }

    static void FollowLink(HtmlDialog& dialog, const wxString& link)
    {
        // Hands the link straight to the control without a mouse click, then pumps so that
        // whatever it queued is done on return.
        test::Find<CNHtmlCtrl>(&dialog).OnLinkClicked(wxHtmlLinkInfo(link));
        test::Pump();
    }
};

TEST_F(Commands, EachPrintCommandPrintsItsPageAndSaysSo)
{
    const struct
    {
        const char* command;
        const char* page;
        const char* confirmation;
    } cases[] = {
        {"PrintPS", "PSTestPage", "PS Test page was"},
        {"PrintPCL", "PCLTestPage", "PCL Test page was"},
        {"PrintPSFonts", "PSFontList", "PS Fonts List was"},
        {"PrintPCLFonts", "PCLFontList", "PCL Fonts List was"},
        {"PrintColorCharts", "ColorCharts", "Color Charts was"},
        {"PrintControlPanelMaps", "ControlPanelMaps", "Control Panel Maps was"},
        {"PrintServerConfig", "ConfigurationPage", "Server Configuration was"},
        {"PrintJobLog", "JobLog", "Job Log was"},
        {"PrintEmailLog", "EmailLog", "E-mail Log was"},
        {"PrintFTPLog", "FTPLog", "FTP Log was"},
    };
    HalvoServer& server = Connect();
    for (const auto& [command, page, confirmation] : cases)
    {
        ASSERT_EQ(RunCommand(command), 0) << command;
        // Jobs pile up on the server from row to row, so the newest one belongs to this command.
        EXPECT_EQ(server.Jobs().back().page, page);
        wxTheApp->ProcessPendingEvents();
        ASSERT_TRUE(Confirmation());
        // Each row has its own text, so a box left over from the row before would not pass.
        EXPECT_THAT(test::TextOf(Confirmation()), HasSubstr(confirmation));
    }
}

TEST_F(Commands, AGroupAsksForTheDeviceAndTheConfirmationHidesItself)
{
    HalvoServer& server = Connect(SampleServer::Older);
    test::ExpectDialog<HalvoGroupDialog>([](HalvoGroupDialog& dialog) {
        // The choice has to reach the server: this entry is the device numbered 3 in the job
        // below.
        test::Choose(test::Find<wxChoice>(&dialog), "Pressroom 2");
        test::Screenshot(&dialog, "frame-device-choice");
        test::Click(&dialog, "OK");
    });
    EXPECT_EQ(RunCommand("PrintServerConfig"), 0);

    ASSERT_EQ(server.Jobs().size(), 1U);
    EXPECT_EQ(server.Jobs()[0].details["device"], 3);
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(Confirmation());
    // Nothing closes the box here; the wait ends when it hides itself.
    EXPECT_TRUE(test::WaitUntil([] { return !Confirmation(); }));
}

TEST_F(Commands, ACancelledOrRefusedPrintIsNotConfirmed)
{
    HalvoServer& server = Connect(SampleServer::Older);
    // Cancelling is no error, so the command returns 0, unlike the refusal further down.
    test::ExpectDialog<HalvoGroupDialog>([](HalvoGroupDialog& dialog) { test::Click(&dialog, "Cancel"); });
    EXPECT_EQ(RunCommand("PrintJobLog"), 0);

    // The refusal is tested together with the capability, because otherwise the group dialog would
    // come up again and nothing here would answer it.
    server.GetFaults().Refuse("Print");
    server.SetCapability("PrintRoute", 1); // the pages offer their own choice then
    EXPECT_EQ(RunCommand("PrintJobLog"), -4000);

    // Without this a confirmation queued by mistake would go unseen.
    wxTheApp->ProcessPendingEvents();
    EXPECT_FALSE(Confirmation());
    EXPECT_TRUE(server.Jobs().empty());
}

TEST_F(Commands, AConfirmationOutlivesTheWindowThatAskedForIt)
{
    Connect();
    auto* asker = new wxPanel(&View());
    View().ShowPrintPageMsgBox("Sent", ViruviZuzeviView::PrintMessageMilliseconds, asker);
    // The panel is gone before the queued box is made, so the box has to fall back to the view as
    // its parent.
    asker->Destroy();
    wxTheApp->ProcessPendingEvents();
    ASSERT_TRUE(Confirmation());
    EXPECT_EQ(Confirmation()->GetParent(), &View());
}

TEST_F(Commands, AnIncompleteSetupOffersTheChooserUntilTheOperatorDeclinesIt)
{
    Connect(SampleServer::Older);
    ExpectChooser("Halvo Setup Wizard");
    RunCommand("Configure");
    EXPECT_EQ(test::NextOpenedUrl(), "https://192.0.2.30/dzo/?lang=en_US");

    // This answer has to last: the notice leaves the view, and even after a restart Configure goes
    // straight to the web dialog.
    ExpectChooser("Close", true);
    RunCommand("Configure");
    EXPECT_THAT(test::TextOf(&View()), testing::Not(HasSubstr("Setup is not complete")));

    Restart();
    Connect(SampleServer::Older);
    test::ExpectDialog<HtmlDialog>([](HtmlDialog& dialog) { dialog.Close(); });
    RunCommand("Configure");
}

TEST_F(Commands, TheWebDialogChangesTheServerAndClosesAtTheExitPage)
{
    HalvoServer& server = Connect(SampleServer::Older);
    ExpectChooser("Configure");
    test::ExpectDialog<HtmlDialog>([&](HtmlDialog& dialog) {
        EXPECT_THAT(test::Find<CNHtmlCtrl>(&dialog).ToText().utf8_string(), HasSubstr("Not complete"));
        test::Screenshot(&dialog, "frame-web-configure");
        FollowLink(dialog, "FinishSetup.html");
        // Only the bare name of the exit page closes the dialog; with a query behind it the dialog
        // stays modal.
        FollowLink(dialog, "AppletExit.html?again");
        EXPECT_TRUE(dialog.IsModal());
        FollowLink(dialog, "AppletExit.html");
    });
    RunCommand("Configure");
    EXPECT_TRUE(server.Data().Get(GeneralDocument::Setup)["Complete"].asBool());
}

TEST_F(Commands, ALostServerEndsEitherConfigureDialog)
{
    for (const char* name : {SampleServer::Older, SampleServer::Color})
    {
        // With the setup complete no chooser comes first, so the dialog caught below is the
        // configure dialog itself.
        SetSetupComplete(Server(name), true);
        Connect(name);
        // Turns null when the dialog is destroyed, so the last wait covers its destruction and not
        // just its closing.
        wxWeakRef<wxDialog> configure;
        test::ExpectDialog([&](wxDialog& dialog) {
            configure = &dialog;
            DropConnection();
        });
        RunCommand("Configure");
        WaitUntilDisconnected();
        EXPECT_TRUE(test::WaitUntil([&] { return !configure; })) << name;
    }
}

TEST_F(Commands, ThePaperCatalogOpensOnceAndReportsItsClosing)
{
    Connect();
    std::atomic<int> closings = 0;
    // The listener refers to the local counter, so it has to be taken off before the test ends.
    const long listener = Host().Listen("DC_EVT_FeatureDialogClosed", [&](ZAZE_ReqObj&) { ++closings; });
    wxWeakRef<wxDialog> catalog;
    test::ExpectDialog([&](wxDialog& dialog) {
        catalog = &dialog;
        WaitForIdle();
        EXPECT_GT(test::Find<wxDataViewListCtrl>(&dialog).GetItemCount(), 0);
        EXPECT_TRUE(View().IsPluginModalWndOpened(SubTab::PaperCatalog));
        EXPECT_FALSE(View().IsPluginModalWndOpened(SubTab::VdpResources));
        // A second command while the catalog is open returns 0 and must not open another; the
        // single closing counted at the end agrees with that.
        EXPECT_EQ(RunCommand("PaperCatalog"), 0);
        test::Screenshot(&dialog, "frame-paper-catalog-dialog");
        test::Click(&dialog, "Close");
    });
    RunCommand("PaperCatalog");
    WaitForIdle();
    Host().Unsubscribe(listener);

    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(catalog);
}

TEST_F(Commands, EscapeClosesThePaperCatalog)
{
    Connect();
    // With the focus in the list the key reaches the list first, so both starting points are
    // tried.
    for (const bool inTheList : {false, true})
    {
        test::ExpectDialog([&](wxDialog& dialog) {
            WaitForIdle();
            auto& list = test::Find<wxDataViewListCtrl>(&dialog);
            if (inTheList)
                list.SetFocus();
            test::real::PressKey(WXK_ESCAPE);
            EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL) << "from the list: " << inTheList;
        });
        RunCommand("PaperCatalog");
        // The next round expects a dialog of its own, so this one has to be finished first.
        EXPECT_TRUE(test::WaitUntil(test::DialogsAreDone));
    }
}

TEST_F(Commands, TheDiagnosisTellsItsResult)
{
    Connect();
    test::ExpectMessage("Video Diagnosis Passed.");
    RunCommand("RunDiagnostic");

    Server().SetCapability("VideoFault", true);
    test::ExpectMessage("Video Diagnosis Failed.");
    RunCommand("RunDiagnostic");
}

TEST_F(Commands, WebToolsOpenInTheBrowserOrSayThatTheyCannot)
{
    Connect();
    // Both addresses have to carry this language, one under the name locale and the other under
    // lang.
    const test::ScopedLocale german(wxLANGUAGE_GERMAN_GERMANY);
    RunCommand("HalvoSystemRestore");
    EXPECT_EQ(test::NextOpenedUrl(), "http://192.0.2.10/dvt/?locale=de_DE");
    Send("DC_BackupAndRestore");
    EXPECT_EQ(test::NextOpenedUrl(), "https://192.0.2.10/qz4/br?lang=de_DE");

    // An opener that returns false makes the command report the failure in a message box.
    SetUrlOpener([](const wxString&) { return false; });
    test::ExpectMessage("Failed to open the URL.");
    RunCommand("HalvoSystemRestore");
}

TEST_F(Commands, UnknownCommandsSucceedAndDoNothing)
{
    Connect(SampleServer::Older);
    // The last name differs from PrintPS only in its case: names are matched exactly, and an
    // unknown one returns 0 like a success.
    for (const char* command : {"SystemUpdates", "ClearServer", "printps"})
        EXPECT_EQ(RunCommand(command), 0) << command;
    EXPECT_TRUE(Server().Jobs().empty());
    // Here an unknown command can be told from a known one, by the result false.
    EXPECT_FALSE(View().CustomFeatureCommand("Calibrate", "7"));
}

TEST(ConfigureUrl, NamesTheLanguageAsTheServerDoes)
{
    // The region is dropped and case does not matter: zh_TW and ZH both give ch, and de_DE gives
    // de. An empty locale falls back to en.
    for (const auto& [locale, code] : {std::pair("de_DE", "de"), {"zh_TW", "ch"}, {"ZH", "ch"}, {"", "en"}})
        EXPECT_EQ(GetConfigureURL("host", locale), wxString("http://host/qz2parser.cgi?cfgsetup_") + code);
}

} // namespace
