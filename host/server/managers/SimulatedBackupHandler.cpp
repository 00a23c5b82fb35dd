#include "server/managers/SimulatedBackupHandler.h"

#include "server/managers/backup/BackupArchive.h"

#include <orvane/backup/BackupBundle.h>

#include <sys/stat.h>

namespace
{

constexpr auto FontsCapability = "BackupRestoreFonts";
constexpr auto VdpCategory = 1024u; ///< where the variable-data resources go
constexpr mode_t PrivateFolder = 0700;

} // namespace

bool SimulatedBackupHandler::IsBackupSupported(enumBackupItemId item) const
{
    if (!IsBackupRestoreSupported() || !m_server.IsConnected())
        return false;
    switch (item)
    {
    case BACKUP_ITEM_FONTS:
        return m_server.Has(FontsCapability);
    case BACKUP_ITEM_SERVER:
    case BACKUP_ITEM_SETTINGS:
    case BACKUP_ITEM_VDP:
        return true;
    }
    return false;
}

bool SimulatedBackupHandler::IsRestoreSupported(enumBackupItemId item) const
{
    return IsBackupSupported(item);
}

wxString SimulatedBackupHandler::GetDeviceName() const
{
    const wxString device = m_server.DataSource().getDeviceName();
    return device.empty() ? m_server.Name() : device;
}

wxString SimulatedBackupHandler::GetTemporaryDirectory() const
{
    const std::filesystem::path folder = PrivateTemporaryDir() / "backup-restore";
    // Made inside a folder that only this user can enter, so nobody else can have put anything there.
    mkdir(folder.c_str(), PrivateFolder);
    return wxString::FromUTF8(folder.string());
}

bool SimulatedBackupHandler::GetBackedupItems(const wxString& path, std::vector<enumBackupItemId>& items) const
{
    const auto header = ReadBackupHeader(path.utf8_string());
    if (!header)
        return false;
    if (header->mask != 0)
        items.push_back(BACKUP_ITEM_SERVER);
    if ((header->mask & ~(BackupBundle::Fonts | BackupBundle::ClientSettings)) != 0)
        items.push_back(BACKUP_ITEM_SETTINGS);
    if ((header->mask & BackupBundle::Fonts) != 0)
        items.push_back(BACKUP_ITEM_FONTS);
    if ((header->mask & VdpCategory) != 0)
        items.push_back(BACKUP_ITEM_VDP);
    return true;
}
