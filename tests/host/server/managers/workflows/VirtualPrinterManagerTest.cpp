/*
 * Drives the virtual printer manager of a sample server and checks both what it answers and what
 * ends up on disk. Most tests change a printer or the server defaults through a copied record,
 * pass the copy back to the manager, and then read the result from the manager, from the stored
 * document or from the raw files. Restart() stands between writing and reading where a value has
 * to come from the store and not from memory. Tests that edit the stored document or scan the
 * files hold the server itself, because those steps go past the manager.
 */
#include "server/managers/backup/BackupRun.h"
#include "server/managers/workflows/SimulatedVirtualPrinters.h"
#include "server/managers/workflows/WorkflowDocuments.h"
#include "support/Fixtures.h"

#include <orvane/managers/VirtualPrinterManager.h>

#include <orvane/framework/Files.h>

#include <atomic>
#include <fstream>
#include <future>
#include <sstream>

using testing::Contains;
using testing::HasSubstr;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace
{

class VirtualPrinterStore : public test::ServerTest
{
protected:
    // The manager is initialised on each call, and tests call this again after Restart() instead
    // of keeping the earlier reference.
    VirtualPrinterManager& Manager(const wxString& server = SampleServer::Monochrome)
    {
        HalvoServer& halvo = Connect(server);
        auto& manager = halvo.Get<VirtualPrinterManager>();
        manager.Initialize(nullptr, nullptr);
        return manager;
    }

    // The restart test relies on these exact values: "3" for the copies, ZqDuplex as the one
    // locked key, and the queue type.
    static VirtualPrinterData NewPrinter(const wxString& name)
    {
        VirtualPrinterData printer(name, nullptr, enumJobQueue::VirtualPrinter, false);
        printer.SetSettings({"num copies", "ZqDuplex"}, {"3", "Top-Top"}, {"ZqDuplex"}, true);
        printer.SetQueueType("Print and Hold");
        printer.SetPublished(true);
        return printer;
    }
};

/// The files under the test's home that hold `text` as it stands.
std::vector<std::filesystem::path> FilesHolding(const std::string& text)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::Home()))
    {
        if (!entry.is_regular_file())
            continue;
        // Binary mode keeps the bytes as they are on disk, and the whole file is read at once so
        // that a match cannot be split between two blocks. Since std::string carries its length,
        // zero bytes in a database or bundle do not end the search early.
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        if (bytes.str().find(text) != std::string::npos)
            found.push_back(entry.path());
    }
    return found;
}

TEST_F(VirtualPrinterStore, ASecurePrintPasswordIsNeverInClearInTheStoreOrABackup)
{
    const std::string password = "Vq7-secure-4711";
    HalvoServer& server = Connect(SampleServer::Monochrome);
    auto& manager = server.Get<VirtualPrinterManager>();
    manager.Initialize(nullptr, nullptr);
    VirtualPrinterData printer = NewPrinter("Secret");
    printer.SetSettings({"ZqPersUserPWD"}, {password}, {}, false);
    ASSERT_EQ(manager.AddVirtualPrinter(printer), 0);
    VirtualPrinterData defaults = *manager.GetDefaultSettingsCopy();
    // The second password extends the first, so one search for "Vq7-secure-4711" also finds
    // "Vq7-secure-4711-default". A leak of either one fails the same check.
    defaults.SetSettings({"ZqPersUserPWD"}, {password + "-default"}, {}, false);
    ASSERT_EQ(manager.UpdateServerDefaultSettings(defaults), 0);

    const std::filesystem::path bundle = test::Home() / "all.hvb";
    // The shift sets one bit for every category, so the bundle covers them all: a count of 4, for
    // example, would give 16 - 1 = 15, binary 1111.
    BackupRun::Run(server, {true, (1u << BackupBundle::CategoryCount) - 1, bundle, UserLevel::Administrator}, {},
                   [](std::chrono::milliseconds) { return true; });
    // The printer's name is in clear in the store and in the bundle, and its password in neither.
    EXPECT_GE(FilesHolding("Secret").size(), 2U);
    // An empty result counts only because the same search has just found the printer's name.
    // Without that, a store that was never written or a compressed bundle would pass as well.
    EXPECT_THAT(FilesHolding(password), IsEmpty());

    // The record that a caller asks for holds it as it was given, also after a restart.
    Restart();
    VirtualPrinterManager& again = Manager();
    EXPECT_EQ(again.GetVirtualPrinter("Secret")->GetValue("ZqPersUserPWD"), password);
    EXPECT_EQ(again.GetDefaultSettingsCopy()->GetValue("ZqPersUserPWD"), password + "-default");
}

TEST_F(VirtualPrinterStore, AStoreThatHoldsAPasswordInClearStillLoadsAndIsThenSealed)
{
    HalvoServer& server = Connect(SampleServer::Monochrome);
    // Writing into the document directly avoids the manager, which would seal the password on its
    // way in. Each property is a two-element array of key and value.
    ASSERT_TRUE(server.Edit(WorkflowDocument::Printers, [](Json::Value& document) {
        Json::Value pair(Json::arrayValue);
        pair.append("ZqPersUserPWD");
        pair.append("old-clear-1234");
        document["printers"][0]["properties"].append(pair);
    }));
    // The edit went to whichever printer comes first, so its name is read from the document and
    // not assumed.
    const wxString name = TextOf(server.Data().Get(WorkflowDocument::Printers)["printers"][0]["name"]);
    Restart();
    // Only the connection is made before the files are searched. Fetching the manager first would
    // leave open which of the two had sealed the value.
    HalvoServer& restarted = Connect(SampleServer::Monochrome);
    // Sealed as the server opens, before any page asks, and gone from the file's free pages too.
    EXPECT_THAT(FilesHolding("old-clear-1234"), IsEmpty());
    auto& manager = restarted.Get<VirtualPrinterManager>();
    manager.Initialize(nullptr, nullptr);
    EXPECT_EQ(manager.GetVirtualPrinter(name)->GetValue("ZqPersUserPWD"), "old-clear-1234");
    // The manager hands out the password in clear, so the sealed form can be seen only in the
    // document itself.
    const std::string stored = restarted.Data().Get(WorkflowDocument::Printers).toStyledString();
    EXPECT_THAT(stored, testing::Not(HasSubstr("old-clear-1234")));
    EXPECT_THAT(stored, HasSubstr("{sealed}"));

    // A sealed value that no longer opens leaves the printer without a password, not with a wrong one.
    ASSERT_TRUE(restarted.Edit(WorkflowDocument::Printers, [](Json::Value& document) {
        // The pair is looked up by its key, because its position in the list may differ after the
        // value was sealed and written back.
        for (Json::Value& pair : document["printers"][0]["properties"])
        {
            if (pair[0].asString() == "ZqPersUserPWD")
                pair[1] = "{sealed}AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
        }
    }));
    // The document was changed behind the manager's back, so it has to read its records again
    // before the lookup means anything.
    manager.RefreshData();
    EXPECT_EQ(manager.GetVirtualPrinter(name)->GetValue("ZqPersUserPWD"), "");
}

TEST_F(VirtualPrinterStore, AddedPrinterIsKeptAcrossARestart)
{
    VirtualPrinterManager& manager = Manager();
    ASSERT_EQ(manager.AddVirtualPrinter(NewPrinter("Proof1")), 0);
    Restart();
    VirtualPrinterManager& again = Manager();
    // Names and keys are matched without regard to case: "proof1" finds "Proof1", and "NUM COPIES"
    // finds "num copies".
    const VirtualPrinterManager::Record printer = again.GetVirtualPrinter("proof1");
    ASSERT_TRUE(printer);
    EXPECT_EQ(printer->GetValue("NUM COPIES"), "3");
    EXPECT_THAT(printer->LockedKeys(), ElementsAre("ZqDuplex"));
    EXPECT_EQ(printer->GetVPQueueType(), "Print and Hold");
    EXPECT_NE(again.AddVirtualPrinter(NewPrinter("PROOF1")), 0) << "a name in other case is taken";
}

TEST_F(VirtualPrinterStore, ANameThatTheListWouldNotReadBackIsRefusedAndEveryPrinterStays)
{
    VirtualPrinterManager& manager = Manager();
    const size_t printers = manager.GetVirtualPrinterList().size();
    // One case for each rule: a space inside, a space in front, a letter outside ASCII, a
    // semicolon, one character too many, and no name at all. The 64 characters accepted below fix
    // the limit from the other side.
    for (const wxString& name : {wxString("Two words"), wxString(" Proof2"), wxString::FromUTF8("Sp\u00e4t"),
                                 wxString("semi;colon"), wxString(65, 'a'), wxString()})
        EXPECT_EQ(manager.AddVirtualPrinter(NewPrinter(name)), WorkflowError::BadName) << name;
    ASSERT_EQ(manager.AddVirtualPrinter(NewPrinter(wxString(64, 'a'))), 0);

    Restart();
    VirtualPrinterManager& again = Manager();
    // Only the 64-character name was added, so the six refusals left nothing behind in the store.
    EXPECT_EQ(again.GetVirtualPrinterList().size(), printers + 1);
    EXPECT_TRUE(again.GetVirtualPrinter("Proof"));
    EXPECT_FALSE(again.GetVirtualPrinter("Two words"));
}

TEST_F(VirtualPrinterStore, SettingsMergeAndTheResetMarkerTakesTheServerDefault)
{
    VirtualPrinterManager& manager = Manager();
    // This copies the record. Changes to the copy reach the server only through
    // UpdateVirtualPrinter.
    VirtualPrinterData printer = *manager.GetVirtualPrinter("Proof");
    // The marker asks for the server default, here "1". The key is given in capitals, yet the
    // stored pair keeps the spelling "num copies".
    printer.SetSettings({"NUM COPIES", "ZqFold"}, {VirtualPrinterData::ResetMarker, "Tri"}, {}, false);
    printer.SetSettings({"Unknown"}, {VirtualPrinterData::ResetMarker}, {}, false);
    ASSERT_EQ(manager.UpdateVirtualPrinter(printer), 0);

    const VirtualPrinterManager::Record stored = manager.GetVirtualPrinter("Proof");
    EXPECT_THAT(stored->Properties(), Contains(Pair("num copies", "1")));
    EXPECT_THAT(stored->Properties(), Contains(Pair("ZqFold", "Tri")));
    EXPECT_EQ(stored->GetValue("Unknown"), "") << "a key without a default goes";
    // The local copy still lists "Unknown" with its marker, while the stored record has dropped
    // it. The reset copies setting was replaced and not removed, so the difference is exactly one.
    EXPECT_EQ(stored->Properties().size(), printer.Properties().size() - 1);
}

TEST_F(VirtualPrinterStore, RecordsHandedOutOutliveARefreshOnAnotherThread)
{
    VirtualPrinterManager& manager = Manager();
    // These records are held through all the refreshes, and the last line reads one of them after
    // the manager has had many chances to replace it.
    const std::vector<VirtualPrinterManager::Record> before = manager.GetVirtualPrinterList();
    std::atomic<bool> done = false;
    auto refreshing = std::async(std::launch::async, [&] {
        while (!done)
            manager.RefreshData();
    });
    // A list seen half filled during a refresh would show up as a different size.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(manager.GetVirtualPrinterList().size(), before.size());
    // The flag has to be set before get(), which otherwise waits for a loop that never ends.
    done = true;
    refreshing.get();
    EXPECT_EQ(before.front()->GetName(), "hold");
}

TEST_F(VirtualPrinterStore, ARefusedChangeLeavesTheServerAsItWas)
{
    VirtualPrinterManager& manager = Manager();
    Servers().Find(SampleServer::Monochrome)->GetFaults().RefuseNextChange();
    EXPECT_NE(manager.AddVirtualPrinter(NewPrinter("Refused")), 0);
    EXPECT_FALSE(manager.GetVirtualPrinter("Refused"));
    // The fault is armed again for the deletion, since the one above was meant for the addition.
    Servers().Find(SampleServer::Monochrome)->GetFaults().RefuseNextChange();
    EXPECT_NE(manager.DeleteVirtualPrinter("Proof"), 0);
    EXPECT_TRUE(manager.GetVirtualPrinter("Proof"));
}

TEST_F(VirtualPrinterStore, ChangesAreReportedOnTheServersThread)
{
    VirtualPrinterManager& manager = Manager();
    std::promise<std::string> heard;
    // A lambda without captures converts to a plain function pointer, so the promise travels
    // through the void pointer. A promise takes one value only, and a second event would make
    // set_value throw.
    manager.SetEventsCallBack(
        [](void* promise, void* data) {
            const auto* event = static_cast<const VirtualPrinterEvent*>(data);
            static_cast<std::promise<std::string>*>(promise)->set_value(event ? event->parameters.at(0).second
                                                                              : "default");
        },
        &heard, true);
    ASSERT_EQ(manager.DeleteVirtualPrinter("Brochures"), 0);
    // get() blocks until the callback has run, which lets the event arrive on another thread
    // without a sleep or a poll.
    EXPECT_EQ(heard.get_future().get(), "virtual");
    // The callback is withdrawn by the pointer it was registered with, before the promise goes out
    // of scope. A later event would otherwise write to a destroyed object.
    manager.WithdrawCallBacks(&heard);
}

TEST_F(VirtualPrinterStore, DefaultsHoldTheirChangeAndReachNewPrinters)
{
    VirtualPrinterManager& manager = Manager();
    VirtualPrinterData defaults = *manager.GetDefaultSettingsCopy();
    EXPECT_FALSE(defaults.IsFactoryDefault({})) << "the sample defaults lock a key";
    // The present locks are handed back with the new value, so the change is to the number of
    // copies alone.
    defaults.SetSettings({"num copies"}, {"4"}, defaults.LockedKeys(), false);
    ASSERT_EQ(manager.UpdateServerDefaultSettings(defaults), 0);
    Restart();
    VirtualPrinterManager& again = Manager();
    VirtualPrinterManager::Texts values;
    // Values come back in the order of the keys, and a key without a default yields an empty text,
    // so positions still match.
    again.GetDefaultValueList({"NUM COPIES", "ZqFold", "Nothing"}, values);
    EXPECT_THAT(values, ElementsAre("4", "None", ""));
}

TEST_F(VirtualPrinterStore, PreflightRulesGoWithThePrinter)
{
    VirtualPrinterManager& manager = Manager();
    const wxString rules = wxString::FromUTF8((PrivateTemporaryDir() / "test.rules").string());
    ASSERT_TRUE(manager.GetServerPreflightRuleFile("Office-A3", rules, {}));
    wxString preset;
    EXPECT_TRUE(manager.GetPresetnameFrmPreflightRuleFile(rules, preset));
    EXPECT_EQ(preset, "Office");
    EXPECT_TRUE(manager.IsSamePreflightPresetSettings("Office", rules));
    EXPECT_FALSE(manager.IsSamePreflightPresetSettings("Photo", rules));

    // The edited file still names the preset Office but changes a rule. Comparing names alone
    // would call it the same, so the check below shows that the rules themselves are compared.
    ASSERT_TRUE(WriteWholeFile(rules.utf8_string(), "preset=Office\nMinResolution=250\n"));
    VirtualPrinterData printer = *manager.GetVirtualPrinter("Office-A3");
    printer.SetPreflightRuleFile(rules);
    ASSERT_EQ(manager.UpdateVirtualPrinter(printer), 0);
    ASSERT_TRUE(manager.GetServerPreflightRuleFile("Office-A3", rules, {}));
    EXPECT_FALSE(manager.IsSamePreflightPresetSettings("Office", rules)) << "the edited rules are kept";

    const wxString list = wxString::FromUTF8((PrivateTemporaryDir() / "list.cfg").string());
    ASSERT_TRUE(manager.GetServerPreflightPresetList(list));
    wxArrayString presets;
    wxString defaultPreset;
    ASSERT_TRUE(manager.GetPresetList(list, presets, defaultPreset));
    // The matcher needs a standard container, hence the copy. It also fixes the order, with the
    // default preset first.
    EXPECT_THAT(std::vector<wxString>(presets.begin(), presets.end()), ElementsAre("qelpreset", "Office", "Photo"));
    EXPECT_EQ(defaultPreset, "qelpreset");
}

} // namespace
