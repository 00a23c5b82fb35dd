#include "server/managers/backup/BackupRun.h"
#include "support/Fixtures.h"

#include <orvane/framework/Files.h>
#include <orvane/managers/BackupnRestoreHandler.h>
#include <orvane/managers/FontsManager.h>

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

} // namespace
