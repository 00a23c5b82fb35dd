#pragma once

// The "cbar" files into which bars are exported: one bar a file, with its EPS file inside.
// A first line "ORVANE-CBAR 1", a second line of JSON ("kind", "bar", "epsSize") and then the EPS bytes.

#include "server/managers/controlbars/BarJson.h"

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

/// Reads a regular file of at most `limit` bytes; nothing when it is none.
std::optional<std::string> ReadOutsideFile(const std::filesystem::path& path, size_t limit);

/// The largest EPS file that the server takes.
constexpr size_t LargestEps = 64 << 20;

bool WriteBarFile(const std::filesystem::path& path, const BarFile& file);
/// Nothing when the file is not a bar file, is damaged or is too large.
std::optional<BarFile> ReadBarFile(const std::filesystem::path& path);
