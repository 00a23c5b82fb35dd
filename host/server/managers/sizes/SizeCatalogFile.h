#pragma once

// The file in which a size catalogue travels between servers: {"sizeCatalog": 1, "sizes": [...]}, each size as
// the server keeps it (SizeRecords.h).

#include <orvane/managers/SubstrateSizeManager.h>

#include <optional>
#include <string>
#include <string_view>

namespace SizeCatalogFile
{
/// The largest file that is read: room for as many sizes as a catalogue holds, each with the longest name that
/// the writer can make of 64 characters.
constexpr std::uintmax_t LargestFile = 16 << 20;

std::string Write(const std::vector<SubstrateSizeData>& sizes);
/// Nothing unless every size in the file is whole, as the size dialog would make it, and each name is there
/// once in any letter case; then `problem` names the first size that is not, and why, in a sentence for the
/// operator.
std::optional<std::vector<SubstrateSizeData>> Read(std::string_view bytes, std::string& problem);
} // namespace SizeCatalogFile
