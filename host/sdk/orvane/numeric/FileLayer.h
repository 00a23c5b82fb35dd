#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

struct StreamCloser
{
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};

/// A stream that is closed with its scope.
using OwnedStream = std::unique_ptr<std::FILE, StreamCloser>;

// Whole files. Both calls give 0 on success.

/// Hands out the file's bytes in a block that the caller releases with free().
int Lumireth_FileCacheRead(const char* path, unsigned char** bytes, std::uint64_t* length);
/// Replaces the file, also through a link, and keeps its permissions. When that fails the old file stays.
int Lumireth_FileCacheWrite(const char* path, const void* bytes, std::uint64_t length);

// Binary streams, used with the C library's own calls.

inline constexpr int S_FILE_READ = 1;
inline constexpr int S_FILE_WRITE = 2;

/// For reading, a regular file only: a pipe, a device or a folder is refused without waiting for it.
std::FILE* S_FileOpen(const char* path, int mode);
/// 0 with the size of a regular file.
int S_FileSize(std::FILE* stream, std::uint64_t* size);

// Text streams. Numbers have a decimal point in every locale. No `options` are defined; pass 0.

inline constexpr int QEL_FILE_TRUNCATE = 1;
inline constexpr int QEL_FILE_READ = 2;
inline constexpr int QEL_FILE_WRITE = 4; ///< Appends, unless QEL_FILE_TRUNCATE is given too.

std::FILE* qel_FileOpen(const char* path, int mode);
int qel_FileGetcEx(std::FILE* stream, int options);
int qel_FileUngetcEx(int character, std::FILE* stream, int options);
/// Not 0 once a read has met the end of the file, or failed.
int qel_FileEOFEx(std::FILE* stream, int options);
[[gnu::format(scanf, 2, 3)]] int qel_FileFscanf(std::FILE* stream, const char* format, ...);
[[gnu::format(printf, 2, 3)]] int qel_FileFprintf(std::FILE* stream, const char* format, ...);
int qel_FileFlush(std::FILE* stream);
int qel_FileCloseEx(std::FILE* stream, int options);
