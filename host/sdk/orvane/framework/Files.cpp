#include <orvane/framework/Files.h>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

bool WriteAll(int file, std::string_view bytes)
{
    while (!bytes.empty())
    {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return fsync(file) == 0;
}

} // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path)
{
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return {};

    std::string bytes;
    char block[1 << 16];
    ssize_t count;
    while ((count = read(file, block, sizeof block)) > 0 || (count < 0 && errno == EINTR))
        bytes.append(block, std::max<ssize_t>(count, 0));
    close(file);
    return count == 0 ? std::optional(std::move(bytes)) : std::nullopt;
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

bool WriteWholeFile(const fs::path& path, std::string_view bytes, int mode)
{
    const fs::path draft = DraftPathBeside(path);
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0)
        return false;

    const bool written = WriteAll(file, bytes);
    if (close(file) == 0 && written && rename(draft.c_str(), path.c_str()) == 0)
        return true;
    unlink(draft.c_str());
    return false;
}

TemporaryFolder::TemporaryFolder()
{
    std::string name = fs::temp_directory_path() / "orvane-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "A temporary folder cannot be made");
    m_path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

const fs::path& PrivateTemporaryDir()
{
    static const TemporaryFolder folder;
    return folder.Path();
}
