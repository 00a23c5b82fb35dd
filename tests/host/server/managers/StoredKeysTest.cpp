/*
 * Checks StoredKeyOf from two sides. The first test walks the keys that each sample server's store
 * returns and asks for a row that agrees with the store on whether the key is a document. The
 * second needs no server: it looks up hand-written keys, some that must land in a given category
 * and some near misses that must find nothing.
 */
#include "server/managers/StoredKeys.h"
#include "server/managers/backup/BackupCategories.h"
#include "support/Fixtures.h"

#include "server/managers/fonts/SimulatedFonts.h"

namespace
{

using StoredKeys_ = test::ServerTest;

// A key that the list does not know is neither backed up nor restored, so every key of the sample servers, and
// those that their managers write, must be in it, as what it holds.
TEST_F(StoredKeys_, TheListKnowsEveryKeyOfTheSampleServersAsWhatItHolds)
{
    for (const char* name : {SampleServer::Color, SampleServer::Monochrome, SampleServer::Older})
    {
        const Store& store = Connect(name).Data();
        for (const std::string& key : store.Keys(""))
        {
            const StoredKey* stored = StoredKeyOf(key);
            ASSERT_NE(stored, nullptr) << name << ' ' << key;
            EXPECT_EQ(stored->kind == StoredKind::Document, store.IsDocument(key)) << name << ' ' << key;
        }
    }
}

TEST(StoredKeys, AKeyIsTheServersOnlyInTheShapeThatItsManagerWrites)
{
    // Category 0 is still a row: jobLog is found, unlike the keys further down, which give null.
    const std::pair<std::string, unsigned int> known[] = {
        {SimulatedFonts::FileKey(PS_FONT, "Quill Mono"), 512},
        {SimulatedFonts::FileKey(PCL_FONT, "Courier"), 512},
        {"profileData/P0005/P0008", 1},
        {"profileData/P0010/", 1},
        {"controlBars.legacy/bar/Default", 128},
        {"controlBarEps.normal/Proof", 128},
        {"sizeCatalog.factory", 8},
        {"jobLog", 0},
    };
    for (const auto& [key, category] : known)
    {
        const StoredKey* stored = StoredKeyOf(key);
        ASSERT_NE(stored, nullptr) << key;
        EXPECT_EQ(stored->category, category) << key;
    }
    // Near misses, such as a profileData key without its second slash, which is refused although
    // "profileData/P0010/", with nothing after that slash, is known.
    for (const char* unknown : {"spotColorsEvil", "ipds.evil", "font/1/Crafted", "font/PostScript/", "profileFile/",
                                "profileFile/a/b", "profileData/P0005", "controlBars.other", "controlBars.normal/x",
                                "controlBars.normal/bar/", "controlBarEps.normal", "sizeCatalogs", ""})
        EXPECT_EQ(StoredKeyOf(unknown), nullptr) << unknown;
}

} // namespace
