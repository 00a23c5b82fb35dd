#pragma once

#include <orvane/backup/BackupBundle.h>

/// The backup bundle of this process: loaded from the installation the first time a wizard starts, and kept
/// until the process ends. Its entry points are looked up at each use; a missing one is null.
namespace BackupLibrary
{

/// Loads the bundle unless it is loaded already. False when it cannot be.
bool Load();
bool IsLoaded();

/// The entry point `name` of type `Function`, or null.
void* FindSymbol(const char* name);
template <class Function>
Function* Find(const char* name)
{
    return reinterpret_cast<Function*>(FindSymbol(name));
}

} // namespace BackupLibrary
