#include "server/managers/backup/BackupRun.h"

#include "server/HalvoServer.h"
#include "server/managers/backup/BackupArchive.h"
#include "server/managers/backup/BackupCategories.h"
#include "server/managers/backup/ClientFolders.h"

#include <orvane/framework/ServerFeatureList.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <ctime>
#include <future>
#include <iostream>
#include <set>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace
{

using Go = std::function<bool(std::chrono::milliseconds)>;

constexpr float Whole = 100.0f;
constexpr int LastStep = 99; ///< the highest percentage before the end
constexpr auto ReloadPoll = 20ms;

/// Reports the percentage as it grows, and the end once.
class Reporter
{
public:
    Reporter(const BackupCallbacks& callbacks, std::size_t total) : m_callbacks(callbacks), m_total(total) {}

    void Step()
    {
        ++m_done;
        const int percent =
            m_total == 0 ? LastStep : std::min<int>(LastStep, static_cast<int>(m_done * 100 / m_total));
        if (percent != m_percent)
        {
            m_percent = percent;
            Report(BR_STATUS_NONE, static_cast<float>(percent), 0);
        }
    }

    void End(_BR_STATUS status, unsigned int failed)
    {
        if (!m_ended)
            Report(status, Whole, failed);
        m_ended = true;
    }

    bool HasEnded() const { return m_ended; }

private:
    void Report(_BR_STATUS status, float percent, unsigned int failed) const
    {
        if (m_callbacks.progress)
            m_callbacks.progress(status, percent, failed,
                                 m_callbacks.progressUser ? m_callbacks.progressUser : m_callbacks.user);
    }

    const BackupCallbacks& m_callbacks;
    const std::size_t m_total;
    std::size_t m_done = 0;
    int m_percent = -1;
    bool m_ended = false;
};

std::chrono::milliseconds DelayOf(const HalvoServer& server)
{
    return std::chrono::milliseconds(std::max(0L, server.Number(BackupSwitch::Delay)));
}

/// Takes the categories that this login and this server may not do out of `wanted` into `failed`.
void Refuse(const HalvoServer& server, int userLevel, unsigned int& wanted, unsigned int& failed)
{
    unsigned int refused = static_cast<unsigned int>(server.Number(BackupSwitch::FailingCategory));
    if (userLevel != UserLevel::Administrator)
        refused |= BackupBundle::Restricted;
    failed |= wanted & refused;
    wanted &= ~refused;
}

std::string TextOf(const char (&buffer)[BackupBundle::CallbackBufferSize])
{
    return std::string(buffer, strnlen(buffer, sizeof buffer));
}

/// The client's places as the callbacks name them for a backup.
std::vector<ClientFolder> FoldersForBackup(const BackupCallbacks& callbacks)
{
    std::vector<std::string> paths;
    char xmlPath[BackupBundle::CallbackBufferSize] = {};
    if (callbacks.preferences)
        callbacks.preferences(xmlPath, paths, callbacks.user, BR_OPERATION_BACKUP);
    char imposition[BackupBundle::CallbackBufferSize] = {};
    if (callbacks.imposition)
        callbacks.imposition(imposition, callbacks.user);
    // A callback that filled its buffer to the brim still leaves a text that ends.
    imposition[sizeof imposition - 1] = '\0';

    const auto& labels = ClientFolderLabels();
    std::vector<ClientFolder> folders;
    const std::size_t rows = std::min(paths.size(), labels.size() - 1);
    for (std::size_t i = 0; i < rows; ++i)
    {
        if (!paths[i].empty())
            folders.push_back({labels[i], fs::path(paths[i]).lexically_normal(), false});
    }
    if (imposition[0] != '\0')
        folders.push_back({labels.back(), fs::path(TextOf(imposition)).lexically_normal(), false});
    return folders;
}

std::vector<std::string> KeysOf(const Store& store, const BackupCategory& category)
{
    std::set<std::string> keys;
    for (const std::string& prefix : category.prefixes)
    {
        for (std::string& key : store.Keys(prefix))
            keys.insert(std::move(key));
    }
    return {keys.begin(), keys.end()};
}

_BR_STATUS WriteFailure(int error)
{
    return error == ENOSPC || error == EDQUOT ? BR_STATUS_DISK_FULL : BR_STATUS_WRITE_FAILED;
}

void Backup(HalvoServer& server, const BackupOrder& order, const BackupCallbacks& callbacks, const Go& go)
{
    const unsigned int requested = order.mask & AllBackupCategories();
    unsigned int wanted = requested;
    unsigned int failed = 0;
    Refuse(server, order.userLevel, wanted, failed);

    std::vector<ClientFile> clientFiles;
    if ((wanted & BackupBundle::ClientSettings) != 0 && !ReadClientFiles(FoldersForBackup(callbacks), clientFiles))
    {
        clientFiles.clear();
        failed |= BackupBundle::ClientSettings;
        wanted &= ~BackupBundle::ClientSettings;
    }
    std::vector<std::pair<const BackupCategory*, std::vector<std::string>>> keys;
    std::size_t total = clientFiles.size();
    for (const BackupCategory& category : BackupCategories())
    {
        if ((wanted & category.flag) != 0 && category.flag != BackupBundle::ClientSettings)
            total += keys.emplace_back(&category, KeysOf(server.Data(), category)).second.size();
    }

    Reporter reporter(callbacks, total);
    BackupWriter writer(order.file);
    const bool diskFull = server.Has(BackupSwitch::DiskFull);
    const auto delay = DelayOf(server);
    bool written = false;
    const auto add = [&](BackupEntryKind kind, unsigned int flag, const std::string& path, std::string_view bytes) {
        if (!go(delay))
        {
            reporter.End(BR_STATUS_ENDED, requested);
            return false;
        }
        if ((diskFull && written) || !writer.Add(kind, flag, path, bytes))
        {
            reporter.End(diskFull ? BR_STATUS_DISK_FULL : WriteFailure(writer.Error()), requested);
            return false;
        }
        written = true;
        reporter.Step();
        return true;
    };

    for (const auto& [category, categoryKeys] : keys)
    {
        if (category->flag > BackupBundle::ClientSettings && (wanted & BackupBundle::ClientSettings) != 0 &&
            !clientFiles.empty())
        {
            for (const ClientFile& file : clientFiles)
            {
                if (!add(BackupEntryKind::ClientFile, BackupBundle::ClientSettings, file.path, file.bytes))
                    return;
            }
            clientFiles.clear();
        }
        for (const std::string& key : categoryKeys)
        {
            const auto bytes = server.Data().GetBlob(key);
            if (!bytes)
                continue; // gone since it was listed
            const auto kind = server.Data().IsDocument(key) ? BackupEntryKind::Document : BackupEntryKind::Blob;
            if (!add(kind, category->flag, key, *bytes))
                return;
        }
    }
    for (const ClientFile& file : clientFiles)
    {
        if (!add(BackupEntryKind::ClientFile, BackupBundle::ClientSettings, file.path, file.bytes))
            return;
    }
    if (diskFull)
    {
        reporter.End(BR_STATUS_DISK_FULL, requested);
        return;
    }

    BackupHeader header;
    header.mask = wanted;
    header.itemCount = static_cast<std::uint32_t>(std::popcount(wanted));
    header.created = std::time(nullptr);
    header.server = server.Name().utf8_string();
    header.device = server.DataSource().getDeviceName().utf8_string();
    header.address = server.Text("Address").utf8_string();
    if (!writer.Commit(header))
        reporter.End(WriteFailure(writer.Error()), requested);
    else
        reporter.End(BR_STATUS_DONE, failed);
}

/// Has the managers of the category read the server again, so that what they show is what was restored.
void Reload(HalvoServer& server, const BackupCategory& category, const Go& go)
{
    auto reloaded = std::make_shared<std::promise<void>>();
    auto done = reloaded->get_future();
    server.Post([server = &server, managers = category.managers, reloaded] {
        for (const long id : managers)
        {
            if (FeatureManagerAbstract* manager = server->GetManager(id))
                manager->Initialize(nullptr, nullptr);
        }
        reloaded->set_value();
    });
    while (done.wait_for(ReloadPoll) == std::future_status::timeout)
    {
        if (!go(std::chrono::milliseconds::zero()))
            return;
    }
}

_BR_STATUS StatusOf(BackupProblem problem)
{
    switch (problem)
    {
    case BackupProblem::None:
        return BR_STATUS_DONE;
    case BackupProblem::Missing:
        return BR_STATUS_DATA_MISSING;
    case BackupProblem::Unreadable:
        return BR_STATUS_FAILED;
    case BackupProblem::Foreign:
    case BackupProblem::NewerVersion:
    case BackupProblem::Damaged:
        break;
    }
    return BR_STATUS_INCOMPATIBLE;
}

bool RestoreStore(HalvoServer& server, const BackupReader& reader, const BackupCategory& category,
                  const std::vector<const BackupEntry*>& entries, Reporter& reporter, const Go& go, bool& aborted)
{
    const auto delay = DelayOf(server);
    return server.Change(std::string("Restore ") + category.name, [&](Store& store) {
        // What the server holds as it was is left alone; only what differs is written.
        std::set<std::string> kept;
        for (const BackupEntry* entry : entries)
            kept.insert(entry->path);
        for (const std::string& key : KeysOf(store, category))
        {
            if (!kept.contains(key))
                store.Remove(key);
        }
        for (const BackupEntry* entry : entries)
        {
            if (!go(delay))
            {
                aborted = true;
                return false;
            }
            const auto bytes = reader.Read(*entry);
            if (!bytes)
                return false;
            const bool isDocument = entry->kind == BackupEntryKind::Document;
            if (store.IsDocument(entry->path) == isDocument && store.GetBlob(entry->path) == bytes)
            {
                reporter.Step();
                continue;
            }
            if (isDocument)
            {
                const auto document = ParseJson(*bytes);
                if (!document)
                    return false;
                store.Put(entry->path, *document);
            }
            else
            {
                store.PutBlob(entry->path, *bytes);
            }
            reporter.Step();
        }
        return true;
    });
}

bool RestoreClient(HalvoServer& server, const BackupReader& reader, const std::vector<ClientFolder>& folders,
                   const std::vector<const BackupEntry*>& entries, Reporter& reporter, const Go& go, bool& aborted)
{
    // Every file is read and checked before the first is written.
    std::vector<ClientFile> files;
    for (const BackupEntry* entry : entries)
    {
        auto bytes = reader.Read(*entry);
        if (!bytes)
            return false;
        files.push_back({entry->path, std::move(*bytes)});
    }
    const auto delay = DelayOf(server);
    bool allWritten = true;
    for (const ClientFile& file : files)
    {
        if (!go(delay))
        {
            aborted = true;
            return false;
        }
        allWritten &= WriteClientFile(folders, file.path, file.bytes);
        reporter.Step();
    }
    return allWritten;
}

void Restore(HalvoServer& server, const BackupOrder& order, const BackupCallbacks& callbacks, const Go& go)
{
    const unsigned int requested = order.mask & AllBackupCategories();
    Reporter early(callbacks, 0);
    if (server.Has(BackupSwitch::Incompatible))
        return early.End(BR_STATUS_INCOMPATIBLE, requested);
    if (server.Has(BackupSwitch::DataMissing))
        return early.End(BR_STATUS_DATA_MISSING, requested);
    const BackupReader reader(order.file);
    if (reader.Problem() != BackupProblem::None)
        return early.End(StatusOf(reader.Problem()), requested);

    unsigned int wanted = requested & reader.Header().mask;
    unsigned int failed = 0;
    Refuse(server, order.userLevel, wanted, failed);

    std::vector<ClientFolder> folders;
    if ((wanted & BackupBundle::ClientSettings) != 0)
    {
        char imposition[BackupBundle::CallbackBufferSize] = {};
        if (callbacks.imposition)
            callbacks.imposition(imposition, callbacks.user);
        imposition[sizeof imposition - 1] = '\0';
        folders = CurrentClientFolders(server.Name().utf8_string(), TextOf(imposition));
    }

    std::size_t total = 0;
    for (const BackupEntry& entry : reader.Entries())
        total += (wanted & entry.category) != 0 ? 1 : 0;
    Reporter reporter(callbacks, total);
    bool aborted = false;
    for (const BackupCategory& category : BackupCategories())
    {
        if ((wanted & category.flag) == 0)
            continue;
        if (aborted || !go(std::chrono::milliseconds::zero()))
        {
            aborted = true;
            failed |= category.flag;
            continue;
        }
        std::vector<const BackupEntry*> entries;
        for (const BackupEntry& entry : reader.Entries())
        {
            if (entry.category == category.flag)
                entries.push_back(&entry);
        }
        const bool restored = category.flag == BackupBundle::ClientSettings
                                  ? RestoreClient(server, reader, folders, entries, reporter, go, aborted)
                                  : RestoreStore(server, reader, category, entries, reporter, go, aborted);
        if (!restored)
            failed |= category.flag;
        else
            Reload(server, category, go);
    }
    reporter.End(aborted ? BR_STATUS_ENDED : BR_STATUS_DONE, failed);
}

} // namespace

BackupRun::BackupRun(HalvoServer& server, BackupOrder order, BackupCallbacks callbacks)
    : m_callbacks(callbacks), m_thread([this, &server, order = std::move(order)] {
          BackupCallbacks ours = m_callbacks;
          ours.progress = Progress;
          ours.progressUser = this;
          Run(server, order, ours, [this](std::chrono::milliseconds pause) { return Go(pause); });
          m_ended = true;
      })
{
}

void BackupRun::Progress(_BR_STATUS status, float percent, unsigned int failed, void* run)
{
    auto& self = *static_cast<BackupRun*>(run);
    if (percent >= Whole)
        self.m_ended = true;
    if (self.m_callbacks.progress)
        self.m_callbacks.progress(status, percent, failed, self.m_callbacks.user);
}

BackupRun::~BackupRun()
{
    Abort();
}

void BackupRun::Abort()
{
    {
        const std::lock_guard lock(m_mutex);
        m_aborted = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

bool BackupRun::Go(std::chrono::milliseconds pause)
{
    std::unique_lock lock(m_mutex);
    if (pause.count() > 0)
        m_wake.wait_for(lock, pause, [this] { return m_aborted; });
    return !m_aborted;
}

void BackupRun::Run(HalvoServer& server, const BackupOrder& order, const BackupCallbacks& callbacks,
                    const std::function<bool(std::chrono::milliseconds)>& go)
{
    try
    {
        if (order.backup)
            Backup(server, order, callbacks, go);
        else
            Restore(server, order, callbacks, go);
    }
    catch (const std::exception& error)
    {
        std::cerr << "The backup of " << server.Name() << " failed: " << error.what() << '\n';
        Reporter(callbacks, 0).End(BR_STATUS_FAILED, order.mask);
    }
}

int RestoreCategories(HalvoServer& server, const fs::path& file, unsigned int& mask)
{
    mask = 0;
    if (server.Has(BackupSwitch::Incompatible))
        return BR_STATUS_INCOMPATIBLE;
    const BackupReader reader(file);
    if (reader.Problem() != BackupProblem::None)
        return StatusOf(reader.Problem()) == BR_STATUS_DONE ? BR_STATUS_FAILED : StatusOf(reader.Problem());
    mask = reader.Header().mask;
    return 0;
}
