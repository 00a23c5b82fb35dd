#pragma once

#include <orvane/backup/BackupService.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class HalvoServer;

/// The server's switches by which tests and the Simulator menu make backups misbehave.
namespace BackupSwitch
{
constexpr auto Delay = "BackupDelay";                     ///< milliseconds for each entry: a slow run
constexpr auto DiskFull = "BackupDiskFull";               ///< the backup's disk is full
constexpr auto DataMissing = "BackupDataMissing";         ///< a restore finds no data
constexpr auto Incompatible = "BackupIncompatible";       ///< every backup file is foreign to the server
constexpr auto FailingCategory = "BackupFailingCategory"; ///< the flag of a category that always fails
} // namespace BackupSwitch

/// One backup or restore of a server, on a thread of its own. It always ends with a report of 100 %.
class BackupRun final : public BackupTask
{
public:
    BackupRun(HalvoServer& server, BackupOrder order, BackupCallbacks callbacks);
    /// Aborts the run.
    ~BackupRun() override;
    BackupRun(const BackupRun&) = delete;
    BackupRun& operator=(const BackupRun&) = delete;

    void Abort() override;
    bool HasEnded() const override { return m_ended; }
    std::vector<std::string> Problems() const override;

    /// The same work, on the caller's thread; false from `stop` aborts it.
    static void Run(HalvoServer& server, const BackupOrder& order, const BackupCallbacks& callbacks,
                    const std::function<bool(std::chrono::milliseconds pause)>& go);

private:
    bool Go(std::chrono::milliseconds pause);
    /// Notes the end before the caller hears of it, so that the next run may start from then on.
    static void Progress(_BR_STATUS status, float percent, unsigned int failed, void* run);

    const BackupCallbacks m_callbacks;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<std::string> m_problems;
    bool m_aborted = false;
    std::atomic<bool> m_ended = false;
    std::thread m_thread;
};

/// For "BR_getRestoreCategories": 0 with the categories that the file holds, or one of -4 to -1.
int RestoreCategories(HalvoServer& server, const std::filesystem::path& file, unsigned int& mask);
