/*
 * Makes four paths that would block, never end or be far too large if read like a small file.
 */
#include "support/HostileFiles.h"

#include <orvane/framework/Files.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace test
{

std::vector<fs::path> FilesThatAreNoSmallFile(const fs::path& folder, std::string_view start, std::uintmax_t sparseSize)
{
    const fs::path directory = folder / "folder.json";
    const fs::path pipe = folder / "pipe.json";
    const fs::path zero = folder / "zero.json";
    const fs::path sparse = folder / "sparse.json";
    fs::create_directories(directory);
    EXPECT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", zero);
    EXPECT_TRUE(WriteWholeFile(sparse, start));
    // Growing the file adds a hole that reads as zeros, so a huge size takes hardly any disk
    // space.
    fs::resize_file(sparse, sparseSize);
    return {directory, pipe, zero, sparse};
}

} // namespace test
