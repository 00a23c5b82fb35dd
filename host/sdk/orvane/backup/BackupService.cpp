/*
 * Keeps the current BackupServers behind a mutex; Get() returns a share, so a later Set() cannot
 * destroy an object in use.
 */
#include <orvane/backup/BackupService.h>

#include <mutex>

namespace
{

std::mutex g_mutex;
std::shared_ptr<const BackupServers> g_servers;

} // namespace

std::shared_ptr<const BackupServers> BackupServers::Get()
{
    const std::lock_guard lock(g_mutex);
    return g_servers;
}

void BackupServers::Set(std::shared_ptr<const BackupServers> servers)
{
    const std::lock_guard lock(g_mutex);
    g_servers = std::move(servers);
}
