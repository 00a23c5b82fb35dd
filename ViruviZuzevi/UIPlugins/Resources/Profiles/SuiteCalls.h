#pragma once

// Calling the colour-profiling suite. Without the suite, or the entry point, nothing happens.

#include <orvane/appdata/AppsUtils.h>
#include <orvane/framework/DataSource.h>
#include <orvane/managers/ProfilesManager.h>
#include <orvane/managers/ProfilingSuite.h>

inline bool IsSuiteInstalled()
{
    return AppsUtils::GetInstance()->IsKVRSInstalled();
}

/// `Entry` is the type in ProfilingSuite that belongs to `name`.
template <class Entry, class... Args>
void CallSuite(const char* name, const Args&... args)
{
    if (void* entry = AppsUtils::GetInstance()->GetKVRSSymbol(name))
        reinterpret_cast<Entry*>(entry)(args...);
}

/// For the entry points that first take the name and the address of the manager's server.
template <class Entry, class... Args>
void CallSuiteForServer(const char* name, const ProfilesManager& manager, const Args&... args)
{
    const ZAZE_DataSource& server = *manager.GetAPFDataSource();
    CallSuite<Entry>(name, server.getNamestr(), server.getIPstr(), args...);
}
