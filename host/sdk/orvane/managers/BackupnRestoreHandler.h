#pragma once

#include <orvane/framework/FeatureManager.h>

#include <vector>

/// What the host backs up on its own, outside the backup bundle's categories.
enum enumBackupItemId
{
    BACKUP_ITEM_SERVER = 0,    ///< the server's resources and settings as a whole
    BACKUP_ITEM_SETTINGS = 1,  ///< the server's settings
    BACKUP_ITEM_FONTS = 2,
    BACKUP_ITEM_VDP = 3        ///< the variable-data resources
};

/// Backs a server up and restores it. See Session::GetBackupnRestoreHandler().
class BackupnRestoreHandler : public FeatureManagerAbstract
{
public:
    /// No page is served by it, so the id is the host's own.
    static constexpr long Id = 4081;

    virtual bool IsBackupRestoreSupported() const = 0;
    /// Whether the logged-in user may back that item up on this server.
    virtual bool IsBackupSupported(enumBackupItemId item) const = 0;
    virtual bool IsRestoreSupported(enumBackupItemId item) const = 0;

    /// The server's device name, of which backup files are named.
    virtual wxString GetDeviceName() const = 0;

    /// A folder of its own inside the private temporary folder, made on first use, without a final slash.
    wxString GetTemporaryDirectory() const override = 0;

    /// Appends the items that the backup file holds; false, with nothing appended, for a file that is not a
    /// backup or cannot be read.
    virtual bool GetBackedupItems(const wxString& path, std::vector<enumBackupItemId>& items) const = 0;

    /// Whether the file holds variable-data resources of the names that the server has now.
    virtual bool CheckForVDPDuplicateTreeNode(const wxString& path) const = 0;
    /// Removes those of the server's variable-data resources that the file would bring back under the
    /// same names; false when the server refused.
    [[nodiscard]] virtual bool DeleteVDPDuplicateObject(const wxString& path) = 0;
    /// Restores the items from the file and returns when done; without `replace`, variable-data resources
    /// of names that the server has are left out. False when anything could not be restored.
    [[nodiscard]] virtual bool Restore(const std::vector<enumBackupItemId>& items, const wxString& path, bool replace) = 0;
};
