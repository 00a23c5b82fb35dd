#include "server/managers/backup/ClientFolders.h"
#include "support/Environment.h"

#include <orvane/framework/Files.h>

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace
{

std::string Held(const fs::path& file)
{
    return ReadWholeFile(file).value_or("none");
}

std::vector<std::string> DraftsIn(const fs::path& folder)
{
    std::vector<std::string> drafts;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".draft"))
            drafts.push_back(entry.path().filename().string());
    return drafts;
}

/// The client files of a restore are put in place together: a target that cannot take its draft leaves the
/// others as they were, those that held a file and those that held none, and no draft behind.
TEST(ClientDrafts, AreAllPutInPlaceOrNone)
{
    const fs::path folder = test::Home() / "preferences";
    fs::create_directories(folder);
    const fs::path kept = folder / "kept.json", added = folder / "added.json", blocked = folder / "blocked.json";
    for (const bool blocks : {true, false})
    {
        SCOPED_TRACE(blocks ? "the last target blocks" : "every target takes its draft");
        fs::remove_all(blocked);
        fs::remove(added);
        ASSERT_TRUE(WriteWholeFile(kept, "old"));
        ASSERT_TRUE(WriteWholeFile(blocked, "old"));
        std::vector<std::unique_ptr<ClientDraft>> drafts;
        for (const fs::path& target : {kept, added, blocked})
        {
            auto& draft = drafts.emplace_back(std::make_unique<ClientDraft>(target));
            ASSERT_TRUE(draft->Write("new") && draft->Finish());
        }
        if (blocks)
        {
            // Something took the last target's place after its draft was written: a folder that is not empty.
            fs::remove(blocked);
            fs::create_directories(blocked / "inside");
        }

        const auto refused = PlaceTogether(drafts, DraftPathBeside);
        drafts.clear();
        if (blocks)
        {
            EXPECT_EQ(refused, blocked);
            EXPECT_EQ(Held(kept), "old");
            EXPECT_FALSE(fs::exists(added));
        }
        else
        {
            EXPECT_EQ(refused, std::nullopt);
            EXPECT_EQ(Held(kept), "new");
            EXPECT_EQ(Held(added), "new");
            EXPECT_EQ(Held(blocked), "new");
        }
        EXPECT_TRUE(DraftsIn(folder).empty()) << DraftsIn(folder).front();
    }
}

} // namespace
