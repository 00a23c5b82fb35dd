#include "UIPlugins/Backup/Wizard/BackupLibrary.h"

#include "util/MacDynamicLibrary.h"

#include <orvane/appdata/Logger.h>

namespace
{

// The process's one backup bundle. Never closed: a bundle's thread may outlive the plug-in's own teardown by a
// moment.
MacDynamicLibrary& gBackupRestoreDll = *new MacDynamicLibrary;

} // namespace

namespace BackupLibrary
{

bool Load()
{
    if (gBackupRestoreDll.IsLoaded())
        return true;
    const wxString path = BackupBundle::InstalledPath().native();
    if (!gBackupRestoreDll.Load(path))
    {
        ORVANE_LOG(Error) << "The backup bundle cannot be loaded from " << path;
        return false;
    }
    return true;
}

bool IsLoaded()
{
    return gBackupRestoreDll.IsLoaded();
}

void* FindSymbol(const char* name)
{
    return gBackupRestoreDll.IsLoaded() ? gBackupRestoreDll.GetSymbol(name) : nullptr;
}

} // namespace BackupLibrary
