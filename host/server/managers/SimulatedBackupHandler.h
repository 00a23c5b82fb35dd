#pragma once

#include "server/SimulatedManager.h"

#include <orvane/managers/BackupnRestoreHandler.h>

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
};
