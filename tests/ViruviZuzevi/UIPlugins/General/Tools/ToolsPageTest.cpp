#include "UIPlugins/General/ToolsAndUtilities/CalibratorApplication.h"
#include "UIPlugins/General/ToolsAndUtilities/ToolsButtonPanel.h"
#include "server/Calibration.h"
#include "support/Fixtures.h"
#include "support/HeldStore.h"
#include "support/OtherProgram.h"

#include <orvane/framework/Files.h>
#include <orvane/framework/ServerPort.h>
#include <orvane/managers/CalibratorManager.h>
#include <orvane/managers/ToolsnUtilitiesManager.h>

#include <wx/dataview.h>
#include <wx/scopeguard.h>
#include <wx/spinctrl.h>

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace fs = std::filesystem;

namespace
{

fs::path PasswordFile()
{
    return PrivateTemporaryDir() / "vyr-calibrator3-password";
}

class ToolsPage : public test::AppTest
{
protected:
    wxWindow* Open(const wxString& server, int level = UserLevel::Administrator)
    {
        Connect(server, level);
        return OpenPage("Tools");
    }

    Json::Value Calibration() { return Server().Data().Get(CalibrationDocument); }

    /// Counts the times that the host is told of a calibration on the current server.
    void CountUpdates()
    {
        Host().Listen("JC_UpdateCalibInfo",
                      [updates = m_updates, source = &Server().DataSource()](ZAZE_ReqObj& event) {
                          *updates += event.Input<ZAZE_DataSource*>("dataSrc") == source;
                      });
    }

    int Updates()
    {
        WaitForIdle();
        return *m_updates;
    }

    /// Presses "Calibrator", and runs `script` while the program shows its window.
    void RunCalibrator3(wxWindow* page, const std::function<void(const test::OtherProgram&)>& script)
    {
        wxTheApp->CallAfter([&] { script(test::OtherProgram()); });
        test::Click(page, "Calibrator");
    }

private:
    std::shared_ptr<std::atomic<int>> m_updates = std::make_shared<std::atomic<int>>();
};

/// The titles of the tiles, with the number of buttons where there are several.
wxString TilesOf(wxWindow* page)
{
    wxArrayString tiles;
    for (ToolsButtonPanel* tile : test::FindAll<ToolsButtonPanel>(page))
    {
        const size_t buttons = test::FindAll<wxButton>(tile).size();
        tiles.push_back(tile->GetTitle() + (buttons > 1 ? wxString::Format(" (%zu)", buttons) : wxString()));
    }
    return wxJoin(tiles, '|');
}

TEST_F(ToolsPage, TheTilesFollowTheServer)
{
    // Each step changes one more switch of the same server.
    const std::tuple<const char*, bool, const char*> steps[] = {
        {"NewCalibrator", true, "Calibrate (3)|Tray Alignment|Backup & Restore"},
        {Capability::NoCalibrationManagement, true, "Calibrate (2)|Tray Alignment|Backup & Restore"},
        {Capability::NoCalibration, true, "Tray Alignment|Backup & Restore"},
        {Capability::SystemRestore, true, "Tray Alignment|Backup & Restore|Halvo System Restore"},
        {"TrayAlignment", false, "Backup & Restore|Halvo System Restore"},
        {"Calibrator3", true, "Calibrator|Backup & Restore|Halvo System Restore"},
        {"PressRGB", true, "Backup & Restore|Halvo System Restore"},
        {Capability::WebBackup, true, "Halvo Resources and Settings|Halvo System Image"}};
    for (const auto& [name, value, tiles] : steps)
    {
        Server(SampleServer::Older).SetCapability(name, value);
        EXPECT_EQ(TilesOf(Open(SampleServer::Older)), tiles) << name;
    }

    Server().SetCapability("BackupRestore", false);
    EXPECT_FALSE(test::Find<wxButton>(Open(SampleServer::Older)).IsEnabled());
}

TEST_F(ToolsPage, TheBackupButtonsOpenTheServersPages)
{
    const auto buttons = test::FindAll<wxButton>(Open(SampleServer::Color));
    test::Screenshot(&Window(), "tools");
    ASSERT_EQ(buttons.size(), 4U);
    EXPECT_EQ(buttons[2]->GetToolTipText(), "Halvo Resources and Settings");
    test::Click(*buttons[2]);
    EXPECT_THAT(test::NextOpenedUrl().utf8_string(), StartsWith("https://192.0.2.10/qz4/br"));
    test::Click(*buttons[3]);
    EXPECT_THAT(test::NextOpenedUrl().utf8_string(), StartsWith("http://192.0.2.10/dvt/"));
}

TEST_F(ToolsPage, TheCalibratorProgramLogsInWithThePasswordFromTheFile)
{
    const std::string name = "Größe \"2\"; $HOME";
    Server(SampleServer::Color).SetCapability("Name", name);
    wxWindow* page = Open(wxString::FromUTF8(name), UserLevel::Operator);
    RunCalibrator3(page, [&](const test::OtherProgram& program) {
        EXPECT_THAT(program.Arguments(),
                    ElementsAre("-ip", "192.0.2.10", "-name", name, "-username", "operator", "-password",
                                PasswordFile().string(), "-isadmin", "NO", "-appname", "vyr", "-loc", _,
                                "-workflow", "Connect"));
        EXPECT_EQ(fs::status(PasswordFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_THAT(ReadWholeFile(PasswordFile()).value(),
                    Not(HasSubstr(Server().DataSource().getLoginPassword().utf8_string())));
        program.PressReturn();
    });
    EXPECT_EQ(Calibration()["Records"]["Plain"]["User"], "operator");
    EXPECT_FALSE(fs::exists(PasswordFile()));

    const Json::Value request = *ParseJson(R"({"Action": "ReadCalibration", "Address": "192.0.2.10",
                                         "User": "operator", "Password": "a guess"})");
    EXPECT_TRUE(ServerPort::Call(request).isNull());
}

TEST_F(ToolsPage, TheCalibratorProgramIsNotStartedWithoutItsPasswordFile)
{
    wxWindow* page = Open(SampleServer::Color);
    fs::create_directory(PasswordFile());
    test::ExpectMessage("Cannot Launch Calibrator");
    test::Click(page, "Calibrator");
    fs::remove(PasswordFile());
}

TEST_F(ToolsPage, TheApplicationClosesWhenTheServerWentUnderTheCalibratorProgram)
{
    wxWindow* page = Open(SampleServer::Color);
    const wxWeakRef<wxWindow> application(&Window());
    RunCalibrator3(page, [&](const test::OtherProgram& program) {
        DropConnection();
        program.Terminate();
    });
    EXPECT_TRUE(test::WaitUntil([&] { return !application; }));
    EXPECT_FALSE(fs::exists(PasswordFile()));
}

TEST_F(ToolsPage, TheBundleCalibratesManagesAndKeepsPreferences)
{
    wxWindow* page = Open(SampleServer::Monochrome);
    CountUpdates();
    test::ExpectDialog([](wxDialog& dialog) {
        test::Choose(test::Find<wxChoice>(&dialog), "Densitometer");
        test::Find<wxSpinCtrl>(&dialog).SetValue(30);
        test::Screenshot(&dialog, "calibrator-preferences");
        test::Click(&dialog, "OK");
    });
    test::Click(page, "Preferences");
    EXPECT_EQ(Calibration()["Preferences"]["ValidDays"], 30);

    test::ExpectDialog([&](wxDialog& dialog) {
        test::Choose(test::Find<wxChoice>(&dialog), "Coated");
        Server().GetFaults().RefuseNextChange();
        test::Click(test::Find<wxButton>(&dialog, "Calibrate"));
        EXPECT_THAT(test::TextOf(&dialog), HasSubstr("could not be saved"));
        test::Screenshot(&dialog, "calibrator");
        test::Click(test::Find<wxButton>(&dialog, "Calibrate"));
    });
    test::Click(page, "Calibrate");
    EXPECT_EQ(Calibration()["Records"]["Coated"]["Method"], "Densitometer");
    EXPECT_EQ(Updates(), 2);
    EXPECT_THAT(test::TextOf(&Window()), HasSubstr("Calibrated "));
    test::Screenshot(&Window(), "tools-new-calibrator");

    test::ExpectDialog([](wxDialog& dialog) {
        test::Find<wxDataViewListCtrl>(&dialog).SelectRow(1);
        dialog.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        test::Screenshot(&dialog, "calibrator-management");
        test::Click(&dialog, "Reset");
        test::Click(&dialog, "Close");
    });
    test::Click(page, "Manage");
    EXPECT_TRUE(Calibration()["Records"].empty());
    EXPECT_EQ(Updates(), 3);
    EXPECT_THAT(test::TextOf(&Window()), Not(HasSubstr("Calibrated ")));
}

// The calibrator and its dialog go also when the server refuses what they read; under the leak checker what is
// left behind fails the program.
TEST_F(ToolsPage, ACalibrationThatTheServersFileRefusesIsToldAndLeavesNothingBehind)
{
    wxWindow* page = Open(SampleServer::Monochrome);
    const Json::Value before = Calibration();
    {
        test::HeldStore held(Server().File(), test::Hold::Whole);
        Server().SetBusyWait(std::chrono::milliseconds(300));
        const test::AnyNumberOfMessages told("The server is busy with another operator.");
        test::Click(page, "Calibrate");
        WaitForIdle();
        EXPECT_TRUE(std::ranges::any_of(test::Messages(), [](const test::Message& message) {
            return message.text.Contains("The server is busy with another operator.");
        }));
    }
    EXPECT_EQ(Calibration(), before);
    EXPECT_TRUE(Server().IsConnected());
}

TEST_F(ToolsPage, AJobIsCalibratedAfterTheBundlesWarning)
{
    Connect(SampleServer::Monochrome).SetCapability("CalibratorInUse", true);
    test::ExpectMessage("Another user is calibrating");
    test::ExpectDialog([](wxDialog& dialog) { test::Click(test::Find<wxButton>(&dialog, "Calibrate")); });
    auto request = NewRequest();
    request.SetInputParam("Feature", "CalibrateJob");
    request.SetInputParam("JobId", "4711");
    request.SendRequest("DC_FeatureCommand", "1");
    EXPECT_EQ(Calibration()["Records"]["Plain"]["Job"], "4711");
}

TEST_F(ToolsPage, ADisconnectionEndsTheBundleWithoutTellingOfACalibration)
{
    wxWindow* page = Open(SampleServer::Monochrome);
    CountUpdates();
    test::ExpectDialog([&](wxDialog&) { DropConnection(); });
    test::Click(page, "Calibrate");
    EXPECT_EQ(Updates(), 0);
    EXPECT_FALSE(Server().Get<CalibratorManager>().IsBusy());

    ASSERT_TRUE(test::WaitUntil([&] { return Server().State() == DataSourceState::Disconnected; }));
    page = Open(SampleServer::Monochrome);
    test::ExpectDialog([](wxDialog& dialog) { test::Click(&dialog, "Cancel"); });
    test::Click(page, "Calibrate");
    EXPECT_EQ(Updates(), 1);
}

TEST_F(ToolsPage, AMissingBundleGivesOneMessage)
{
    wxWindow* page = Open(SampleServer::Monochrome);
    CountUpdates();
    wxSetEnv("ORVANE_PLUGIN_DIR", wxString::FromUTF8(test::Home()));
    wxON_BLOCK_EXIT1(wxUnsetEnv, "ORVANE_PLUGIN_DIR");

    test::ExpectMessage("Cannot Launch Calibrator");
    test::Click(page, "Calibrate");
    ASSERT_EQ(test::Messages().size(), 1U);
    EXPECT_EQ(test::Messages()[0].caption, "Calibrator");
    EXPECT_EQ(Updates(), 0);
}

TEST_F(ToolsPage, AnOlderServerStartsTheLegacyCalibratorOnce)
{
    wxWindow* page = Open(SampleServer::Older);
    test::Click(page, "Calibrate");
    const test::OtherProgram program;
    // A second launch would leave a password file for its program.
    const auto countFiles = [] { return std::distance(fs::directory_iterator(PrivateTemporaryDir()), {}); };
    const auto files = countFiles();
    test::Click(page, "Calibrate");
    EXPECT_EQ(countFiles(), files);

    program.PressReturn();
    ASSERT_TRUE(test::WaitUntil([&] { return program.HasEnded(); }));
    EXPECT_EQ(Calibration()["Records"]["Plain"]["User"], "admin");

    Server().SetCapability("Calibration", false);
    test::ExpectMessage("Error in launching Calibrator.");
    test::Click(page, "Calibrate");
}

} // namespace
