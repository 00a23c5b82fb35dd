/*
 * Runs backups and restores through the bundle's entry points against sample servers and compares
 * what the store, the managers and the client's folders hold before and after. A run reports a
 * status, a mask of the categories that failed and one sentence for each of them. The raw restore
 * call takes no file: it reads the one that Categories was last asked about. Tests that need a
 * special bundle write one entry by entry with BackupWriter and finish it with Commit, then
 * usually change the server first, so that a category taken and a category refused leave different
 * contents.
 */
#include "support/BackupBundle.h"

#include "server/managers/backup/BackupArchive.h"
#include "server/managers/backup/BackupCategories.h"
#include "server/managers/backup/BackupRun.h"
#include "server/managers/backup/BundleModel.h"
#include "server/managers/RunDrafts.h"
#include "server/managers/StoredKeys.h"

#include <orvane/appdata/Settings.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/Utf8.h>
#include <orvane/managers/BackupnRestoreHandler.h>
#include <orvane/managers/FontsManager.h>
#include <orvane/managers/SubstrateSizeManager.h>
#include "server/managers/controlbars/SampleControlBars.h"
#include "server/managers/fonts/SimulatedFonts.h"
#include "server/managers/profiles/ProfileEntry.h"
#include "support/FontSamples.h"

#include <json/writer.h>

#include <bit>
#include <functional>
#include <map>
#include <regex>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::ElementsAre;

namespace
{

// One bit for each category, counted from the lowest. With eleven categories this is 2047, and the
// 1024 of Settings is its highest bit.
constexpr unsigned int Everything = (1u << BackupBundle::CategoryCount) - 1;
constexpr unsigned int Sizes = 8;
constexpr unsigned int Settings = 1024;

class BackupBundle_ : public test::BundleTest
{
protected:
    // The name of the first PostScript font that is not locked, for tests that need one they can
    // delete. Empty when all are locked.
    static wxString Deletable(FontsManager& fonts)
    {
        for (const stFontType& font : fonts.GetFonts(PS_FONT))
            if (!font.locked)
                return font.name;
        return {};
    }
    // The names in the manager's own order, so comparing two of these lists also compares the
    // order of the fonts.
    static std::vector<wxString> FontNames(FontsManager& fonts)
    {
        std::vector<wxString> names;
        for (const stFontType& font : fonts.GetFonts(PS_FONT))
            names.push_back(font.name);
        return names;
    }
    static std::vector<wxString> SizeNames(SubstrateSizeManager& sizes)
    {
        std::vector<SubstrateSizeData> all;
        sizes.GetSubstrateSizes(all);
        std::vector<wxString> names;
        for (const SubstrateSizeData& size : all)
            names.push_back(size.name);
        return names;
    }
    // The first size that the operator made, copied whole because deleting it takes the full
    // record. The result is empty when the catalogue has factory sizes only, so a caller checks it
    // before use.
    static std::optional<SubstrateSizeData> CustomSize(SubstrateSizeManager& sizes)
    {
        std::vector<SubstrateSizeData> all;
        sizes.GetSubstrateSizes(all);
        for (const SubstrateSizeData& size : all)
            if (size.custom)
                return size;
        return std::nullopt;
    }
    // Bare names without their folder, sorted because a directory is listed in no particular
    // order. It does not look into subfolders, and it throws when the folder does not exist.
    static std::vector<fs::path> FilesIn(const fs::path& folder)
    {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder))
            files.push_back(entry.path().filename());
        std::ranges::sort(files);
        return files;
    }
    // Creates the folders on the way and replaces what the file held before.
    static void Write(const fs::path& file, const std::string& text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // A missing file reads as a text that no test writes, so it fails a comparison instead of
    // passing for an empty file.
    static std::string Read(const fs::path& file) { return ReadWholeFile(file).value_or("(none)"); }
};

TEST_F(BackupBundle_, LogsInOnlyWithTheServersOwnLoginAndNamesElevenCategories)
{
    HalvoServer& server = Connect();
    wxArrayString names;
    EXPECT_NE(Init(server, "guess", names), 0);
    // A refused login must not give away the category names either.
    EXPECT_TRUE(names.empty());

    ASSERT_EQ(Init(server, server.DataSource().getLoginPassword(), names), 0);
    ASSERT_EQ(names.size(), BackupBundle::CategoryCount);
    EXPECT_EQ(names[4], "Client Settings");
    EXPECT_EQ(names[9], "Fonts");
    unsigned int mask = 0;
    EXPECT_EQ(Entry<BR_getBackupCategories_t>("BR_getBackupCategories")(mask), 0);
    EXPECT_EQ(mask, Everything);

    // The password that was right a moment ago is refused once the server is disconnected.
    server.SetState(DataSourceState::Disconnected);
    EXPECT_NE(Init(server, server.DataSource().getLoginPassword(), names), 0);
}

// Backs up everything, then changes a font, a size and two client files, and restores twice. The
// first restore takes fonts alone, which shows that the categories not chosen stay changed; the
// second takes all and must bring back the rest. The managers are not initialised again, so they
// have to show the restored data by themselves.
TEST_F(BackupBundle_, RestoresWhatWasChosenAndTheLiveManagersShowIt)
{
    HalvoServer& server = LogIn();
    auto& fonts = server.Get<FontsManager>();
    auto& sizes = server.Get<SubstrateSizeManager>();
    fonts.Initialize(nullptr, nullptr);
    sizes.Initialize(nullptr, nullptr);
    const auto originalFonts = FontNames(fonts);
    const auto originalSizes = SizeNames(sizes);
    // Kept from before the backup, since the size is deleted later by this record.
    const auto custom = CustomSize(sizes);
    ASSERT_TRUE(custom);
    const fs::path preference = fs::path(AppsUtils::GetInstance()->GetPreferenceDir({}).utf8_string()) / "view.json";
    // The language file lies one folder above the preferences, so the backup has to reach beyond
    // the folder of view.json to hold it.
    const fs::path language = preference.parent_path().parent_path() / "current.lang";
    Write(preference, "{\"columns\": 3}");
    Write(language, "de");

    const test::RunResult backup = Backup(Everything, BackupFile());
    EXPECT_EQ(backup.status, BR_STATUS_DONE);
    EXPECT_EQ(backup.failed, 0u);
    EXPECT_EQ(backup.ends, 1);
    // Progress may repeat a value but must not go back.
    EXPECT_TRUE(std::ranges::is_sorted(backup.percents));
    // The host's own key stays out of the file.
    const std::string key = Settings::Get().encryptionKey.utf8_string();
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(Read(BackupFile()).find(key), std::string::npos);

    ASSERT_EQ(fonts.DeleteFont(PS_FONT, Deletable(fonts)), 0);
    ASSERT_EQ(sizes.DeleteSubstrateSize(*custom), 0);
    Write(preference, "{\"columns\": 9}");
    fs::remove(language);

    EXPECT_EQ(Restore(BackupBundle::Fonts, BackupFile()).status, BR_STATUS_DONE);
    EXPECT_EQ(FontNames(fonts), originalFonts);
    // The deleted size is still missing here, as only the fonts were asked for.
    EXPECT_NE(SizeNames(sizes), originalSizes);
    EXPECT_EQ(Read(preference), "{\"columns\": 9}");

    const test::RunResult all = Restore(Everything, BackupFile());
    EXPECT_EQ(all.status, BR_STATUS_DONE);
    EXPECT_EQ(all.failed, 0u);
    EXPECT_EQ(SizeNames(sizes), originalSizes);
    EXPECT_EQ(Read(preference), "{\"columns\": 3}");
    EXPECT_EQ(Read(language), "de");
}

// What the server stores is what it backs up and takes back: a backup of each sample server restores whole.
TEST_F(BackupBundle_, EachSampleServersBackupRestoresWhole)
{
    for (const char* name : {SampleServer::Color, SampleServer::Monochrome, SampleServer::Older})
    {
        LogIn(name);
        const fs::path file = BackupFile("whole.hvb");
        fs::remove(file);
        ASSERT_EQ(Backup(Everything, file).status, BR_STATUS_DONE) << name;
        const test::RunResult restore = Restore(Everything, file);
        EXPECT_EQ(restore.status, BR_STATUS_DONE) << name;
        EXPECT_EQ(restore.failed, 0u) << name;
        wxArrayString problems;
        // The sentences are those of the run that has just ended, so they are fetched before the
        // next server's backup starts.
        ASSERT_EQ(Entry<BR_getRunProblems_t>("BR_getRunProblems")(problems), 0);
        EXPECT_TRUE(problems.empty()) << name << ": " << (problems.empty() ? wxString() : problems[0]);
    }
}

/// What a server holds of the categories that a backup takes, by key: documents as they read, blobs as they are,
/// each told by its size and a hash.
using Held = std::map<std::string, std::string>;

// Stands for a value in comparisons, so that a failed one prints a short text instead of a whole
// font or profile. "abc" becomes "3:" and its hash. The hash is good only within one run of the
// program and must not be written into expectations.
std::string Told(const std::string& value)
{
    return std::to_string(value.size()) + ':' + std::to_string(std::hash<std::string>{}(value));
}

Held HeldBy(const HalvoServer& server)
{
    Held held;
    for (const BackupCategory& category : BackupCategories())
        for (const std::string& key : StoreKeysOf(server.Data(), category))
            held[key] = Told(server.Data().IsDocument(key) ? server.Data().Get(key).toStyledString()
                                                           : *server.Data().GetBlob(key));
    return held;
}

// The counterpart of HeldBy for a bundle: it uses the same form for each value, so the two maps
// can be compared directly. Client files are left out because they live in the client's folders
// and not in the store. A document that does not parse is told as null.
Held HeldIn(const fs::path& file)
{
    Held held;
    const BackupReader reader(file);
    for (const BackupEntry& entry : reader.Entries())
        if (entry.kind != BackupEntryKind::ClientFile)
            held[entry.path] = Told(entry.kind == BackupEntryKind::Document
                                        ? ParseJson(*reader.Read(entry)).value_or(Json::Value()).toStyledString()
                                        : *reader.Read(entry));
    return held;
}

/// Of what is held, the keys of one part, or those of the part but its factory documents.
Held OfPart(const Held& held, const ServerPart& part, bool withFactory = true)
{
    Held of;
    // Each key is looked up in the table of stored keys, which tells the part it belongs to and
    // whether it is a factory document.
    for (const auto& [key, value] : held)
        if (const StoredKey* row = StoredKeyOf(key); PartOf(*row) == &part && (withFactory || !IsFactoryDocument(*row)))
            of.emplace(key, value);
    return of;
}

// Each sample server's whole backup restored on each of them, with the categories that the wizard offers: what
// both servers have is taken, what either has not is neither written nor removed, a model's factory documents
// stay its own, and the restore tells what it left out.
TEST_F(BackupBundle_, EachSampleServersBackupRestoresOnEachWithWhatBothHave)
{
    constexpr unsigned int Spot = 2, Bars = 128;
    const char* const servers[] = {SampleServer::Color, SampleServer::Monochrome, SampleServer::Older};
    // Gives the client settings something to back up, since the masks expected below count that
    // category among those offered.
    Write(fs::path(AppsUtils::GetInstance()->GetPreferenceDir({}).utf8_string()) / "view.json", "{}");
    std::map<std::string, fs::path> bundles;
    std::map<std::string, ServerModel> models;
    // All three bundles are made before the first restore, so each shows its server as it came and
    // not as an earlier pair left it. The models are noted here too, as they are needed after
    // another server has been logged in.
    for (const char* name : servers)
    {
        models[name] = ModelOf(LogIn(name));
        bundles[name] = BackupFile((std::string(name) + ".hvb").c_str());
        ASSERT_EQ(Backup(Everything, bundles[name]).status, BR_STATUS_DONE) << name;
    }
    struct Pair
    {
        const char* from;
        const char* to;
        // The categories that the wizard must not offer for this pair, as bits.
        unsigned int notOffered;
        std::vector<std::string> leftOut; ///< among the sentences
    };
    // The common start of a sentence; the pairs below add the name of the model that the backup
    // came from.
    const std::string sizesFactory = "Paper and Size Catalogs: The factory size catalogue of the backup is left out, "
                                     "as this server's model has its own and the backup was made on a ";
    // Each server's own first, while it is as it came.
    const Pair pairs[] = {
        {"Aurora", "Aurora", 0, {}},
        {"Basalt", "Aurora", Spot | Bars,
         {"Spot Colors: Basalt has no spot colours; this server keeps its own.",
          "Spot Colors: Basalt has no specialty colours; this server keeps its own.",
          "Color Setup: The halftone screens of the backup are left out, as Basalt has none; this server keeps its own.",
          sizesFactory + "Halvo M400 Monochrome."}},
        {"Cobalt", "Aurora", 0,
         {"Spot Colors: Cobalt has no specialty colours; this server keeps its own.",
          "Virtual Printers: Cobalt has no IPDS settings; this server keeps its own.",
          "Color Setup: The factory halftone screens of the backup are left out, as this server's model has its own "
          "and the backup was made on a Halvo C500 Color Printer.",
          "Server Settings: The image enhancement settings of the backup are left out, as Cobalt has none; this "
          "server keeps its own."}},
        {"Basalt", "Basalt", Spot | Bars, {}},
        {"Aurora", "Basalt", Spot | Bars,
         {"Spot Colors: The specialty colours of the backup are left out, as this server has none.",
          "Control Bars: The control bars of the backup are left out, as this server has none."}},
        {"Cobalt", "Basalt", Spot | Bars, {"Spot Colors: The spot colours of the backup are left out, as this server has none."}},
        {"Cobalt", "Cobalt", 0, {}},
        {"Aurora", "Cobalt", 0,
         {"Spot Colors: The specialty colours of the backup are left out, as this server has none.",
          "Virtual Printers: The IPDS settings of the backup are left out, as this server has none.",
          sizesFactory + "Halvo C900 Color Press."}},
        {"Basalt", "Cobalt", Spot | Bars, {"Spot Colors: Basalt has no spot colours; this server keeps its own."}},
    };
    for (const Pair& pair : pairs)
    {
        const std::string name = std::string(pair.from) + " on " + pair.to;
        HalvoServer& server = LogIn(pair.to);
        const fs::path& file = bundles[pair.from];
        // Taken anew for each pair, because restores of earlier pairs may have changed the same
        // server.
        const Held before = HeldBy(server);
        const Held bundle = HeldIn(file);
        unsigned int offered = 0;
        ASSERT_EQ(Categories(file, offered), 0) << name;
        // For Basalt on Aurora the bits 2 and 128 are missing, so of the 2047 for all eleven
        // categories 1917 are left.
        EXPECT_EQ(offered, Everything & ~pair.notOffered) << name;

        const test::RunResult run = Restore(offered, file);
        EXPECT_EQ(run.status, BR_STATUS_DONE) << name;
        wxArrayString problems, leftOut;
        ASSERT_EQ(Entry<BR_getRunProblems_t>("BR_getRunProblems")(problems), 0);
        // One sentence for each failed category, so their number is the number of bits set in the
        // mask.
        EXPECT_EQ(problems.size(), static_cast<std::size_t>(std::popcount(run.failed))) << name;
        ASSERT_EQ(Entry<BR_getRestoreLeftOut_t>("BR_getRestoreLeftOut")(offered, leftOut), 0);
        // Looks for the sentences expected of this pair and tolerates others. Only a server's own
        // backup, checked next, must leave out nothing at all.
        for (const std::string& sentence : pair.leftOut)
            EXPECT_NE(leftOut.Index(wxString::FromUTF8(sentence)), wxNOT_FOUND) << name << ": " << sentence << "\n"
                                                                                << wxJoin(leftOut, '\n');
        // One side is made a string because comparing two character pointers would compare
        // addresses and not names.
        if (pair.from == std::string(pair.to))
        {
            EXPECT_TRUE(leftOut.empty()) << name << ": " << wxJoin(leftOut, '\n');
        }

        const Held after = HeldBy(server);
        const ServerModel& from = models[pair.from];
        const ServerModel& to = models[pair.to];
        for (const ServerPart& part : ServerParts())
        {
            const std::string what = name + ": " + part.what;
            // A part is taken only if its category was offered and did not fail, both servers have
            // the part, and the bundle holds more of it than factory documents. If one of these is
            // missing, the part must be exactly as it was before. For Basalt on Aurora the spot
            // colours fail at the first condition, as bit 2 was not offered.
            const bool taken = (offered & part.category) != 0 && (run.failed & part.category) == 0 &&
                               *from.Has(part) && *to.Has(part) && !OfPart(bundle, part, false).empty();
            if (!taken)
            {
                EXPECT_EQ(OfPart(after, part), OfPart(before, part)) << what;
                continue;
            }
            // The part is what the backup holds of it, but a model's factory documents, which are its own.
            EXPECT_EQ(OfPart(after, part, false), OfPart(bundle, part, false)) << what;
            // Factory documents come from the bundle only when a server gets its own backup back.
            // From another server they must stay what the target held before the restore.
            const Held factory = OfPart(pair.from == std::string(pair.to) ? bundle : before, part);
            for (const auto& [key, value] : factory)
            {
                if (IsFactoryDocument(*StoredKeyOf(key)))
                {
                    EXPECT_EQ(after.at(key), value) << what << ": " << key;
                }
            }
        }
    }
}

/// Writes the entries of `file` again into `older`, as a backup made before backups told their server's
/// capabilities, with the header's categories `mask` and without the entries of `dropped`.
void WriteAsOlder(const fs::path& file, const fs::path& older, unsigned int mask, unsigned int dropped = 0)
{
    // An entry is copied if its category is in the mask and not dropped. With the same categories
    // in both, no entry passes, yet the header still names them. The ASSERT macros return from the
    // function they stand in, which therefore has to return nothing.
    const BackupReader reader(file);
    ASSERT_EQ(reader.Problem(), BackupProblem::None);
    BackupWriter writer(older);
    for (const BackupEntry& entry : reader.Entries())
    {
        if ((entry.category & mask & ~dropped) != 0)
        {
            ASSERT_TRUE(writer.Add(entry.kind, entry.category, entry.path, *reader.Read(entry)));
        }
    }
    // The header is written last, by Commit, from the original's with the mask, the count and the
    // capabilities changed. A mask of 66 has two bits set, so the count becomes 2.
    BackupHeader header = reader.Header();
    header.mask = mask;
    header.itemCount = static_cast<std::uint32_t>(std::popcount(mask));
    header.capabilities.reset();
    ASSERT_TRUE(writer.Commit(header));
}

// A file of an older backup still reads; what its server had is judged by what it holds, and a model's factory
// documents by the model that it names.
TEST_F(BackupBundle_, AnOlderFileIsJudgedByWhatItHolds)
{
    constexpr unsigned int Spot = 2, ColourSetup = 64;
    // The older server's backup is made first; the login after it makes the sample server that the
    // rest of the test restores on.
    LogIn(SampleServer::Older);
    ASSERT_EQ(Backup(Everything, BackupFile("cobalt.hvb")).status, BR_STATUS_DONE);
    HalvoServer& server = LogIn();
    const Held before = HeldBy(server);
    const auto part = [](const char* what) {
        return *std::ranges::find_if(ServerParts(), [&](const ServerPart& p) { return p.what == std::string(what); });
    };

    // A header that names categories of which the file holds nothing takes nothing of them.
    WriteAsOlder(BackupFile("cobalt.hvb"), BackupFile("empty.hvb"), Spot | BackupBundle::Fonts,
                 Spot | BackupBundle::Fonts);
    // Starts at a value the call would not return, so the 0 expected below must have been written
    // by it.
    unsigned int offered = 99;
    ASSERT_EQ(Categories(BackupFile("empty.hvb"), offered), 0);
    EXPECT_EQ(offered, 0u);
    EXPECT_EQ(Restore(Spot | BackupBundle::Fonts, BackupFile("empty.hvb")).failed, 0u);
    EXPECT_EQ(HeldBy(server), before);

    WriteAsOlder(BackupFile("cobalt.hvb"), BackupFile("older.hvb"), Spot | ColourSetup);
    ASSERT_EQ(Categories(BackupFile("older.hvb"), offered), 0);
    EXPECT_EQ(offered, Spot | ColourSetup);
    EXPECT_EQ(Restore(offered, BackupFile("older.hvb")).failed, 0u);
    const Held after = HeldBy(server);
    const Held cobalt = HeldIn(BackupFile("older.hvb"));
    EXPECT_EQ(OfPart(after, part("the spot colours")), OfPart(cobalt, part("the spot colours")));
    EXPECT_EQ(OfPart(after, part("the specialty colours")), OfPart(before, part("the specialty colours")));
    EXPECT_EQ(OfPart(after, part("the progressives settings"), false),
              OfPart(cobalt, part("the progressives settings"), false));
    // The file names another model, so its factory documents are not taken although their category
    // is restored.
    for (const char* factory : {"halftoneFactory", "trappingFactory", "progressivesFactory"})
        EXPECT_EQ(after.at(factory), before.at(factory)) << factory;
    wxArrayString leftOut;
    ASSERT_EQ(Entry<BR_getRestoreLeftOut_t>("BR_getRestoreLeftOut")(offered, leftOut), 0);
    EXPECT_NE(leftOut.Index("Spot Colors: The backup holds no specialty colours; this server keeps its own."),
              wxNOT_FOUND)
        << wxJoin(leftOut, '\n');
}

// The host's own restore of the whole server takes of another model's file what the wizard would.
TEST_F(BackupBundle_, TheHandlersRestoreJudgesTheFileAsTheWizardDoes)
{
    LogIn(SampleServer::Monochrome);
    ASSERT_EQ(Backup(Everything, BackupFile("basalt.hvb")).status, BR_STATUS_DONE);
    HalvoServer& server = LogIn();
    const Held sizes = HeldBy(server);
    // Cut to one size, so that a restore of the catalogue can be seen. The expected result is the
    // catalogue noted in `sizes` before the cut, which works because the two sample servers'
    // catalogues, apart from the factory ones, read the same.
    ASSERT_TRUE(server.Edit("sizeCatalog", [](Json::Value& document) { document["sizes"].resize(1); }));
    const Held before = HeldBy(server);
    EXPECT_TRUE(server.Get<BackupnRestoreHandler>().Restore({BACKUP_ITEM_SERVER}, BackupFile("basalt.hvb").string(), true));
    const Held after = HeldBy(server);
    for (const ServerPart& part : ServerParts())
    {
        // The spot colours and the control bars, which the wizard does not offer for this pair
        // either.
        if (part.category == 2 || part.category == 128)
        {
            EXPECT_EQ(OfPart(after, part), OfPart(before, part)) << part.what;
        }
    }
    EXPECT_EQ(after.at("sizeCatalog.factory"), before.at("sizeCatalog.factory"));
    EXPECT_EQ(after.at("sizeCatalog"), sizes.at("sizeCatalog")) << "what both have is taken";
}

// A value that is damaged in the store already, as a document its manager refuses or as bytes that are no JSON,
// is what a restore mends.
TEST_F(BackupBundle_, ARestoreMendsAValueThatIsDamagedInTheStore)
{
    HalvoServer& server = LogIn();
    ASSERT_EQ(Backup(Sizes, BackupFile()).status, BR_STATUS_DONE);
    // The bytes as stored, against which the mended value is compared exactly, not just by its
    // meaning.
    const std::string held = *server.Data().GetBlob("sizeCatalog");
    // The first round stores valid JSON of the wrong kind, the second bytes that do not parse.
    // They take different paths into the store, and the restore must not need to read either of
    // them.
    for (const bool asDocument : {true, false})
    {
        ASSERT_TRUE(server.ChangeElsewhere([&](Store& store) {
            if (asDocument)
                store.Put("sizeCatalog", Json::Value(5));
            else
                store.PutBlob("sizeCatalog", "not json at all");
            return true;
        }));
        // Makes sure that the damage took: both forms must read as null, otherwise the restore
        // would have nothing to mend.
        ASSERT_TRUE(server.Data().Get("sizeCatalog").isNull());
        const test::RunResult run = Restore(Sizes, BackupFile());
        EXPECT_EQ(run.failed, 0u) << asDocument;
        EXPECT_EQ(server.Data().GetBlob("sizeCatalog"), held) << asDocument;
        // The bytes alone are not enough. After the second round the key must be a document again
        // and not the blob that was put there.
        EXPECT_TRUE(server.Data().IsDocument("sizeCatalog")) << asDocument;
    }
}

TEST_F(BackupBundle_, TheRecordAndTheHandlerReadOnlyTheHeader)
{
    HalvoServer& server = LogIn();
    ASSERT_EQ(Backup(BackupBundle::Fonts | Sizes, BackupFile()).status, BR_STATUS_DONE);

    BR_RecentBackupInfo record{};
    ASSERT_EQ(Entry<BR_getRecentBackupInfo_t>("BR_getRecentBackupInfo")(&record, BackupFile().string()), 0);
    EXPECT_STREQ(record.text, server.Name().utf8_str());
    EXPECT_TRUE(wxDateTime().ParseFormat(record.date, "%m/%d/%Y %H:%M")) << record.date;
    // Counts categories, not entries: two bits are set in the mask.
    EXPECT_EQ(record.itemCount, 2u);
    EXPECT_EQ(record.mask, BackupBundle::Fonts | Sizes);

    std::vector<enumBackupItemId> items;
    EXPECT_TRUE(server.Get<BackupnRestoreHandler>().GetBackedupItems(BackupFile().string(), items));
    // The handler tells the contents in its own items, which do not match the categories one to
    // one. The two categories of this backup come out as three items, in this order.
    EXPECT_THAT(items, ElementsAre(BACKUP_ITEM_SERVER, BACKUP_ITEM_SETTINGS, BACKUP_ITEM_FONTS));
    // A path where no file is must give an error, not an empty record.
    EXPECT_NE(Entry<BR_getRecentBackupInfo_t>("BR_getRecentBackupInfo")(&record, "/nowhere.hvb"), 0);
}

TEST_F(BackupBundle_, TheHeaderOfAFileThatIsNotWholeIsNoRecentBackup)
{
    HalvoServer& server = LogIn();
    ASSERT_EQ(Backup(BackupBundle::Fonts, BackupFile()).status, BR_STATUS_DONE);
    const std::string good = Read(BackupFile());
    // Each case is cut from or added to one good backup, so nothing but its length can be the
    // reason for a refusal. A byte too many counts as much as a byte too few.
    const std::pair<const char*, std::string> cases[] = {
        {"a byte short", good.substr(0, good.size() - 1)},
        {"a byte more", good + "x"},
        {"only the header", good.substr(0, BackupFormat::HeaderSize)},
        {"shorter than a header", good.substr(0, BackupFormat::HeaderSize - 1)},
        {"its checksum cut off", good.substr(0, 46)},
        {"empty", ""},
    };
    for (const auto& [name, bytes] : cases)
    {
        const fs::path file = test::Home() / "partial.hvb";
        ASSERT_TRUE(WriteWholeFile(file, bytes));
        BR_RecentBackupInfo record{};
        // Both readers look at the same file, the entry point and the handler, and must agree. The
        // handler must also leave the list empty, not half filled.
        EXPECT_NE(Entry<BR_getRecentBackupInfo_t>("BR_getRecentBackupInfo")(&record, file.string()), 0) << name;
        std::vector<enumBackupItemId> items;
        EXPECT_FALSE(server.Get<BackupnRestoreHandler>().GetBackedupItems(file.string(), items)) << name;
        EXPECT_TRUE(items.empty()) << name;
    }
}

TEST_F(BackupBundle_, AnAbortLeavesNoFileAndTheOlderOneAsItWas)
{
    HalvoServer& server = LogIn();
    Write(BackupFile(), "older");
    // Slows the run down, so that the abort reaches it while it is still at work.
    server.SetCapability(BackupSwitch::Delay, 50);

    test::ProgressLog log;
    Backup(Everything, BackupFile(), log);
    // Backup returns here while the run goes on. An abort before the run has started would test
    // something else.
    log.WaitForStart();
    Abort(BackupBundle::AbortConfirmed);
    // The run has ended by the time the abort returns.
    EXPECT_EQ(log.ends, 1);
    EXPECT_EQ(log.status, BR_STATUS_ENDED);
    // An aborted backup leaves no file, so every category counts as failed, those already written
    // as well.
    EXPECT_EQ(log.failed, Everything);
    // The older backup is replaced only by a finished one, so its text is still there.
    EXPECT_EQ(Read(BackupFile()), "older");
    for (const fs::path& file : FilesIn(BackupFile().parent_path()))
        EXPECT_FALSE(file.string().starts_with(".draft")) << file;
}

TEST_F(BackupBundle_, ASecondRunWhileOneIsGoingEndsAtOnceAsFailed)
{
    HalvoServer& server = LogIn();
    server.SetCapability(BackupSwitch::Delay, 50);
    test::ProgressLog first;
    Backup(Everything, BackupFile(), first);
    first.WaitForStart();

    // The second run uses a file of its own, so the check that this file does not exist shows that
    // the refused run wrote nothing. It reports its end once, like any other run.
    const test::RunResult second = Backup(Everything, BackupFile("other.hvb"));
    EXPECT_EQ(second.ends, 1);
    EXPECT_EQ(second.status, BR_STATUS_FAILED);
    EXPECT_FALSE(fs::exists(BackupFile("other.hvb")));
    // The first run still reports into `first`, so it is ended before that object goes out of
    // scope. Its status also shows that the refused run did not disturb it.
    Abort(BackupBundle::AbortOther);
    EXPECT_EQ(first.status, BR_STATUS_ENDED);
}

TEST_F(BackupBundle_, AnAbortedRestoreKeepsWhatItFinishedAndFailsTheRest)
{
    HalvoServer& server = LogIn();
    ASSERT_EQ(Backup(Everything, BackupFile()).status, BR_STATUS_DONE);
    server.SetCapability(BackupSwitch::Delay, 50);
    unsigned int held = 0;
    // Needed for more than the mask: it makes this the file that the restore call below reads.
    ASSERT_EQ(Categories(BackupFile(), held), 0);

    test::ProgressLog log;
    // Calls the entry point directly because the test has to act while the run is going. The log
    // is handed over as a plain pointer and receives the reports, so it must live until the run
    // has ended.
    Entry<BR_Restore_t>("BR_Restore")(int(Everything), test::ProgressLog::Report, Preferences, Imposition, &log);
    log.WaitForStart();
    Abort(BackupBundle::AbortOther);
    EXPECT_EQ(log.ends, 1);
    EXPECT_EQ(log.status, BR_STATUS_ENDED);
    // How many categories were finished before the abort depends on timing, so the test asks only
    // that some are reported as failed.
    EXPECT_NE(log.failed, 0u);
}

/// Files that are no backup of this server's, each refused before anything is restored.
TEST_F(BackupBundle_, ForeignDamagedAndHostileFilesAreRefused)
{
    HalvoServer& server = LogIn();
    ASSERT_EQ(Backup(BackupBundle::Fonts, BackupFile()).status, BR_STATUS_DONE);
    const std::string good = Read(BackupFile());
    // Makes a function that writes a bundle complete in form, with one entry and a matching
    // header. What the entry says of itself is then the only ground for refusing it.
    const auto hostile = [](BackupEntryKind kind, unsigned int category, const std::string& path) {
        return [=](const fs::path& file) {
            BackupWriter writer(file);
            writer.Add(kind, category, path, "x");
            BackupHeader header;
            header.mask = category;
            header.itemCount = 1;
            writer.Commit(header);
        };
    };
    const auto bytes = [](std::string text) { return [=](const fs::path& file) { std::ofstream(file) << text; }; };
    std::string flipped = good;
    // Changes a single bit and leaves the length as it is.
    flipped[60] ^= 1;
    std::string newer = good;
    newer[8] = 2;
    std::string cut = good.substr(0, good.size() - 1);
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> cases{
        {"foreign", bytes("PK\3\4 not a backup at all")},
        {"empty", bytes("")},
        {"header damaged", bytes(flipped)},
        {"newer version", bytes(newer)},
        {"cut short", bytes(cut)},
        {"client path leaves its folder",
         hostile(BackupEntryKind::ClientFile, BackupBundle::ClientSettings, "Vyr Preferences/../../escaped")},
        {"absolute client path", hostile(BackupEntryKind::ClientFile, BackupBundle::ClientSettings, "/tmp/escaped")},
        {"category it does not hold", hostile(BackupEntryKind::Blob, 1u << 20, "font/x")},
    };
    const std::string users = server.Data().GetBlob("users").value();
    for (const auto& [name, make] : cases)
    {
        const fs::path file = test::Home() / "bad.hvb";
        fs::remove(file);
        make(file);
        // Starts at a value that cannot stay: a refused file must set the mask to 0, so the wizard
        // offers nothing from it.
        unsigned int mask = 99;
        const int result = Categories(file, mask);
        // Any of the four error codes will do; the test does not tie a kind of damage to a
        // particular code.
        EXPECT_TRUE(result >= -4 && result <= -1) << name << ": " << result;
        EXPECT_EQ(mask, 0u) << name;
        const test::RunResult log = Restore(Everything, file);
        EXPECT_EQ(log.status, BR_STATUS_INCOMPATIBLE) << name;
        // The store's list of users stands for the whole here: the file is refused before anything
        // is written.
        EXPECT_EQ(server.Data().GetBlob("users"), users) << name;
    }
    EXPECT_FALSE(fs::exists(test::Home().parent_path() / "escaped"));
    EXPECT_FALSE(fs::exists("/tmp/escaped"));
}

/// Each entry carries the CRC-32 of zip and PNG, little-endian, so that bundles written before read as whole.
TEST_F(BackupBundle_, AnEntryCarriesTheCrc32OfItsBytes)
{
    const fs::path file = test::Home() / "check.hvb";
    BackupWriter writer(file);
    ASSERT_TRUE(writer.Add(BackupEntryKind::Blob, BackupBundle::Fonts, "font/check", "123456789"));
    BackupHeader header;
    header.mask = BackupBundle::Fonts;
    header.itemCount = 1;
    ASSERT_TRUE(writer.Commit(header));
    // The CRC-32 of the digits 1 to 9 is the well-known check value CBF43926. Stored with the
    // lowest byte first it appears in the file as 26 39 F4 CB.
    EXPECT_NE(Read(file).find("\x26\x39\xF4\xCB"), std::string::npos);
    const BackupReader reader(file);
    ASSERT_EQ(reader.Problem(), BackupProblem::None);
    ASSERT_EQ(reader.Entries().size(), 1u);
    EXPECT_EQ(reader.Read(reader.Entries().front()), "123456789");
}

/// Bundles that are whole but hold what the server must not take: each refuses its own category with a sentence
/// that names it, leaves that category's store as it was, and the other category is restored.
TEST_F(BackupBundle_, ACategoryThatDoesNotHoldTogetherIsRefusedWholeAndTheOthersGoOn)
{
    HalvoServer& server = LogIn();
    const Json::Value fonts = server.Data().Get("fonts");
    const Json::Value sizes = server.Data().Get("sizeCatalog");
    const Json::Value vdp = server.Data().Get("vdpResources");
    // The lists are cut to one element later, so each needs at least two for the cut to make a
    // difference.
    ASSERT_TRUE(fonts["PostScript"].size() > 1 && sizes["sizes"].size() > 1);
    struct Held
    {
        unsigned int flag;
        std::string key;
        BackupEntryKind kind;
        std::string bytes;
    };
    constexpr unsigned int Spot = 2, Printers = 4, Presets = 32, ColourSetup = 64;
    // Fonts last, as a crafted font file follows them.
    constexpr unsigned int HeldCategories[] = {Sizes, Settings, ColourSetup, Spot, Printers, Presets, BackupBundle::Fonts};
    unsigned int heldMask = 0;
    std::vector<Held> held;
    // Collects the server's own entries once, in the order of the list above. Each case writes
    // them all and replaces or adds just one.
    for (const unsigned int flag : HeldCategories)
    {
        heldMask |= flag;
        for (const std::string& key : StoreKeysOf(server.Data(), *BackupCategoryOf(flag)))
            held.push_back({flag, key, server.Data().IsDocument(key) ? BackupEntryKind::Document : BackupEntryKind::Blob,
                            *server.Data().GetBlob(key)});
    }
    // The bytes that the server holds of a category.
    const auto holding = [&](unsigned int flag) {
        // Read before and after a restore for the refused category, so that the comparison covers
        // all its keys and not only the one that the case has changed.
        std::map<std::string, std::string> bytes;
        for (const std::string& key : StoreKeysOf(server.Data(), *BackupCategoryOf(flag)))
            bytes[key] = server.Data().GetBlob(key).value_or("");
        return bytes;
    };
    // The colours of a group of each kind.
    const auto firstKey = [&](const std::string& prefix) {
        const std::vector<std::string> keys = server.Data().Keys(prefix);
        return keys.empty() ? std::string() : keys.front();
    };
    const std::string spotColours = firstKey("spotColors/colours/");
    const std::string specialityColours = firstKey("specialityColors/colours/");
    // Without a group of each kind the cases on single colours would have no document to change.
    ASSERT_FALSE(spotColours.empty() || specialityColours.empty());
    // A document of the server's with one member set.
    const auto documentWith = [&](const std::string& key, const std::function<void(Json::Value&)>& change) {
        Json::Value document = server.Data().Get(key);
        change(document);
        return Json::writeString(Json::StreamWriterBuilder(), document);
    };

    struct Case
    {
        const char* name;
        std::string key;
        std::string bytes; ///< what the bundle holds under `key`, which a font file adds to the server's
        unsigned int refused;
        bool damage = false; ///< a byte of the entry is changed after its CRC was written
    };
    // The server's catalogue with one size changed as the size dialog and the import would not take it.
    const auto sizesWith = [&](const std::function<void(Json::Value& sizes)>& change) {
        Json::Value changed = sizes;
        change(changed["sizes"]);
        return Json::writeString(Json::StreamWriterBuilder(), changed);
    };
    const auto customWith = [&](const char* dimensions) {
        return sizesWith([=](Json::Value& all) {
            // Only the operator's sizes get the new dimensions. A factory size that changed would
            // be refused for that reason, which is a case of its own.
            for (Json::Value& size : all)
                if (size["custom"].asBool())
                    size["size"] = dimensions;
        });
    };
    // The first printer of the operator's, which the server has not locked.
    const auto firstOwn = [](const Json::Value& printers) {
        // Skips locked printers but stops at the last one, so the index stays inside a list that
        // is not empty. With two locked printers followed by an own one it gives 2.
        Json::ArrayIndex i = 0;
        while (i + 1 < printers["printers"].size() && printers["printers"][i]["locked"].asBool())
            ++i;
        return i;
    };
    const auto tableOf = [](int columns) {
        Json::Value table;
        // The single row repeats the column names and so has as many cells as there are columns.
        // The table is consistent, and its width is the only thing to object to.
        for (int column = 0; column < columns; ++column)
            table["columns"].append("Column " + std::to_string(column));
        table["rows"].append(table["columns"]);
        return Json::writeString(Json::StreamWriterBuilder(), table);
    };
    // Each case spoils one thing and names the one category that must be refused for it. For the
    // names that are no UTF-8, the document is written with an @ in the name and the byte FF is
    // put in its place in the finished text, so that the byte reaches the bundle as it is.
    const Case cases[] = {
        {"a size catalog that is a number", "sizeCatalog", "5", Sizes},
        {"a size catalog whose size has no name", "sizeCatalog", R"({"sizes": [{"width": 100, "height": 100}]})", Sizes},
        {"a size catalog that is no JSON", "sizeCatalog", R"({"sizes": [)", Sizes},
        {"a font list that is a text", "fonts", R"("Halden Sans")", BackupBundle::Fonts},
        {"a size catalog past the bound of a document", "sizeCatalog",
         std::string(BackupFormat::LargestDocument + 1, ' '), Sizes},
        {"a font file that was damaged", "font/1/Crafted", "%!PS-AdobeFont-1.0: Crafted", BackupBundle::Fonts, true},
        // What the size dialog and the import refuse, the restore refuses.
        {"a custom size of 1e300 points", "sizeCatalog", customWith("1e300 1e300"), Sizes},
        {"a custom size of 1e-300 points", "sizeCatalog", customWith("1e-300 1e-300"), Sizes},
        {"a custom size of no height on a sheet-fed server", "sizeCatalog", customWith("612 0"), Sizes},
        {"a factory size of other dimensions", "sizeCatalog",
         sizesWith([](Json::Value& all) { all[0]["size"] = "700 900"; }), Sizes},
        {"more sizes than a catalogue holds", "sizeCatalog", sizesWith([](Json::Value& all) {
             for (int i = 0; i < 20000; ++i)
                 all.append(Json::Value(Json::objectValue))["name"] = "Size " + std::to_string(i);
             // The sizes added above have only a name. Here they get dimensions and the mark of a
             // custom size, so that each would be acceptable alone and only their number is too
             // large.
             for (Json::Value& size : all)
                 if (!size.isMember("size"))
                 {
                     size["size"] = "612 792";
                     size["custom"] = true;
                 }
         }),
         Sizes},
        {"a table of VDP resources of 3,000 columns", "vdpResources", tableOf(3000), Settings},
        // What the pages' fields do not offer.
        {"a trap colour reduction of 1,000 per cent", "trapping",
         documentWith("trapping", [](Json::Value& d) { d["cyanReduction"] = "1000"; }), ColourSetup},
        {"a trap width below 0", "trapping", documentWith("trapping", [](Json::Value& d) { d["width"] = "-1"; }),
         ColourSetup},
        {"a trap height that is no whole number", "trapping",
         documentWith("trapping", [](Json::Value& d) { d["height"] = 2.5; }), ColourSetup},
        {"progressives that print no sheet", "progressives", documentWith("progressives", [](Json::Value& d) {
             // The first element of a sheet tells whether it is printed, and the colours follow
             // from index 1. Here no sheet is printed; in the next case the first sheet keeps its
             // flag and loses its colours.
             for (Json::Value& sheet : d["sheets"])
                 sheet[0] = false;
         }),
         ColourSetup},
        {"a printed progressive sheet of no colour", "progressives",
         documentWith("progressives", [](Json::Value& d) {
             for (Json::ArrayIndex colour = 1; colour < d["sheets"][0].size(); ++colour)
                 d["sheets"][0][colour] = false;
         }),
         ColourSetup},
        {"a spot colour of a Lab value past 16 bits", spotColours,
         documentWith(spotColours, [](Json::Value& d) { d[0]["lab"][0] = 70000; }), Spot},
        {"a spot colour of two Lab values", spotColours,
         documentWith(spotColours, [](Json::Value& d) { d[0]["lab"].resize(2); }), Spot},
        {"a speciality colour of a colorant past 255", specialityColours,
         documentWith(specialityColours, [](Json::Value& d) { d[0]["inks"]["Any"].append(300); }),
         Spot},
        {"a spot colour group of a blank name", "spotColors",
         documentWith("spotColors", [](Json::Value& d) { d["groups"][0]["name"] = "  "; }), Spot},
        {"a speciality colour group whose name is no UTF-8", "specialityColors",
         std::regex_replace(documentWith("specialityColors", [](Json::Value& d) { d["groups"][0]["name"] = "Metal@"; }),
                            std::regex("@"), "\xff"),
         Spot},
        // What the printer dialog does not take.
        {"a virtual printer named as one of the server's own queues", "virtualPrinters",
         documentWith("virtualPrinters", [&](Json::Value& d) { d["printers"][firstOwn(d)]["name"] = "Sequential"; }),
         Printers},
        {"a virtual printer of a description past 255 characters", "virtualPrinters",
         documentWith("virtualPrinters",
                      [&](Json::Value& d) { d["printers"][firstOwn(d)]["comments"] = std::string(256, 'd'); }),
         Printers},
        // What the preset editor does not take.
        {"a job preset of a blank name", "jobPresets",
         documentWith("jobPresets", [](Json::Value& d) { d[0]["name"] = "   "; }), Presets},
        {"a job preset whose name is no UTF-8", "jobPresets",
         std::regex_replace(documentWith("jobPresets", [](Json::Value& d) { d[0]["name"] = "Proof@"; }),
                            std::regex("@"), "\xff"),
         Presets},
    };
    wxArrayString problems;
    for (const Case& c : cases)
    {
        const fs::path file = BackupFile("crafted.hvb");
        fs::remove(file);
        {
            BackupWriter writer(file);
            for (const Held& entry : held)
                ASSERT_TRUE(writer.Add(entry.kind, entry.flag, entry.key, entry.key == c.key ? c.bytes : entry.bytes));
            // A font file has a key that the server does not hold, so the loop above did not write
            // it. It is added at the end, next to the other entries of its category.
            if (c.key.starts_with("font/"))
            {
                ASSERT_TRUE(writer.Add(BackupEntryKind::Blob, BackupBundle::Fonts, c.key, c.bytes));
            }
            BackupHeader header;
            header.mask = heldMask;
            // The header counts categories, so this is the length of their list and not the number
            // of entries.
            header.itemCount = std::size(HeldCategories);
            ASSERT_TRUE(writer.Commit(header));
        }
        if (c.damage)
        {
            const BackupReader reader(file);
            const auto entry = std::ranges::find(reader.Entries(), c.key, &BackupEntry::path);
            ASSERT_NE(entry, reader.Entries().end());
            std::string bytes = Read(file);
            // One bit of the entry's own bytes is changed where they lie in the file. The checksum
            // written with the entry no longer fits, while the other entries stay readable.
            bytes[entry->offset] ^= 1;
            ASSERT_TRUE(WriteWholeFile(file, bytes));
        }
        // The server has changed since: one font and one size fewer.
        ASSERT_TRUE(server.Edit("fonts", [](Json::Value& document) { document["PostScript"].resize(1); }));
        ASSERT_TRUE(server.Edit("sizeCatalog", [](Json::Value& document) { document["sizes"].resize(1); }));
        ASSERT_TRUE(server.Edit("vdpResources", [](Json::Value& document) { document["rows"].resize(1); }));
        const Json::Value changedVdp = server.Data().Get("vdpResources");
        const Json::Value changedFonts = server.Data().Get("fonts");
        const Json::Value changedSizes = server.Data().Get("sizeCatalog");
        // Taken after the cuts above, since a refused category has to keep the changed state and
        // not return to the original one.
        const auto before = holding(c.refused);

        const test::RunResult run = Restore(Everything, file);
        EXPECT_EQ(run.status, BR_STATUS_DONE) << c.name;
        // Exactly this category fails, so the mask also shows that its neighbours did not.
        EXPECT_EQ(run.failed, c.refused) << c.name;
        // Both outcomes can be told apart: if fonts were refused, the list still has its one font,
        // otherwise it has all of them again. Sizes and VDP resources are checked in the same way.
        EXPECT_EQ(server.Data().Get("fonts"), c.refused == BackupBundle::Fonts ? changedFonts : fonts) << c.name;
        EXPECT_EQ(server.Data().Get("sizeCatalog"), c.refused == Sizes ? changedSizes : sizes) << c.name;
        EXPECT_EQ(server.Data().Get("vdpResources"), c.refused == Settings ? changedVdp : vdp) << c.name;
        EXPECT_EQ(holding(c.refused), before) << c.name;
        ASSERT_EQ(Entry<BR_getRunProblems_t>("BR_getRunProblems")(problems), 0);
        ASSERT_EQ(problems.size(), 1u) << c.name;
        EXPECT_TRUE(problems[0].StartsWith(BackupCategoryOf(c.refused)->name + std::string(": "))) << problems[0];
    }
}

/// Bundles that say of their entries what the server does not keep: a document held as a file, a key that the
/// server never stores in that category, an entry twice, a font file that no list names or that is past the
/// server's bound, a client file whose name no file can have, and files that their managers would not read (a font
/// cut short or of the other kind, a profile's file of another type, a data set cut short, a bar's picture that is
/// no EPS or that no bar names). Each refuses its own category, with a sentence that names it, and leaves what the
/// server and the client held of it; the other categories are restored.
TEST_F(BackupBundle_, WhatAnEntryIsComesFromTheServerNotFromTheBundle)
{
    HalvoServer& server = LogIn();
    constexpr unsigned int Profiles = 1, Spot = 2, Printers = 4, ColourSetup = 64, Bars = 128;
    // The settings are not among them, so the backup does not hold the VDP resources and the
    // restore must do without them.
    constexpr unsigned int Held = Profiles | Spot | Printers | Sizes | BackupBundle::ClientSettings | ColourSetup |
                                  Bars | BackupBundle::Fonts;
    const fs::path preference = fs::path(AppsUtils::GetInstance()->GetPreferenceDir({}).utf8_string()) / "view.json";
    Write(preference, "{\"columns\": 3}");
    ASSERT_EQ(Backup(Held, BackupFile()).status, BR_STATUS_DONE);

    using Snapshot = std::map<std::string, std::pair<bool, std::string>>;
    // Notes for each key whether it is a document as well as its bytes. A document that came back
    // as a blob of the same bytes would therefore count as a change.
    const auto snapshot = [&] {
        Snapshot all;
        for (const BackupCategory& category : BackupCategories())
            if ((Held & category.flag) != 0)
                for (const std::string& key : StoreKeysOf(server.Data(), category))
                    all[key] = {server.Data().IsDocument(key), *server.Data().GetBlob(key)};
        return all;
    };
    const auto of = [](const Snapshot& all, unsigned int flag) {
        Snapshot part;
        for (const auto& [key, value] : all)
            if (BelongsTo(*BackupCategoryOf(flag), key))
                part.emplace(key, value);
        return part;
    };
    // What a restore of the backup makes, which leaves out what the server could not read (a damaged data set).
    ASSERT_EQ(Restore(Held, BackupFile()).failed, 0u);
    const Snapshot backedUp = snapshot();

    struct Crafted
    {
        unsigned int flag;
        std::string key;
        BackupEntryKind kind;
        std::string bytes;
    };
    // The entries of a real backup, read into memory as the common starting point. Each case edits
    // a copy and writes it out as a new bundle.
    std::vector<Crafted> good;
    {
        const BackupReader reader(BackupFile());
        ASSERT_EQ(reader.Problem(), BackupProblem::None);
        for (const BackupEntry& entry : reader.Entries())
            good.push_back({entry.category, entry.path, entry.kind, *reader.Read(entry)});
    }
    using Edit = std::function<void(std::vector<Crafted>&)>;
    const auto asFile = [](const std::string& key, std::string bytes) -> Edit {
        // Keeps the key and the category and changes what the entry says it is. The server must go
        // by what it stores under the key and not by the kind in the bundle.
        return [=](std::vector<Crafted>& entries) {
            for (Crafted& entry : entries)
                if (entry.key == key)
                    entry = {entry.flag, key, BackupEntryKind::Blob, bytes};
        };
    };
    const auto add = [](unsigned int flag, const std::string& key, BackupEntryKind kind, std::string bytes) -> Edit {
        return [=](std::vector<Crafted>& entries) { entries.push_back({flag, key, kind, bytes}); };
    };
    /// Gives the first entry whose key begins with `prefix` what `change` makes of its bytes.
    const auto changeFirst = [](const std::string& prefix, std::function<std::string(const std::string&)> change) -> Edit {
        return [=](std::vector<Crafted>& entries) {
            const auto found = std::ranges::find_if(entries, [&](const Crafted& e) { return e.key.starts_with(prefix); });
            // Stops the edit if the backup holds no such entry, before the end of the list is
            // dereferenced.
            ASSERT_NE(found, entries.end()) << prefix;
            found->bytes = change(found->bytes);
        };
    };
    const auto firstHalf = [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); };
    /// A font that the list of `kind` names `name`, with its file.
    const auto withFont = [](const char* kind, const std::string& name, std::string bytes) -> Edit {
        return [=](std::vector<Crafted>& entries) {
            const auto list = std::ranges::find(entries, std::string("fonts"), &Crafted::key);
            ASSERT_NE(list, entries.end());
            // Adds the font to the list as well as its file, under the same name. Without the list
            // entry the file would be refused because no list names it, and its contents would not
            // be put to the test.
            Json::Value fonts = ParseJson(list->bytes).value_or(Json::Value());
            Json::Value& font = fonts[kind].append(Json::objectValue);
            font["Name"] = name;
            font["Format"] = std::string(kind) == "PCL" ? FONT_FORMAT_PCL_SOFT : FONT_FORMAT_POSTSCRIPT;
            list->bytes = Json::writeString(Json::StreamWriterBuilder(), fonts);
            entries.push_back({BackupBundle::Fonts, std::string("font/") + kind + "/" + name, BackupEntryKind::Blob, bytes});
        };
    };
    const std::string whole = test::WholeTextFont("Otherworld-Roman");
    const auto becomes = [](std::string bytes) { return [=](const std::string&) { return bytes; }; };
    // The file of a device link, in place of an output profile's.
    const auto linkAsOutput = [&good](std::vector<Crafted>& entries) {
        const auto profiles = std::ranges::find(good, std::string("profiles"), &Crafted::key);
        ASSERT_NE(profiles, good.end());
        const Json::Value catalog = ParseJson(profiles->bytes).value_or(Json::Value());
        std::string link, output;
        // Finds the first device link and the first output profile that the catalogue names, and
        // gives the output profile the other's file. The bytes are a readable profile, so only the
        // type speaks against them.
        for (const Json::Value& entry : catalog["profiles"])
        {
            const enumProfileType type = TypeOfStrType(TextOfUtf8(entry["type"].asString()));
            if (type == enumProfileType::DeviceLink && link.empty())
                link = "profileFile/" + entry["id"].asString();
            if (type == enumProfileType::Output && output.empty())
                output = "profileFile/" + entry["id"].asString();
        }
        const auto linkFile = std::ranges::find(entries, link, &Crafted::key);
        const auto outputFile = std::ranges::find(entries, output, &Crafted::key);
        ASSERT_TRUE(linkFile != entries.end() && outputFile != entries.end()) << link << ' ' << output;
        outputFile->bytes = linkFile->bytes;
    };
    std::string barPicture;
    for (const Crafted& entry : good)
        if (barPicture.empty() && entry.key.starts_with("controlBarEps."))
            barPicture = entry.key;
    ASSERT_FALSE(barPicture.empty()) << "the server keeps a picture of a bar";
    // Keeps the key up to and including the slash and puts another name behind it. The key has the
    // form of a bar's picture, but no bar is called that.
    const std::string nobodysPicture = barPicture.substr(0, barPicture.find('/') + 1) + "Nobody";
    const std::string users = *server.Data().GetBlob("users");
    // The length is given because the text begins with a zero byte, at which a plain character
    // pointer would end.
    const std::string binary("\0\x89PNG\r\n\x1a\n\xff\xfe\x01", 12);
    // Common file systems take names of up to 255 bytes, so a name of 300 cannot be created.
    const std::string longName = "Device Center Preferences/" + std::string(300, 'n');
    struct Case
    {
        const char* name;
        unsigned int refused;
        // Applied one after the other to the copied entries. One case uses two of them, first to
        // remove the font list and then to add a font file.
        std::vector<Edit> edits;
        const char* told = ""; ///< what the sentence shows of the entry
    };
    std::vector<Case> cases = {
        {"a size catalog held as a file that is no JSON", Sizes, {asFile("sizeCatalog", "not json at all")}},
        {"a size catalog held as a file that is a number", Sizes, {asFile("sizeCatalog", "5")}},
        {"spot colour groups held as a file of another shape", Spot, {asFile("spotColors", R"({"groups": 7})")}},
        {"a font list held as a file of binary bytes", BackupBundle::Fonts, {asFile("fonts", binary)}},
        {"halftone screens held as a file of binary bytes", ColourSetup, {asFile("halftone", binary)}},
        {"a font file past the server's bound",
         BackupBundle::Fonts,
         {add(BackupBundle::Fonts, "font/PostScript/Quill Mono", BackupEntryKind::Blob,
              std::string(SimulatedFonts::LargestFile + 1, 'x'))}},
        {"a font file that no list names",
         BackupBundle::Fonts,
         {[](std::vector<Crafted>& entries) { std::erase_if(entries, [](const Crafted& e) { return e.key == "fonts"; }); },
          add(BackupBundle::Fonts, "font/PostScript/Giant", BackupEntryKind::Blob, "%!PS-AdobeFont-1.0: Giant")}},
        {"a profile file that no profile names",
         Profiles,
         {add(Profiles, "profileFile/P9999", BackupEntryKind::Blob, "acsp"),
          add(Profiles, "profileData/P9999/", BackupEntryKind::Blob, "CorvelleDataSet")}},
        {"the colours of a group that no group names",
         Spot,
         {add(Spot, "spotColors/colours/group-gone", BackupEntryKind::Document, "[]")}},
        {"a size catalog twice", Sizes, {add(Sizes, "sizeCatalog", BackupEntryKind::Document, R"({"sizes": []})")}},
        {"a key that only begins like the spot colours'",
         Spot,
         {add(Spot, "spotColorsEvil", BackupEntryKind::Document, "{}")}},
        {"a key that only begins like the IPDS settings'",
         Printers,
         {add(Printers, "ipds.evil", BackupEntryKind::Document, "{}")}},
        {"a key of another category",
         BackupBundle::Fonts,
         {add(BackupBundle::Fonts, "users", BackupEntryKind::Document, users)}},
        {"a font file cut short",
         BackupBundle::Fonts,
         {withFont("PostScript", "Otherworld-Roman", whole.substr(0, whole.size() / 2))}},
        {"a font file that holds only a font's header and name",
         BackupBundle::Fonts,
         {withFont("PostScript", "Otherworld-Roman", "%!PS-AdobeFont-1.0: Otherworld-Roman\n/FontName /Otherworld-Roman def\n")}},
        {"a PostScript font in the list of PCL fonts", BackupBundle::Fonts, {withFont("PCL", "Otherworld-Roman", whole)}},
        {"a font file of another font than its list names",
         BackupBundle::Fonts,
         {withFont("PostScript", "Otherworld-Italic", whole)}},
        {"a profile file that is no profile", Profiles, {changeFirst("profileFile/", becomes("acsp"))}},
        {"an output profile's file that is a device link", Profiles, {linkAsOutput}},
        {"a data set cut short", Profiles, {changeFirst("profileData/", firstHalf)}},
        {"a bar's picture that is no EPS", Bars, {changeFirst("controlBarEps.", becomes("%!PS-Adobe-3.0\n"))}},
        {"a bar's picture that no bar names",
         Bars,
         {add(Bars, nobodysPicture, BackupEntryKind::Blob, SampleEps("Nobody"))}},
        {"a client file whose name is too long",
         BackupBundle::ClientSettings,
         {add(BackupBundle::ClientSettings, longName, BackupEntryKind::ClientFile, "x")}},
        {"a client file twice",
         BackupBundle::ClientSettings,
         {add(BackupBundle::ClientSettings, "Device Center Preferences/view.json", BackupEntryKind::ClientFile,
              "{\"columns\": 5}")}},
        {"a font whose name is no UTF-8",
         BackupBundle::Fonts,
         {withFont("PostScript", "Otherworld\xff-Roman", whole)},
         "Otherworld\\xFF-Roman"},
    };
    // Stubs, and whole fonts cut and patched to look whole, each naming itself as its list names it.
    for (const test::FontStub& stub : test::FontStubs("Otherworld-Roman"))
        cases.push_back({stub.what, BackupBundle::Fonts, {withFont("PostScript", "Otherworld-Roman", stub.bytes)}});
    auto& sizes = server.Get<SubstrateSizeManager>();
    auto& fonts = server.Get<FontsManager>();
    wxArrayString problems;
    for (const Case& c : cases)
    {
        // A fresh copy for each case, so that edits do not add up.
        std::vector<Crafted> entries = good;
        for (const Edit& edit : c.edits)
            edit(entries);
        // Brings the entries of a category together, as the edits append theirs at the end. The
        // sort is stable, so an added entry comes after those its category already had: the second
        // size catalogue follows the first.
        std::ranges::stable_sort(entries, {}, &Crafted::flag);
        const fs::path file = BackupFile("crafted.hvb");
        fs::remove(file);
        {
            BackupWriter writer(file);
            for (const Crafted& entry : entries)
                ASSERT_TRUE(writer.Add(entry.kind, entry.flag, entry.key, entry.bytes)) << c.name;
            BackupHeader header;
            header.mask = Held;
            header.itemCount = static_cast<std::uint32_t>(std::popcount(Held));
            ASSERT_TRUE(writer.Commit(header));
        }
        // The server and the client have changed since: one font and one size fewer, another column count.
        ASSERT_TRUE(server.Edit("fonts", [](Json::Value& document) { document["PostScript"].resize(1); }));
        ASSERT_TRUE(server.Edit("sizeCatalog", [](Json::Value& document) { document["sizes"].resize(1); }));
        ASSERT_TRUE(server.Edit("vdpResources", [](Json::Value& document) { document["rows"].resize(1); }));
        const Json::Value changedVdp = server.Data().Get("vdpResources");
        Write(preference, "{\"columns\": 9}");
        // What the refused category must still hold after the restore, cut lists included.
        const Snapshot before = snapshot();

        const test::RunResult run = Restore(Held, file);
        EXPECT_EQ(run.status, BR_STATUS_DONE) << c.name;
        EXPECT_EQ(run.failed, c.refused) << c.name;
        const Snapshot after = snapshot();
        // The client settings are not in this list because their files are not in the store; the
        // preference file below stands for them.
        for (const unsigned int flag : {Profiles, Spot, Printers, Sizes, ColourSetup, Bars, BackupBundle::Fonts})
            EXPECT_EQ(of(after, flag), of(flag == c.refused ? before : backedUp, flag))
                << c.name << ": " << BackupCategoryOf(flag)->name;
        EXPECT_EQ(Read(preference), c.refused == BackupBundle::ClientSettings ? "{\"columns\": 9}" : "{\"columns\": 3}")
            << c.name;
        // Keys that only resemble the server's must not enter the store, in the refused category's
        // run or in any other.
        EXPECT_FALSE(server.Data().GetBlob("spotColorsEvil") || server.Data().GetBlob("ipds.evil")) << c.name;
        EXPECT_EQ(server.Data().GetBlob("users"), users) << c.name;
        ASSERT_EQ(Entry<BR_getRunProblems_t>("BR_getRunProblems")(problems), 0);
        ASSERT_EQ(problems.size(), 1u) << c.name;
        EXPECT_TRUE(problems[0].StartsWith(BackupCategoryOf(c.refused)->name + std::string(": "))) << problems[0];
        EXPECT_TRUE(problems[0].Contains(c.told)) << problems[0];

        // What the server holds is read by its managers as ever.
        sizes.Initialize(nullptr, nullptr);
        fonts.Initialize(nullptr, nullptr);
        EXPECT_TRUE(server.IsConnected()) << c.name;
        EXPECT_FALSE(SizeNames(sizes).empty()) << c.name;
        EXPECT_FALSE(FontNames(fonts).empty()) << c.name;
    }
}

/// A font that the store holds with bytes after its end, as an older server kept them, is backed up as it is held,
/// and restored without them.
TEST_F(BackupBundle_, ARestoredFontIsKeptWithoutWhatFollowsItsEnd)
{
    HalvoServer& server = LogIn();
    const std::string whole = test::WholeBinaryFont("Otherworld-Roman", test::LongOutline());
    const std::string soft = test::SoftFont("Otherworld Soft");
    std::string commands;
    // The sequence is 10 bytes long, so 500 rounds give 5000 bytes of printer commands after the
    // end of the soft font.
    while (commands.size() < 5000)
        commands += "\x1b*c5F\x1b&l0O";
    const std::string psKey = SimulatedFonts::FileKey(PS_FONT, "Otherworld-Roman");
    const std::string pclKey = SimulatedFonts::FileKey(PCL_FONT, "Otherworld Soft");
    // Writes to the store directly, so that the bytes after a font's end get there as an older
    // server left them. The list gets both names too, as a font file without a name in the list is
    // refused.
    ASSERT_TRUE(server.ChangeElsewhere([&](Store& store) {
        Json::Value document = store.Get(SimulatedFonts::Document);
        document["PostScript"].append(Json::Value(Json::objectValue))["Name"] = "Otherworld-Roman";
        Json::Value& pcl = document["PCL"].append(Json::Value(Json::objectValue));
        pcl["Name"] = "Otherworld Soft";
        pcl["Format"] = FONT_FORMAT_PCL_SOFT;
        store.Put(SimulatedFonts::Document, document);
        // Adds 200 times 1024 bytes, 204,800 in all, behind the end of the font.
        store.PutBlob(psKey, whole + std::string(200 << 10, '\x7f'));
        store.PutBlob(pclKey, soft + commands);
        return true;
    }));
    ASSERT_EQ(Backup(BackupBundle::Fonts, BackupFile()).status, BR_STATUS_DONE);
    // Only the files go, the list stays. What is found under the two keys afterwards must have
    // come from the restore.
    ASSERT_TRUE(server.ChangeElsewhere([&](Store& store) {
        store.Remove(psKey);
        store.Remove(pclKey);
        return true;
    }));

    const test::RunResult run = Restore(BackupBundle::Fonts, BackupFile());
    EXPECT_EQ(run.status, BR_STATUS_DONE);
    EXPECT_EQ(run.failed, 0u);
    // An exact comparison: the restore must cut the tail and not a byte of the font itself.
    EXPECT_EQ(server.Data().GetBlob(psKey), whole);
    EXPECT_EQ(server.Data().GetBlob(pclKey), soft);
}

/// A backup killed in the middle leaves its draft in the folder; the next backup removes it, and keeps the
/// operator's own files and folders, whatever their names.
TEST_F(BackupBundle_, ABackupRemovesTheDraftsOfKilledRunsAndNoOneElses)
{
    HalvoServer& server = LogIn();
    const fs::path folder = BackupFile().parent_path(), records = RunRecordsOf(server.File());
    // The child stands for a program that is killed during a backup. It needs a process of its own
    // because the draft must be left by one that has really ended.
    const pid_t killed = fork();
    if (killed == 0)
    {
        RunDrafts run(records);
        const int draft = open(run.DraftBeside(BackupFile()).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        // The text is 16 bytes long. SIGKILL ends the child without running destructors, so the
        // draft is not tidied away as it would be at a normal end.
        if (draft >= 0 && write(draft, "part of a backup", 16) == 16)
            raise(SIGKILL);
        // Reached only if the draft could not be written. _exit leaves at once, without running
        // the exit handlers and flushing the buffers that the child has copied from the test
        // program.
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    ASSERT_EQ(waitpid(killed, &status, 0), killed);
    // Tells a child that was killed from one that gave up with a failure status and so may have
    // left no draft.
    ASSERT_TRUE(WIFSIGNALED(status));
    const auto runsDrafts = [&] {
        return std::ranges::count_if(FilesIn(folder), [](const fs::path& file) {
            return file.string().starts_with(".draft-run-");
        });
    };
    ASSERT_EQ(runsDrafts(), 1);
    // Named as drafts of a process that has ended, as an older program named them.
    const std::string gone = ".draft-" + std::to_string(killed);
    // Two plain files and one folder with a file in it. They begin like drafts, but no record of a
    // run names them, so the clean-up must pass them by.
    const std::vector<fs::path> operators = {folder / (gone + "-1"), folder / (gone + "-2") / "inside",
                                             folder / ".draft-notes"};
    for (const fs::path& file : operators)
        Write(file, "the operator's");

    ASSERT_EQ(Backup(BackupBundle::Fonts, BackupFile()).status, BR_STATUS_DONE);
    EXPECT_EQ(runsDrafts(), 0);
    for (const fs::path& file : operators)
        EXPECT_EQ(Read(file), "the operator's") << file;
}

/// The operator's own files and folders among the preferences are backed up and restored as any others are,
/// whatever their names.
TEST_F(BackupBundle_, TheOperatorsFilesNamedAsDraftsAreBackedUpAndRestoredAsTheyAre)
{
    LogIn();
    const fs::path preferences = AppsUtils::GetInstance()->GetPreferenceDir({}).utf8_string();
    // Names of the form that drafts had, one as a file and one as a folder, and an ordinary file
    // beside them to show that all are treated alike.
    const std::vector<fs::path> files = {preferences / ".draft-3999999-1", preferences / ".draft-3999998-2" / "inside",
                                         preferences / "view.json"};
    for (const fs::path& file : files)
        Write(file, "backed up");
    ASSERT_EQ(Backup(BackupBundle::ClientSettings, BackupFile()).status, BR_STATUS_DONE);
    for (const fs::path& file : files)
    {
        // The backup itself must not remove or change them. Only then are they overwritten, so
        // that the restore has something to bring back.
        EXPECT_EQ(Read(file), "backed up") << file;
        Write(file, "changed since");
    }

    const test::RunResult restore = Restore(BackupBundle::ClientSettings, BackupFile());
    EXPECT_EQ(restore.status, BR_STATUS_DONE);
    EXPECT_EQ(restore.failed, 0u);
    for (const fs::path& file : files)
        EXPECT_EQ(Read(file), "backed up") << file;
}

/// A restore of the client's settings that is refused leaves their folders as they were: it makes none that
/// stays.
TEST_F(BackupBundle_, ARefusedRestoreOfTheClientSettingsLeavesNoFolderBehind)
{
    LogIn();
    const fs::path presets = AppsUtils::GetInstance()->GetJobPropertiesPresetsDir(SampleServer::Color).utf8_string();
    fs::path made = presets;
    // Climbs to the topmost folder that does not exist yet. If only /h exists of /h/a/b/c, the
    // loop goes from c to b to a and stops, since the parent of a is there. That is the folder a
    // restore would have to create first, and so the one that must be gone afterwards.
    while (!fs::exists(made.parent_path()))
        made = made.parent_path();
    // If the presets folder were already there, the check at the end would say nothing about the
    // restore.
    ASSERT_FALSE(fs::exists(made));
    {
        BackupWriter writer(BackupFile("refused.hvb"));
        // A preset in a folder of its own, then a file that the client cannot have, which refuses the category.
        ASSERT_TRUE(writer.Add(BackupEntryKind::ClientFile, BackupBundle::ClientSettings, "JP Presets/Mine/one.xml",
                               "<preset/>"));
        ASSERT_TRUE(writer.Add(BackupEntryKind::ClientFile, BackupBundle::ClientSettings,
                               "Device Center Preferences/" + std::string(300, 'n'), "x"));
        BackupHeader header;
        header.mask = BackupBundle::ClientSettings;
        // Two entries but one category, and the header counts categories.
        header.itemCount = 1;
        ASSERT_TRUE(writer.Commit(header));
    }

    const test::RunResult restore = Restore(BackupBundle::ClientSettings, BackupFile("refused.hvb"));
    EXPECT_EQ(restore.status, BR_STATUS_DONE);
    EXPECT_EQ(restore.failed, BackupBundle::ClientSettings);
    EXPECT_FALSE(fs::exists(made)) << made;
}

TEST_F(BackupBundle_, AnOperatorNeitherBacksUpNorRestoresTheRestrictedCategories)
{
    HalvoServer& server = LogIn(SampleServer::Color, UserLevel::Operator);
    const test::RunResult backup = Backup(Everything, BackupFile());
    EXPECT_EQ(backup.status, BR_STATUS_DONE);
    // The run as a whole is done; only the restricted categories are reported as failed, and the
    // rest is in the file.
    EXPECT_EQ(backup.failed, BackupBundle::Restricted);
    unsigned int held = 0;
    ASSERT_EQ(Categories(BackupFile(), held), 0);
    // They must be missing from the file itself and not merely reported.
    EXPECT_EQ(held & BackupBundle::Restricted, 0u);
    EXPECT_NE(held & BackupBundle::Fonts, 0u);

    // A file that an administrator made holds them; an operator still cannot restore them.
    server.LogIn(UserLevel::Administrator);
    LogIn();
    ASSERT_EQ(Backup(Everything, BackupFile()).status, BR_STATUS_DONE);
    LogIn(SampleServer::Color, UserLevel::Operator);
    const std::string users = server.Data().GetBlob("users").value();
    const test::RunResult restore = Restore(Everything, BackupFile());
    EXPECT_EQ(restore.status, BR_STATUS_DONE);
    // The same mask as for the backup, though this file does hold those categories: what counts is
    // who restores, not who made the file.
    EXPECT_EQ(restore.failed, BackupBundle::Restricted);
}

TEST_F(BackupBundle_, TheSwitchesMakeEachFailure)
{
    struct Case
    {
        const char* name;
        Json::Value value;
        int backupStatus;
        unsigned int backupFailed;
        int restoreStatus;
        unsigned int restoreFailed;
    };
    // Each row gives the outcome of a backup and of a restore under one switch. A full disk stops
    // the backup alone, missing data and an incompatible file stop the restore alone, and a
    // failing category fails in both while the run still ends as done.
    const Case cases[] = {
        {BackupSwitch::DiskFull, true, BR_STATUS_DISK_FULL, Everything, BR_STATUS_DONE, 0},
        {BackupSwitch::DataMissing, true, BR_STATUS_DONE, 0, BR_STATUS_DATA_MISSING, Everything},
        {BackupSwitch::Incompatible, true, BR_STATUS_DONE, 0, BR_STATUS_INCOMPATIBLE, Everything},
        {BackupSwitch::FailingCategory, BackupBundle::Fonts, BR_STATUS_DONE, BackupBundle::Fonts, BR_STATUS_DONE,
         BackupBundle::Fonts},
    };
    HalvoServer& server = LogIn();
    // Made before any switch is set. The restores use this file, since a case whose backup fails
    // leaves none to restore.
    ASSERT_EQ(Backup(Everything, BackupFile("made.hvb")).status, BR_STATUS_DONE);
    for (const Case& c : cases)
    {
        server.SetCapability(c.name, c.value);
        // Removes the file of the previous case, so that its presence below tells whether this run
        // has written one.
        fs::remove(BackupFile());
        const test::RunResult backup = Backup(Everything, BackupFile());
        EXPECT_EQ(backup.status, c.backupStatus) << c.name;
        EXPECT_EQ(backup.failed, c.backupFailed) << c.name;
        EXPECT_EQ(fs::exists(BackupFile()), c.backupStatus == BR_STATUS_DONE) << c.name;
        const test::RunResult restore = Restore(Everything, BackupFile("made.hvb"));
        EXPECT_EQ(restore.status, c.restoreStatus) << c.name;
        EXPECT_EQ(restore.failed, c.restoreFailed) << c.name;
        // A null value takes the switch back, so the next case runs with its own alone.
        server.SetCapability(c.name, Json::Value());
    }
}

// Makes two backups that differ by one font, asks about the second and then the first, and
// restores without naming a file. If the deleted font is back, the first file was read.
TEST_F(BackupBundle_, ARestoreReadsTheFileLastAskedAbout)
{
    HalvoServer& server = LogIn();
    auto& fonts = server.Get<FontsManager>();
    fonts.Initialize(nullptr, nullptr);
    ASSERT_EQ(Backup(BackupBundle::Fonts, BackupFile("first.hvb")).status, BR_STATUS_DONE);
    const auto first = FontNames(fonts);
    ASSERT_EQ(fonts.DeleteFont(PS_FONT, Deletable(fonts)), 0);
    ASSERT_EQ(Backup(BackupBundle::Fonts, BackupFile("second.hvb")).status, BR_STATUS_DONE);

    unsigned int mask = 0;
    ASSERT_EQ(Categories(BackupFile("second.hvb"), mask), 0);
    // The order of these two calls decides the test. Both files hold the same category, so the
    // mask does not tell them apart.
    ASSERT_EQ(Categories(BackupFile("first.hvb"), mask), 0);
    test::ProgressLog log;
    Entry<BR_Restore_t>("BR_Restore")(int(mask), test::ProgressLog::Report, Preferences, Imposition, &log);
    // The restore runs on after the call has returned, so the fonts are compared only once it has
    // reported its end.
    log.WaitForEnd();
    EXPECT_EQ(FontNames(fonts), first);
}

} // namespace
