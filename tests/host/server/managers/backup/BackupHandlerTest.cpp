#include "server/managers/backup/BackupRun.h"
#include "server/managers/backup/RestoreJournal.h"
#include "support/Fixtures.h"

#include <orvane/framework/Files.h>
#include <orvane/managers/BackupnRestoreHandler.h>
#include <orvane/managers/FontsManager.h>

#include <atomic>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

class BackupHandler : public test::ServerTest
{
protected:
    /// A backup of everything, made on the test's thread.
    static fs::path BackUp(HalvoServer& server)
    {
        const fs::path file = test::Home() / "all.hvb";
        BackupRun::Run(server, {true, (1u << BackupBundle::CategoryCount) - 1, file, UserLevel::Administrator}, {},
                       [](std::chrono::milliseconds) { return true; });
        return file;
    }
    static std::size_t VdpRows(const HalvoServer& server) { return server.Data().Get("vdpResources")["rows"].size(); }
};

/// How often the thread of this process has given the processor up of its own accord, as a wait does.
long WaitsOf(pid_t thread)
{
    std::ifstream status("/proc/self/task/" + std::to_string(thread) + "/status");
    constexpr std::string_view Field = "voluntary_ctxt_switches:";
    for (std::string line; std::getline(status, line);)
    {
        if (line.starts_with(Field))
            return std::stol(line.substr(Field.size()));
    }
    return 0;
}

TEST_F(BackupHandler, AnswersForTheConnectedServerInItsOwnFolder)
{
    HalvoServer& server = Connect();
    auto& handler = server.Get<BackupnRestoreHandler>();
    EXPECT_TRUE(handler.IsBackupSupported(BACKUP_ITEM_FONTS));
    EXPECT_TRUE(handler.IsRestoreSupported(BACKUP_ITEM_SERVER));
    EXPECT_EQ(handler.GetDeviceName(), server.DataSource().getDeviceName());
    const fs::path folder = handler.GetTemporaryDirectory().utf8_string();
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(folder.parent_path(), PrivateTemporaryDir());

    server.SetCapability("BackupRestoreFonts", false);
    EXPECT_FALSE(handler.IsBackupSupported(BACKUP_ITEM_FONTS));
    server.SetState(DataSourceState::Disconnected);
    EXPECT_FALSE(handler.IsBackupSupported(BACKUP_ITEM_SETTINGS));
}

TEST_F(BackupHandler, RestoresItemsAndReplacesDuplicateResourcesOnlyWhenAsked)
{
    HalvoServer& server = Connect();
    auto& handler = server.Get<BackupnRestoreHandler>();
    const fs::path file = BackUp(server);
    const wxString path = wxString::FromUTF8(file.string());
    const std::size_t rows = VdpRows(server);
    ASSERT_GT(rows, 0u);
    EXPECT_TRUE(handler.CheckForVDPDuplicateTreeNode(path));

    ASSERT_TRUE(handler.DeleteVDPDuplicateObject(path));
    EXPECT_EQ(VdpRows(server), 0u);
    EXPECT_FALSE(handler.CheckForVDPDuplicateTreeNode(path));
    EXPECT_TRUE(handler.Restore({BACKUP_ITEM_VDP}, path, false));
    EXPECT_EQ(VdpRows(server), rows);

    // With duplicates and no leave to replace them, the server's own stay.
    ASSERT_TRUE(server.Edit("vdpResources", [](Json::Value& document) { document["rows"].resize(1); }));
    EXPECT_TRUE(handler.Restore({BACKUP_ITEM_VDP}, path, false));
    EXPECT_EQ(VdpRows(server), 1u);
    EXPECT_TRUE(handler.Restore({BACKUP_ITEM_VDP}, path, true));
    EXPECT_EQ(VdpRows(server), rows);

    server.GetFaults().Refuse("DeleteVDPDuplicates");
    EXPECT_FALSE(handler.DeleteVDPDuplicateObject(path));
    EXPECT_FALSE(handler.Restore({BACKUP_ITEM_FONTS}, wxString::FromUTF8((test::Home() / "none.hvb").string()), true));
}

/// While another restore of the server has the turn, a restore of this door pauses between its tries rather
/// than trying on and on; once the turn is free it runs.
TEST_F(BackupHandler, ARestoreWaitsForAnotherRestoreOfTheServerWithoutSpinningAndThenRuns)
{
    HalvoServer& server = Connect();
    auto& handler = server.Get<BackupnRestoreHandler>();
    const wxString path = wxString::FromUTF8(BackUp(server).string());
    const std::size_t rows = VdpRows(server);
    ASSERT_TRUE(handler.DeleteVDPDuplicateObject(path));

    std::optional<RestoreTurn> first(std::in_place, server.File());
    ASSERT_TRUE(first->Take());
    std::atomic<pid_t> thread = 0;
    std::atomic<bool> ended = false;
    bool restored = false;
    std::thread second([&] {
        thread = gettid();
        restored = handler.Restore({BACKUP_ITEM_VDP}, path, true);
        ended = true;
    });
    // Each pause is a wait of its own; a spin would give the processor up only when it is taken from it.
    EXPECT_TRUE(test::WaitUntil([&] { return thread != 0 && WaitsOf(thread) >= 20; }));
    EXPECT_FALSE(ended);
    EXPECT_EQ(VdpRows(server), 0u);

    first.reset();
    EXPECT_TRUE(test::WaitUntil([&] { return ended.load(); }));
    second.join();
    EXPECT_TRUE(restored);
    EXPECT_EQ(VdpRows(server), rows);
}

} // namespace
