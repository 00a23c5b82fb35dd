/*
 * Looks for an installed library and a message catalogue after moving to the root directory.
 */
#include <orvane/framework/Installation.h>

#include <gtest/gtest.h>

TEST(Installation, FilesAreFoundFromAnyCurrentDirectory)
{
    std::filesystem::current_path("/");
    EXPECT_TRUE(exists(Installation::LibraryDir() / "libViruviZuzevi.so"));
    EXPECT_TRUE(exists(Installation::DataDir() / "locale/en/orvane.mo"));
}
