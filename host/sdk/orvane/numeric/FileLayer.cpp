#include <orvane/numeric/FileLayer.h>

#include <orvane/numeric/ClassicLocale.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdarg>
#include <cstdlib>

int Lumireth_FileCacheRead(const char* path, unsigned char** bytes, std::uint64_t* length)
{
    const OwnedStream file(S_FileOpen(path, S_FILE_READ));
    std::uint64_t size = 0;
    if (!bytes || !length || S_FileSize(file.get(), &size) != 0)
        return -1;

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
    char draft[PATH_MAX];
    if (!path || !bytes || std::snprintf(draft, PATH_MAX, "%s.%d.new", path, gettid()) >= PATH_MAX)
        return -1;
    OwnedStream file(std::fopen(draft, "wbxe"));
    if (!file)
        return -1;

    const bool written = std::fwrite(bytes, 1, length, file.get()) == length;
    if (std::fclose(file.release()) == 0 && written && std::rename(draft, path) == 0)
        return 0;
    std::remove(draft);
    return -1;
}

std::FILE* S_FileOpen(const char* path, int mode)
{
    if (!path || (mode != S_FILE_READ && mode != S_FILE_WRITE))
        return nullptr;
    return std::fopen(path, mode == S_FILE_READ ? "rbe" : "wbe");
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
    if (mode & QEL_FILE_WRITE)
        return std::fopen(path, mode & QEL_FILE_TRUNCATE ? "we" : "ae");
    return mode & QEL_FILE_READ ? std::fopen(path, "re") : nullptr;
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
