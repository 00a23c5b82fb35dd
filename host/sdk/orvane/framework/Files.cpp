#include <orvane/framework/Files.h>

#include <orvane/framework/PlainTexts.h>
#include <orvane/framework/Utf8.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <utility>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

/// A TemporaryFolder keeps its folder locked for as long as it lives. Folders of older programs, which took
/// no lock, have the prefix "orvane-" alone, and are left as they are.
constexpr auto TemporaryPrefix = "orvane-run-";
constexpr std::string_view MakingPrefix = ".orvane-making-";
constexpr std::string_view RandomPart = "XXXXXX";
constexpr size_t BlockSize = 1 << 16;
/// The drafts that DurableFiles keeps open for the disk to take in together, which is far below any limit of
/// descriptors and enough to keep the disk busy.
constexpr size_t OpenDrafts = 64;

} // namespace

Descriptor::~Descriptor()
{
    Reset(-1);
}

void Descriptor::Reset(int descriptor)
{
    if (m_descriptor >= 0)
        close(m_descriptor);
    m_descriptor = descriptor;
}

namespace
{

bool WriteAll(int file, std::string_view bytes, bool durable)
{
    while (!bytes.empty())
    {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return !durable || fsync(file) == 0;
}

FileRead Failure(ReadFailure failure, int error = 0)
{
    return {.bytes = std::nullopt, .failure = failure, .error = error};
}

ReadFailure FailureOfOpening(int error)
{
    switch (error)
    {
    case ENOENT:
    case ENOTDIR:
        return ReadFailure::Missing;
    case EACCES:
    case EPERM:
        return ReadFailure::Denied;
    case EISDIR:
    case ENXIO: // a socket
        return ReadFailure::NotRegular;
    default:
        return ReadFailure::Failed;
    }
}

/// How many bytes the next read asks for, with `before` (at most `limit`) read of a file that had `size`: what
/// is left of it and one byte more, which shows its end; for a file that grew meanwhile, a block at a time.
/// Never more than one byte past `limit`, and never nothing, even for the largest limit there is.
size_t NextRead(std::uintmax_t before, std::uintmax_t size, std::uintmax_t limit)
{
    const std::uintmax_t left = before <= size ? size - before : BlockSize - 1;
    return size_t(std::min(left, limit - before) + 1);
}

/// Reads to the end, but never more than `limit` bytes and one more, which shows that there were too many.
FileRead ReadOpened(int file, std::uintmax_t size, std::uintmax_t limit)
{
    std::string bytes;
    try
    {
        bytes.reserve(size + 1);
        for (;;)
        {
            const size_t before = bytes.size();
            bytes.resize(before + NextRead(before, size, limit));
            const ssize_t count = read(file, bytes.data() + before, bytes.size() - before);
            const int error = errno;
            bytes.resize(before + std::max<ssize_t>(count, 0));
            if (count < 0 && error != EINTR)
                return Failure(ReadFailure::Failed, error);
            if (count == 0)
                return {.bytes = std::move(bytes)};
            if (bytes.size() > limit)
                return Failure(ReadFailure::TooLarge);
        }
    }
    catch (const std::bad_alloc&)
    {
        return Failure(ReadFailure::OutOfMemory, ENOMEM);
    }
}

wxString SizeText(std::uintmax_t bytes)
{
    return ByteSizeText(bytes, 0, "0");
}

/// Some file systems cannot promise not to replace; there the name is looked at first.
bool MoveWithoutReplacing(const char* from, const char* to)
{
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL)
        return false;
    struct stat existing
    {
    };
    if (lstat(to, &existing) == 0)
    {
        errno = EEXIST;
        return false;
    }
    return rename(from, to) == 0;
}

/// Made under another name and locked, so that no later start can take the new folder for abandoned.
/// Gives the locked descriptor.
int MakeLockedFolder(const fs::path& parent, fs::path& made)
{
    for (;;)
    {
        std::string staging = (parent / MakingPrefix).string();
        staging += RandomPart;
        if (!mkdtemp(staging.data()))
            return -1;
        const int folder = open(staging.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        std::string name = TemporaryPrefix;
        name.append(staging, staging.size() - RandomPart.size());
        made = parent / name;
        if (folder >= 0 && flock(folder, LOCK_EX) == 0 && MoveWithoutReplacing(staging.c_str(), made.c_str()))
            return folder;

        const int error = errno;
        if (folder >= 0)
            close(folder);
        rmdir(staging.c_str());
        errno = error;
        if (error != EEXIST)
            return -1;
    }
}

/// Whether the folder is this user's, made by TemporaryFolder, and its owner has ended. It is looked at
/// through a descriptor, so that a link put in its place is not followed.
bool IsAbandoned(const fs::path& path)
{
    struct stat named
    {
    };
    if (lstat(path.c_str(), &named) != 0 || !S_ISDIR(named.st_mode) || named.st_uid != geteuid())
        return false;
    const Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat opened
    {
    };
    if (!folder.IsOpen() || fstat(folder.Get(), &opened) != 0 || opened.st_ino != named.st_ino ||
        opened.st_dev != named.st_dev)
        return false;
    // The lock goes with its owner, however that ended.
    return flock(folder.Get(), LOCK_EX | LOCK_NB) == 0;
}

/// Removes `path` and what it holds, taking a link away and never what it points to, unless `stop` is asked
/// for first. Whether it went.
bool RemoveUnlessStopped(const fs::path& path, const std::stop_token& stop)
{
    std::error_code error;
    if (fs::symlink_status(path, error).type() == fs::file_type::directory)
    {
        for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error))
        {
            if (!RemoveUnlessStopped(entry->path(), stop))
                return false;
        }
    }
    return !stop.stop_requested() && fs::remove(path, error);
}

} // namespace

FileRead ReadRegularFile(const fs::path& path, std::uintmax_t limit)
{
    // Not blocking, so that opening a pipe does not wait for a writer, nor a device for its line.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen())
        return Failure(FailureOfOpening(errno), errno);

    struct stat status
    {
    };
    if (fstat(file.Get(), &status) != 0)
        return Failure(ReadFailure::Failed, errno);
    if (!S_ISREG(status.st_mode))
        return Failure(ReadFailure::NotRegular);
    if (std::uintmax_t(status.st_size) > limit)
        return Failure(ReadFailure::TooLarge);
    return ReadOpened(file.Get(), status.st_size, limit);
}

std::optional<std::string> ReadWholeFile(const fs::path& path, std::uintmax_t limit)
{
    return ReadRegularFile(path, limit).bytes;
}

wxString DescribeReadFailure(const FileRead& read, const fs::path& path, std::uintmax_t limit)
{
    // A name that is no UTF-8 is shown with its bad bytes escaped, never as nothing.
    const wxString name = TextOfUtf8(ShownUtf8(path.filename().string()));
    switch (read.failure)
    {
    case ReadFailure::None:
        return {};
    case ReadFailure::Missing:
        return wxString::Format(EnglishText("\"%s\" cannot be found."), name);
    case ReadFailure::Denied:
        return wxString::Format(EnglishText("You may not read \"%s\"."), name);
    case ReadFailure::NotRegular:
        return wxString::Format(EnglishText("\"%s\" is not a file, so it cannot be read."), name);
    case ReadFailure::TooLarge:
        return wxString::Format(EnglishText("\"%s\" is larger than %s, more than such a file can be."), name,
                                SizeText(limit));
    case ReadFailure::OutOfMemory:
        return wxString::Format(EnglishText("There is not enough memory to read \"%s\"."), name);
    case ReadFailure::Failed:
        break;
    }
    return wxString::Format(EnglishText("\"%s\" cannot be read: %s."), name,
                            wxString::FromUTF8(std::strerror(read.error)));
}

int SyncFolder(const fs::path& folder)
{
    const Descriptor handle(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return handle.IsOpen() && fsync(handle.Get()) == 0 ? 0 : errno;
}

fs::path DraftPathBeside(const fs::path& path)
{
    static std::atomic<unsigned> drafts = 0;
    // A process that was killed may have left its draft, and have had our id.
    fs::path draft;
    do
        draft = path.parent_path() / (".draft-" + std::to_string(getpid()) + '-' + std::to_string(++drafts));
    while (access(draft.c_str(), F_OK) == 0);
    return draft;
}

namespace
{

bool WriteBesideAndRename(const fs::path& path, std::string_view bytes, int mode, bool durable)
{
    const fs::path draft = DraftPathBeside(path);
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0)
        return false;

    const bool written = WriteAll(file, bytes, durable);
    if (close(file) == 0 && written && rename(draft.c_str(), path.c_str()) == 0)
        return true;
    unlink(draft.c_str());
    return false;
}

} // namespace

bool WriteWholeFile(const fs::path& path, std::string_view bytes, int mode)
{
    return WriteBesideAndRename(path, bytes, mode, true);
}

bool WriteScratchFile(const fs::path& path, std::string_view bytes, int mode)
{
    return WriteBesideAndRename(path, bytes, mode, false);
}

DurableFiles::DurableFiles() : DurableFiles(DraftPathBeside) {}

DurableFiles::DurableFiles(DraftNamer nameBeside) : m_nameBeside(std::move(nameBeside)) {}

DurableFiles::~DurableFiles()
{
    for (Draft& draft : m_open)
        Discard(draft);
    for (Draft& draft : m_synced)
        Discard(draft);
}

void DurableFiles::Write(const fs::path& path, std::initializer_list<std::string_view> pieces, int mode)
{
    const size_t index = m_results.size();
    m_results.push_back(false);
    Draft draft{path, m_nameBeside(path), -1, index};
    draft.file = open(draft.draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (draft.file < 0)
        return;
    const bool written = std::ranges::all_of(pieces, [&](std::string_view piece) {
        return WriteAll(draft.file, piece, false);
    });
    if (!written)
    {
        Discard(draft);
        return;
    }
    // The disk starts on this file now, while the next is made; a failure of it is told by fsync().
    sync_file_range(draft.file, 0, 0, SYNC_FILE_RANGE_WRITE);
    m_open.push_back(std::move(draft));
    if (m_open.size() >= OpenDrafts)
        SyncOpen();
}

// One after another: the first waits for the file system's journal, which then holds what the others need too.
// A rename among them would make each wait for a journal of its own.
void DurableFiles::SyncOpen()
{
    for (Draft& draft : m_open)
    {
        const bool synced = fsync(draft.file) == 0;
        if (close(std::exchange(draft.file, -1)) == 0 && synced)
            m_synced.push_back(std::move(draft));
        else
            Discard(draft);
    }
    m_open.clear();
}

void DurableFiles::Discard(Draft& draft)
{
    if (draft.file >= 0)
        close(std::exchange(draft.file, -1));
    unlink(draft.draft.c_str());
}

std::vector<bool> DurableFiles::Finish()
{
    SyncOpen();
    SyncFoldersOf(PutSyncedInPlace());
    return std::exchange(m_results, {});
}

std::vector<DurableFiles::Placed> DurableFiles::PutSyncedInPlace()
{
    std::vector<Placed> placed;
    for (Draft& draft : m_synced)
    {
        if (rename(draft.draft.c_str(), draft.target.c_str()) == 0)
        {
            m_results[draft.index] = true;
            placed.push_back({draft.target.parent_path(), draft.index});
        }
        else
            unlink(draft.draft.c_str());
    }
    m_synced.clear();
    return placed;
}

// A new name is kept through a power cut only once its folder is on the disk too: once for each folder.
void DurableFiles::SyncFoldersOf(std::vector<Placed> placed)
{
    std::ranges::sort(placed, {}, &Placed::folder);
    for (auto first = placed.begin(); first != placed.end();)
    {
        const auto end = std::ranges::find_if(first, placed.end(),
                                              [&](const Placed& other) { return other.folder != first->folder; });
        if (SyncFolder(first->folder) != 0)
        {
            for (auto file = first; file != end; ++file)
                m_results[file->index] = false;
        }
        first = end;
    }
}

TemporaryFolder::TemporaryFolder()
{
    m_owner = MakeLockedFolder(fs::temp_directory_path(), m_path);
    if (m_owner < 0)
        throw std::system_error(errno, std::generic_category(), "A temporary folder cannot be made");
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
    close(m_owner);
}

const fs::path& PrivateTemporaryDir()
{
    static const TemporaryFolder folder;
    return folder.Path();
}

int RemoveAbandonedTemporaryFolders()
{
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error);
    return error ? 0 : RemoveAbandonedTemporaryFolders(folder);
}

int RemoveAbandonedTemporaryFolders(const fs::path& folder, const std::stop_token& stop)
{
    std::error_code error;
    int removed = 0;
    for (fs::directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end && !stop.stop_requested(); entry.increment(error))
    {
        const fs::path& path = entry->path();
        if (path.filename().string().starts_with(TemporaryPrefix) && IsAbandoned(path))
            removed += RemoveUnlessStopped(path, stop);
    }
    return removed;
}
