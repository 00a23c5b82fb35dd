#pragma once

#include <orvane/framework/DataSource.h>
#include <orvane/framework/FeatureManager.h>
#include <orvane/framework/ServerFeatureList.h>

class BackupnRestoreHandler;
class IFeatureManager;

/// The way to the current server's managers. One session serves all servers in turn.
class Session
{
public:
    virtual ~Session() = default;

    virtual long Initialize() = 0;
    /// The managers stay, but have to be initialised again.
    virtual long Uninitialize() = 0;

    virtual ZAZE_DataSource* GetApfDataSource() const = 0;
    virtual ServerFeatureList* GetServerFeatureList() const = 0;
    /// `id` is one of ManagerId. Null when the host has no such manager.
    virtual FeatureManagerAbstract* GetFeatureManager(long id) const = 0;
    /// The face that a manager shows to a bundle. Null when it has none.
    IFeatureManager* GetIFeatureManager(long id) const;
    BackupnRestoreHandler* GetBackupnRestoreHandler() const;

    /// GetFeatureManager() by type, for a manager that names its `Id`.
    template <class Manager>
    Manager* Get() const
    {
        return dynamic_cast<Manager*>(GetFeatureManager(Manager::Id));
    }
};

class SessionManager
{
public:
    virtual ~SessionManager() = default;

    /// Null for a data source that the host does not know.
    virtual Session* AddSession(ZAZE_DataSource* source) = 0;
    virtual Session* GetSession(ZAZE_DataSource* source) = 0;
    virtual void RemoveSession(ZAZE_DataSource* source) = 0;
    /// Binds the session to another server, added or not.
    virtual void SwitchSession(ZAZE_DataSource* source) = 0;
    virtual Session* GetCurrentSession() = 0;
};
