#include "server/managers/backup/BackupRun.h"

#include "server/HalvoServer.h"
#include "server/managers/StoredKeys.h"
#include "server/managers/backup/BackupArchive.h"
#include "server/managers/backup/BackupCategories.h"
#include "server/managers/backup/BundleModel.h"
#include "server/managers/backup/ClientFolders.h"
#include "server/managers/backup/RestorePlan.h"
#include "server/managers/backup/RestoreJournal.h"
#include "server/managers/RunDrafts.h"

#include <orvane/framework/ChangeFailure.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/Utf8.h>

#include <orvane/framework/ServerFeatureList.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <ctime>
#include <future>
#include <iostream>
#include <map>
#include <set>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace
{

using Go = std::function<bool(std::chrono::milliseconds)>;

constexpr float Whole = 100.0f;
constexpr int LastStep = 99; ///< the highest percentage before the end
constexpr auto ReloadPoll = 20ms;
constexpr std::size_t LongestNameShown = 80; ///< of a client file's path in a sentence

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

    /// Says, before any step, that the run waits, or that it goes on.
    void Waits(bool waits) const { Report(waits ? BR_STATUS_WAITING : BR_STATUS_NONE, 0.0f, 0); }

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
/// Whether the server's manager would read the blob `key` as it is held. A font, a profile's file or data set or
/// a bar's picture that was damaged in the store is of no use to the server, and is left out of a backup, where
/// it would have a restore refuse its whole category.
/// `lists` keeps the lists read so far, by key, as a family's members are many and its list is one.
bool IsReadable(const Store& store, const std::string& key, std::string_view bytes,
                std::map<std::string, Json::Value>& lists, ListEntries& entries)
{
    const StoredKey* stored = StoredKeyOf(key);
    if (!stored || !stored->unreadable || store.IsDocument(key))
        return true;
    const Json::Value* entry = nullptr;
    if (stored->named)
    {
        const std::string listKey = ListKeyOf(*stored, key);
        auto list = lists.find(listKey);
        if (list == lists.end())
            list = lists.emplace(listKey, store.Get(listKey)).first;
        entry = entries.Find(*stored, key, list->second);
    }
    return !stored->unreadable(entry, MemberPartOf(*stored, key), bytes);
}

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

    // What killed runs left goes before this one reads the client's files or writes its own.
    (void)FinishKilledRestoresUnlessOneRuns(server.Data(), server.File());
    const fs::path records = RunRecordsOf(server.File());
    std::vector<ClientFile> clientFiles;
    if ((wanted & BackupBundle::ClientSettings) != 0 &&
        !ReadClientFiles(FoldersForBackup(callbacks), clientFiles, records))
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
            total += keys.emplace_back(&category, StoreKeysOf(server.Data(), category)).second.size();
    }

    Reporter reporter(callbacks, total);
    RunDrafts run(records);
    BackupWriter writer(order.file, run.DraftBeside(order.file));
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

    std::map<std::string, Json::Value> lists;
    ListEntries entries;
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
            if (!IsReadable(server.Data(), key, *bytes, lists, entries))
            {
                std::cerr << "The backup leaves out \"" << key << "\", which the server cannot read.\n";
                reporter.Step();
                continue;
            }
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
    header.capabilities = ModelOf(server).capabilities;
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
        // Told however the reading ends: a manager that cannot read what it holds must not keep the run waiting.
        const std::unique_ptr<std::promise<void>, void (*)(std::promise<void>*)> told(
            reloaded.get(), [](std::promise<void>* promise) { promise->set_value(); });
        for (const long id : managers)
        {
            if (FeatureManagerAbstract* manager = server->GetManager(id))
                manager->Initialize(nullptr, nullptr);
        }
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

/// Whether each part of a client file's path is a name that the file system takes.
bool HasNamesThatFit(std::string_view path)
{
    for (std::size_t start = 0; start <= path.size();)
    {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        if (slash - start > NAME_MAX)
            return false;
        start = slash + 1;
    }
    return true;
}

/// Streams the client files of the file to drafts beside their targets; they are put in place only once the
/// server has taken its part of the restore.
PrepareResult PrepareClient(const BackupReader& reader, const std::vector<ClientFolder>& folders,
                            const std::function<bool()>& step, RunDrafts& run, MadeFolders& made,
                            std::vector<std::unique_ptr<ClientDraft>>& drafts, std::string& problem)
{
    std::set<std::string_view> placed;
    for (const BackupEntry& entry : reader.Entries())
    {
        if (entry.category != BackupBundle::ClientSettings)
            continue;
        if (!step())
            return PrepareResult::Aborted;
        const std::string name = "\"" + entry.path + "\"";
        if (entry.size > BackupFormat::LargestEntry)
        {
            problem = name + " is larger than a client file can be.";
            return PrepareResult::Refused;
        }
        // A name that the client's files cannot have would be found only as its draft is put in place, after
        // the others of the category are.
        if (!HasNamesThatFit(entry.path))
        {
            problem = name.substr(0, LongestNameShown) + "...\" has a name longer than a client file can have.";
            return PrepareResult::Refused;
        }
        // A draft that the run has not recorded would outlast a kill among the client's files.
        if (!run.IsRecorded())
        {
            problem = "The restore cannot keep a record of the client's files that it writes.";
            return PrepareResult::Refused;
        }
        const auto target = ClientTarget(folders, entry.path, made);
        if (!target || target->native().size() >= PATH_MAX)
        {
            problem = name + " has no place on this client.";
            return PrepareResult::Refused;
        }
        // As a document of the server's that is there twice, a file is not put in place twice, the last one winning.
        if (!placed.insert(entry.path).second)
        {
            problem = name + " is in the backup file twice.";
            return PrepareResult::Refused;
        }
        auto draft = std::make_unique<ClientDraft>(*target, run.DraftBeside(*target));
        bool written = true;
        const bool read = reader.Stream(entry, [&](std::string_view bytes) { return written = draft->Write(bytes); });
        if (!written || (read && !draft->Finish()))
        {
            problem = name + " cannot be written on this client.";
            return PrepareResult::Refused;
        }
        if (!read)
        {
            problem = "The backup file is damaged: " + name + " cannot be read whole.";
            return PrepareResult::Refused;
        }
        drafts.push_back(std::move(draft));
    }
    return PrepareResult::Ready;
}

// A restore is one unit: every category is read and checked before anything is written, and the server's
// categories are then written in one transaction, which a refusal, an abort or a killed process drops whole.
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

    // One restore of the server at a time, from before it reads the server until its files are in place; then
    // what restores that were killed before it left is finished, so that the server's last commit is theirs.
    RestoreTurn turn(server.File());
    const bool waits = !turn.Take() && turn.CanBeHad();
    if (waits)
        early.Waits(true);
    if (!turn.WaitFor(go))
    {
        if (turn.CanBeHad())
            return early.End(BR_STATUS_ENDED, requested);
        if (callbacks.problems)
            callbacks.problems({"The restore cannot start: this client cannot make the file by which only one "
                                "restore of the server runs at a time."});
        return early.End(BR_STATUS_DONE, requested);
    }
    if (waits)
        early.Waits(false);
    (void)FinishKilledRestores(server.Data(), turn);

    // What the file holds of another server's model that this one does not take is left out, as what it does not
    // hold is.
    const BundleFit fit(ModelOf(server), reader);
    unsigned int wanted = requested & fit.Offered();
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

    // Each entry of the store is read once to be checked and once more as it is written.
    std::size_t total = 0;
    for (const BackupEntry& entry : reader.Entries())
    {
        if ((wanted & entry.category) != 0)
            total += entry.category == BackupBundle::ClientSettings ? 1 : 2;
    }
    Reporter reporter(callbacks, total);
    const auto delay = DelayOf(server);
    bool aborted = false;
    const auto step = [&] {
        if (aborted || !go(delay))
        {
            aborted = true;
            return false;
        }
        reporter.Step();
        return true;
    };
    std::vector<std::string> problems;

    std::vector<PreparedCategory> prepared;
    // Before any draft, so that the next start removes the drafts of a run killed before its journal.
    std::optional<RunDrafts> run;
    if ((wanted & BackupBundle::ClientSettings) != 0)
        run.emplace(RunRecordsOf(server.File()));
    MadeFolders made;
    std::vector<std::unique_ptr<ClientDraft>> drafts;
    const auto refuse = [&](const BackupCategory& category, const std::string& problem) {
        failed |= category.flag;
        problems.push_back(std::string(category.name) + ": " + problem);
    };
    for (const BackupCategory& category : BackupCategories())
    {
        if ((wanted & category.flag) == 0 || aborted)
            continue;
        std::string problem;
        PrepareResult result = PrepareResult::Ready;
        if (category.flag == BackupBundle::ClientSettings)
        {
            result = PrepareClient(reader, folders, step, *run, made, drafts, problem);
        }
        else
        {
            PreparedCategory one;
            result = PrepareCategory(server.Data(), reader, category, fit, step, one, problem);
            if (result == PrepareResult::Ready)
                prepared.push_back(std::move(one));
        }
        if (result == PrepareResult::Aborted)
            failed |= category.flag;
        if (result == PrepareResult::Refused)
        {
            refuse(category, problem);
            if (category.flag == BackupBundle::ClientSettings)
                drafts.clear();
        }
    }

    // The client's drafts are put in place after the server's commit; a journal carries them over a kill between.
    std::optional<RestoreJournal> journal;
    if (!drafts.empty())
    {
        journal.emplace(*run, drafts);
        if (!journal->IsWritten())
        {
            refuse(*BackupCategoryOf(BackupBundle::ClientSettings), "The restore cannot keep its journal on this client.");
            drafts.clear();
            journal.reset();
        }
    }

    // A blob is read as it is written: one that is damaged, or that its manager would not take, drops the
    // transaction, and the others are written again without its category.
    bool committed = !aborted;
    while (committed && !prepared.empty())
    {
        std::vector<std::string> names;
        for (const PreparedCategory& category : prepared)
            names.push_back(std::string("Restore ") + category.category->name);
        DamagedCategory damaged;
        committed = server.ChangeTogether(names, [&](Store& store) {
            if (journal)
                journal->Commit(store);
            return WriteCategories(store, reader, prepared, step, damaged);
        });
        if (committed || aborted || !damaged.category)
            break;
        refuse(*damaged.category, damaged.problem);
        std::erase_if(prepared, [&](const PreparedCategory& one) { return one.category == damaged.category; });
        committed = true;
    }
    if (committed && prepared.empty() && journal)
        committed = server.ChangeElsewhere([&](Store& store) {
            journal->Commit(store);
            return true;
        });
    bool placed = false;
    if (!committed)
    {
        // Nothing of the restore was kept, and the client's files stay as they were with it.
        failed |= wanted;
        // Why, where the operator can do something about it, as when another operator held the file.
        if (const wxString why = ChangeFailureSentence(TakeLastChangeFailure()); !aborted && !why.empty())
            problems.push_back(why.utf8_string());
    }
    else
    {
        // The client's files are taken together or not at all, as the server's categories are.
        const auto nameBeside = [&](const fs::path& target) { return run->DraftBeside(target); };
        if (const auto refused = PlaceTogether(drafts, nameBeside))
        {
            failed |= BackupBundle::ClientSettings;
            problems.push_back(std::string(BackupCategoryOf(BackupBundle::ClientSettings)->name) + ": \"" +
                               refused->string() + "\" could not be put in place, so the others were left as they were.");
        }
        else
        {
            placed = !drafts.empty();
        }
        for (const PreparedCategory& category : prepared)
            Reload(server, *category.category, go);
    }
    drafts.clear();
    if (!placed)
        made.RemoveEmpty();
    journal.reset();
    // A sentence names keys and files as the backup file gives them, which may be no UTF-8.
    for (std::string& problem : problems)
        problem = ShownUtf8(problem);
    if (callbacks.problems)
        callbacks.problems(std::move(problems));
    reporter.End(aborted ? BR_STATUS_ENDED : BR_STATUS_DONE, failed);
}

} // namespace

BackupRun::BackupRun(HalvoServer& server, BackupOrder order, BackupCallbacks callbacks)
    : m_callbacks(callbacks), m_thread([this, &server, order = std::move(order)] {
          BackupCallbacks ours = m_callbacks;
          ours.progress = Progress;
          ours.progressUser = this;
          ours.problems = [this](std::vector<std::string> problems) {
              const std::lock_guard lock(m_mutex);
              m_problems = std::move(problems);
          };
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

std::vector<std::string> BackupRun::Problems() const
{
    const std::lock_guard lock(m_mutex);
    return m_problems;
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
    catch (const StoreError& error)
    {
        std::cerr << "The backup of " << server.Name() << " failed: " << error.what() << '\n';
        Reporter(callbacks, 0).End(error.Failure() == ChangeFailure::Busy ? BR_STATUS_BUSY : BR_STATUS_FAILED,
                                   order.mask);
    }
    catch (const std::exception& error)
    {
        std::cerr << "The backup of " << server.Name() << " failed: " << error.what() << '\n';
        Reporter(callbacks, 0).End(BR_STATUS_FAILED, order.mask);
    }
    catch (...)
    {
        // Whatever the run met, its caller hears of its end.
        std::cerr << "The backup of " << server.Name() << " failed.\n";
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
    mask = BundleFit(ModelOf(server), reader).Offered();
    return 0;
}
