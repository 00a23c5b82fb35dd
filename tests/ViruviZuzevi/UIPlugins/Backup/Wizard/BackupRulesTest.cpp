/*
 * Checks the rules beneath the backup wizard without opening it: file names and their date part,
 * the list of recent backups, the split of a run into failed and succeeded categories, folder
 * links, the client's preference folders, and texts copied into fixed buffers. The cases call the
 * rules directly and judge them by what they return or leave in a file or a buffer. Files are
 * written under test::Home(). Within a case the steps often build on what the lines above left in
 * the same file, so their order matters.
 */
#include "UIPlugins/Backup/Wizard/Pages/ClientPreferences.h"
#include "UIPlugins/Backup/Wizard/Pages/RunOutcome.h"
#include "UIPlugins/Backup/Wizard/Rules/BackupFileName.h"
#include "UIPlugins/Backup/Wizard/Rules/RecentBackups.h"
#include "support/Environment.h"
#include "support/Fixtures.h"
#include "support/HostileFiles.h"

#include <orvane/framework/Files.h>
#include <orvane/ui/QelLinkText.h>


#include <fstream>

#include <sys/stat.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace fs = std::filesystem;

namespace
{

// Copies the paths into a standard vector, which the matchers and the plain comparison with an
// expected vector can work on and print.
std::vector<wxString> ListOf(const wxArrayString& paths)
{
    return {paths.begin(), paths.end()};
}

// Reads the file unparsed, so that a case can compare the very text on disk. A file that cannot be
// opened gives an empty string.
std::string ContentsOf(const fs::path& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(BackupFileNames, OnlyAUsableNameOfTheBackupExtensionThatFitsIsValid)
{
    const fs::path probe = test::Home() / "probe";
    create_directories(probe);
    const wxString folder = "/backups";
    // The 1 is the slash and the 4 is ".hvb": with "/backups" of 8 characters the stem gets
    // MaxPathLength - 13, so folder, slash, stem and extension make exactly MaxPathLength. One
    // more "a" in the last case is one character too long.
    const wxString longest(wxString('a', BackupFileName::MaxPathLength - folder.length() - 1 - 4));
    const std::pair<wxString, bool> names[] = {
        {"Site.hvb", true},
        {"Site.HVB", false},
        {"Site.zip", false},
        {"Site", false},
        {"", false},
        {"sub/Site.hvb", false},
        {longest + ".hvb", true},
        {longest + "a.hvb", false},
    };
    // The length counts against the folder that is named, while the probe goes to a folder that
    // exists, so the case does not depend on a "/backups" of the machine.
    for (const auto& [name, valid] : names)
        EXPECT_EQ(BackupFileName::IsFileNameValid(folder, name, "hvb", probe.string()), valid) << name;
    EXPECT_TRUE(fs::is_empty(probe)) << "the probe leaves nothing behind";
}

TEST(BackupFileNames, TheProbeNeverTouchesAFileThatIsThere)
{
    const fs::path probe = test::Home() / "probe";
    create_directories(probe);
    // The file's text tells whether a probe of the same name truncated, replaced or removed it.
    ASSERT_TRUE(WriteWholeFile(probe / "Site.hvb", "an older backup"));
    EXPECT_TRUE(BackupFileName::IsFileNameValid("/backups", "Site.hvb", "hvb", probe.string()));
    EXPECT_EQ(ContentsOf(probe / "Site.hvb"), "an older backup");
}

TEST(BackupFileNames, TheDateIsAddedAndRemovedOnlyWhenItIsToday)
{
    // Fixed days keep the case independent of the clock. The characters ruled out below are those
    // that would add a folder, or that could be taken for the start of the extension.
    const wxString today = BackupFileName::DatePart(wxDateTime(19, wxDateTime::Dec, 2023));
    EXPECT_TRUE(today.StartsWith("_"));
    EXPECT_FALSE(today.find_first_of("/-.") != wxString::npos) << today;

    const wxString dated = BackupFileName::WithDate("Site.hvb", today);
    EXPECT_EQ(dated, "Site" + today + ".hvb");
    EXPECT_EQ(BackupFileName::WithoutDate(dated, today), "Site.hvb");
    // A date part of another day is no suffix to strip: the name dated the 19th comes back
    // unchanged when the 20th is asked for.
    const wxString otherDay = BackupFileName::DatePart(wxDateTime(20, wxDateTime::Dec, 2023));
    EXPECT_EQ(BackupFileName::WithoutDate(dated, otherDay), dated);
    EXPECT_EQ(BackupFileName::DefaultName("Halvo 1"), "Halvo 1.hvb");
}

TEST(RecentBackupList, KeepsTheNewestFiveOnceEachInUtf8)
{
    const wxString file = (test::Home() / "recent.json").string();
    const wxString accented = wxString::FromUTF8("/backups/Größe ü.hvb");
    for (const char* path : {"/b/1.hvb", "/b/2.hvb", "/b/3.hvb", "/b/4.hvb", "/b/5.hvb"})
        RecentBackups::Record(file, path);
    // Recording a path again moves it to the end instead of adding it twice: 1 2 3 4 5 becomes 1 3
    // 4 5 2. The list is kept from the oldest to the newest.
    RecentBackups::Record(file, "/b/2.hvb");
    EXPECT_THAT(ListOf(RecentBackups::Read(file)),
                ElementsAre("/b/1.hvb", "/b/3.hvb", "/b/4.hvb", "/b/5.hvb", "/b/2.hvb"));
    // A sixth path pushes out the oldest, which is now /b/1.hvb and not /b/2.hvb, since that one
    // was renewed above.
    RecentBackups::Record(file, accented);
    EXPECT_THAT(ListOf(RecentBackups::Read(file)),
                ElementsAre("/b/3.hvb", "/b/4.hvb", "/b/5.hvb", "/b/2.hvb", accented));
}

TEST(RecentBackupList, ReadsUpToAGapAndMendsOnlyWhatItCanRead)
{
    const fs::path file = test::Home() / "recent.json";
    // The keys are read by rising number until one is absent or holds an empty text, so Location2
    // is not reached in the first two cases. The text that is no JSON has to stay last: the check
    // after the loop expects to find it in the file.
    const std::pair<const char*, std::vector<wxString>> cases[] = {
        {R"({"Location0": "/a.hvb", "Location2": "/c.hvb"})", {"/a.hvb"}},
        {R"({"Location0": "/a.hvb", "Location1": "", "Location2": "/c.hvb"})", {"/a.hvb"}},
        {R"(["/a.hvb"])", {}},
        {"not json", {}},
    };
    for (const auto& [text, paths] : cases)
    {
        ASSERT_TRUE(WriteWholeFile(file, text));
        EXPECT_EQ(ListOf(RecentBackups::Read(file.string())), paths) << text;
    }

    // An unreadable file is left as it is; one that holds no object becomes one.
    RecentBackups::Record(file.string(), "/new.hvb");
    EXPECT_EQ(ContentsOf(file), "not json");
    // This text does parse, but as an array. Recording replaces it with an object that holds the
    // new path alone.
    ASSERT_TRUE(WriteWholeFile(file, "[1, 2]"));
    RecentBackups::Record(file.string(), "/new.hvb");
    EXPECT_THAT(ListOf(RecentBackups::Read(file.string())), ElementsAre("/new.hvb"));

    // No file at all is the ordinary first use: recording creates it.
    fs::remove(file);
    RecentBackups::Record(file.string(), "/first.hvb");
    EXPECT_THAT(ListOf(RecentBackups::Read(file.string())), ElementsAre("/first.hvb"));
}

TEST(RecentBackupList, AListThatIsNoSmallFileIsPassedOverAndLeftAsItIs)
{
    const fs::path folder = test::Home() / "hostile";
    std::vector<fs::path> cases =
        test::FilesThatAreNoSmallFile(folder, R"({"Location0": "/a.hvb"})", std::uintmax_t(1) << 30);
    const auto write = [&](const char* name, const std::string& text) {
        EXPECT_TRUE(WriteWholeFile(folder / name, text));
        return folder / name;
    };
    // Three more shapes: arrays nested 10000 deep, one text of 10 MiB (10 << 20 characters), and
    // valid JSON that is a bare number.
    cases.insert(cases.end(), {
        write("deep.json", R"({"Location0": )" + std::string(10000, '[') + std::string(10000, ']') + "}"),
        write("long.json", R"({"Location0": ")" + std::string(10 << 20, 'x') + "\"}"),
        write("number.json", "5"),
    });
    for (const fs::path& file : cases)
    {
        EXPECT_THAT(ListOf(RecentBackups::Read(file.string())), IsEmpty()) << file;
        // A file that is there but cannot be read is kept for its owner; a pipe or a device is no list.
        const bool kept = fs::is_regular_file(file) && file.filename() != "number.json";
        // Taken before the recording so that a rewrite shows as a changed size. Asking the size of
        // a pipe or a device may throw, hence the 0 for what is not kept.
        const std::uintmax_t size = kept ? fs::file_size(file) : 0;
        RecentBackups::Record(file.string(), "/new.hvb");
        if (kept)
        {
            EXPECT_EQ(fs::file_size(file), size) << file;
        }
    }
}

TEST(RunOutcomes, FailedCategoriesComeFromTheMaskAndTheRestOfTheChoiceSucceeded)
{
    wxArrayString names;
    for (const char* name : {"Settings", "Profiles", "Queues", "Spots", "Client", "Sizes"})
        names.push_back(name);
    // Profiles (2) and Spots (8) failed; Spots was not chosen, Sizes was chosen but never mentioned.
    const RunOutcome outcome = OutcomeOf(names, {"Settings", "Profiles", "Sizes", "Unknown"}, 2 | 8);
    EXPECT_THAT(outcome.failed, ElementsAre("Profiles", "Spots"));
    EXPECT_THAT(outcome.succeeded, ElementsAre("Settings", "Sizes", "Unknown"));
}

TEST(LinkTargets, AFoldersUrlEscapesWhatWouldEndThePath)
{
    EXPECT_EQ(FileUrlOf("/home/op/Backups"), "file:///home/op/Backups");
    // The slashes stay, while a blank, "#", "%" and "?" become %20, %23, %25 and %3F. Left bare,
    // "#" or "?" would end the path there.
    EXPECT_EQ(FileUrlOf("/tmp/a #1/50% ?x"), "file:///tmp/a%20%231/50%25%20%3Fx");
    EXPECT_EQ(FileUrlOf(wxString::FromUTF8("/ü")), "file:///%C3%BC");
}

TEST(ClientPreferenceFolders, AreWrittenInOrderAndTheServerStaysOneFolderName)
{
    const auto folders = ClientPreferences::FoldersOf("../../evil/name");
    ASSERT_EQ(folders.size(), 4U);
    // The path has to read JPData, one folder for the server, Presets. Had the slashes or dots of
    // the server's name survived, two steps up from Presets would not land on JPData.
    const fs::path presets = folders[3].path.utf8_string();
    EXPECT_EQ(presets.filename(), "Presets");
    EXPECT_EQ(presets.parent_path().parent_path().filename(), "JPData");
    EXPECT_EQ(fs::path(folders[2].path.utf8_string()).filename(), "current.lang");

    const wxString xml = (test::Home() / "BackupRestore.xml").string();
    ASSERT_TRUE(ClientPreferences::Write(xml, folders));
    // The attributes are named by their labels, blanks and all, so no XML reader takes the file: the bundle
    // has the folders from the callback's list. Look at the text itself.
    const std::string text = ContentsOf(xml.utf8_string());
    // Each search starts where the previous label was found, so the labels must also stand in this
    // order. Once one is not found, the position is npos and the later ones fail too.
    size_t at = 0;
    for (const char* label : {"Vyr Preferences=", "Device Center Preferences=", "Vyr Current language=",
                              "JP Presets="})
    {
        at = text.find(std::string("<Preferences ") + label, at);
        EXPECT_NE(at, std::string::npos) << label;
    }
}

TEST(CallbackBuffers, ACopyStaysInsideTheBufferAndEndsOnAWholeCharacter)
{
    char buffer[8];
    std::fill(std::begin(buffer), std::end(buffer), 'x');
    // In UTF-8 the text takes 6 bytes, as "ü" is two. A limit of 6 with the closing null leaves
    // room for 5, which would split the "ü", so the whole character is dropped. buffer[6] is the
    // first byte past the limit and must keep its "x".
    ClientPreferences::CopyInto(buffer, 6, wxString::FromUTF8("abcdü"));
    EXPECT_STREQ(buffer, "abcd");
    EXPECT_EQ(buffer[6], 'x');
    ClientPreferences::CopyInto(buffer, sizeof buffer, "abc");
    EXPECT_STREQ(buffer, "abc");
}

} // namespace
