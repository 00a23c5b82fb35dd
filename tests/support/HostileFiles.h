#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace test
{

/// Files that stand where a reader expects a small regular file, and are none: a folder, a pipe that nobody
/// writes to, a link to /dev/zero, and a sparse file of `sparseSize` bytes that begins with `start`. Made in
/// `folder`, each named "<kind>.json".
std::vector<std::filesystem::path> FilesThatAreNoSmallFile(const std::filesystem::path& folder, std::string_view start,
                                                           std::uintmax_t sparseSize);

} // namespace test
