#include "UIPlugins/Backup/Wizard/BackupLibrary.h"

#include "util/MacDynamicLibrary.h"

#include <orvane/appdata/Logger.h>

namespace
{

MacDynamicLibrary& Library()
{
    // Never closed: a bundle's thread may outlive the plug-in's own teardown by a moment.
    static auto* library = new MacDynamicLibrary;
    return *library;
}

} // namespace

namespace BackupLibrary
{

bool Load()
{
    if (Library().IsLoaded())
        return true;
    const wxString path = BackupBundle::InstalledPath().native();
    if (!Library().Load(path))
    {
        ORVANE_LOG(Error) << "The backup bundle cannot be loaded from " << path;
        return false;
    }
    return true;
}

bool IsLoaded()
{
    return Library().IsLoaded();
}

void* FindSymbol(const char* name)
{
    return Library().IsLoaded() ? Library().GetSymbol(name) : nullptr;
}

} // namespace BackupLibrary
