/*
 * Reads and replaces whole files, and opens and drives C library streams for binary and text use.
 * Both openers send reading through OpenRegularFile, so they share its refusal of anything but a
 * regular file. Replacing a regular file goes through a draft beside it that is renamed over it,
 * so the old contents stay in place until the new ones are complete. Formatted reading and writing
 * hold a ClassicLocale for the length of the call.
 */
#include <orvane/numeric/FileLayer.h>

#include <orvane/numeric/ClassicLocale.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <optional>

namespace
{

// Buffered bytes may reach the file only in fclose, so its result counts as part of the write.
// release() gives up ownership first, or the stream would be closed twice.
bool WriteAndClose(OwnedStream file, const void* bytes, std::uint64_t length)
{
    return file && std::fwrite(bytes, 1, length, file.get()) == length && std::fclose(file.release()) == 0;
}

int WriteBesideAndRename(const char* path, const void* bytes, std::uint64_t length,
                         std::optional<mode_t> permissions)
{
    char draft[PATH_MAX];
    // The thread id keeps writers of the same path on separate drafts. The draft lies in the
    // target's folder because rename cannot move a file across file systems.
    if (std::snprintf(draft, PATH_MAX, "%s.%d.new", path, gettid()) >= PATH_MAX)
        return -1;
    // The "x" makes the open fail when the draft already exists, instead of overwriting it.
    OwnedStream file(std::fopen(draft, "wbxe"));
    if (!file)
        return -1;
    if (permissions)
        fchmod(fileno(file.get()), *permissions); // Some file systems have none, which is no failure.

    if (WriteAndClose(std::move(file), bytes, length) && std::rename(draft, path) == 0)
        return 0;
    std::remove(draft);
    return -1;
}

/// A regular file to read. It is judged once it is open, and opened without waiting, so that a pipe without
/// a writer or a device without an end is refused at once and never read.
std::FILE* OpenRegularFile(const char* path, const char* mode)
{
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat status;
    std::FILE* file = nullptr;
    // Setting the flags to 0 takes O_NONBLOCK off again, as it was needed only for the open.
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && fcntl(fd, F_SETFL, 0) == 0)
        file = fdopen(fd, mode);
    // A stream from fdopen owns the descriptor; without one it must be closed here.
    if (!file)
        close(fd);
    return file;
}

} // namespace

int Lumireth_FileCacheRead(const char* path, unsigned char** bytes, std::uint64_t* length)
{
    const OwnedStream file(S_FileOpen(path, S_FILE_READ));
    std::uint64_t size = 0;
    // This also catches a failed open, since S_FileSize() refuses a null stream.
    if (!bytes || !length || S_FileSize(file.get(), &size) != 0)
        return -1;

    // The extra byte gives an empty file a block too: malloc(0) may return null, which would look
    // like a failure.
    void* block = std::malloc(size + 1);
    if (!block || std::fread(block, 1, size, file.get()) != size)
    {
        std::free(block);
        return -1;
    }
    *bytes = static_cast<unsigned char*>(block);
    *length = size;
    return 0;
}

int Lumireth_FileCacheWrite(const char* path, const void* bytes, std::uint64_t length)
{
    if (!path || !bytes)
        return -1;
    struct stat old;
    if (stat(path, &old) != 0)
        return WriteBesideAndRename(path, bytes, length, std::nullopt);
    // A device or a pipe has no contents to keep, and must not become a file.
    if (!S_ISREG(old.st_mode))
        return WriteAndClose(OwnedStream(S_FileOpen(path, S_FILE_WRITE)), bytes, length) ? 0 : -1;

    char target[PATH_MAX];
    // Resolving links first makes the rename replace the file itself and not the link to it. Write
    // access is tested because rename depends on the folder's permissions and would replace a
    // read-only file.
    if (!realpath(path, target) || access(target, W_OK) != 0)
        return -1;
    return WriteBesideAndRename(target, bytes, length, old.st_mode & ACCESSPERMS);
}

std::FILE* S_FileOpen(const char* path, int mode)
{
    if (!path || (mode != S_FILE_READ && mode != S_FILE_WRITE))
        return nullptr;
    return mode == S_FILE_READ ? OpenRegularFile(path, "rb") : std::fopen(path, "wbe");
}

int S_FileSize(std::FILE* stream, std::uint64_t* size)
{
    struct stat status;
    if (!stream || !size || fstat(fileno(stream), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    *size = status.st_size;
    return 0;
}

std::FILE* qel_FileOpen(const char* path, int mode)
{
    if (!path)
        return nullptr;
    // Writing wins when both bits are set: QEL_FILE_READ with QEL_FILE_WRITE opens for appending.
    if (mode & QEL_FILE_WRITE)
        return std::fopen(path, mode & QEL_FILE_TRUNCATE ? "we" : "ae");
    return mode & QEL_FILE_READ ? OpenRegularFile(path, "r") : nullptr;
}

int qel_FileGetcEx(std::FILE* stream, int)
{
    return std::fgetc(stream);
}

int qel_FileUngetcEx(int character, std::FILE* stream, int)
{
    return std::ungetc(character, stream);
}

int qel_FileEOFEx(std::FILE* stream, int)
{
    return std::feof(stream) || std::ferror(stream);
}

int qel_FileFscanf(std::FILE* stream, const char* format, ...)
{
    const ClassicLocale classic;
    std::va_list arguments;
    va_start(arguments, format);
    const int read = std::vfscanf(stream, format, arguments);
    va_end(arguments);
    return read;
}

int qel_FileFprintf(std::FILE* stream, const char* format, ...)
{
    const ClassicLocale classic;
    std::va_list arguments;
    va_start(arguments, format);
    const int written = std::vfprintf(stream, format, arguments);
    va_end(arguments);
    return written;
}

int qel_FileFlush(std::FILE* stream)
{
    return std::fflush(stream);
}

int qel_FileCloseEx(std::FILE* stream, int)
{
    return stream ? std::fclose(stream) : EOF;
}
