/*
 * Gives typed views of GetFeatureManager(), by dynamic casts that turn a manager of another type
 * into null.
 */
#include <orvane/framework/Session.h>

#include <orvane/managers/BackupnRestoreHandler.h>
#include <orvane/managers/CalibratorManager.h>

IFeatureManager* Session::GetIFeatureManager(long id) const
{
    return dynamic_cast<IFeatureManager*>(GetFeatureManager(id));
}

BackupnRestoreHandler* Session::GetBackupnRestoreHandler() const
{
    return Get<BackupnRestoreHandler>();
}
