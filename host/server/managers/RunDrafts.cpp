#include "server/managers/RunDrafts.h"

#include "server/Store.h"

#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>

#include <json/writer.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

constexpr std::string_view RecordExtension = ".run";
/// A record is made under this name and locked before it takes its own, so that no sweep finds it unlocked.
constexpr std::string_view MakingPrefix = ".making-";
/// A run's drafts: ".draft-run-<its id>-<n>". Drafts of another kind have a number after ".draft-".
constexpr std::string_view DraftPrefix = ".draft-run-";
/// A record names a few folders; anything larger is no record of ours.
constexpr std::uintmax_t LargestRecord = 1 << 20;

constexpr int IdWords = 2;

std::string NewId()
{
    return RandomHex(IdWords);
}

/// Whether the name is an id as NewId() makes them.
bool IsId(std::string_view name)
{
    return name.size() == IdWords * 8 && name.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace

std::string RandomHex(int words)
{
    std::random_device random;
    std::string hex;
    for (int i = 0; i < words; ++i)
    {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", random());
        hex += part;
    }
    return hex;
}

namespace
{

/// Opens the record at `path` and takes its lock, if no process holds it; -1 otherwise.
int LockIfEnded(const fs::path& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat status = {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid() ||
        flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        close(fd);
        return -1;
    }
    return fd;
}

/// Removes the regular files in `folder` whose names begin with `prefix`.
int RemoveDrafts(const fs::path& folder, const std::string& prefix)
{
    int removed = 0;
    std::error_code error;
    for (fs::directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error))
    {
        const fs::path& path = entry->path();
        struct stat status = {};
        if (path.filename().string().starts_with(prefix) && lstat(path.c_str(), &status) == 0 &&
            S_ISREG(status.st_mode) && unlink(path.c_str()) == 0)
            ++removed;
    }
    return removed;
}

} // namespace

fs::path RunRecordsOf(const fs::path& serverFile)
{
    // Not among the settings, which a backup of the client's settings takes along.
    return Installation::UserDataDir() / "restores" / (serverFile.filename().string() + ".runs");
}

fs::path ExportRecordsOf(const fs::path& serverFile)
{
    return Installation::UserDataDir() / "exports" / (serverFile.filename().string() + ".runs");
}

RunDrafts::RunDrafts(const fs::path& records)
{
    std::error_code error;
    fs::create_directories(records, error);
    for (int attempt = 0; attempt < 4 && m_fd < 0; ++attempt)
    {
        const std::string id = NewId();
        const fs::path making = records / (std::string(MakingPrefix) + id);
        const fs::path record = records / (id + std::string(RecordExtension));
        const int fd = open(making.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            continue;
        struct stat existing = {};
        if (flock(fd, LOCK_EX) == 0 && lstat(record.c_str(), &existing) != 0 &&
            rename(making.c_str(), record.c_str()) == 0)
        {
            m_fd = fd;
            m_record = record;
            m_prefix = std::string(DraftPrefix) + id + '-';
            break;
        }
        unlink(making.c_str());
        close(fd);
    }
}

RunDrafts::~RunDrafts()
{
    if (m_fd < 0)
        return;
    // Taken away while still locked, so that no sweep finds it free with drafts that are still to be placed.
    unlink(m_record.c_str());
    close(m_fd);
}

bool RunDrafts::Note(const fs::path& folder)
{
    if (m_fd < 0)
        return false;
    if (m_folders.contains(folder))
        return true;
    // A line of its own for each folder, as a JSON text; a line that a kill cut short reads as none.
    const std::string line = Json::valueToQuotedString(folder.string().c_str()) + '\n';
    std::string_view rest = line;
    while (!rest.empty())
    {
        const ssize_t written = write(m_fd, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        rest.remove_prefix(static_cast<size_t>(written));
    }
    // On the disk before any draft is, so that no draft outlasts a power cut unrecorded.
    if (fdatasync(m_fd) != 0)
        return false;
    m_folders.insert(folder);
    return true;
}

fs::path RunDrafts::DraftBeside(const fs::path& target)
{
    const fs::path folder = target.parent_path();
    if (!Note(folder))
        return DraftPathBeside(target);
    fs::path draft;
    do
        draft = folder / (m_prefix + std::to_string(++m_drafts));
    while (access(draft.c_str(), F_OK) == 0);
    return draft;
}

DraftNamer RunDrafts::Namer()
{
    return [this](const fs::path& target) { return DraftBeside(target); };
}

fs::path RunDrafts::OwnFile(std::string_view extension) const
{
    return IsRecorded() ? fs::path(m_record).replace_extension(extension) : fs::path();
}

int RemoveDraftsOfEndedRuns(const fs::path& records)
{
    int removed = 0;
    std::error_code error;
    for (fs::directory_iterator entry(records, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error))
    {
        const fs::path& path = entry->path();
        const std::string name = path.filename().string();
        const bool making = name.starts_with(MakingPrefix) && IsId(std::string_view(name).substr(MakingPrefix.size()));
        const bool record = name.ends_with(RecordExtension) &&
                            IsId(std::string_view(name).substr(0, name.size() - RecordExtension.size()));
        if (!making && !record)
            continue;
        const int fd = LockIfEnded(path);
        if (fd < 0)
            continue;
        // A record still being made names no folder yet.
        if (record)
        {
            const std::string prefix = std::string(DraftPrefix) + name.substr(0, name.size() - RecordExtension.size()) + '-';
            const std::string text = ReadWholeFile(path, LargestRecord).value_or("");
            for (size_t at = 0, next = 0; at < text.size(); at = next + 1)
            {
                next = text.find('\n', at);
                if (next == std::string::npos)
                    break; // cut short by the kill
                const std::optional<Json::Value> folder = ParseJson(std::string_view(text).substr(at, next - at));
                if (folder && folder->isString())
                    removed += RemoveDrafts(folder->asString(), prefix);
            }
        }
        unlink(path.c_str());
        close(fd);
    }
    return removed;
}

bool IsDraftOfARun(const fs::path& file, const fs::path& records)
{
    const std::string name = file.filename().string();
    if (!name.starts_with(DraftPrefix))
        return false;
    const std::string_view rest = std::string_view(name).substr(DraftPrefix.size());
    const std::string_view id = rest.substr(0, IdWords * 8), number = rest.substr(id.size());
    std::error_code error;
    return IsId(id) && number.size() > 1 && number[0] == '-' &&
           number.find_first_not_of("0123456789", 1) == std::string_view::npos &&
           fs::exists(records / (std::string(id) + std::string(RecordExtension)), error);
}
