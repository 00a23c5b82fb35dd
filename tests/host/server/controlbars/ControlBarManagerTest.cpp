/*
 * Drives the control bar manager against sample servers and compares what a session shows with
 * what the server's store holds. Edits gather in the session until SaveSession writes them or
 * ResetSession drops them, so tests ask the manager for the one side and ReadBarSet for the other.
 * Other tests cover changes to a set and their undoing, files that carry bars in and out, news of
 * changes made elsewhere, and requests of the editor program. A manager has to be fetched and
 * initialised again after a restart or a change of the server's capability, which the fixture's
 * Use does.
 */
#include "server/managers/controlbars/BarEditorRequests.h"
#include "server/managers/controlbars/BarFile.h"
#include "server/managers/controlbars/BarJson.h"
#include "server/managers/controlbars/BarSet.h"
#include "server/managers/controlbars/SampleControlBars.h"
#include "server/managers/controlbars/SimulatedControlBars.h"
#include "support/Fixtures.h"
#include "support/HeldStore.h"

#include <orvane/framework/Files.h>

#include <atomic>

#include <sys/stat.h>

using testing::ElementsAre;

namespace fs = std::filesystem;

namespace
{

wxArrayString Texts(std::initializer_list<const char*> texts)
{
    wxArrayString array;
    for (const char* text : texts)
        array.push_back(text);
    return array;
}

// Wraps details in a record whose other fields keep their defaults. Two bars wrapped this way can
// be compared as JSON by their details alone, whatever raw data their stored records have.
StoredBar Stored(const BarDetails& details)
{
    StoredBar bar;
    bar.details = details;
    return bar;
}

/// Counts what the manager reports.
struct Reports
{
    // Atomic, so that reports from another thread can be counted while the test reads the number.
    std::atomic<int> count = 0;
    // Stays true once a report has come without data, however many good ones follow.
    std::atomic<bool> nullPayload = false;
};

// Connects to the colour sample server before a test's body starts, and holds a folder for the
// files that a test writes. Tests that need another server, user level or capability call Use
// again.
class ControlBars : public test::ServerTest
{
protected:
    ControlBars() { Use(SampleServer::Color); }

    // Replaces both pointers, so that nothing goes on using the server or manager of an earlier
    // connection. The manager is initialised here, before a test asks it for bars.
    void Use(const wxString& name, int level = UserLevel::Administrator)
    {
        server = &Connect(name, level);
        manager = &server->Get<SimulatedControlBars>();
        manager->Initialize(nullptr, nullptr);
    }

    // A bar that is not there fails the test but does not stop it: the caller then gets details
    // with their default values.
    BarDetails Read(const wxString& name) const
    {
        BarDetails details;
        EXPECT_EQ(manager->GetBarInfo(name, details), 0) << name;
        return details;
    }

    /// A new bar with a custom EPS file of these bytes.
    BarDetails CustomBar(const wxString& name, const std::string& eps)
    {
        const fs::path file = folder.Path() / (name.utf8_string() + ".eps");
        // The bytes are written as they are, EPS or not, so that tests can leave the refusal to
        // the manager.
        EXPECT_TRUE(WriteWholeFile(file, eps));
        // The fields not set below come from the Standard bar, which the connected server must
        // therefore have.
        BarDetails details = Read("Standard");
        details.m_name = name;
        details.m_epsInfo.m_type = "CUSTOM";
        details.m_epsInfo.m_filePath = wxString::FromUTF8(file.string());
        details.m_epsInfo.m_fileName = wxString::FromUTF8(file.filename().string());
        // Tells the manager to take the picture from m_filePath. Once saved and read back after a
        // restart, the bar has this flag cleared.
        details.m_epsInfo.m_isNewFile = true;
        return details;
    }

    // Fetches the picture as a client would, by way of a file whose path the manager gives. An
    // unreadable file gives an empty text, which differs from the real pictures it is compared
    // with.
    std::string DownloadedEps(const wxString& name)
    {
        wxString path;
        EXPECT_EQ(manager->DownLoadEPSFile(name, path), 0);
        return ReadWholeFile(path.utf8_string()).value_or("");
    }

    HalvoServer* server = nullptr;
    SimulatedControlBars* manager = nullptr;
    TemporaryFolder folder;
};

TEST_F(ControlBars, ChangesWaitForTheSaveAndSurviveARestart)
{
    const std::string eps = SampleEps("New strip");
    ASSERT_EQ(manager->CreateNewControlBar(CustomBar("New", eps)), 0);
    ASSERT_EQ(manager->DeleteControlBar("Plain"), 0);
    manager->SetDefaultBar("New");
    EXPECT_TRUE(manager->IsBarAlreadyExists("New"));

    // Drops the new bar, the deletion and the new default together, so the session shows the
    // sample's state again.
    manager->ResetSession();
    EXPECT_FALSE(manager->IsBarAlreadyExists("New"));
    EXPECT_TRUE(manager->IsBarAlreadyExists("Plain"));
    EXPECT_EQ(manager->GetDefaultBar(), "Proof");

    // The same three edits once more, this time saved. The picture is read again from a file, as
    // the reset dropped the first bar.
    ASSERT_EQ(manager->CreateNewControlBar(CustomBar("New", eps)), 0);
    ASSERT_EQ(manager->DeleteControlBar("Plain"), 0);
    manager->SetDefaultBar("New");
    ASSERT_EQ(manager->SaveSession(), 0);

    // The server is gone after this, and with it what the session held; the pointers are filled
    // anew by Use before they are used.
    Restart();
    Use(SampleServer::Color);
    // Plain is missing and the new bar stands at the end, after those that were there.
    EXPECT_THAT(manager->GetBarNames(),
                ElementsAre("Standard", "Proof", "Press sheet", "Customer logo", "New"));
    EXPECT_EQ(manager->GetDefaultBar(), "New");
    EXPECT_EQ(Read("New").m_epsInfo.m_fileName, "New.eps");
    EXPECT_FALSE(Read("New").m_epsInfo.m_isNewFile);
    EXPECT_EQ(DownloadedEps("New"), eps);
}

TEST_F(ControlBars, ADeletedBarTakesItsOwnFileAlongAndABarWithoutOneWritesNoFile)
{
    // A second store on the same file sees the server's writes as changes from elsewhere. The
    // result of its first call is thrown away, so that the later call lists what the save wrote.
    Store other(server->File());
    (void)other.ChangedElsewhere();
    ASSERT_EQ(manager->DeleteControlBar("Proof"), 0);
    ASSERT_EQ(manager->DeleteControlBar("Plain"), 0);
    ASSERT_EQ(manager->SaveSession(), 0);

    const std::string proof = EpsKey(BarServerKind::Normal, "Proof");
    EXPECT_FALSE(server->Data().GetBlob(proof));
    const std::set<std::string> written = other.ChangedElsewhere();
    // The key of a deleted picture counts as written, though there is nothing left under it. Plain
    // had no picture, so its key must not turn up.
    EXPECT_TRUE(written.contains(proof));
    EXPECT_FALSE(written.contains(EpsKey(BarServerKind::Normal, "Plain")));
    EXPECT_TRUE(written.contains(BarDocumentKey(BarServerKind::Normal)));
}

TEST_F(ControlBars, ARefusedSaveKeepsTheChangesPending)
{
    ASSERT_EQ(manager->DeleteControlBar("Plain"), 0);
    // The refusal holds for one change. The second save must therefore succeed with the deletion
    // still in the session, without a second call to DeleteControlBar.
    server->GetFaults().RefuseNextChange();
    EXPECT_NE(manager->SaveSession(), 0);
    EXPECT_FALSE(manager->IsBarAlreadyExists("Plain"));
    EXPECT_EQ(manager->SaveSession(), 0);
    EXPECT_FALSE(ReadBarSet(server->Data(), BarServerKind::Normal).Find("Plain"));
}

/// A set's bars and its own values, as the store would keep them.
std::vector<std::string> Written(const BarSet& set)
{
    std::vector<std::string> written;
    // The bars are listed in the set's order, so two sets that differ in order alone do not
    // compare equal.
    for (const StoredBar& bar : set.bars)
        written.push_back(JsonOfBar(bar).toStyledString());
    written.push_back(set.defaultBar.utf8_string() + "|" + set.printByDefaultBar.utf8_string() + "|" +
                      std::to_string(set.printByDefault) + "|" + std::to_string(set.revision));
    return written;
}

TEST(BarChanges, MadeToASetAndTakenBackLeaveItAsItWas)
{
    BarSet before;
    for (const char* name : {"A", "B", "C", "D", "E"})
    {
        StoredBar bar;
        bar.details.m_name = name;
        bar.details.m_description = "as it was";
        before.bars.push_back(bar);
    }
    before.defaultBar = "B";
    before.systemDefault = "A";
    before.printByDefaultBar = "False";
    before.revision = 7;

    BarSet pending = before;
    // Taking out the first bar and one from the middle makes the undoing restore places as well as
    // contents: from B, C, E, F back to A, B, C, D, E.
    std::erase_if(pending.bars, [](const StoredBar& bar) { return bar.details.m_name == "A" || bar.details.m_name == "D"; });
    pending.Find("C")->details.m_description = "changed";
    StoredBar added;
    added.details.m_name = "F";
    pending.bars.push_back(added);
    pending.defaultBar = "F";
    pending.printByDefault = true;
    const std::set<wxString> changed{"C", "F"};
    // Z is in neither set. A removed name that is not found must be passed over and must not upset
    // the undoing.
    const std::set<wxString> removed{"A", "D", "Z"};

    BarSet set = before;
    ReplacedBars replaced;
    // The changed bars are taken from the pending set, and what they displace goes into the last
    // argument, without which TakeBack has nothing to restore from.
    MakeChanges(set, {pending, before, changed, removed}, &replaced);
    BarSet expected = pending;
    EXPECT_EQ(Written(set), Written(expected));

    // The replaced bars are moved out, so they serve for one undoing.
    TakeBack(set, std::move(replaced));
    EXPECT_EQ(Written(set), Written(before));
}

TEST_F(ControlBars, TheIndexOfTheBarsIsTheDocumentThatItsValuesMake)
{
    BarSet set = ReadBarSet(server->Data(), BarServerKind::Normal);
    std::string controls;
    // Codes 1 to 31, which JSON does not allow unescaped in a text.
    for (char code = 1; code < 0x20; ++code)
        controls += code;
    // Names that are hard to write as JSON: quotes and backslashes, control characters, letters
    // beyond ASCII with one outside the 16-bit range, half of a surrogate pair, and no characters
    // at all.
    for (const wxString& name : {wxString("quote \" and \\ backslash / slash"), wxString::FromUTF8(controls),
                                 wxString::FromUTF8("Näpfchen ☂ 日本 𝄞"), wxString(L"lone \xD800 half"), wxString()})
    {
        StoredBar bar;
        bar.details.m_name = name;
        set.bars.push_back(bar);
    }
    set.defaultBar = "tab\tand\nnewline";
    set.printByDefault = true;
    set.printByDefaultBar = " Proof ";
    // Larger than 32 bits can hold, so a number cut short on the way would show.
    set.revision = 1234567890123;

    // The second round writes the set without bars, where the order must still be an empty array
    // and not be left out.
    for (const bool empty : {false, true})
    {
        if (empty)
            set.bars.clear();
        server->ChangeElsewhere([&](Store& store) {
            WriteBarSet(store, BarServerKind::Normal, set);
            return true;
        });
        // The same document built value by value with the JSON library. What WriteBarSet stored
        // has to be equal to it once read.
        Json::Value expected = Json::objectValue;
        Json::Value& order = expected["order"] = Json::arrayValue;
        for (const StoredBar& bar : set.bars)
            order.append(bar.details.m_name.utf8_string());
        expected["default"] = set.defaultBar.utf8_string();
        expected["systemDefault"] = set.systemDefault.utf8_string();
        expected["printByDefault"] = true;
        expected["printByDefaultBar"] = " Proof ";
        expected["factory"] = JsonOfBar(set.factory);
        // The library compares the kind of a number along with its size, so the expected value is
        // made as a signed one.
        expected["revision"] = Json::Int64{1234567890123};
        EXPECT_EQ(server->Data().Get(BarDocumentKey(BarServerKind::Normal)), expected) << empty;
    }
}

TEST_F(ControlBars, AnIndexEditedByHandListsEachStoredBarOnceAndASaveMakesItWhole)
{
    const std::string index = BarDocumentKey(BarServerKind::Normal);
    // The list names Proof twice, a bar that does not exist and an empty name, and leaves out
    // Customer logo. The first mention of a stored bar sets its place; the repeat and the two
    // unknown names are skipped.
    ASSERT_TRUE(server->Edit(index, [](Json::Value& document) {
        Json::Value& order = document["order"] = Json::arrayValue;
        for (const char* name : {"Proof", "Standard", "Proof", "Gone", "", "Plain", "Press sheet"})
            order.append(name);
    }));
    // A bar's own document that names another bar than its key does.
    ASSERT_TRUE(server->Edit(index + "/bar/Plain", [](Json::Value& document) { document["name"] = "Proof"; }));
    // Connects again so that a fresh session reads the edited index. Plain appears under the name
    // in its key, not as a second Proof.
    Use(SampleServer::Color);
    EXPECT_THAT(manager->GetBarNames(), ElementsAre("Proof", "Standard", "Plain", "Press sheet"));

    ASSERT_EQ(manager->DeleteControlBar("Press sheet"), 0);
    ASSERT_EQ(manager->SaveSession(), 0);
    Restart();
    Use(SampleServer::Color);
    EXPECT_THAT(manager->GetBarNames(), ElementsAre("Proof", "Standard", "Plain"));
    EXPECT_EQ(Read("Plain").m_name, "Plain");
    // The save wrote the list anew: seven entries before, three now, with the repeat and the
    // unknown names gone for good.
    EXPECT_THAT(server->Data().Get(index)["order"].size(), 3u);
}

TEST_F(ControlBars, AfterASaveTheSessionHoldsWhatTheServerHolds)
{
    // Compares the session with the store after a save: first the names in their order, then the
    // details of each stored bar. The text passed in tells which step failed.
    const auto expectHeld = [&](const char* what) {
        const BarSet stored = ReadBarSet(server->Data(), BarServerKind::Normal);
        EXPECT_EQ(manager->GetBarNames(), stored.Names()) << what;
        for (const StoredBar& bar : stored.bars)
        {
            // The session stamps a custom file with what it holds, which a record of the samples lacks.
            BarDetails read = Read(bar.details.m_name);
            read.m_epsInfo.m_managerText = bar.details.m_epsInfo.m_managerText;
            EXPECT_EQ(JsonOfBar(Stored(read)), JsonOfBar(Stored(bar.details))) << what;
        }
    };

    ASSERT_EQ(manager->DeleteControlBar("Plain"), 0);
    manager->SetDefaultBar("Press sheet");
    ASSERT_EQ(manager->SaveSession(), 0);
    expectHeld("a bar deleted");

    // Deleted and made again: the server keeps it in its place, the session had it at the end.
    BarDetails proof = Read("Proof");
    // The bar is made again with the standard picture, so no EPS file has to be supplied with it.
    proof.m_epsInfo.m_type = "STANDARD";
    ASSERT_EQ(manager->DeleteControlBar("Proof"), 0);
    ASSERT_EQ(manager->CreateNewControlBar(proof), 0);
    ASSERT_EQ(manager->SaveSession(), 0);
    expectHeld("a bar made again");

    // Changed elsewhere while the session was open.
    server->ChangeElsewhere([](Store& store) {
        // Works on the store directly, past the session, and raises the revision along with the
        // change, as the other outside edit in these tests does.
        BarSet set = ReadBarSet(store, BarServerKind::Normal);
        set.Find("Proof")->details.m_description = "changed elsewhere";
        ++set.revision;
        WriteBarSet(store, BarServerKind::Normal, set);
        return true;
    });
    server->Flush();
    // The session changes a different bar. Its save must write that deletion alone and take over
    // the new description of Proof, not put the old one back.
    ASSERT_EQ(manager->DeleteControlBar("Customer logo"), 0);
    ASSERT_EQ(manager->SaveSession(), 0);
    expectHeld("a bar changed elsewhere");
    EXPECT_EQ(Read("Proof").m_description, "changed elsewhere");
}

TEST_F(ControlBars, RefusesWhatCannotBeStored)
{
    BarDetails unnamed = Read("Proof");
    unnamed.m_name.clear();
    EXPECT_NE(manager->CreateNewControlBar(unnamed), 0);
    EXPECT_NE(manager->CreateNewControlBar(CustomBar("Not EPS", "plain text")), 0);
    BarDetails missing = Read("Proof");
    missing.m_name = "Nowhere";
    EXPECT_NE(manager->SetBarInfo(missing, missing), 0);
    // The system default bar stays, even for an administrator.
    EXPECT_NE(manager->DeleteControlBar(manager->m_systemDefaultBarName), 0);

    // Starts as true, so the false below must have been set by the call. The path is that of a
    // folder, which has no EPS content to look at.
    bool valid = true;
    EXPECT_NE(manager->HasEPSFileFormat(wxString::FromUTF8(folder.Path().string()), valid), 0);
    EXPECT_FALSE(valid);
}

TEST_F(ControlBars, AFileThatCannotBeReadIsAnsweredWithTheReasonNotAsInvalid)
{
    const fs::path pipe = folder.Path() / "pipe.cbar";
    // Opening a pipe for reading normally waits until someone writes to it. Nobody does here, so a
    // manager that just opened the file would hang the test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const fs::path huge = folder.Path() / "huge.cbar";
    ASSERT_TRUE(WriteWholeFile(huge, "ORVANE-CBAR 1\n"));
    // One byte past the limit. The file is grown without writing its content, and its valid first
    // line leaves the size as the reason for refusal.
    fs::resize_file(huge, LargestBarFile + 1);
    const std::pair<fs::path, ReadFailure> cases[] = {{folder.Path() / "gone.cbar", ReadFailure::Missing},
                                                      {folder.Path(), ReadFailure::NotRegular},
                                                      {pipe, ReadFailure::NotRegular},
                                                      {huge, ReadFailure::TooLarge}};
    // Turns a status into the reason why a file could not be read. Other statuses, success
    // included, give None and so fail the comparisons below.
    const auto reason = [](long status) {
        const auto read = UnreadableFileOf(status);
        return read ? read->failure : ReadFailure::None;
    };
    for (const auto& [file, failure] : cases)
    {
        const wxString path = wxString::FromUTF8(file.string());
        wxString name;
        stCBInfo info;
        bool valid = true;
        EXPECT_EQ(reason(manager->GetBarNameFromFileName(path, name)), failure) << file;
        EXPECT_EQ(reason(manager->ImportControlBar(path)), failure) << file;
        EXPECT_EQ(reason(manager->GetControlBarDataFromFile(path, name, info)), failure) << file;
        EXPECT_EQ(reason(manager->HasEPSFileFormat(path, valid)), failure) << file;
        EXPECT_FALSE(valid) << file;
        // Made with an empty file, then pointed at the unreadable one. The bar must be refused for
        // that path, and none of the four attempts may leave a bar behind.
        BarDetails bar = CustomBar("From afar", "");
        bar.m_epsInfo.m_filePath = path;
        EXPECT_EQ(reason(manager->CreateNewControlBar(bar)), failure) << file;
    }
    EXPECT_FALSE(manager->IsBarAlreadyExists("From afar"));
    // A status of the file's content is never taken for a reason.
    for (const long status : {0L, 1L, 2L, -1L})
        EXPECT_FALSE(UnreadableFileOf(status)) << status;
}

TEST_F(ControlBars, AnEditKeepsTheFileThatTheBarHad)
{
    const std::string old = DownloadedEps("Proof");
    const BarDetails read = Read("Proof");
    BarDetails proof = read;
    proof.m_description = "Changed";
    // Takes the bar as it should be, then as it was read. The edited copy is not marked as having
    // a new file, so the stored picture has to stay.
    ASSERT_EQ(manager->SetBarInfo(proof, read), 0);
    ASSERT_EQ(manager->SaveSession(), 0);
    EXPECT_EQ(DownloadedEps("Proof"), old);

    // This bar keeps its name but brings a new file, which must replace the old picture.
    ASSERT_EQ(manager->SetBarInfo(CustomBar("Proof", SampleEps("Revised")), Read("Proof")), 0);
    ASSERT_EQ(manager->SaveSession(), 0);
    EXPECT_EQ(DownloadedEps("Proof"), SampleEps("Revised"));
}

TEST_F(ControlBars, ExportedBarsComeBackAsTheyWere)
{
    const wxArrayString names = Texts({"Proof", "Press sheet"});
    const wxString proofFile = wxString::FromUTF8((folder.Path() / "proof.cbar").string());
    const wxString sheetFile = wxString::FromUTF8((folder.Path() / "sheet.cbar").string());
    wxArrayString files;
    files.push_back(proofFile);
    files.push_back(sheetFile);
    // Names and files go together by position: Proof to the first file, Press sheet to the second.
    ASSERT_EQ(manager->ExportControlBar(names, files), 0);
    // Customer logo is a bar that the manager declines to export.
    EXPECT_NE(manager->ExportControlBar(Texts({"Customer logo"}), wxArrayString(1, proofFile + "2")), 0);
    const BarDetails proof = Read("Proof");
    const std::string proofEps = DownloadedEps("Proof");

    // Proof is deleted and the deletion saved, so what is read at the end can have come from the
    // file alone. Press sheet is still there, and importing it over itself counts as imported too.
    ASSERT_EQ(manager->DeleteControlBar("Proof"), 0);
    ASSERT_EQ(manager->SaveSession(), 0);
    wxString name;
    // The name comes from what the file holds: it is Proof with a capital, though the file is
    // called proof.cbar.
    ASSERT_EQ(manager->GetBarNameFromFileName(proofFile, name), 0);
    EXPECT_EQ(name, "Proof");
    EXPECT_EQ(manager->ImportControlBar(proofFile), ::ControlBarManager::Imported);
    EXPECT_EQ(manager->ImportControlBar(sheetFile), ::ControlBarManager::Imported);
    ASSERT_EQ(manager->SaveSession(), 0);
    EXPECT_EQ(JsonOfBar(Stored(Read("Proof"))), JsonOfBar(Stored(proof)));
    EXPECT_EQ(DownloadedEps("Proof"), proofEps);
}

TEST_F(ControlBars, ImportTellsABadFileFromBadEpsData)
{
    const fs::path corrupt = folder.Path() / "corrupt.cbar";
    // The header's JSON is never closed, so there is no bar to read.
    ASSERT_TRUE(WriteWholeFile(corrupt, "ORVANE-CBAR 1\n{\"kind\": \"dialog\"\n"));
    const fs::path badEps = folder.Path() / "bad-eps.cbar";
    StoredBar bar = Stored(Read("Proof"));
    bar.details.m_name = "Bad EPS";
    // The bar itself is sound and just its picture is not EPS, so it is imported with the standard
    // picture instead of being refused.
    ASSERT_TRUE(WriteBarFile(badEps, {BarKind::Dialog, bar, "no EPS at all"}));
    const fs::path editorKind = folder.Path() / "editor.cbar";
    // A well-formed file, but of the editor's kind, which this import does not take.
    ASSERT_TRUE(WriteBarFile(editorKind, {BarKind::Editor, bar, {}}));

    for (const fs::path& file : {corrupt, editorKind})
        EXPECT_EQ(manager->ImportControlBar(wxString::FromUTF8(file.string())), ::ControlBarManager::InvalidFile)
            << file;
    EXPECT_EQ(manager->ImportControlBar(wxString::FromUTF8(badEps.string())),
              ::ControlBarManager::ImportedWithStandardEps);
    EXPECT_EQ(Read("Bad EPS").m_epsInfo.m_type, "STANDARD");
}

TEST_F(ControlBars, AHeaderOfTheWrongShapeAtAnyLevelIsRefusedAsARestoreRefusesIt)
{
    // Writes a bar file around the given JSON. The header states the true length of the picture
    // that follows, so a refusal is due to the bar and not to a wrong size. The counter gives each
    // file a name of its own.
    const auto file = [&](const std::string& bar, const std::string& eps = "") {
        static int count = 0;
        const fs::path path = folder.Path() / ("hostile" + std::to_string(++count) + ".cbar");
        const std::string header = R"({"kind": "dialog", "epsSize": )" + std::to_string(eps.size()) + R"(, "bar": )";
        EXPECT_TRUE(WriteWholeFile(path, "ORVANE-CBAR 1\n" + header + bar + "}\n" + eps));
        return wxString::FromUTF8(path.string());
    };
    // Ten thousand arrays inside one another, deep enough to exhaust the stack of a reader that
    // recurses without a limit.
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    const std::string PastUnicode = "\xF4\x90\x80\x80";
    struct Case
    {
        std::string bar;
        long status;
    };
    // A value of the wrong type refuses the whole file, at the top or deep inside. Bad bytes
    // refuse it when they are in the bar's name; in a description or in raw data the bar is still
    // imported. \xed\xa0\x80 spells the surrogate half U+D800, and \xc0\xae is an overlong
    // spelling of a full stop; neither is valid UTF-8. A custom picture without data becomes the
    // standard one.
    const Case cases[] = {
        {"5", ::ControlBarManager::InvalidFile},
        {R"(["name", "description"])", ::ControlBarManager::InvalidFile},
        {R"({"name": null})", ::ControlBarManager::InvalidFile},
        {R"({"name": ["Hostile"]})", ::ControlBarManager::InvalidFile},
        {R"({"name": "Hostile", "eps": 5, "text": ["a"], "jobItems": [5, "a", [1], null]})",
         ::ControlBarManager::InvalidFile},
        {R"({"name": "Hostile", "jobItems": {"key": 1}, "rawData": [5, "a", {"name": 1, "values": [1]}]})",
         ::ControlBarManager::InvalidFile},
        {R"({"name": "Hostile", "rawData": [{"values": {"a": 1, "b": [2]}, "extras": "x"}]})",
         ::ControlBarManager::InvalidFile},
        {R"({"name": "Hostile", "showJobInfo": "yes", "exportable": 0, "jobItems": )" + deep + "}",
         ::ControlBarManager::InvalidFile},
        {R"({"name": "Hostile", "eps": {"type": "CUSTOM", "fileName": "../../etc/passwd"}})",
         ::ControlBarManager::ImportedWithStandardEps},
        // Bytes that the toolkit would read as a character past the last of Unicode, and could not write again.
        {R"({"name": "Hostile )" + PastUnicode + R"("})", ::ControlBarManager::InvalidFile},
        // A name of other bytes that are no UTF-8, which the store and a restore refuse, and the toolkit would
        // take changed.
        {R"({"name": "Hostile \udc80"})", ::ControlBarManager::InvalidFile},
        {"{\"name\": \"Hostile \xed\xa0\x80\"}", ::ControlBarManager::InvalidFile},
        {"{\"name\": \"Hostile \xc0\xae\"}", ::ControlBarManager::InvalidFile},
        {R"({"name": "Hostile", "description": ")" + PastUnicode + R"(", "rawData": [{"name": "a", "values": {")" +
             PastUnicode + R"(": "1"}, "extras": {"b": ")" + PastUnicode + R"("}}]})",
         ::ControlBarManager::Imported},
    };
    for (const Case& each : cases)
    {
        const wxString path = file(each.bar);
        wxString name;
        stCBInfo info;
        EXPECT_EQ(manager->ImportControlBar(path), each.status) << each.bar;
        // These files are of the dialog kind, so reading them as editor bars fails even where the
        // import succeeds.
        EXPECT_NE(manager->GetControlBarDataFromFile(path, name, info), 0) << each.bar;
        if (each.status != ::ControlBarManager::InvalidFile)
        {
            // What was taken can be stored, and reads back as it was taken.
            const BarDetails taken = Read("Hostile");
            EXPECT_EQ(taken.m_name, "Hostile") << each.bar;
            // Saved within the loop, so the next accepted row is imported over a stored bar of the
            // same name.
            EXPECT_EQ(manager->SaveSession(), 0) << each.bar;
            EXPECT_EQ(JsonOfBar(Stored(Read("Hostile"))), JsonOfBar(Stored(taken))) << each.bar;
        }
    }
    // A custom picture keeps only its own name, never a way out of the server's folder.
    ASSERT_EQ(manager->ImportControlBar(
                  file(R"({"name": "Hostile", "eps": {"type": "CUSTOM", "fileName": "../../etc/passwd"}})",
                       SampleEps("Hostile"))),
              ::ControlBarManager::Imported);
    ASSERT_EQ(manager->SaveSession(), 0);
    // The file gave ../../etc/passwd as the name; no slash may be left of it, or the picture could
    // land outside its folder.
    EXPECT_EQ(Read("Hostile").m_epsInfo.m_fileName.Find('/'), wxNOT_FOUND);
    EXPECT_EQ(DownloadedEps("Hostile"), SampleEps("Hostile"));
}

TEST_F(ControlBars, ALegacyBarTakesItsPageFromItsName)
{
    Use(SampleServer::Older);
    EXPECT_TRUE(manager->IsLegacy());
    EXPECT_TRUE(manager->IsCBTypeGA());
    const BarDetails letter = Read("612x792");
    // The name 612x792 is split at the x into width and height.
    EXPECT_EQ(letter.m_pageWidth, "612");
    EXPECT_EQ(letter.m_pageHeight, "792");
    EXPECT_EQ(manager->GetMaxPageSize(), wxSize(1300, 1900));
}

TEST_F(ControlBars, ChangesMadeElsewhereAreReportedAndOurSavesAreNot)
{
    Reports reports;
    // The callback captures nothing, so that it can be passed as a plain function pointer. The
    // counts reach it through the context, which is the address handed over below.
    manager->SetEventsCallBack(
        [](void* context, void* data) {
            auto* counts = static_cast<Reports*>(context);
            ++counts->count;
            counts->nullPayload = counts->nullPayload || data == nullptr;
        },
        &reports, false);

    ASSERT_EQ(manager->DeleteControlBar("Plain"), 0);
    ASSERT_EQ(manager->SaveSession(), 0);
    // Waits for outstanding news before the count is read. Without it, a count of zero might just
    // mean that a report had not arrived yet.
    server->Flush();
    EXPECT_EQ(reports.count, 0);

    // Saves in quick succession: the news of one may be read while the next is being written.
    for (int save = 0; save < 100; ++save)
    {
        // Even rounds choose Proof and odd ones Standard, so a save differs from the one before it
        // and has something to write.
        manager->SetDefaultBar(save % 2 ? "Standard" : "Proof");
        ASSERT_EQ(manager->SaveSession(), 0);
    }
    server->Flush();
    EXPECT_EQ(reports.count, 0);

    server->ChangeElsewhere([](Store& store) {
        BarSet set = ReadBarSet(store, BarServerKind::Normal);
        // Keeps the first bar, Standard, and drops the rest.
        set.bars.resize(1);
        ++set.revision;
        WriteBarSet(store, BarServerKind::Normal, set);
        return true;
    });
    server->Flush();
    EXPECT_EQ(reports.count, 1);
    EXPECT_FALSE(reports.nullPayload);
    // The report alone does not bring the session up to date here; after the reset it shows what
    // the store now holds.
    manager->ResetSession();
    EXPECT_THAT(manager->GetBarNames(), ElementsAre("Standard"));
    // The counts live on this test's stack, so the callback has to be withdrawn before they go.
    manager->WithdrawCallBacks(&reports);
}

TEST_F(ControlBars, AReadOnlyUserChangesNothing)
{
    Use(SampleServer::Color, UserLevel::Operator);
    // The deletion is accepted in the session; the user's level is what stops the save. The store
    // must still have the bar.
    ASSERT_EQ(manager->DeleteControlBar("Plain"), 0);
    EXPECT_NE(manager->SaveSession(), 0);
    EXPECT_TRUE(ReadBarSet(server->Data(), BarServerKind::Normal).Find("Plain"));
}

TEST_F(ControlBars, EditorBarsTravelInTheirOwnFiles)
{
    // Set before connecting, so that the new manager starts out with the editor's kind of bars.
    server->SetCapability("ControlBars", "Editor");
    Use(SampleServer::Color);
    EXPECT_FALSE(manager->IsCBTypeGA());
    const wxString file = wxString::FromUTF8((folder.Path() / "coated.cbar").string());
    ASSERT_EQ(manager->ExportRESMANControlBar(Texts({"Coated"}), wxArrayString(1, file)), 0);

    wxString name;
    stCBInfo info;
    ASSERT_EQ(manager->GetControlBarDataFromFile(file, name, info), 0);
    EXPECT_EQ(name, "Coated");
    EXPECT_EQ(info.m_colorBarFile, "coated.cbx");
    // The details still carry the name Coated, which the server already has, and the import is
    // refused. Under a new name the same file goes in.
    EXPECT_NE(manager->ImportControlBar_CBB(file, info, false), 0);
    info.m_name = "Coated again";
    ASSERT_EQ(manager->ImportControlBar_CBB(file, info, false), 0);
    // Read from the store without a SaveSession in between: this import writes at once.
    const BarSet bars = ReadBarSet(server->Data(), BarServerKind::Editor);
    const StoredBar* stored = bars.Find("Coated again");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->rawData.size(), 2u);
    EXPECT_EQ(stored->details.m_jobDisplayTexts.size(), 8u);
}

TEST_F(ControlBars, TheEditorMustLogInToAServerOfItsKind)
{
    server->SetCapability("ControlBars", "Editor");
    Use(SampleServer::Color);
    const ZAZE_DataSource& source = server->DataSource();
    Json::Value request;
    request["Action"] = "ReadControlBars";
    request["Bar"] = "Coated";
    request["Address"] = JsonOf(source.getIPstr());
    request["User"] = JsonOf(source.getLoginUserName());
    request["Password"] = "wrong";
    // With a wrong password the answer is null, with no hint of the reason.
    EXPECT_TRUE(AnswerBarEditorProgram(Servers(), request).isNull());

    request["Password"] = JsonOf(source.getLoginPassword());
    const Json::Value answer = AnswerBarEditorProgram(Servers(), request);
    EXPECT_EQ(answer["Bar"]["colorBarFile"], "coated.cbx");

    // The same request turned into a save: Original names the bar that was opened, and Bar is now
    // an object with the edited values in place of a name.
    request["Action"] = "SaveControlBar";
    request["Original"] = "Coated";
    request["Bar"] = Json::objectValue;
    request["Bar"]["name"] = "Coated copy";
    request["Bar"]["jobItems"].append("PAPER");
    ASSERT_FALSE(AnswerBarEditorProgram(Servers(), request).isNull());
    const BarSet bars = ReadBarSet(server->Data(), BarServerKind::Editor);
    const StoredBar* copy = bars.Find("Coated copy");
    ASSERT_TRUE(copy);
    // The request sent no raw data, so these two entries were carried over from the original bar.
    EXPECT_EQ(copy->rawData.size(), 2u);
}

TEST_F(ControlBars, TheEditorIsToldWhyItCannotReadOrSaveWhileAnotherProcessHoldsTheServersFile)
{
    server->SetCapability("ControlBars", "Editor");
    Use(SampleServer::Color);
    const ZAZE_DataSource& source = server->DataSource();
    Json::Value request;
    request["Address"] = JsonOf(source.getIPstr());
    request["User"] = JsonOf(source.getLoginUserName());
    request["Password"] = JsonOf(source.getLoginPassword());
    request["Bar"] = "Coated";
    // Both requests start from the same login; the one that saves then replaces the bar's name
    // with an object, as the editor would send it.
    Json::Value save = request;
    save["Action"] = BarEditorRequest::Save;
    save["Original"] = "Coated";
    save["Bar"] = Json::objectValue;
    save["Bar"]["name"] = "Coated copy";
    Json::Value read = request;
    read["Action"] = BarEditorRequest::Read;

    // Reading is tried against a file held whole, saving against that and against one held for
    // writing. The rows refer to the two requests above and do not copy them.
    const struct
    {
        test::Hold hold;
        const Json::Value& request;
    } rows[] = {{test::Hold::Whole, read}, {test::Hold::Writing, save}, {test::Hold::Whole, save}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.request["Action"].asString() + (row.hold == test::Hold::Whole ? " whole" : " writing"));
        test::HeldStore held(server->File(), row.hold);
        // Shortens the wait for the file, so that the refusal comes after 300 milliseconds.
        server->SetBusyWait(std::chrono::milliseconds(300));
        const Json::Value answer = AnswerBarEditorProgram(Servers(), row.request);
        EXPECT_EQ(answer[BarEditorRequest::Refused], "The server is busy with another operator.");
        EXPECT_FALSE(answer.isMember("Bar"));
        // The file is released before the store is read to see that the refused save left nothing
        // behind.
        held.LetGo();
        EXPECT_FALSE(ReadBarSet(server->Data(), BarServerKind::Editor).Find("Coated copy"));
    }
    // Once the file is let go, the same requests are answered.
    EXPECT_TRUE(AnswerBarEditorProgram(Servers(), read)["Bar"].isObject());
    EXPECT_TRUE(AnswerBarEditorProgram(Servers(), save)["Bar"].isObject());
}

} // namespace
