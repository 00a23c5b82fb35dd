#include "server/managers/backup/RestoreJournal.h"

#include "server/Store.h"
#include "server/managers/backup/ClientFolders.h"
#include "server/managers/RunDrafts.h"

#include <orvane/appdata/Logger.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>

#include <json/writer.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

/// A journal names a few files; anything larger is no journal of ours.
constexpr std::uintmax_t LargestJournal = 1 << 20;
/// A run's journal lies beside its record, under its name.
constexpr std::string_view JournalExtension = ".journal";
/// The file of a server's restore turn lies beside its folder of records.
constexpr std::string_view TurnExtension = ".turn";
/// How often a restore that waits for its turn tries again.
constexpr std::chrono::milliseconds TurnPoll{50};

constexpr int TokenWords = 4;

/// Writes `text` at `path` as a file that `lock`, given its descriptor, holds locked: it is locked before it
/// takes its name, so that no later start finds it there unlocked while its run lives.
bool WriteLocked(const fs::path& path, const std::string& text, Descriptor& lock)
{
    const fs::path draft = DraftPathBeside(path);
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    bool written = flock(file, LOCK_EX) == 0;
    for (std::string_view rest = text; written && !rest.empty();)
    {
        const ssize_t count = write(file, rest.data(), rest.size());
        if (count < 0 && errno == EINTR)
            continue;
        written = count > 0;
        if (written)
            rest.remove_prefix(static_cast<size_t>(count));
    }
    if (written && fsync(file) == 0 && rename(draft.c_str(), path.c_str()) == 0)
    {
        (void)SyncFolder(path.parent_path());
        lock.Reset(file);
        return true;
    }
    close(file);
    unlink(draft.c_str());
    return false;
}

/// Whether a run still holds the journal at `path`: its lock ends with its process, however that ended.
bool IsHeld(const fs::path& path, Descriptor& lock)
{
    lock.Reset(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    return lock.IsOpen() && flock(lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

/// Whether `draft` is one that a restore writes beside `target`: a regular file of a draft's name in its
/// folder.
bool IsDraftOf(const fs::path& draft, const fs::path& target)
{
    struct stat status = {};
    return !target.filename().empty() && draft.parent_path() == target.parent_path() &&
           draft.filename().string().starts_with(".draft-") && lstat(draft.c_str(), &status) == 0 &&
           S_ISREG(status.st_mode);
}

/// Where an older program kept the one journal of a server's restores.
fs::path LegacyJournalOf(const fs::path& serverFile)
{
    return Installation::UserDataDir() / "restores" / (serverFile.filename().string() + ".json");
}

} // namespace

RestoreTurn::RestoreTurn(fs::path serverFile) : m_serverFile(std::move(serverFile))
{
    const fs::path path = fs::path(RunRecordsOf(m_serverFile)).replace_extension(TurnExtension);
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // Never removed, so that every run locks the same file.
    m_lock.Reset(open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
}

bool RestoreTurn::Take()
{
    if (!m_held && m_lock.IsOpen())
        m_held = flock(m_lock.Get(), LOCK_EX | LOCK_NB) == 0;
    return m_held;
}

bool RestoreTurn::WaitFor(const std::function<bool(std::chrono::milliseconds)>& go)
{
    while (!Take())
    {
        if (!CanBeHad() || !go(TurnPoll))
            return false;
    }
    return true;
}

RestoreJournal::RestoreJournal(const RunDrafts& run, const std::vector<std::unique_ptr<ClientDraft>>& drafts)
    : m_path(run.OwnFile(JournalExtension)), m_token(RandomHex(TokenWords))
{
    if (m_path.empty())
        return;
    Json::Value journal;
    journal["token"] = m_token;
    Json::Value& files = journal["files"] = Json::arrayValue;
    for (const auto& draft : drafts)
    {
        Json::Value file;
        file["draft"] = draft->Draft().string();
        file["target"] = draft->Target().string();
        files.append(std::move(file));
    }
    m_written = WriteLocked(m_path, Json::writeString(Json::StreamWriterBuilder(), journal), m_lock);
}

RestoreJournal::~RestoreJournal()
{
    // Taken away while still locked.
    if (m_written)
        unlink(m_path.c_str());
}

void RestoreJournal::Commit(Store& store) const
{
    Json::Value commit;
    commit["token"] = m_token;
    store.Put(RestoreCommitKey, commit);
}

namespace
{

std::optional<KilledRestore> FinishJournal(const Store& store, const fs::path& path)
{
    // Held to the end, so that a second start on the same file does not finish it too.
    Descriptor lock(-1);
    if (IsHeld(path, lock) || !lock.IsOpen())
        return std::nullopt;
    const std::optional<std::string> text = ReadWholeFile(path, LargestJournal);
    if (!text)
        return std::nullopt;
    const std::optional<Json::Value> journal = ParseJson(*text);
    const bool readable =
        journal && journal->isObject() && (*journal)["token"].isString() && (*journal)["files"].isArray();

    KilledRestore restore;
    if (readable)
    {
        const std::string token = (*journal)["token"].asString();
        const Json::Value commit = store.Get(RestoreCommitKey);
        restore.committed = !token.empty() && commit.isObject() && commit["token"] == token;
        for (const Json::Value& file : (*journal)["files"])
        {
            if (!file.isObject() || !file["draft"].isString() || !file["target"].isString())
                continue;
            const fs::path draft = file["draft"].asString(), target = file["target"].asString();
            // A draft that is gone was put in place before the kill.
            if (!IsDraftOf(draft, target))
                continue;
            if (restore.committed && rename(draft.c_str(), target.c_str()) == 0)
                ++restore.placed;
            else
                unlink(draft.c_str());
        }
    }
    unlink(path.c_str());
    if (!readable)
        ORVANE_LOG(Warning)
            << "The journal of a restore that was ended before it was done could not be read: " << path;
    else if (restore.committed)
        ORVANE_LOG(Warning) << "A restore was ended after the server had restored its part: "
                            << restore.placed << " of the client's files were now put in place";
    else
        ORVANE_LOG(Warning)
            << "A restore was ended before the server had restored its part: nothing of it was kept";
    return restore;
}

} // namespace

std::vector<fs::path> RestoreJournalsOf(const fs::path& serverFile)
{
    std::vector<fs::path> journals;
    std::error_code error;
    if (const fs::path legacy = LegacyJournalOf(serverFile); fs::exists(fs::symlink_status(legacy, error)))
        journals.push_back(legacy);
    const fs::path records = RunRecordsOf(serverFile);
    for (fs::directory_iterator entry(records, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error))
    {
        if (entry->path().extension() == JournalExtension)
            journals.push_back(entry->path());
    }
    return journals;
}

std::vector<KilledRestore> FinishKilledRestores(const Store& store, const RestoreTurn& turn)
{
    std::vector<KilledRestore> finished;
    if (!turn.IsHeld())
        return finished;
    for (const fs::path& journal : RestoreJournalsOf(turn.ServerFile()))
    {
        if (const std::optional<KilledRestore> one = FinishJournal(store, journal))
            finished.push_back(*one);
    }
    // Only then, so that the drafts that the journals put in place are not taken for leftovers.
    RemoveDraftsOfEndedRuns(RunRecordsOf(turn.ServerFile()));
    return finished;
}

std::vector<KilledRestore> FinishKilledRestoresUnlessOneRuns(const Store& store, const fs::path& serverFile)
{
    // Most starts find nothing, and then make nothing on the client either.
    std::error_code error;
    const fs::path records = RunRecordsOf(serverFile);
    if (RestoreJournalsOf(serverFile).empty() && (!fs::exists(records, error) || fs::is_empty(records, error)))
        return {};
    RestoreTurn turn(serverFile);
    if (!turn.Take())
        return {};
    return FinishKilledRestores(store, turn);
}
