#pragma once

#include "server/SimulatedManager.h"

#include <orvane/managers/BackupnRestoreHandler.h>

#include <set>

/// Answers what the wizard asks of the server before the backup bundle takes over.
class SimulatedBackupHandler : public SimulatedManager<BackupnRestoreHandler>
{
public:
    using SimulatedManager::SimulatedManager;

    bool IsBackupRestoreSupported() const override { return m_server.Has("BackupRestore"); }
    bool IsBackupSupported(enumBackupItemId item) const override;
    bool IsRestoreSupported(enumBackupItemId item) const override;
    wxString GetDeviceName() const override;
    wxString GetTemporaryDirectory() const override;
    bool GetBackedupItems(const wxString& path, std::vector<enumBackupItemId>& items) const override;
    bool CheckForVDPDuplicateTreeNode(const wxString& path) const override;
    [[nodiscard]] bool DeleteVDPDuplicateObject(const wxString& path) override;
    [[nodiscard]] bool Restore(const std::vector<enumBackupItemId>& items, const wxString& path, bool replace) override;

private:
    /// The names of the variable-data resources in the file that the server has too.
    std::set<wxString> DuplicateVdpNames(const wxString& path) const;
};
