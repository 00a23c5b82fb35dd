#include "server/managers/backup/RestoreJournal.h"

#include "server/Store.h"
#include "server/managers/backup/ClientFolders.h"

#include <orvane/appdata/Logger.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>

#include <json/writer.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

/// A journal names a few files; anything larger is no journal of ours.
constexpr std::uintmax_t LargestJournal = 1 << 20;

std::string NewToken()
{
    std::random_device random;
    std::string token;
    for (int i = 0; i < 4; ++i)
    {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", random());
        token += part;
    }
    return token;
}

bool IsRunning(pid_t process)
{
    return process == getpid() || kill(process, 0) == 0 || errno != ESRCH;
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

} // namespace

fs::path RestoreJournalPath(const fs::path& serverFile)
{
    // Not among the settings, which a backup of the client's settings takes along.
    return Installation::UserDataDir() / "restores" / (serverFile.filename().string() + ".json");
}

RestoreJournal::RestoreJournal(fs::path path, const std::vector<std::unique_ptr<ClientDraft>>& drafts)
    : m_path(std::move(path)), m_token(NewToken())
{
    Json::Value journal;
    journal["process"] = static_cast<Json::Int64>(getpid());
    journal["token"] = m_token;
    Json::Value& files = journal["files"] = Json::arrayValue;
    for (const auto& draft : drafts)
    {
        Json::Value file;
        file["draft"] = draft->Draft().string();
        file["target"] = draft->Target().string();
        files.append(std::move(file));
    }
    std::error_code error;
    fs::create_directories(m_path.parent_path(), error);
    m_written = WriteWholeFile(m_path, Json::writeString(Json::StreamWriterBuilder(), journal), 0600);
}

RestoreJournal::~RestoreJournal()
{
    if (m_written)
        unlink(m_path.c_str());
}

void RestoreJournal::Commit(Store& store) const
{
    Json::Value commit;
    commit["token"] = m_token;
    store.Put(RestoreCommitKey, commit);
}

std::optional<KilledRestore> FinishKilledRestore(const Store& store, const fs::path& path)
{
    const std::optional<std::string> text = ReadWholeFile(path, LargestJournal);
    if (!text)
        return std::nullopt;
    const std::optional<Json::Value> journal = ParseJson(*text);
    // A process number that no process can have (0 and below would ask after a group of processes) makes
    // no journal of ours, rather than one whose process seems to run for ever.
    const bool readable = journal && journal->isObject() && (*journal)["process"].isInt() &&
                          (*journal)["process"].asInt() > 0 && (*journal)["token"].isString() &&
                          (*journal)["files"].isArray();
    if (readable && IsRunning(static_cast<pid_t>((*journal)["process"].asInt())))
        return std::nullopt;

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
