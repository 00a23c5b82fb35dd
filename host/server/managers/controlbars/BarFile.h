#pragma once

// The "cbar" files into which bars are exported: one bar a file, with its EPS file inside.
// A first line "ORVANE-CBAR 1", a second line of JSON ("kind", "bar", "epsSize") and then the EPS bytes.

#include "server/managers/controlbars/BarJson.h"

#include <orvane/framework/Files.h>
#include <orvane/managers/ControlBarManager.h>

#include <filesystem>
#include <optional>
#include <string>

/// The two kinds of bar, which a server keeps one of.
enum class BarKind
{
    Dialog, ///< defined in the device center's own dialogs
    Editor  ///< made in the external editor
};

struct BarFile
{
    BarKind kind = BarKind::Dialog;
    StoredBar bar;
    std::string eps; ///< empty for a bar without a custom EPS file
};

/// Whether the bytes begin as an EPS file does, in text or in the binary form.
bool IsEps(std::string_view bytes);

/// The largest EPS file that the server takes.
constexpr size_t LargestEps = LargestEpsFile;

/// A bar file as it was read: the bar, or why there is none.
struct BarFileRead
{
    std::optional<BarFile> file;
    /// None when the file was read, and then found to be no bar file, or a damaged one.
    ReadFailure failure = ReadFailure::None;
    int error = 0; ///< the system's error number behind the failure, when there is one

    /// What a manager's call answers for a file that brought no bar: `invalid`, or why it could not be read.
    long Status(long invalid) const
    {
        return failure == ReadFailure::None ? invalid : UnreadableFileStatus(failure, error);
    }
};

[[nodiscard]] bool WriteBarFile(const std::filesystem::path& path, const BarFile& file);
/// The same as one of several files, which `files` then makes durable together.
void WriteBarFile(DurableFiles& files, const std::filesystem::path& path, const BarFile& file);
/// A bar file is read as a regular file of bounded size.
BarFileRead ReadBarFile(const std::filesystem::path& path);
