/*
 * Holds two tables against each other, then checks a header's round trip. The first test takes the
 * rows of StoredKeys and looks for their keys in ServerParts; the second writes a backup file with
 * a given capability list, reads its header back and tells a missing list from an empty one.
 */
#include "server/managers/StoredKeys.h"
#include "server/managers/backup/BundleModel.h"
#include "support/Environment.h"

#include <orvane/backup/BackupBundle.h>
#include <orvane/framework/Files.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace
{

// A key that a backup holds but no part names would be neither restored nor removed.
TEST(ServerParts, EveryKeyThatABackupHoldsIsInOnePartOfItsCategory)
{
    for (const StoredKey& row : StoredKeys())
    {
        // Category 0 marks a key that no backup holds, so no part has to name it.
        if (row.category == 0)
            continue;
        const ServerPart* part = PartOf(row);
        ASSERT_NE(part, nullptr) << row.key;
        EXPECT_EQ(part->category, row.category) << row.key;
        // PartOf gives a single part, so a key listed twice shows only in a count over all parts.
        std::size_t parts = 0;
        for (const ServerPart& each : ServerParts())
            parts += std::ranges::count(each.rows, row.key);
        EXPECT_EQ(parts, 1u) << row.key;
    }
}

TEST(BackupHeader, TellsTheCapabilitiesOfItsServerAndAnOlderOneReadsAsNotTelling)
{
    const fs::path file = test::Home() / "header.hvb";
    const auto write = [&](std::optional<std::vector<std::string>> capabilities) {
        // Goes first, so that the header read back can only come from this call's writer.
        fs::remove(file);
        BackupWriter writer(file);
        BackupHeader header;
        header.device = "Halvo M400 Monochrome";
        header.capabilities = std::move(capabilities);
        EXPECT_TRUE(writer.Commit(header));
        return ReadBackupHeader(file);
    };
    const std::vector<std::string> some{"GA1_TINTRA", "SpecialityColors"};
    EXPECT_EQ(write(some)->capabilities, some);
    EXPECT_EQ(write(std::vector<std::string>{})->capabilities, std::vector<std::string>{});
    const auto older = write(std::nullopt);
    ASSERT_TRUE(older);
    EXPECT_FALSE(older->capabilities);
    EXPECT_EQ(older->device, "Halvo M400 Monochrome");
    // A list too long for its room is not told, rather than told in part.
    EXPECT_FALSE(write(std::vector<std::string>(200, std::string(10, 'x')))->capabilities);
}

} // namespace
