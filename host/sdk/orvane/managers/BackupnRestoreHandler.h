#pragma once

#include <orvane/framework/FeatureManager.h>

/// Backs a server up and restores it. See Session::GetBackupnRestoreHandler().
class BackupnRestoreHandler : public FeatureManagerAbstract
{
public:
    /// No page is served by it, so the id is the host's own.
    static constexpr long Id = 4081;

    virtual bool IsBackupRestoreSupported() const = 0;
};
