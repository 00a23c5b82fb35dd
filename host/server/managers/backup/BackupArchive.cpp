#include "server/managers/backup/BackupArchive.h"

#include "server/Store.h"
#include "server/managers/backup/BackupCategories.h"

#include <orvane/backup/BackupBundle.h>
#include <orvane/framework/Files.h>

#include <json/writer.h>
#include <libdeflate.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace
{

constexpr std::array<char, 8> Magic{'H', 'V', 'B', 'K', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t BufferSize = 1 << 20;
/// How much a backup writes before the system is asked to start putting it on the disk, so that the wait for
/// the disk at its end is short.
constexpr std::size_t WritebackStep = 8 << 20;

// Entry header layout: the entry's path and then its bytes follow it.
constexpr std::size_t EntryKindAt = 0;
constexpr std::size_t EntryCategoryAt = 4;
constexpr std::size_t EntryPathSizeAt = 8;
constexpr std::size_t EntrySizeAt = 12;
constexpr std::size_t EntryCrcAt = 20;
constexpr std::size_t EntryHeaderSize = 24;

// Header layout
constexpr std::size_t VersionAt = 8;
constexpr std::size_t MaskAt = 12;
constexpr std::size_t ItemCountAt = 16;
constexpr std::size_t CreatedAt = 20;
constexpr std::size_t EntryCountAt = 28;
constexpr std::size_t DataLengthAt = 36;
constexpr std::size_t HeaderCrcAt = 44;
constexpr std::size_t ServerAt = 48;
constexpr std::size_t DeviceAt = ServerAt + BackupFormat::TextSize;
constexpr std::size_t AddressAt = DeviceAt + BackupFormat::TextSize;
/// A JSON list of names; all NUL in a file made before backups told them, which still reads.
constexpr std::size_t CapabilitiesAt = AddressAt + BackupFormat::TextSize;
static_assert(CapabilitiesAt + BackupFormat::CapabilitiesSize <= BackupFormat::HeaderSize);

template <class Number>
void Put(char* at, Number value)
{
    for (std::size_t i = 0; i < sizeof(Number); ++i)
        at[i] = static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xff);
}

template <class Number>
Number Take(const char* at)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(Number); ++i)
        value |= std::uint64_t(static_cast<unsigned char>(at[i])) << (8 * i);
    return static_cast<Number>(value);
}

// The CRC-32 of zip and PNG, from a library that folds it with the processor's carry-less multiply.
std::uint32_t Crc(std::string_view bytes, std::uint32_t crc = 0)
{
    return libdeflate_crc32(crc, bytes.data(), bytes.size());
}

void PutText(char* at, const std::string& text)
{
    std::memcpy(at, text.data(), std::min(text.size(), BackupFormat::TextSize - 1));
}

std::string TakeText(const char* at, std::size_t size = BackupFormat::TextSize)
{
    return std::string(at, strnlen(at, size - 1));
}

/// The capabilities as the header holds them: a JSON list of names, or nothing when it would not fit whole.
std::string CapabilitiesText(const std::vector<std::string>& names)
{
    Json::Value list(Json::arrayValue);
    for (const std::string& name : names)
        list.append(name);
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    std::string text = Json::writeString(compact, list);
    return text.size() < BackupFormat::CapabilitiesSize ? text : std::string();
}

/// False for a text that is no list of names; `names` is nothing for an empty text, which older files hold.
bool TakeCapabilities(const std::string& text, std::optional<std::vector<std::string>>& names)
{
    names.reset();
    if (text.empty())
        return true;
    const auto list = ParseJson(text);
    if (!list || !list->isArray())
        return false;
    names.emplace();
    for (const Json::Value& name : *list)
    {
        if (!name.isString())
            return false;
        names->push_back(name.asString());
    }
    return true;
}

/// The checksum of the header as if its own field held 0, taken around the field rather than over a copy.
std::uint32_t HeaderCrc(std::string_view header)
{
    constexpr char NoCrc[sizeof(std::uint32_t)] = {};
    const std::uint32_t before = Crc(header.substr(0, HeaderCrcAt));
    const std::uint32_t field = Crc({NoCrc, sizeof NoCrc}, before);
    return Crc(header.substr(HeaderCrcAt + sizeof NoCrc), field);
}

bool ReadAt(int fd, char* into, std::size_t size, std::uint64_t offset)
{
    while (size > 0)
    {
        const ssize_t got = pread(fd, into, size, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        into += got;
        size -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}

/// Writes all of `bytes` through `writeSome`, a write() or pwrite() of what is left, which it is given with how
/// much is done. Gives 0, or the system's error number (ENOSPC for a write that took nothing).
template <class WriteSome>
int WriteFully(std::string_view bytes, WriteSome writeSome)
{
    for (std::size_t done = 0; done < bytes.size();)
    {
        const ssize_t written = writeSome(bytes.substr(done), done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

/// Opens a regular file for reading without waiting on a pipe or a device; -1 otherwise.
int OpenRegular(const fs::path& file, BackupProblem& problem, std::uint64_t& size)
{
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
    {
        problem = errno == ENOENT || errno == ENOTDIR ? BackupProblem::Missing : BackupProblem::Unreadable;
        return -1;
    }
    struct stat status{};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
    {
        problem = BackupProblem::Missing;
        close(fd);
        return -1;
    }
    size = static_cast<std::uint64_t>(status.st_size);
    return fd;
}

std::optional<BackupHeader> ParseHeader(const std::string& bytes, BackupProblem& problem)
{
    if (bytes.size() < BackupFormat::HeaderSize || !std::equal(Magic.begin(), Magic.end(), bytes.begin()))
    {
        problem = BackupProblem::Foreign;
        return std::nullopt;
    }
    const char* at = bytes.data();
    BackupHeader header;
    header.version = Take<std::uint32_t>(at + VersionAt);
    if (Take<std::uint32_t>(at + HeaderCrcAt) != HeaderCrc(bytes))
    {
        problem = BackupProblem::Damaged;
        return std::nullopt;
    }
    if (header.version != BackupFormat::Version)
    {
        problem = header.version > BackupFormat::Version ? BackupProblem::NewerVersion : BackupProblem::Damaged;
        return std::nullopt;
    }
    header.mask = Take<std::uint32_t>(at + MaskAt);
    header.itemCount = Take<std::uint32_t>(at + ItemCountAt);
    header.created = Take<std::int64_t>(at + CreatedAt);
    header.entryCount = Take<std::uint64_t>(at + EntryCountAt);
    header.dataLength = Take<std::uint64_t>(at + DataLengthAt);
    header.server = TakeText(at + ServerAt);
    header.device = TakeText(at + DeviceAt);
    header.address = TakeText(at + AddressAt);
    if ((header.mask & ~AllBackupCategories()) != 0 || std::popcount(header.mask) != int(header.itemCount) ||
        !TakeCapabilities(TakeText(at + CapabilitiesAt, BackupFormat::CapabilitiesSize), header.capabilities))
    {
        problem = BackupProblem::Damaged;
        return std::nullopt;
    }
    problem = BackupProblem::None;
    return header;
}

/// The header as ParseHeader() reads it, its checksum taken.
std::string HeaderBytes(const BackupHeader& header)
{
    std::string bytes(BackupFormat::HeaderSize, '\0');
    std::copy(Magic.begin(), Magic.end(), bytes.begin());
    char* at = bytes.data();
    Put<std::uint32_t>(at + VersionAt, header.version);
    Put<std::uint32_t>(at + MaskAt, header.mask);
    Put<std::uint32_t>(at + ItemCountAt, header.itemCount);
    Put<std::int64_t>(at + CreatedAt, header.created);
    Put<std::uint64_t>(at + EntryCountAt, header.entryCount);
    Put<std::uint64_t>(at + DataLengthAt, header.dataLength);
    PutText(at + ServerAt, header.server);
    PutText(at + DeviceAt, header.device);
    PutText(at + AddressAt, header.address);
    if (header.capabilities)
    {
        const std::string text = CapabilitiesText(*header.capabilities);
        std::memcpy(at + CapabilitiesAt, text.data(), text.size());
    }
    Put<std::uint32_t>(at + HeaderCrcAt, HeaderCrc(bytes));
    return bytes;
}

bool IsValidKey(BackupEntryKind kind, unsigned int category, const std::string& path)
{
    if (path.empty() || path.find('\0') != std::string::npos)
        return false;
    if (kind == BackupEntryKind::ClientFile)
        return category == BackupBundle::ClientSettings && IsContainedPath(path);
    // Whether the server keeps such a key in that category is the restore's to judge, category by category.
    return BackupCategoryOf(category) && category != BackupBundle::ClientSettings;
}

} // namespace

bool IsContainedPath(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos)
        return false;
    while (true)
    {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (slash == std::string_view::npos)
            return true;
        path.remove_prefix(slash + 1);
    }
}

std::optional<BackupHeader> ReadBackupHeader(const fs::path& file, BackupProblem* problem)
{
    BackupProblem found = BackupProblem::None;
    std::uint64_t size = 0;
    const int fd = OpenRegular(file, found, size);
    std::optional<BackupHeader> header;
    if (fd >= 0)
    {
        std::string bytes(BackupFormat::HeaderSize, '\0');
        if (size < BackupFormat::HeaderSize)
            found = BackupProblem::Foreign;
        else if (!ReadAt(fd, bytes.data(), bytes.size(), 0))
            found = BackupProblem::Unreadable;
        else
            header = ParseHeader(bytes, found);
        // A file cut short, or with more after its entries, is refused by a restore: the header alone tells it.
        if (header && header->dataLength != size - BackupFormat::HeaderSize)
        {
            header.reset();
            found = BackupProblem::Damaged;
        }
        close(fd);
    }
    if (problem)
        *problem = found;
    return header;
}

// Writing

BackupWriter::BackupWriter(fs::path target) : BackupWriter(target, DraftPathBeside(target)) {}

BackupWriter::BackupWriter(fs::path target, fs::path draft) : m_target(std::move(target)), m_draft(std::move(draft))
{
    m_fd = open(m_draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (m_fd < 0)
    {
        m_error = errno;
        return;
    }
    m_buffer.reserve(BufferSize);
    // The header goes in last, when the counts are known.
    m_buffer.assign(BackupFormat::HeaderSize, '\0');
}

BackupWriter::~BackupWriter()
{
    if (m_fd >= 0)
        close(m_fd);
    if (!m_committed)
    {
        std::error_code ignored;
        fs::remove(m_draft, ignored);
    }
}

bool BackupWriter::Flush()
{
    if (m_error == 0)
    {
        m_error = WriteFully(m_buffer, [this](std::string_view rest, std::size_t) {
            return write(m_fd, rest.data(), rest.size());
        });
        m_unsynced += m_buffer.size();
        if (m_error == 0 && m_unsynced >= WritebackStep)
        {
            // A failure of it is told by the fsync() of the commit.
            sync_file_range(m_fd, 0, 0, SYNC_FILE_RANGE_WRITE);
            m_unsynced = 0;
        }
    }
    m_buffer.clear();
    return m_error == 0;
}

bool BackupWriter::Write(std::string_view bytes)
{
    if (m_error != 0)
        return false;
    if (m_buffer.size() + bytes.size() <= BufferSize)
    {
        m_buffer.append(bytes);
        return true;
    }
    if (!Flush())
        return false;
    if (bytes.size() >= BufferSize)
    {
        m_buffer.assign(bytes);
        return Flush();
    }
    m_buffer.append(bytes);
    return true;
}

bool BackupWriter::Add(BackupEntryKind kind, unsigned int category, std::string_view path, std::string_view bytes)
{
    if (m_fd < 0 || path.empty() || path.size() > BackupFormat::LongestPath ||
        bytes.size() > BackupFormat::LargestEntry)
    {
        if (m_error == 0)
            m_error = EINVAL;
        return false;
    }
    std::array<char, EntryHeaderSize> head{};
    head[EntryKindAt] = static_cast<char>(kind);
    Put<std::uint32_t>(head.data() + EntryCategoryAt, category);
    Put<std::uint32_t>(head.data() + EntryPathSizeAt, static_cast<std::uint32_t>(path.size()));
    Put<std::uint64_t>(head.data() + EntrySizeAt, bytes.size());
    Put<std::uint32_t>(head.data() + EntryCrcAt, Crc(bytes));
    if (!Write({head.data(), head.size()}) || !Write(path) || !Write(bytes))
        return false;
    ++m_entryCount;
    m_dataLength += EntryHeaderSize + path.size() + bytes.size();
    return true;
}

bool BackupWriter::Commit(BackupHeader header)
{
    if (m_fd < 0 || !Flush())
        return false;
    header.version = BackupFormat::Version;
    header.entryCount = m_entryCount;
    header.dataLength = m_dataLength;
    // The header goes into the room left for it at the start.
    m_error = WriteFully(HeaderBytes(header), [this](std::string_view rest, std::size_t done) {
        return pwrite(m_fd, rest.data(), rest.size(), static_cast<off_t>(done));
    });
    if (m_error != 0)
        return false;
    // The backup replaces its target only once it is on the disk whole, and is done once its name is too.
    if (fsync(m_fd) != 0 || close(std::exchange(m_fd, -1)) != 0)
    {
        m_error = errno;
        return false;
    }
    std::error_code error;
    fs::rename(m_draft, m_target, error);
    if (error)
    {
        m_error = error.value();
        return false;
    }
    m_committed = true;
    // A folder that may be written but not opened keeps the new file all the same: its name is then left to the
    // system to write in its own time.
    const int folderError = SyncFolder(m_target.parent_path());
    if (folderError != 0 && folderError != EACCES)
    {
        m_error = folderError;
        return false;
    }
    return true;
}

// Reading

BackupReader::BackupReader(const fs::path& file)
{
    std::uint64_t size = 0;
    m_fd = OpenRegular(file, m_problem, size);
    if (m_fd < 0)
        return;
    std::string bytes(BackupFormat::HeaderSize, '\0');
    if (size < BackupFormat::HeaderSize)
    {
        m_problem = BackupProblem::Foreign;
        return;
    }
    if (!ReadAt(m_fd, bytes.data(), bytes.size(), 0))
    {
        m_problem = BackupProblem::Unreadable;
        return;
    }
    const auto header = ParseHeader(bytes, m_problem);
    if (!header)
        return;
    m_header = *header;
    if (!Index(size))
    {
        m_problem = BackupProblem::Damaged;
        m_entries.clear();
    }
}

BackupReader::~BackupReader()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool BackupReader::Index(std::uint64_t fileSize)
{
    const std::uint64_t end = BackupFormat::HeaderSize + m_header.dataLength;
    if (m_header.dataLength > fileSize || end != fileSize)
        return false;
    // A header that claims more entries than could fit is refused before anything is reserved for them.
    if (m_header.entryCount > m_header.dataLength / EntryHeaderSize)
        return false;
    m_entries.reserve(static_cast<std::size_t>(m_header.entryCount));
    unsigned int previousCategory = 0;
    unsigned int finishedCategories = 0;
    std::uint64_t offset = BackupFormat::HeaderSize;
    for (std::uint64_t i = 0; i < m_header.entryCount; ++i)
    {
        std::array<char, EntryHeaderSize> head{};
        if (end - offset < EntryHeaderSize || !ReadAt(m_fd, head.data(), head.size(), offset))
            return false;
        const auto kind = static_cast<unsigned char>(head[EntryKindAt]);
        const auto category = Take<std::uint32_t>(head.data() + EntryCategoryAt);
        const auto pathSize = Take<std::uint32_t>(head.data() + EntryPathSizeAt);
        const auto size = Take<std::uint64_t>(head.data() + EntrySizeAt);
        offset += EntryHeaderSize;
        if (kind > static_cast<unsigned char>(BackupEntryKind::ClientFile) || pathSize == 0 ||
            pathSize > BackupFormat::LongestPath ||
            end - offset < pathSize || end - offset - pathSize < size || (category & m_header.mask) == 0)
            return false;
        // The entries of one category lie together.
        if (category != previousCategory)
        {
            if ((finishedCategories & category) != 0)
                return false;
            finishedCategories |= previousCategory;
            previousCategory = category;
        }
        std::string path(pathSize, '\0');
        if (!ReadAt(m_fd, path.data(), path.size(), offset))
            return false;
        if (!IsValidKey(static_cast<BackupEntryKind>(kind), category, path))
            return false;
        offset += pathSize;
        m_entries.push_back(
            {static_cast<BackupEntryKind>(kind), category, std::move(path), offset, size,
             Take<std::uint32_t>(head.data() + EntryCrcAt)});
        offset += size;
    }
    return offset == end;
}

std::optional<std::string> BackupReader::Read(const BackupEntry& entry) const
{
    if (entry.size > BackupFormat::LargestEntry)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(entry.size), '\0');
    if (m_fd < 0 || !ReadAt(m_fd, bytes.data(), bytes.size(), entry.offset) || Crc(bytes) != entry.crc)
        return std::nullopt;
    return bytes;
}

std::optional<std::string_view> BackupReader::ReadInto(const BackupEntry& entry, std::string& buffer) const
{
    if (entry.size > BackupFormat::LargestEntry)
        return std::nullopt;
    const auto size = static_cast<std::size_t>(entry.size);
    if (buffer.size() < size)
        buffer.resize(size);
    const std::string_view bytes(buffer.data(), size);
    if (m_fd < 0 || !ReadAt(m_fd, buffer.data(), size, entry.offset) || Crc(bytes) != entry.crc)
        return std::nullopt;
    return bytes;
}

bool BackupReader::Stream(const BackupEntry& entry, const std::function<bool(std::string_view)>& sink) const
{
    if (m_fd < 0)
        return false;
    std::string part(static_cast<std::size_t>(std::min<std::uint64_t>(entry.size, BufferSize)), '\0');
    std::uint32_t crc = 0;
    for (std::uint64_t done = 0; done < entry.size;)
    {
        const auto size = static_cast<std::size_t>(std::min<std::uint64_t>(entry.size - done, BufferSize));
        if (!ReadAt(m_fd, part.data(), size, entry.offset + done))
            return false;
        const std::string_view bytes(part.data(), size);
        crc = Crc(bytes, crc);
        if (!sink(bytes))
            return false;
        done += size;
    }
    return crc == entry.crc;
}
