/*
 * Drives the catalogue of paper sizes through SubstrateSizeManager: creating, editing, publishing,
 * deleting, exporting, importing and resetting sizes, and checks the result code of each against
 * the catalogue that is left. Tests that expect a refusal take a copy of the sizes first and
 * compare it at the end, so that half an import would show. Some tests write the stored document
 * directly; the manager then sees it only after Initialize is called again. The sample catalogue
 * has 25 sizes, two of them custom, and many of the numbers below are built on that.
 */
#include "server/managers/DocumentChecks.h"
#include "server/managers/sizes/SizeCatalogFile.h"
#include "server/managers/sizes/SizeCatalogRules.h"
#include "support/Fixtures.h"
#include "support/HostileFiles.h"

#include <orvane/framework/Files.h>
#include <orvane/managers/PaperCatalogManager.h>
#include <orvane/managers/SubstrateSizeManager.h>

#include <sys/stat.h>

#include <future>
#include <limits>
#include <set>

using testing::ElementsAre;
namespace fs = std::filesystem;
namespace R = SizeCatalogResult;

namespace
{

// The helpers hand out copies, so a size found before a change still shows its old values
// afterwards and must be looked up again.
class SizeCatalogStore : public test::ServerTest
{
protected:
    SubstrateSizeManager& Manager(const wxString& server = SampleServer::Color)
    {
        auto& manager = Connect(server).Get<SubstrateSizeManager>();
        manager.Initialize(nullptr, nullptr);
        return manager;
    }

    static std::vector<SubstrateSizeData> Sizes(const SubstrateSizeManager& manager)
    {
        std::vector<SubstrateSizeData> sizes;
        manager.GetSubstrateSizes(sizes);
        return sizes;
    }

    // Names are compared with their letter case here, although the manager itself treats "poster
    // proof" and "Poster Proof" as one name.
    static std::optional<SubstrateSizeData> Find(const SubstrateSizeManager& manager, const wxString& name)
    {
        for (const SubstrateSizeData& size : Sizes(manager))
            if (size.name == name)
                return size;
        return std::nullopt;
    }

    // The directory is the test's private one, so file names need not be unique beyond it.
    static wxString PathOf(const char* name)
    {
        return wxString::FromUTF8((PrivateTemporaryDir() / name).string());
    }
};

TEST_F(SizeCatalogStore, SampleHoldsBothFeedEdgesUnpublishedAndCustomSizes)
{
    const std::vector<SubstrateSizeData> sizes = Sizes(Manager());
    EXPECT_EQ(sizes.size(), 25u);
    // Manager may be called more than once in a test. It connects and initializes again, and the
    // catalogue stays the server's.
    EXPECT_FALSE(Manager().IsWidthBased());
    const auto count = [&](auto predicate) { return std::ranges::count_if(sizes, predicate); };
    EXPECT_EQ(count([](const auto& s) { return s.custom; }), 2);
    EXPECT_GE(count([](const auto& s) { return !s.published; }), 3);
    EXPECT_GE(count([](const auto& s) { return s.feedEdge == "ShortEdge"; }), 5);
    EXPECT_GE(count([](const auto& s) { return s.feedEdge == "LongEdge"; }), 5);
    // The older server counts by width, which is why the tests of sizes without a height connect
    // to it.
    EXPECT_TRUE(Manager(SampleServer::Older).IsWidthBased());
}

TEST_F(SizeCatalogStore, CreatedSizeIsReportedOnTheServersThreadAndSurvivesARestart)
{
    SubstrateSizeManager& manager = Manager();
    // A promise takes one value and throws on a second, so the callback may be heard once only
    // before it is withdrawn.
    std::promise<int> heard;
    manager.SetEventsCallBack(
        [](void* promise, void* data) { static_cast<std::promise<int>*>(promise)->set_value(*static_cast<int*>(data)); },
        &heard, true);
    ASSERT_EQ(manager.CreateSubstrateSize("  Banner ", "612.5 900", 1), R::Done);
    // Blocks until the report has come, and so would wait for ever if the manager sent none.
    EXPECT_EQ(heard.get_future().get(), SubstrateSizeManager::SizesAdded);
    // Withdrawn before the promise goes out of scope, as the manager holds its address.
    manager.WithdrawCallBacks(&heard);

    Restart();
    const auto banner = Find(Manager(), "Banner");
    ASSERT_TRUE(banner) << "the name is trimmed";
    EXPECT_EQ(banner->dimensions, "612.5 900");
    EXPECT_TRUE(banner->custom && banner->published);
}

TEST_F(SizeCatalogStore, NamesAndDimensionsOutsideTheRulesAreRefused)
{
    SubstrateSizeManager& manager = Manager();
    // Widths run from 144 to 936 and heights from 144 to 1368, so 937 and 143 are each one step
    // outside. The other refusals are about form: a comma for the decimal point, a width without a
    // height, an empty name and a slash in a name. Quotation marks around the dimensions are
    // accepted.
    const struct
    {
        const char* name;
        const char* dimensions;
        long result;
    } cases[] = {
        {"Letter", "612 792", R::NameTaken},       // a factory size's name
        {"poster proof", "612 792", R::NameTaken}, // a custom size's, in other letter case
        {"SameAsPageSize", "612 792", R::NameTaken},
        {"Wide", "937 792", R::Invalid},  // above the largest width
        {"Short", "612 143", R::Invalid}, // below the least height
        {"Comma", "612,5 792", R::Invalid},
        {"Alone", "612", R::Invalid},
        {"", "612 792", R::Invalid},
        {"a/b", "612 792", R::Invalid},
        {"Quoted", "\"612 792\"", R::Done},
    };
    for (const auto& c : cases)
        EXPECT_EQ(manager.CreateSubstrateSize(c.name, c.dimensions, 1), c.result) << c.name;
    // Only "Quoted" was created, so 25 has become 26.
    EXPECT_EQ(Sizes(manager).size(), 26u);
    // The refused edit on the next line changes nothing, so this copy still describes the stored
    // size when it is used for the second edit.
    const SubstrateSizeData poster = *Find(manager, "Poster Proof");
    EXPECT_EQ(manager.EditSubstrateSize(poster, "Letter", "612 792"), R::NameTaken);
    EXPECT_EQ(manager.EditSubstrateSize(poster, "POSTER PROOF", "700 800"), R::Done)
        << "its own name in other letter case is free";
    EXPECT_EQ(manager.EditSubstrateSize(*Find(manager, "Letter"), "Letter", "612 792"), R::NotFound)
        << "a factory size cannot be edited";
    // A factory size is answered as not found, the same as for an edit, although it is in the
    // list.
    EXPECT_EQ(manager.DeleteSubstrateSize(*Find(manager, "Letter")), R::NotFound);
}

TEST_F(SizeCatalogStore, WidthBasedCatalogueTakesAWidthAlone)
{
    SubstrateSizeManager& manager = Manager(SampleServer::Older);
    // The height of 0 stands for no height, which this catalogue accepts and gives back as
    // written.
    EXPECT_EQ(manager.CreateSubstrateSize("Web", "612 0", 1), R::Done);
    EXPECT_EQ(Find(manager, "Web")->dimensions, "612 0");
}

TEST_F(SizeCatalogStore, TheLastPublishedSizeStaysPublishedAndIsNotDeleted)
{
    SubstrateSizeManager& manager = Manager();
    // Walks over a copy, so changing the catalogue inside the loop does not disturb it.
    for (const SubstrateSizeData& size : Sizes(manager))
    {
        if (size.published && size.name != "Poster Proof")
        {
            ASSERT_EQ(manager.PublishUnPublishSubstrateSize(size, 0), R::Done);
        }
    }
    // One published size is left by now, and it may be neither unpublished nor deleted. It is a
    // custom size, so the second refusal is not the one that factory sizes get.
    EXPECT_EQ(manager.PublishUnPublishSubstrateSize(*Find(manager, "Poster Proof"), 0), R::LastPublished);
    EXPECT_EQ(manager.DeleteSubstrateSize(*Find(manager, "Poster Proof")), R::LastPublished);
    EXPECT_TRUE(Find(manager, "Poster Proof")->published);
    EXPECT_EQ(manager.PublishUnPublishSubstrateSize(*Find(manager, "A4"), 1), R::Done);
    EXPECT_TRUE(Find(manager, "A4")->published);
}

TEST_F(SizeCatalogStore, ExportedSizesComeBackAfterAFactoryReset)
{
    SubstrateSizeManager& manager = Manager();
    const wxString file = PathOf("two.json");
    // The selection takes "Poster Proof" by its name and the size called "Legal" by "na_legal".
    ASSERT_EQ(manager.ExportSizeCatalog(file, {"Poster Proof", "na_legal"}), R::Done);
    ASSERT_EQ(manager.PublishUnPublishSubstrateSize(*Find(manager, "Legal"), 0), R::Done);
    ASSERT_EQ(manager.FactoryReset(), R::Done);
    EXPECT_FALSE(Find(manager, "Poster Proof"));
    EXPECT_FALSE(Find(manager, "Door Hanger"));
    // The reset removes the two custom sizes, and 25 becomes 23.
    EXPECT_EQ(Sizes(manager).size(), 23u);

    ASSERT_EQ(manager.ImportSizeCatalog(file), R::Done);
    EXPECT_EQ(Find(manager, "Poster Proof")->dimensions, "720 1008");
    EXPECT_TRUE(Find(manager, "Legal")->published);
    // Of the two imported sizes only "Poster Proof" is new after the reset. "Legal" is a factory
    // size and is updated where it stands, so the count is 24 and not 25.
    EXPECT_EQ(Sizes(manager).size(), 24u);
    // A selection that matches nothing is an error and not an empty file, while an empty
    // selection, used further down, exports the whole catalogue.
    EXPECT_EQ(manager.ExportSizeCatalog(file, {"Nothing"}), R::NotFound);
}

TEST_F(SizeCatalogStore, DamagedOrHostileFilesChangeNothing)
{
    SubstrateSizeManager& manager = Manager();
    const std::vector<SubstrateSizeData> before = Sizes(manager);
    // A size that is valid by itself and stands ahead of the bad one in most cases, so that an
    // import which stored sizes as it read them would leave "Fine" behind.
    const std::string good = R"({"name": "Fine", "size": "612 792", "feedEdge": "LongEdge", "custom": true})";
    // The cases go from no content through wrong structure to single bad values: a name that is a
    // number, a width of 9000, a custom size with a factory name and an unknown feed edge. The
    // last nests 20000 lists, which a reader without a limit of depth would follow all the way
    // down.
    const std::string cases[] = {
        "",
        "not json",
        R"({"sizes": [)" + good + "]}", // no format mark
        R"({"sizeCatalog": 1, "sizes": []})",
        R"({"sizeCatalog": 1, "sizes": [)" + good + R"(, {"name": 7, "size": "612 792"}]})",
        R"({"sizeCatalog": 1, "sizes": [)" + good + R"(, {"name": "Big", "size": "9000 792", "custom": true}]})",
        R"({"sizeCatalog": 1, "sizes": [)" + good + R"(, {"name": "Letter", "size": "612 792", "custom": true}]})",
        R"({"sizeCatalog": 1, "sizes": [)" + good + R"(, {"name": "Edge", "size": "612 792", "feedEdge": "Top"}]})",
        std::string(20000, '[') + std::string(20000, ']'),
    };
    const wxString file = PathOf("damaged.json");
    for (const std::string& bytes : cases)
    {
        ASSERT_TRUE(WriteWholeFile(file.utf8_string(), bytes));
        // The message is cut to 80 bytes because the last case is 40000 long.
        EXPECT_NE(manager.ImportSizeCatalog(file), R::Done) << bytes.substr(0, 80);
    }
    EXPECT_EQ(Sizes(manager), before);
}

/// A file that cannot be read is refused at once, and the refusal names it and says why, as the other imports do.
TEST_F(SizeCatalogStore, AFileThatCannotBeReadIsRefusedAtOnceWithItsNameAndWhy)
{
    SubstrateSizeManager& manager = Manager();
    const std::vector<SubstrateSizeData> before = Sizes(manager);
    const fs::path folder = PrivateTemporaryDir() / "unreadable";
    // A catalogue with nothing wrong in it, so its content gives no reason for a refusal.
    const std::string start = R"({"sizeCatalog": 1, "sizes": [{"name": "Fine", "size": "612 792", "custom": true}]})";
    // One byte above the limit is the smallest size that must be refused.
    const std::vector<fs::path> noFiles = test::FilesThatAreNoSmallFile(folder, start, SizeCatalogFile::LargestFile + 1);
    // A folder and a pipe have to be recognised before they are read: reading a pipe that nobody
    // writes to would wait without end.
    const std::pair<fs::path, std::string> cases[] = {
        {folder / "missing.json", "\"missing.json\" cannot be found."},
        {noFiles[0], "\"folder.json\" is not a file, so it cannot be read."},
        {noFiles[1], "\"pipe.json\" is not a file, so it cannot be read."},
        {noFiles[2], "\"zero.json\" is not a file, so it cannot be read."},
        {noFiles[3], "\"sparse.json\" is larger than 16 MB, more than such a file can be."},
    };
    for (const auto& [file, reason] : cases)
    {
        SizeImportReport report;
        // Unreadable is kept apart from Invalid, which is the answer for a file that was read and
        // whose content is wrong.
        EXPECT_EQ(manager.ImportSizeCatalog(wxString::FromUTF8(file.string()), report), R::Unreadable) << file;
        EXPECT_EQ(report.refusal.utf8_string(), reason);
    }
    EXPECT_EQ(Sizes(manager), before);
}

/// What the restore refuses, the import refuses too, and says which size and why, its bytes shown as they are.
TEST_F(SizeCatalogStore, AFileOfANameTwiceOrOfANameThatIsNoUtf8IsRefusedWithTheName)
{
    SubstrateSizeManager& manager = Manager();
    const std::vector<SubstrateSizeData> before = Sizes(manager);
    // The text is put together by hand and not by a JSON writer, so that the raw byte 0xFF and the
    // escape reach the file exactly as given.
    const auto fileOf = [](const std::string& first, const std::string& second) {
        const auto size = [](const std::string& name) {
            return "{\"name\": \"" + name + "\", \"size\": \"612 792\", \"custom\": true}";
        };
        return "{\"sizeCatalog\": 1, \"sizes\": [" + size(first) + ", " + size(second) + "]}";
    };
    // Names that differ in letter case alone count as the same, and the refusal quotes the second
    // as the file has it. In the last case the escape is half of a surrogate pair: U+DC80 becomes
    // the bytes ED B2 80, a form that UTF-8 does not allow, and these are the bytes shown.
    const std::pair<std::string, const char*> cases[] = {
        {fileOf("Banner", "Banner"), "The size \"Banner\" is in the file twice."},
        {fileOf("Banner", "BANNER"), "The size \"BANNER\" is in the file twice."},
        {fileOf("Banner", "Ban\xff" "ner"), "The size \"Ban\\xFFner\" has a name that is no UTF-8 text."},
        {fileOf("Banner", "Ban\\udc80ner"), "The size \"Ban\\xED\\xB2\\x80ner\" has a name that is no UTF-8 text."},
    };
    const wxString file = PathOf("refused.json");
    for (const auto& [bytes, reason] : cases)
    {
        ASSERT_TRUE(WriteWholeFile(file.utf8_string(), bytes));
        SizeImportReport report;
        EXPECT_EQ(manager.ImportSizeCatalog(file, report), R::Invalid) << reason;
        EXPECT_EQ(report.refusal.utf8_string(), reason);
    }
    EXPECT_EQ(Sizes(manager), before);
}

/// The fullest catalogue, of the longest names that a file can hold, comes back from its own export; one size
/// more is refused by every door.
TEST_F(SizeCatalogStore, TheFullestCatalogueImportsItsOwnExportAndTakesNoMore)
{
    HalvoServer& server = Connect();
    SubstrateSizeManager& manager = Manager();
    wxString longest;
    // Each of these characters takes four bytes in UTF-8, and twelve characters if a JSON writer
    // escapes it as a surrogate pair.
    for (size_t i = 0; i < 64; ++i)
        longest += wxUniChar(0x1F600 + i % 64); // beyond the first plane: the longest form in a file
    ASSERT_TRUE(server.Edit("sizeCatalog", [&](Json::Value& document) {
        // Starts at the number of sizes already there and fills up to the limit, so the sample's
        // own sizes stay in the catalogue.
        for (int i = document["sizes"].size(); i < int(MostSizes); ++i)
        {
            Json::Value& size = document["sizes"].append(Json::objectValue);
            // 58 characters and six digits make 64 again, and the digits, such as 000025, keep the
            // names apart.
            size["name"] = JsonOf(longest.Left(58) + wxString::Format("%06d", i));
            size["size"] = "612 792";
            size["feedEdge"] = "LongEdge";
            size["custom"] = true;
        }
    }));
    manager.Initialize(nullptr, nullptr);
    const std::vector<SubstrateSizeData> full = Sizes(manager);
    ASSERT_EQ(full.size(), MostSizes);

    const wxString file = PathOf("full.json");
    ASSERT_EQ(manager.ExportSizeCatalog(file, {}), R::Done);
    SizeImportReport report;
    // Importing into a full catalogue works here because the names are all there already, so the
    // count does not grow.
    EXPECT_EQ(manager.ImportSizeCatalog(file, report), R::Done) << report.refusal;
    EXPECT_EQ(Sizes(manager), full);

    EXPECT_EQ(manager.CreateSubstrateSize("One More", "612 792", 1), R::Full);
    ASSERT_TRUE(WriteWholeFile(file.utf8_string(),
                               R"({"sizeCatalog": 1, "sizes": [{"name": "One More", "size": "612 792", "custom": true}]})"));
    // The file is small and valid, so it is the total after the import that is refused and not the
    // file itself.
    EXPECT_EQ(manager.ImportSizeCatalog(file, report), R::Full);
    EXPECT_EQ(report.refusal, "The size catalogue would hold more than 10000 sizes.");
    EXPECT_EQ(Sizes(manager), full);
}

/// Whatever a restore or a damaged file brings as ids, the store takes the catalogue and the catalogue, as it
/// reads it, gives each custom size an id of its own below the next, once.
TEST_F(SizeCatalogStore, IdsThatAreNoneRepeatOrAreNoIdsAreGivenAnewAsTheCatalogueIsRead)
{
    HalvoServer& server = Connect();
    SubstrateSizeManager& manager = Manager();
    // Kept so that each case starts from the same catalogue and not from what the case before
    // left.
    const Json::Value sample = server.Data().Get(SizeDocument::Catalog);
    constexpr auto Largest = std::numeric_limits<std::int64_t>::max();
    const struct
    {
        const char* name;
        Json::Value first, second, next; ///< the ids of the two custom sizes and "nextSizeId"; null for none
    } cases[] = {
        {"none, as an older server wrote", {}, {}, {}},
        {"texts and a fraction", "one", 2.5, "x"},
        {"below one", 0, -3, -1},
        {"a list and a record", Json::arrayValue, Json::objectValue, Json::arrayValue},
        {"the same twice", 4, 4, 5},
        {"the next at an id", 4, 9, 9},
        {"the next below both", 4, 9, 2},
        {"the largest there is", Json::Int64{Largest}, Json::Int64{Largest - 1}, Json::Int64{Largest}},
        {"past what a JSON reader keeps", Json::UInt64{std::numeric_limits<std::uint64_t>::max()}, 1e300,
         Json::Int64{LargestSizeId + 5}},
        {"the largest id, and the next past it", Json::Int64{LargestSizeId}, 3, Json::Int64{LargestSizeId + 1}},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(server.Edit(SizeDocument::Catalog, [&](Json::Value& document) {
            document = sample;
            // Counts the custom sizes as they are met: the first gets the case's first id and the
            // second its second.
            int custom = 0;
            for (Json::Value& size : document["sizes"])
            {
                if (!size["custom"].asBool())
                    continue;
                // The sample's id is removed first, so that a case with null leaves the size
                // without any.
                size.removeMember("id");
                if (const Json::Value& id = custom++ == 0 ? c.first : c.second; !id.isNull())
                    size["id"] = id;
            }
            // Guards the three ids expected at the end, which are these two and that of the size
            // created below.
            ASSERT_EQ(custom, 2);
            document.removeMember("nextSizeId");
            if (!c.next.isNull())
                document["nextSizeId"] = c.next;
        })) << c.name;
        // The edit went past the manager, so it has to read the catalogue again, and this is where
        // unusable ids are replaced.
        manager.Initialize(nullptr, nullptr);
        ASSERT_EQ(Sizes(manager).size(), sample["sizes"].size()) << c.name << ": the store takes the catalogue";
        // Adds a third custom size, which must take an id that neither of the others was given.
        ASSERT_EQ(manager.CreateSubstrateSize("Banner", "612 792", 1), R::Done) << c.name;

        const Json::Value stored = server.Data().Get(SizeDocument::Catalog);
        std::set<std::int64_t> ids;
        for (const SubstrateSizeData& size : Sizes(manager))
        {
            if (!size.custom)
                continue;
            EXPECT_TRUE(size.id > 0 && size.id <= LargestSizeId) << c.name << ": " << size.id;
            EXPECT_TRUE(ids.insert(size.id).second) << c.name << ": " << size.id << " twice";
            // The stored next id must lie above the ids in use, or a later size would be given one
            // that is taken.
            EXPECT_LT(size.id, stored["nextSizeId"].asInt64()) << c.name;
        }
        EXPECT_EQ(ids.size(), 3u) << c.name;
        manager.Initialize(nullptr, nullptr);
        // Reading the catalogue again must leave the document as it is. Ids handed out afresh at
        // every start would make a size impossible to recognise by its id.
        EXPECT_EQ(server.Data().Get(SizeDocument::Catalog), stored) << c.name << ": given once";
    }
}

TEST_F(SizeCatalogStore, ReadOnlyServerAndRefusedChangesLeaveTheCatalogue)
{
    HalvoServer& server = Connect();
    SubstrateSizeManager& manager = Manager();
    const std::vector<SubstrateSizeData> before = Sizes(manager);
    // Two different refusals follow. A change that the store turns down gives Refused, and a
    // server whose catalogue is read-only gives ReadOnly.
    server.GetFaults().RefuseAllChanges();
    EXPECT_EQ(manager.CreateSubstrateSize("Refused", "612 792", 1), R::Refused);
    EXPECT_EQ(manager.SetHideUnPublishSizes(true), R::Refused);
    // Cleared so that the answers further down cannot come from the refused changes.
    server.GetFaults().Clear();

    const wxString file = PathOf("all.json");
    // This file is also what the import below is given, so that ReadOnly is not its answer to a
    // bad file.
    ASSERT_EQ(manager.ExportSizeCatalog(file, {}), R::Done) << "a read-only server still exports";
    // From here on the sizes and names used would be acceptable on a writable server, which leaves
    // the capability as the only reason to refuse.
    server.SetCapability("SizeCatalogReadOnly", true);
    EXPECT_EQ(manager.CreateSubstrateSize("Mine", "612 792", 1), R::ReadOnly);
    EXPECT_EQ(manager.EditSubstrateSize(*Find(manager, "Poster Proof"), "Mine", "612 792"), R::ReadOnly);
    EXPECT_EQ(manager.DeleteSubstrateSize(*Find(manager, "Poster Proof")), R::ReadOnly);
    EXPECT_EQ(manager.PublishUnPublishSubstrateSize(*Find(manager, "Door Hanger"), 1), R::ReadOnly);
    EXPECT_EQ(manager.ImportSizeCatalog(file), R::ReadOnly);
    EXPECT_EQ(manager.FactoryReset(), R::ReadOnly);
    EXPECT_EQ(manager.SetHideUnPublishSizes(true), R::ReadOnly);
    EXPECT_EQ(Sizes(manager), before);
}

TEST_F(SizeCatalogStore, HideChoiceAndPageRangeAreTheServers)
{
    ASSERT_EQ(Manager().SetHideUnPublishSizes(true), R::Done);
    // The choice is read through a new connection, so it must have been stored and not just
    // remembered by the manager.
    Restart();
    EXPECT_TRUE(Manager().IsHideUnPublishSizes());

    double range[4] = {};
    CurrentSession().Get<PaperCatalogManager>()->GetPageSizeRange(range[0], range[1], range[2], range[3]);
    // The order is least width, largest width, least height, largest height, the same limits that
    // the creation of sizes keeps.
    EXPECT_THAT(range, ElementsAre(144, 936, 144, 1368));
}

} // namespace

/// A size's dimensions are read in one form whichever door they came through: the size dialog's, a file's or a
/// restore's, which writes them as the backup holds them. No height of minus zero, no hexadecimal digits and no
/// more than two decimals reach the page, so that an edit that changes nothing stores what the page showed.
TEST_F(SizeCatalogStore, DimensionsAreReadInOneFormWhicheverDoorTheyCameThrough)
{
    HalvoServer& server = Connect(SampleServer::Older); // a roll-fed printer, whose sizes may have no height
    SubstrateSizeManager& manager = Manager(SampleServer::Older);
    // Minus zero becomes 0. Hexadecimal 264 is 2 * 256 + 6 * 16 + 4 = 612. With two decimals
    // 612.004 rounds to 612 and 792.006 to 792.01, and zeros at the end are not written.
    const std::pair<const char*, const char*> cases[] = {
        {"612 -0", "612 0"},
        {"0x264 792", "612 792"},
        {"612.004 792.006", "612 792.01"},
    };
    const wxString file = PathOf("forms.json");
    for (const auto& [given, read] : cases)
    {
        // The prefix keeps the three sizes of a round apart and the given text keeps the rounds
        // apart, as a name may be taken only once.
        const std::string created = std::string("Made ") + given;
        const std::string imported = std::string("Imported ") + given;
        const std::string restored = std::string("Restored ") + given;
        EXPECT_EQ(manager.CreateSubstrateSize(wxString::FromUTF8(created), given, 1), R::Done) << given;
        ASSERT_TRUE(WriteWholeFile(file.utf8_string(), "{\"sizeCatalog\": 1, \"sizes\": [{\"name\": \"" + imported +
                                                           "\", \"size\": \"" + given + "\", \"custom\": true}]}"));
        EXPECT_EQ(manager.ImportSizeCatalog(file), R::Done) << given;
        // Fetched after the creation and the import, so that writing it back does not lose those
        // two sizes.
        Json::Value catalogue = server.Data().Get("sizeCatalog");
        Json::Value& size = catalogue["sizes"].append(Json::objectValue);
        size["name"] = restored;
        size["size"] = given;
        size["custom"] = true;
        // The check that a restored document has to pass comes first, and no value means that it
        // found no problem.
        ASSERT_EQ(ProblemWithDocumentOn(server.Data(), "sizeCatalog", catalogue), std::nullopt) << given;
        // The text goes into the store exactly as given, so for this size it is the reading by
        // Initialize that must bring it into the common form.
        ASSERT_TRUE(server.Edit("sizeCatalog", [&](Json::Value& document) { document = catalogue; }));
        manager.Initialize(nullptr, nullptr);
        for (const std::string& name : {created, imported, restored})
        {
            const auto found = Find(manager, wxString::FromUTF8(name));
            ASSERT_TRUE(found) << name;
            EXPECT_EQ(found->dimensions, wxString(read)) << name;
        }
    }
}
