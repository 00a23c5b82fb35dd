#pragma once

#include "server/SimulatedManager.h"

#include <orvane/managers/BackupnRestoreHandler.h>

class SimulatedBackupHandler : public SimulatedManager<BackupnRestoreHandler>
{
public:
    using SimulatedManager::SimulatedManager;

    bool IsBackupRestoreSupported() const override { return m_server.Has("BackupRestore"); }
};
