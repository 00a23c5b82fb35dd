#pragma once

#include <wx/string.h>

#include <cstdint>
#include <initializer_list>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

/// Why a file was not read.
enum class ReadFailure
{
    None,
    Missing,
    Denied,
    NotRegular, ///< a folder, a named pipe, a device or a socket: refused without waiting for it
    TooLarge,
    OutOfMemory,
    Failed
};

/// Closes a descriptor at the end of its scope.
class Descriptor
{
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_descriptor; }
    bool IsOpen() const { return m_descriptor >= 0; }
    /// Closes the one held, and holds this one.
    void Reset(int descriptor);

private:
    int m_descriptor;
};

/// What ReadRegularFile() found: the bytes, or why there are none.
struct FileRead
{
    std::optional<std::string> bytes;
    ReadFailure failure = ReadFailure::None;
    int error = 0; ///< the system's error number behind a failure, when there is one

    explicit operator bool() const { return bytes.has_value(); }
};

/// Files that the program wrote itself. What comes from outside gets a limit that fits its kind.
constexpr std::uintmax_t OwnFileLimit = std::uintmax_t(1) << 30;

/// The bytes of a regular file of at most `limit` bytes. What the path leads to is judged once it is open,
/// so a pipe or a device is refused at once and never read, and one that is too large before it is read.
FileRead ReadRegularFile(const std::filesystem::path& path, std::uintmax_t limit);
/// A file's bytes; nothing when it cannot be read as ReadRegularFile() reads it.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::uintmax_t limit = OwnFileLimit);
/// Why the file was not read, in a sentence for the operator that names it; empty for no failure.
wxString DescribeReadFailure(const FileRead& read, const std::filesystem::path& path, std::uintmax_t limit);

/// Writes beside `path` and renames, so that a failure leaves the old file as it was.
[[nodiscard]] bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes, int mode = 0666);
/// The same for a working copy that is read back at once and need not outlast a crash: it does not wait
/// for the disk.
[[nodiscard]] bool WriteScratchFile(const std::filesystem::path& path, std::string_view bytes, int mode = 0666);

/// Gives the name of a new draft beside a target.
using DraftNamer = std::function<std::filesystem::path(const std::filesystem::path& target)>;

/// Writes several files as WriteWholeFile() writes one, but lets the disk take them side by side rather than
/// waiting for each in turn: each file is handed to the disk as it is written, and Finish() waits for them all.
/// A target is replaced only once its new content is on the disk, so until then it stays as it was.
class DurableFiles
{
public:
    /// Names its drafts with DraftPathBeside().
    DurableFiles();
    /// Names the drafts with `nameBeside`, so that a run that records its drafts finds them again.
    explicit DurableFiles(DraftNamer nameBeside);
    /// Throws away the drafts of the files that Finish() has not put in place.
    ~DurableFiles();
    DurableFiles(const DurableFiles&) = delete;
    DurableFiles& operator=(const DurableFiles&) = delete;

    /// Writes the pieces one after another as the new content of `path`. Whether it worked is told by Finish().
    void Write(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces, int mode = 0666);
    /// Waits until all that was written is on the disk, puts each file in its place and has its folder keep
    /// the new name. Gives, for each Write() in turn, whether its file is now in place, whole, for good: one
    /// whose folder could not be synced is told as not written, though it may stand in its target's place.
    [[nodiscard]] std::vector<bool> Finish();

private:
    struct Draft
    {
        std::filesystem::path target;
        std::filesystem::path draft;
        int file;
        size_t index;
    };
    /// A file put in its place: its folder, and its Write().
    struct Placed
    {
        std::filesystem::path folder;
        size_t index;
    };
    /// Waits for the disk to hold the open drafts, and closes them.
    void SyncOpen();
    /// Renames each draft on the disk to its target.
    std::vector<Placed> PutSyncedInPlace();
    /// Has each folder keep its new names; a file whose folder cannot is told as not in place.
    void SyncFoldersOf(std::vector<Placed> placed);
    void Discard(Draft& draft);

    const DraftNamer m_nameBeside;
    std::vector<Draft> m_open;   ///< written, not yet waited for
    std::vector<Draft> m_synced; ///< on the disk, under their drafts' names
    std::vector<bool> m_results;
};

/// Has a folder keep the names made in it through a power cut; the empty path is the working folder. Gives 0, or
/// the system's error number (EACCES for a folder that may be written but not opened).
int SyncFolder(const std::filesystem::path& folder);

/// A name in the folder of `path` that no other process or call uses.
std::filesystem::path DraftPathBeside(const std::filesystem::path& path);

/// A new folder that only this user can enter. It is removed, with its content, at the end of the scope.
/// While it lives, it holds a lock on the folder that tells a later start that its owner still runs.
class TemporaryFolder
{
public:
    /// Throws std::system_error when the folder cannot be made.
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
    int m_owner = -1; ///< the folder, locked
};

/// The process's own TemporaryFolder, for files whose names are fixed.
const std::filesystem::path& PrivateTemporaryDir();

/// Removes the temporary folders that processes which no longer run have left behind: only this user's,
/// only those made by TemporaryFolder, and without following a symbolic link. Gives how many went.
int RemoveAbandonedTemporaryFolders();
/// The same in a given folder, which is where the process's temporary folders are made; safe on any thread,
/// and beside a TemporaryFolder being made, as a folder is locked before it takes its name. Once `stop` is
/// asked for, it ends after the file it is removing: what is left stays abandoned, for a later sweep.
int RemoveAbandonedTemporaryFolders(const std::filesystem::path& folder, const std::stop_token& stop = {});
