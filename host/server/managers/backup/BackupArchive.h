#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The backup file: a header of fixed size, which says what the file holds, then its entries. Numbers are
/// little-endian; each entry and the header carry a CRC-32. Entries of one category lie together.
namespace BackupFormat
{
constexpr std::uint32_t Version = 1;
constexpr std::size_t HeaderSize = 4096;
constexpr std::size_t TextSize = 256;           ///< of each text of the header, its NUL included
/// Of the list of the capabilities that the backed-up server had, its NUL included.
constexpr std::size_t CapabilitiesSize = 1024;
constexpr std::size_t LongestPath = 4096;       ///< of an entry
/// Of a blob or a client file. A restore refuses an entry past it; a backup cannot hold one.
constexpr std::uint64_t LargestEntry = 256ull << 20;
/// Of a store document, which is parsed whole.
constexpr std::uint64_t LargestDocument = 64ull << 20;
} // namespace BackupFormat

/// What an entry holds.
enum class BackupEntryKind : std::uint8_t
{
    Document = 0,  ///< a store document, under its key
    Blob = 1,      ///< a store blob, under its key
    ClientFile = 2 ///< a file of the client: a folder's label, and the file's path inside the folder
};

/// What the header says.
struct BackupHeader
{
    std::uint32_t version = BackupFormat::Version;
    std::uint32_t mask = 0;      ///< the categories held
    std::uint32_t itemCount = 0; ///< how many they are
    std::int64_t created = 0;    ///< seconds since the epoch
    std::uint64_t entryCount = 0;
    std::uint64_t dataLength = 0; ///< of the entries, after the header
    std::string server;           ///< the name of the server backed up
    std::string device;           ///< its model
    std::string address;
    /// Those of the capabilities that decide what a server stores (ServerParts()) that the backed-up server had.
    /// Nothing for a file made before backups told them.
    std::optional<std::vector<std::string>> capabilities;
};

/// Why a file cannot be restored.
enum class BackupProblem
{
    None,
    Missing,    ///< no such file, or not a regular one
    Unreadable,
    Foreign,    ///< not a backup file
    NewerVersion,
    Damaged     ///< a backup file, but its header or entries do not hold together
};

/// Reads the header alone. Nothing when the file is no backup of ours; `problem` then says why.
std::optional<BackupHeader> ReadBackupHeader(const std::filesystem::path& file, BackupProblem* problem = nullptr);

/// Writes a backup beside its target and puts it in place only when it is whole: until Commit() an older
/// file of that name stays as it was, and a writer that ends without Commit() leaves nothing behind.
class BackupWriter
{
public:
    explicit BackupWriter(std::filesystem::path target);
    /// The same under the draft's name `draft`, which lies beside `target`.
    BackupWriter(std::filesystem::path target, std::filesystem::path draft);
    ~BackupWriter();
    BackupWriter(const BackupWriter&) = delete;
    BackupWriter& operator=(const BackupWriter&) = delete;

    /// False once writing has failed; Error() then says why.
    bool Add(BackupEntryKind kind, unsigned int category, std::string_view path, std::string_view bytes);
    /// Writes the header (its counts and length are the writer's own) and renames the file into place.
    bool Commit(BackupHeader header);
    /// The system's error number of the first failure; 0 for none.
    int Error() const { return m_error; }

private:
    bool Write(std::string_view bytes);
    bool Flush();

    const std::filesystem::path m_target;
    const std::filesystem::path m_draft;
    int m_fd = -1;
    int m_error = 0;
    std::string m_buffer;
    std::uint64_t m_entryCount = 0;
    std::uint64_t m_dataLength = 0;
    std::size_t m_unsynced = 0; ///< written since the disk was last asked to start on the file
    bool m_committed = false;
};

/// One entry as the index of a file gives it; its bytes are read on demand.
struct BackupEntry
{
    BackupEntryKind kind;
    unsigned int category;
    std::string path;
    std::uint64_t offset; ///< of the bytes in the file
    std::uint64_t size;
    std::uint32_t crc;
};

/// Opens a backup file and checks it whole before anything is taken from it: header, version, every
/// entry's place, category and path. A client path must stay inside its folder; whether a store key is one
/// that the server keeps in the entry's category is left to the restore of that category.
class BackupReader
{
public:
    explicit BackupReader(const std::filesystem::path& file);
    ~BackupReader();
    BackupReader(const BackupReader&) = delete;
    BackupReader& operator=(const BackupReader&) = delete;

    BackupProblem Problem() const { return m_problem; }
    const BackupHeader& Header() const { return m_header; }
    const std::vector<BackupEntry>& Entries() const { return m_entries; }
    /// The entry's bytes; nothing when they cannot be read or their CRC is wrong. Only for an entry of at
    /// most BackupFormat::LargestEntry bytes: the index takes larger ones, which a restore refuses by name.
    std::optional<std::string> Read(const BackupEntry& entry) const;
    /// The same into `buffer`, which keeps its room from one entry to the next; the view lives as long as it.
    std::optional<std::string_view> ReadInto(const BackupEntry& entry, std::string& buffer) const;
    /// Hands the entry's bytes to `sink` in parts of a bounded size. False when they cannot be read, when
    /// `sink` answers false, or when the CRC is wrong, which is known only after the last part.
    bool Stream(const BackupEntry& entry, const std::function<bool(std::string_view)>& sink) const;

private:
    bool Index(std::uint64_t fileSize);

    int m_fd = -1;
    BackupProblem m_problem = BackupProblem::None;
    BackupHeader m_header;
    std::vector<BackupEntry> m_entries;
};

/// Whether the relative path of a client file stays inside its folder: no empty, "." or ".." part, not
/// absolute, no NUL.
bool IsContainedPath(std::string_view path);
