#pragma once

// The backup bundle's way to the host's servers. A backup or a restore is the server's own work: the bundle
// asks a server for a run, hears its progress through its callbacks and reads its result. The host says where
// its servers are found while it serves them.

#include <orvane/backup/BackupBundle.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ZAZE_DataSource;

/// Where a run reports, in the bundle's terms.
struct BackupCallbacks
{
    BR_ProgressCallback progress = nullptr;
    BR_PreferencesCallback preferences = nullptr;
    BR_ImpositionCallback imposition = nullptr;
    void* user = nullptr;
    void* progressUser = nullptr; ///< for the progress callback when it is not `user`
    /// Hears, before the last report, why categories were not restored: a sentence for each, naming it.
    std::function<void(std::vector<std::string>)> problems = {};
};

/// What a run asks for.
struct BackupOrder
{
    bool backup = true;
    unsigned int mask = 0;
    std::filesystem::path file; ///< written by a backup, read by a restore
    int userLevel = 0;          ///< of the login: restricted categories need an administrator
};

/// What the header of a backup file tells.
struct BackupFileSummary
{
    std::string server;       ///< the name of the server that was backed up
    std::int64_t created = 0; ///< seconds since the epoch
    std::uint32_t itemCount = 0;
    std::uint32_t mask = 0;   ///< the categories held
};

/// One backup or restore, on a thread of the server's. It always ends with a report of 100 %; destroying it
/// aborts it.
class BackupTask
{
public:
    virtual ~BackupTask() = default;

    /// Ends the run at the next entry and waits for its last report: a backup leaves no file (an older one
    /// stays as it was), and a restore changes nothing unless the server had already taken it whole.
    virtual void Abort() = 0;
    /// Whether the run has made its last report, or is making it.
    virtual bool HasEnded() const = 0;
    /// Why categories of the run were not restored, once it has ended.
    virtual std::vector<std::string> Problems() const = 0;
};

/// One server, as the backup bundle sees it.
class BackupServer
{
public:
    virtual ~BackupServer() = default;

    /// The connection, whose login the bundle checks its caller's against.
    virtual const ZAZE_DataSource& DataSource() const = 0;
    virtual bool IsConnected() const = 0;
    /// Of the connection's login.
    virtual int UserLevel() const = 0;
    /// The categories that the server can back up, whoever asks.
    virtual unsigned int BackupCategories() const = 0;
    /// For "BR_getRestoreCategories": 0 with the categories that the file holds, or one of -4 to -1.
    virtual int RestoreCategories(const std::filesystem::path& file, unsigned int& mask) const = 0;
    /// What a restore of the categories of `mask` from the file leaves out, as this server or the one that it was
    /// made on does not have it, or as the file holds none of it: a sentence for each, naming its category.
    virtual std::vector<std::string> LeftOut(const std::filesystem::path& file, unsigned int mask) const = 0;
    /// Starts the run and returns at once.
    virtual std::unique_ptr<BackupTask> Start(BackupOrder order, BackupCallbacks callbacks) = 0;
};

/// The host's servers, as the backup bundle finds them.
class BackupServers
{
public:
    virtual ~BackupServers() = default;

    /// The server that answers at the address; null when there is none.
    virtual std::unique_ptr<BackupServer> At(const wxString& address) const = 0;
    /// Name i is that of the category of flag BackupBundle::CategoryFlag(i).
    virtual std::vector<std::string> CategoryNames() const = 0;
    /// Nothing for a file that is no backup, or cannot be read.
    virtual std::optional<BackupFileSummary> ReadSummary(const std::filesystem::path& file) const = 0;

    /// The host's, while it serves its servers; null otherwise.
    static std::shared_ptr<const BackupServers> Get();
    static void Set(std::shared_ptr<const BackupServers> servers);
};
