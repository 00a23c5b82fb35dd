#pragma once

// The backup bundle: the library that saves a server's resources and settings, with the client's own
// preference folders, into one backup file and restores them. It is never linked: whoever needs it loads
// it by its absolute path, BackupBundle::InstalledPath(), and looks its entry points up by name.

#include <orvane/framework/Installation.h>

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

/// What the progress callback reports. With BR_STATUS_DONE and BR_STATUS_ENDED the failed mask names the
/// categories that were not saved or restored.
enum _BR_STATUS : int
{
    BR_STATUS_DONE = 0,
    BR_STATUS_FAILED = -1,          ///< the run failed for another reason
    BR_STATUS_INCOMPATIBLE = -2,    ///< the backup file is not one of ours, or is damaged
    BR_STATUS_WRITE_FAILED = -3,    ///< the backup file cannot be written
    BR_STATUS_DATA_MISSING = -4,    ///< the backup's data file cannot be found
    BR_STATUS_ENDED = -5,           ///< stopped early, by an abort: a failed backup, a finished restore
    BR_STATUS_NONE = -6,            ///< a progress report that says nothing of the outcome
    BR_STATUS_DISK_FULL = -7,
    /// A progress report that says nothing of the outcome either: the restore waits for another restore of
    /// the server to end, until a report of BR_STATUS_NONE says that it runs.
    BR_STATUS_WAITING = -8,
    BR_STATUS_BUSY = -9 ///< another operator held the server's file for longer than the run waits
};

/// What the preferences callback is asked for.
enum _OPERATION : int
{
    BR_OPERATION_BACKUP = 0,
    BR_OPERATION_RESTORE = 1
};

/// What "BR_getRecentBackupInfo" tells of a backup file: 1032 bytes, texts NUL-terminated.
struct BR_RecentBackupInfo
{
    char text[512];          ///< UTF-8: the server that was backed up
    char date[512];          ///< UTF-8, "%m/%d/%Y %H:%M", local time
    std::uint32_t itemCount; ///< categories in the file
    std::uint32_t mask;      ///< their flags
};
static_assert(sizeof(BR_RecentBackupInfo) == 1032 && offsetof(BR_RecentBackupInfo, itemCount) == 1024 &&
              offsetof(BR_RecentBackupInfo, mask) == 1028);

namespace BackupBundle
{

/// Below Installation::PluginDir().
constexpr auto FileName = "BackupRestore.so";
/// Where the installation keeps the bundle. Never a relative path: the working folder must not decide
/// which code runs and receives the login.
inline std::filesystem::path InstalledPath()
{
    return Installation::PluginDir() / FileName;
}

/// The category of name i that "BR_Init" gives has the flag 1 << i; the masks use these bits.
constexpr unsigned int CategoryCount = 11;
constexpr unsigned int CategoryFlag(unsigned int index)
{
    return index < CategoryCount ? 1u << index : 0u;
}
/// The client's own preference folders and imposition templates.
constexpr unsigned int ClientSettings = 16;
constexpr unsigned int Fonts = 512;
/// What only an administrator (user level 1) may back up and restore.
constexpr unsigned int Restricted = 1 | 2 | 4 | 64 | 128 | 256 | 1024;

/// The size of every buffer that the bundle hands to a callback, its final NUL included. A callback
/// copies at most this many bytes into it.
constexpr std::size_t CallbackBufferSize = 4096;

/// "BR_getRunProblems": once the last run has ended, why categories of it were not restored, a sentence for
/// each that names it ("Fonts: ..."). Older bundles lack it; then there is nothing to add to the failed names.
using BR_getRunProblems_t = int(wxArrayString& problems);
/// "BR_AbortActualBackupRestoreOperation": how the run was ended.
constexpr int AbortConfirmed = -1; ///< the operator confirmed a cancel
constexpr int AbortOther = -2;     ///< any other cancel, or the wizard's teardown

} // namespace BackupBundle

// The callbacks. `user` is the pointer that was passed to "BR_Backup" or "BR_Restore". All three run on
// the bundle's own thread; they must not touch a window.

/// Called at least once per run, and always last with 100 %.
using BR_ProgressCallback = void (*)(_BR_STATUS status, float percent, unsigned int failedMask, void* user);
/// Asked on backup for the client's preference folders: fills `paths` (UTF-8, files or folders) in the
/// order of the client's rows and may copy, NUL-terminated, the path of a file that lists them into
/// `xmlPath` (BackupBundle::CallbackBufferSize bytes). Returns 0.
using BR_PreferencesCallback = int (*)(char* xmlPath, std::vector<std::string>& paths, void* user,
                                       _OPERATION operation);
/// Copies the UTF-8 path of the client's imposition templates, NUL-terminated, into `path`
/// (BackupBundle::CallbackBufferSize bytes). Returns 0.
using BR_ImpositionCallback = int (*)(char* path, void* user);

// The entry points, with C linkage, by the names in quotes.

/// "BR_Init": logs in to the server at `address` (UTF-8); `capability` is passed through unread. On 0,
/// `names` has received the categories' names, name i for the flag BackupBundle::CategoryFlag(i).
using BR_Init_t = int(const char* address, const char* user, const char* password, bool* capability,
                      wxArrayString* names);
/// "BR_getBackupCategories": what can be backed up for the user who logged in.
using BR_getBackupCategories_t = int(unsigned int& mask);
/// "BR_getRestoreCategories": what the file holds; -4 to -1 for a file that cannot be restored here (then
/// the mask is 0). The file is remembered for "BR_Restore".
using BR_getRestoreCategories_t = int(unsigned int& mask, const wxString& path);
/// "BR_getRecentBackupInfo": 0 when `record` has been filled from the file's header.
using BR_getRecentBackupInfo_t = int(BR_RecentBackupInfo* record, const wxString& path);
/// "BR_Backup": starts a backup of the categories of `mask` into `path` and returns at once; the file
/// appears, whole, when the run has finished.
using BR_Backup_t = int(int mask, const wxString& path, BR_ProgressCallback progress,
                        BR_PreferencesCallback preferences, BR_ImpositionCallback imposition, void* user);
/// "BR_Restore": starts restoring the categories of `mask` from the file last given to
/// "BR_getRestoreCategories" and returns at once.
using BR_Restore_t = int(int mask, BR_ProgressCallback progress, BR_PreferencesCallback preferences,
                         BR_ImpositionCallback imposition, void* user);
/// "BR_getRunProblems": once the last run has ended, why categories of it were not restored, a sentence for
/// each that names it ("Fonts: ..."). Older bundles lack it; then there is nothing to add to the failed names.
using BR_getRunProblems_t = int(wxArrayString& problems);
/// "BR_getRestoreLeftOut": what a restore of the categories of `mask` from the file last given to
/// "BR_getRestoreCategories" leaves out, and why, a sentence for each that names its category: what this server or
/// the one that the file was made on does not have, and what the file holds none of. Older bundles lack it.
using BR_getRestoreLeftOut_t = int(unsigned int mask, wxArrayString& leftOut);
/// "BR_AbortActualBackupRestoreOperation": ends the run at the next file. When it returns, no callback of
/// that run is called any more; the run's last report (of 100 %) has been made.
using BR_AbortActualBackupRestoreOperation_t = int(int how);
