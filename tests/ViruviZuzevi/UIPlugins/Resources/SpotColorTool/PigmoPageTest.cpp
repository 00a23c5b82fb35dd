/*
 * Drives the Pigmo page in a running shell against simulated servers. Where a sample server's own
 * state does not serve, a test writes the two flags of its PigmoDocument first and then connects,
 * since the page chooses its panel from them. The launch panel starts a second program, which a
 * script steers while the shell waits for it; the update panel puts a request file into a drop
 * folder, where the HalvoUpdater program picks it up. Expected messages are registered before the
 * click that raises them. After Restart a page has to be opened anew, and references to the
 * earlier one must not be used.
 */
#include "UIPlugins/Resources/SpotColorTool/PigmoView.h"
#include "UIPlugins/Resources/SpotColorTool/UpdaterHandOff.h"
#include "server/managers/pigmo/SimulatedPigmo.h"
#include "support/Fixtures.h"
#include "support/OtherCopy.h"
#include "support/OtherProgram.h"

#include <orvane/appdata/Analytics.h>
#include <orvane/appdata/AppsUtils.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>
#include <orvane/framework/Programs.h>
#include <orvane/managers/HalvoUpdatesManager.h>

#include <wx/animate.h>
#include <wx/generic/animate.h>
#include <wx/scopeguard.h>
#include <wx/timer.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace fs = std::filesystem;

namespace
{

constexpr int LookEvery = 10; ///< milliseconds

fs::path DropFolder()
{
    const AppsUtils& utils = *AppsUtils::GetInstance();
    // Goes through UTF-8 because the folder comes as a wxString while the checks work on
    // std::filesystem paths.
    return AppsUtils::HalvoApiDropDir(utils.GetVyrPreferenceDir()).utf8_string();
}

fs::path DropFile()
{
    return DropFolder() / UpdaterDropFileName;
}

// Gives bare file names, in whatever order the directory iterator yields them, so an exact list
// can only be expected when the folder holds one file. The iterator throws if the folder does not
// exist.
std::vector<fs::path> FilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path().filename());
    return files;
}

class PigmoPage : public test::AppTest
{
protected:
    // Connects before it opens the page, so the page is built for this server and this user level.
    PigmoView& Open(const wxString& server, int level = UserLevel::Administrator)
    {
        Connect(server, level);
        return OpenPage<PigmoView>("Pigmo");
    }

    void SetState(HalvoServer& server, bool updateRequired, bool internet)
    {
        // Both flags change in one Edit, so there is no moment at which the document holds a new
        // UpdateRequired with an old InternetConnected.
        server.Edit(PigmoDocument, [&](Json::Value& document) {
            document["UpdateRequired"] = updateRequired;
            document["InternetConnected"] = internet;
        });
    }

    /// Presses "Launch Pigmo", and runs `script` while the tool shows its window.
    void RunTool(PigmoView& page, const std::function<void(const test::OtherProgram&)>& script)
    {
        // Queued before the click, because the click does not return while the tool runs; the
        // event loop picks the script up in the meantime. The lambda refers to the caller's
        // script, so it has to run before this method returns.
        wxTheApp->CallAfter([&] { script(test::OtherProgram()); });
        test::Click(&page, "Launch Pigmo");
        WaitForIdle();
    }

    // The weak reference turns null when the frame is destroyed, so the shell can be watched past
    // its own end without touching a deleted window.
    bool ShellHasClosed(const wxWeakRef<wxFrame>& shell)
    {
        return test::WaitUntil([&] { return !shell; });
    }
};

/// The texts and buttons that a page shows.
wxString ShownTexts(wxWindow* page)
{
    wxArrayString texts;
    for (wxControl* control : test::FindAll<wxControl>(page))
    {
        // Controls that are hidden or have no label are left out, and only the first line of a
        // label counts. Two labels "A\nmore" and "B" give "A|B".
        if (control->IsShownOnScreen() && !control->GetLabel().empty())
            texts.push_back(control->GetLabel().BeforeFirst('\n'));
    }
    return wxJoin(texts, '|');
}

TEST(UpdaterHandOff, TheTextIsOneKeyOfEscapedJson)
{
    const std::pair<const char*, const char*> cases[] = {
        {"192.0.2.30", R"({"server":"192.0.2.30"})"},
        {"", R"({"server":""})"},
        {R"(a"b\c)", R"({"server":"a\"b\\c"})"},
        {"h\xc3\xb6st", "{\"server\":\"h\xc3\xb6st\"}"}};
    for (const auto& [address, text] : cases)
        EXPECT_EQ(HalvoApiHandOffText(wxString::FromUTF8(address)), text) << address;
}

TEST_F(PigmoPage, TheServersStateChoosesThePanel)
{
    // Without a required update the tool can be launched, with or without internet and also by an
    // operator. With one, internet decides between Update and Offline; the user level leaves the
    // view type at Update but replaces the question and the button with a request to log in as
    // Administrator.
    const std::tuple<bool, bool, int, PigmoView::ViewType, const char*> cases[] = {
        {false, false, UserLevel::Administrator, PigmoView::ViewType::Launch, "Launch Pigmo"},
        {false, true, UserLevel::Operator, PigmoView::ViewType::Launch, "Launch Pigmo"},
        {true, true, UserLevel::Administrator, PigmoView::ViewType::Update,
         "Update Required|To enable Pigmo, a Halvo server update (Halvo API) is required.|"
         "Update Now? The server will reboot to complete the installation.|Update and Reboot"},
        {true, true, UserLevel::Operator, PigmoView::ViewType::Update,
         "Update Required|To enable Pigmo, a Halvo server update (Halvo API) is required.|"
         "Log in as Administrator to apply the update."},
        {true, false, UserLevel::Administrator, PigmoView::ViewType::Offline,
         "Online Update Required|To support Pigmo, the Halvo server requires a Halvo API update.|"
         "An internet connection was not detected. Please run Halvo Orvane from a computer with internet "
         "access to perform the update."}};
    for (const auto& [updateRequired, internet, level, kind, texts] : cases)
    {
        // The flags are set before the page opens, so the first panel it shows is already the one
        // under test.
        SetState(Server(SampleServer::Color), updateRequired, internet);
        PigmoView& page = Open(SampleServer::Color, level);
        EXPECT_EQ(page.GetViewType(), kind);
        EXPECT_EQ(ShownTexts(&page), texts) << updateRequired << internet << level;
        EXPECT_THAT(test::FindAll<wxGenericAnimationCtrl>(&page), IsEmpty());
        test::Screenshot(&Window(), wxString::Format("pigmo-%d", static_cast<int>(kind)));
        // The next case may need another user level, so it begins with a new shell and a new
        // connection.
        Restart();
    }
}

TEST_F(PigmoPage, TheOfflineMessageFollowsTheWidthOfThePage)
{
    SetState(Server(SampleServer::Color), true, false);
    PigmoView& page = Open(SampleServer::Color);
    wxStaticText* offline = nullptr;
    for (wxStaticText* text : test::FindAll<wxStaticText>(&page))
    {
        if (text->GetLabel().StartsWith("An internet connection"))
            offline = text;
    }
    ASSERT_TRUE(offline);
    const wxSize wide = offline->GetSize();
    // The window becomes half as wide as the text was, which forces the text to wrap: it must get
    // narrower and taller, and still fit into the page.
    test::Resize(Window(), wxSize(wide.x / 2, Window().GetClientSize().y));
    WaitForIdle();
    test::Screenshot(&Window(), "pigmo-offline-narrow");
    EXPECT_LT(offline->GetSize().x, wide.x);
    EXPECT_GT(offline->GetSize().y, wide.y);
    EXPECT_LE(offline->GetSize().x, page.GetClientSize().x);
}

TEST_F(PigmoPage, TheToolIsStartedForTheCurrentServer)
{
    // The older server is set to need no update, as only the launch panel has the button that
    // RunTool presses.
    SetState(Server(SampleServer::Older), false, true);
    // Both servers are visited in the same shell, without Restart, so the second launch must carry
    // the second server's address and name and not those of the first.
    for (const wxString server : {SampleServer::Color, SampleServer::Older})
    {
        PigmoView& page = Open(server, UserLevel::Operator);
        const std::string address = Server(server).DataSource().getIPstr().utf8_string();
        RunTool(page, [&](const test::OtherProgram& program) {
            const auto arguments = program.Arguments();
            // Guards the begin() + 4 below. Only the first four arguments are fixed; more may
            // follow them.
            ASSERT_GE(arguments.size(), 4U);
            EXPECT_THAT(std::vector(arguments.begin(), arguments.begin() + 4),
                        ElementsAre("-ip", address, "-name", server.utf8_string()));
            program.PressReturn();
        });
        const Json::Value record = Server(server).Data().Get(PigmoDocument);
        // The count is kept in each server's own document, so 1 for both shows that neither launch
        // was booked on the other server.
        EXPECT_EQ(record["Launches"].asInt(), 1) << server;
        EXPECT_EQ(record["LastLaunch"]["User"], "operator");
    }
    // The tool's run must leave no pigmo-password file behind in the private temporary folder.
    EXPECT_FALSE(fs::exists(PrivateTemporaryDir() / "pigmo-password"));
    EXPECT_THAT(ReadWholeFile(Analytics::JournalFile()).value_or(""), HasSubstr("ButtonAction\tPigmo\t"));
}

TEST_F(PigmoPage, AServerLostWhileTheToolRanClosesTheShellAfterAPauseInWhichItStillAnswers)
{
    PigmoView& page = Open(SampleServer::Color);
    const wxWeakRef<wxFrame> shell(&Window());
    // Looks again and again whether the shell answers once the tool has returned and before it closes.
    bool answeredAfterTheTool = false;
    bool closing = false;
    // From the close event on, ticks of the timer no longer count. Skip passes the event on,
    // without which the shell's own closing would not go ahead.
    shell->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& event) {
        closing = true;
        event.Skip();
    });
    wxTimer look;
    look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // A tick arrives only if the event loop is running, so one that finds no modal program and
        // no close event shows that the shell answers during the pause.
        if (!closing && !AppsUtils::GetInstance()->IsModalAppRunning())
            answeredAfterTheTool = true;
    });
    RunTool(page, [&](const test::OtherProgram& program) {
        // The connection goes while the tool is still open. The timer starts here and not earlier,
        // because a tick before the launch would also find no modal program and would pass the
        // test falsely.
        DropConnection();
        look.Start(LookEvery);
        program.PressReturn();
    });
    ASSERT_TRUE(ShellHasClosed(shell));
    EXPECT_TRUE(answeredAfterTheTool);
}

TEST_F(PigmoPage, AConfirmedUpdateGoesToTheUpdaterWhichInstallsIt)
{
    HalvoServer& server = Server(SampleServer::Older);
    SetState(server, true, true);
    // A request left from before must be replaced as a whole, neither appended to nor taken as a
    // reason to stop.
    ASSERT_TRUE(WriteWholeFile(DropFile(), "an older request"));
    PigmoView& page = Open(SampleServer::Older);
    const wxWeakRef<wxFrame> shell(&Window());
    const wxString servers = wxString::FromUTF8(server.File().parent_path().string());

    test::ExpectMessage("requires a reboot to complete the installation");
    test::Click(&page, "Update and Reboot");
    ASSERT_TRUE(ShellHasClosed(shell));
    EXPECT_EQ(ReadWholeFile(DropFile()).value_or(""), R"({"server":"192.0.2.30"})");
    // Neither the drop folder nor the private temporary folder may keep a leftover of the writing;
    // the request itself is the one file in the drop folder.
    EXPECT_THAT(FilesIn(DropFolder()), ElementsAre(UpdaterDropFileName));
    EXPECT_THAT(FilesIn(PrivateTemporaryDir()), testing::Not(testing::Contains(fs::path(UpdaterDropFileName))));

    const wxString updater = wxString::FromUTF8((Installation::ProgramDir() / "HalvoUpdater").string());
    // The shell has closed itself by now, so a new one is needed to run the updater and then to
    // look at the page again.
    Restart();
    ASSERT_TRUE(RunProgram(updater, {{"--servers", servers}}));
    // The updater takes the request away once it has dealt with it, and the page then offers the
    // launch, which shows that the update is no longer required.
    EXPECT_FALSE(fs::exists(DropFile()));
    EXPECT_EQ(Open(SampleServer::Older).GetViewType(), PigmoView::ViewType::Launch);
}

TEST_F(PigmoPage, AnUpdateThatCannotBeHandedOverLeavesTheShellOpen)
{
    // Each case leaves the drop folder without a file and the shell where it was.
    const std::tuple<const char*, std::function<void(HalvoServer&)>, std::function<void()>> cases[] = {
        {"updates in progress",
         [](HalvoServer& server) {
             // Holding the server keeps the installation started on the next line in progress
             // while the button is pressed.
             server.GetFaults().Hold(true);
             EXPECT_EQ(server.Get<HalvoUpdatesManager>().Install("Halvo System Update"), 0);
         },
         [] { test::ExpectMessage("Halvo updates are currently in progress on \"Cobalt\""); }},
        {"cancelled", [](HalvoServer&) {}, [] { test::ExpectMessage("requires a reboot", wxID_CANCEL); }},
        {"no drop folder", [](HalvoServer&) { fs::remove_all(DropFolder()); },
         [] {
             test::ExpectMessage("requires a reboot");
             test::ExpectMessage("could not be handed to the Halvo Updater");
         }}};
    for (const auto& [name, prepare, expect] : cases)
    {
        HalvoServer& server = Server(SampleServer::Older);
        SetState(server, true, true);
        PigmoView& page = Open(SampleServer::Older);
        // The server or folder is changed only after the page has opened, so the Update panel and
        // its button are there to be clicked.
        prepare(server);
        expect();
        test::Click(&page, "Update and Reboot");
        // Releases the held update of the first case, so that it can end before the check below
        // that no update is in progress; for the other cases it changes nothing.
        server.GetFaults().Hold(false);
        WaitForIdle();
        EXPECT_TRUE(test::DialogsAreDone()) << name;
        EXPECT_FALSE(fs::exists(DropFile())) << name;
        EXPECT_TRUE(Window().IsShown()) << name;
        wxString running;
        EXPECT_FALSE(AppsUtils::GetInstance()->isHalvoUpdateInProgress(running)) << name;
        Restart();
    }
}

// Registered under its name at namespace scope, so that RunOtherProcess can ask for it. It writes
// "required" only if the edit succeeded, and the test compares that text to know the change was
// really made.
const test::OtherProcessWork requireUpdate("require-pigmo-update", [](test::OtherCopy& copy, std::ostream& confirmed) {
    if (copy.Server().Edit(PigmoDocument, [](Json::Value& document) { document["UpdateRequired"] = true; }))
        confirmed << "required\n";
});

TEST_F(PigmoPage, TheOtherCopysChangeOfTheServersStateChoosesThePanelAgain)
{
    PigmoView& page = Open(SampleServer::Color);
    ASSERT_EQ(page.GetViewType(), PigmoView::ViewType::Launch);
    ASSERT_EQ(test::RunOtherProcess(Server().File(), "require-pigmo-update"), "required\n");
    // Nothing is clicked or reopened here: the open page must notice the change by itself, hence
    // the wait instead of a direct comparison.
    ASSERT_TRUE(test::WaitUntil([&] { return page.GetViewType() == PigmoView::ViewType::Update; }));
}

} // namespace
