/*
 * Checks what happens when several connections work on one server's file. The first tests hold the
 * file's lock and look whether a thread that waits for it leaves the store, the managers and the
 * print queue to the program's other threads. The TwoCopies tests pair a manager of the fixture's
 * server with the same manager of an OtherCopy on the same file: both read, one stores first, and
 * the other then stores from what it had read before. Edits of different values must both be kept,
 * and the later edit of one value must be refused. The last test lets two processes run
 * MakeChanges at once and compares what they were told with what is stored.
 */
#include "server/managers/ChangeMerge.h"
#include "server/managers/colorsetup/SimulatedHalftone.h"
#include "server/managers/colorsetup/SimulatedTrapping.h"
#include "server/managers/controlbars/SimulatedControlBars.h"
#include "server/managers/sizes/SimulatedSizeCatalog.h"
#include "server/managers/spotcolors/SimulatedSpotColors.h"
#include "server/managers/spotcolors/samples/SampleSpotColors.h"
#include "server/managers/workflows/JobPropertiesOffer.h"
#include "server/managers/workflows/SimulatedJobPresets.h"
#include "server/managers/workflows/SimulatedVirtualPrinters.h"
#include "server/managers/workflows/WorkflowDocuments.h"
#include "support/Fixtures.h"
#include "support/HeldStore.h"
#include "support/OtherCopy.h"

#include <orvane/framework/Files.h>

#include <atomic>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <thread>
#include <sys/wait.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
namespace fs = std::filesystem;

namespace
{

// Stores the key as its own value. The constant true lets it end a change or be chained with &&
// inside one.
bool Put(Store& store, const std::string& key)
{
    store.Put(key, key);
    return true;
}

TEST(StoreFile, EachConnectionHearsWhatTheOthersCommitted)
{
    const auto file = test::Home() / "shared.halvo";
    Store mine(file, Store::Mode::Create);
    Store theirs(file);

    std::int64_t version = 0;
    ASSERT_TRUE(mine.Transact([&] {
        // The version is asked for inside the change; once that is committed, the other connection
        // must see the same number.
        version = mine.VersionOfThisChange();
        return Put(mine, "a");
    }));
    EXPECT_EQ(theirs.Version(), version);
    ASSERT_TRUE(theirs.Transact([&] { return Put(theirs, "b") && Put(theirs, "c"); }));
    ASSERT_TRUE(mine.Transact([&] { return Put(mine, "d"); }));
    // Nothing written, no new version.
    ASSERT_TRUE(theirs.Transact([] { return true; }));
    // Versions count changes, not keys: b and c together add one, d adds one, and the empty change
    // adds none, which makes two.
    EXPECT_EQ(mine.Version(), version + 2);

    // A connection hears the others' keys and not its own, so a and d are missing here. Asking
    // also uses the news up, as the third check shows.
    EXPECT_THAT(mine.ChangedElsewhere(), UnorderedElementsAre("b", "c"));
    EXPECT_THAT(theirs.ChangedElsewhere(), UnorderedElementsAre("a", "d"));
    EXPECT_THAT(mine.ChangedElsewhere(), IsEmpty());
    // Each hears a key that both wrote when the other wrote it last.
    ASSERT_TRUE(mine.Transact([&] { return Put(mine, "a"); }));
    ASSERT_TRUE(theirs.Transact([&] { return Put(theirs, "a"); }));
    EXPECT_THAT(mine.ChangedElsewhere(), ElementsAre("a"));
    EXPECT_THAT(theirs.ChangedElsewhere(), IsEmpty());
}

TEST(StoreFile, AChangeThatWaitsForAnotherConnectionLeavesTheStoreToThisProgramsOtherThreads)
{
    const auto file = test::Home() / "waiting.halvo";
    Store mine(file, Store::Mode::Create);
    ASSERT_TRUE(mine.Transact([&] { return Put(mine, "a"); }));
    // Much longer than the lock is held here, so the worker's change gets the lock after the
    // release instead of giving up.
    mine.SetBusyWait(std::chrono::seconds(10));

    // Another operator's long change holds the file's write lock until it is let go.
    std::promise<void> holding, letGo;
    std::thread other([&] {
        // A connection of its own, opened in this thread, since the lock to be tested stands
        // between connections and not between users of one Store.
        Store theirs(file);
        theirs.Transact([&] {
            holding.set_value();
            letGo.get_future().wait();
            return true;
        });
    });
    // The lock is surely taken from here on, because the promise is set inside the other's change.
    // Without this wait the worker could write before there was anything to wait for.
    holding.get_future().wait();

    std::atomic<bool> started = false;
    std::atomic<bool> written = false;
    std::thread worker([&] {
        started = true;
        try
        {
            // Giving up may throw, and an exception that left the thread's function would end the
            // whole program. Caught, it leaves `written` false and fails the last check.
            written = mine.Transact([&] { return Put(mine, "b"); }).has_value();
        }
        catch (const std::exception&)
        {
        }
    });
    while (!started)
        std::this_thread::yield();
    // The worker waits for the other's lock; this thread reads meanwhile, and only then lets the other go. A
    // worker that kept the store while it waited would make this read wait until its own change gave up.
    EXPECT_EQ(mine.Get("a").asString(), "a");
    letGo.set_value();
    other.join();
    worker.join();
    EXPECT_TRUE(written);
}

using HeldServerFile = test::ServerTest;

TEST_F(HeldServerFile, AReadThatWaitsForAnotherProcessLeavesTheStoreToThisProgramsOtherThreads)
{
    const fs::path file = Servers().Find(SampleServer::Color)->File();
    Store mine(file);
    mine.SetBusyWait(std::chrono::seconds(30));
    // Another process holds the whole file, as while it commits a large change.
    test::HeldStore held(file, test::Hold::Whole);
    std::atomic<bool> read = false;
    std::thread reader([&] { read = mine.Get("capabilities").isObject(); });
    // Meanwhile this thread looks for the others' commits, as the server's listener does: it hears nothing yet,
    // and waits neither for the file nor for the reader.
    EXPECT_THAT(mine.ChangedElsewhere(), IsEmpty());
    // The reader can finish only when the file is free or its 30 seconds are over, so the file is
    // let go before the join.
    held.LetGo();
    reader.join();
    EXPECT_TRUE(read);
}

/// A name of a control bar with a file of its own.
wxString BarWithEps(SimulatedControlBars& bars)
{
    for (const wxString& name : bars.GetBarNames())
    {
        BarDetails details;
        if (bars.GetBarInfo(name, details) == 0 && details.m_epsInfo.m_type == "CUSTOM")
            return name;
    }
    // An empty name stands for no such bar, and the caller checks for it before it uses the name.
    return {};
}

TEST_F(HeldServerFile, AManagersReadThatWaitsLeavesWhatItHoldsToThisProgramsOtherThreads)
{
    HalvoServer& server = Connect();
    auto& bars = server.Get<SimulatedControlBars>();
    bars.Initialize(nullptr, nullptr);
    const wxString barName = BarWithEps(bars);
    ASSERT_FALSE(barName.empty());
    BarDetails edited;
    // What the cases need, this bar's details and the ids and colour below, is read before the
    // file is first held, as these reads would otherwise wait themselves.
    ASSERT_EQ(bars.GetBarInfo(barName, edited), 0);
    auto& spot = server.Get<SimulatedSpotColors>();
    spot.Initialize(nullptr, nullptr);
    const wxString group = spot.GetProfileIdFromName(SampleSpotGroup::House);
    wxArrayString outputNames, outputIds;
    spot.GetProfiles(enumProfileType::Output, outputNames, outputIds);
    ASSERT_NE(outputNames.Index("Halvo Plain"), wxNOT_FOUND);
    const wxString output = outputIds[outputNames.Index("Halvo Plain")];
    SpotColorsManager::SwatchList swatches;
    ASSERT_EQ(spot.GetAllColorSwatches(output, group, swatches), 0);
    ASSERT_FALSE(swatches.empty());
    // Copied out before the list is given back on the next line, because the cases below still use
    // the colour.
    const stSwatch colour = *swatches.front();
    spot.ReleaseAllColorSwatches(swatches);
    // Each spot colour read starts from nothing kept, so that it reads the colours and the profiles again.
    const auto spotRead = [&](const std::function<bool()>& read) {
        // The returned function is called long after spotRead has ended, so it keeps a copy of
        // `read`. It refers to `spot`, which lives as long as the cases.
        return [&spot, read] {
            spot.CloseSession();
            return read();
        };
    };
    const auto spotHolds = [&] { return spot.GetProfileIdFromName(SampleSpotGroup::House) == group; };
    const struct
    {
        const char* manager;
        std::function<bool()> waits;     ///< on a thread of its own: a read that goes to the server's file
        std::function<bool()> meanwhile; ///< a read of what the manager holds
    } cases[] = {
        {"control bars, a bar", [&] { BarDetails details; return bars.GetBarInfo(barName, details) == 0; },
         [&] { return bars.GetBarNames().Index(barName) != wxNOT_FOUND; }},
        {"control bars, an edit", [&] { return bars.SetBarInfo(edited, edited) == 0; },
         [&] { return bars.IsBarAlreadyExists(barName); }},
        {"control bars, its file", [&] { wxString path; return bars.DownLoadEPSFile(barName, path) == 0; },
         [&] { return bars.IsBarAlreadyExists(barName); }},
        {"control bars, an export",
         [&] {
             const TemporaryFolder folder;
             const wxString path = wxString::FromUTF8((folder.Path() / "bar.cbr").string());
             return bars.ExportControlBar(wxArrayString(1, &barName), wxArrayString(1, &path)) == 0;
         },
         [&] { return bars.CanExportControlBar(barName); }},
        {"spot colours, a group's colours", spotRead([&] {
             SpotColorsManager::SwatchList list;
             const bool read = spot.GetAllColorSwatches(output, group, list) == 0 && !list.empty();
             spot.ReleaseAllColorSwatches(list);
             return read;
         }),
         spotHolds},
        {"spot colours, a colour", spotRead([&] {
             stSwatch swatch;
             return spot.GetColorSwatch(output, group, colour.name, swatch) == 0;
         }),
         [&] { return spot.GetOutputProfileFromID(output) != nullptr; }},
        {"spot colours, the output profiles",
         [&] {
             wxArrayString names, ids;
             spot.GetProfiles(enumProfileType::Output, names, ids);
             return ids.Index(output) != wxNOT_FOUND;
         },
         spotHolds},
        {"spot colours, a conversion", spotRead([&] {
             std::vector<int> patches, second;
             return spot.GetSubsetPatchVariation(output, group, &colour, 1, 0, patches, second) == 0;
         }),
         spotHolds},
        {"the server, a manager that reads its file as it is made",
         [&] { return server.GetManager(SubstrateSizeManager::Id) != nullptr; },
         [&] { return server.GetManager(ControlBarManager::Id) == &bars; }},
        {"spot colours, a named-colour file", spotRead([&] {
             const TemporaryFolder folder;
             wxString path;
             const wxString into = wxString::FromUTF8(folder.Path().string());
             return spot.ExportNonUploadableProfile(output, group, 0, into, path) == 0;
         }),
         spotHolds},
    };
    // Long enough for the other thread's read to be done before the wait gives up, short for a read that waits
    // behind the first one's lock and makes it give up.
    server.SetBusyWait(std::chrono::seconds(5));
    for (const auto& [manager, waits, meanwhile] : cases)
    {
        test::HeldStore held(server.File(), test::Hold::Whole);
        std::atomic<bool> waiting = false;
        std::atomic<bool> done = false;
        std::thread reader([&] {
            // The thread's own way of waiting tells that its read has met the hold.
            ServerWait::SetWayOfThisThread([&](const std::function<bool()>& attempt, ServerWait::Clock::time_point until) {
                // Only the flag is added; WaitStill then does the waiting, with the same attempt
                // and the same end. The main thread thus knows that the read is held up and not
                // merely started.
                waiting = true;
                return ServerWait::WaitStill(attempt, until);
            });
            try
            {
                // A read that gives up throws StoreError, which leaves `done` false for the check
                // after the join.
                done = waits();
            }
            catch (const StoreError&)
            {
            }
        });
        ASSERT_TRUE(test::WaitUntil([&] { return waiting.load(); })) << manager;
        // Runs while the reader is known to be waiting for the file, so it can answer in time only
        // from what the manager holds and without a lock that the reader kept.
        EXPECT_TRUE(meanwhile()) << manager;
        held.LetGo();
        reader.join();
        // The blocked case shows here rather than in the answer of meanwhile(): that call could
        // still return true, only late, when the reader's 5 seconds had run out and its read had
        // failed.
        EXPECT_TRUE(done) << manager << ": the read gave up while the other waited for its lock";
    }
}

/// The spot colours of a server that prints their tables by job properties, read.
SimulatedSpotColors& SpotPrinting(HalvoServer& server)
{
    // The capabilities are set before the manager is initialized, so that it starts with the
    // printing that these tests need.
    server.SetCapability(SpotCapability::JobProperties, true);
    server.SetCapability(SpotCapability::SystemVersion, 13);
    server.SetCapability("PressQueue", false);
    auto& spot = server.Get<SimulatedSpotColors>();
    spot.Initialize(nullptr, nullptr);
    return spot;
}

TEST_F(HeldServerFile, APrintJobThatWaitsForTheFileLeavesThePrintQueueToThePage)
{
    HalvoServer& server = Connect();
    auto& spot = SpotPrinting(server);
    wxString output;
    ASSERT_TRUE(spot.GetDefaultProfile(enumProfileType::Output, output));
    server.SetBusyWait(std::chrono::seconds(5));

    // The server's thread tells when the job's step meets the hold; it stands still until the file is held.
    const auto waiting = std::make_shared<std::atomic<bool>>(false);
    std::promise<void> gate;
    // Stops the server's thread until the gate opens, so the job can be queued and the file held
    // before its first step runs. share() gives a future that can be copied, and the function that
    // holds it along with it.
    server.Post([waiting, opened = gate.get_future().share()] {
        ServerWait::SetWayOfThisThread(
            [waiting](const std::function<bool()>& attempt, ServerWait::Clock::time_point until) {
                *waiting = true;
                return ServerWait::WaitStill(attempt, until);
            });
        opened.wait();
    });
    std::atomic<bool> printed = false;
    // The callback is a plain function with a context pointer, so it captures nothing and reaches
    // the flag through the context. The flag is atomic because this thread polls it meanwhile.
    const MeasPagePrintCallback told = [](void* context, MeasPagePrintEvent event) {
        if (event.status == MeasPagePrintEvent::Printed)
            *static_cast<std::atomic<bool>*>(context) = true;
    };
    JobPropertyTable properties;
    const wxString group = spot.GetProfileIdFromName(SampleSpotGroup::House);
    // Returns 0 while the server's thread still stands at the gate, so the call only queues the
    // job. The outcome comes later, through the callback.
    ASSERT_EQ(spot.PrintSpotTableEx(output, group, 1, 0, {}, properties, "page", told, &printed), 0);
    {
        test::HeldStore held(server.File(), test::Hold::Whole);
        gate.set_value();
        ASSERT_TRUE(test::WaitUntil([&] { return waiting->load(); }));
        // Another page's callbacks go while the job's step waits; a queue that kept its lock over the wait would
        // hold this until the step gave up, and the job would go no further.
        int other = 0;
        // The address of a variable that no job was given: the call has to go through the queue,
        // but leaves the callback of the waiting job in place.
        spot.WithdrawCallBacks(&other);
        held.LetGo();
    }
    EXPECT_TRUE(test::WaitUntil([&] { return printed.load(); })) << "the job went no further";
    // The way of waiting belongs to the server's thread, so it must be taken off there, by a post.
    // The flag is shared because the old way may still be called until this has run, perhaps after
    // the test's own variables are gone.
    server.Post([] { ServerWait::SetWayOfThisThread({}); });
}

TEST_F(HeldServerFile, APrintJobWhosePrinterCannotBeReadIsHeldUpWithTheReasonAndPrintsOnceTheFileIsLetGo)
{
    HalvoServer& server = Connect();
    auto& spot = SpotPrinting(server);
    wxString output;
    ASSERT_TRUE(spot.GetDefaultProfile(enumProfileType::Output, output));
    // Short this time: the job's step must give up while the file is still held, so that the
    // hold-up is told as a problem.
    server.SetBusyWait(std::chrono::milliseconds(300));

    struct Heard
    {
        std::mutex mutex;
        std::vector<MeasPagePrintEvent> events;
        // The text counts for Problem events alone; for another status it is ignored. A Problem
        // with an empty text tells that the hold-up is over, which the test asks for at its end.
        bool Has(MeasPagePrintEvent::Status status, const wxString& text = {})
        {
            const std::lock_guard lock(mutex);
            return std::ranges::any_of(events, [&](const MeasPagePrintEvent& event) {
                return event.status == status && (status != MeasPagePrintEvent::Problem || event.text == text);
            });
        }
    } heard;
    const MeasPagePrintCallback told = [](void* context, MeasPagePrintEvent event) {
        auto& into = *static_cast<Heard*>(context);
        // Events are added by the callback while the test's thread looks through them in Has, so
        // both take the mutex.
        const std::lock_guard lock(into.mutex);
        into.events.push_back(std::move(event));
    };
    // The job's first step comes once the file is held.
    std::promise<void> gate;
    server.Post([opened = gate.get_future().share()] { opened.wait(); });
    JobPropertyTable properties;
    const wxString group = spot.GetProfileIdFromName(SampleSpotGroup::House);
    ASSERT_EQ(spot.PrintSpotTableEx(output, group, 1, 0, {}, properties, "page", told, &heard), 0);
    {
        test::HeldStore held(server.File(), test::Hold::Whole);
        gate.set_value();
        ASSERT_TRUE(test::WaitUntil(
            [&] { return heard.Has(MeasPagePrintEvent::Problem, "The server is busy with another operator."); }));
        // A busy file is not a lost connection: the server must stay connected through the failed
        // step.
        EXPECT_TRUE(server.IsConnected());
    }
    EXPECT_TRUE(test::WaitUntil([&] { return heard.Has(MeasPagePrintEvent::Printed); })) << "the job went no further";
    EXPECT_TRUE(heard.Has(MeasPagePrintEvent::Problem, {})) << "the hold-up is told as over";
    // The events go into a local variable, so the callback is withdrawn before that variable goes.
    spot.WithdrawCallBacks(&heard);
}

TEST(ChangeMerge, OnlyWhatChangedReachesTheStoredObjectAndAValueBothChangedRefuses)
{
    // The parsed result is used unchecked, so the texts in the table must be valid JSON.
    const auto json = [](const char* text) { return *ParseJson(text); };
    // `read` is what both sides started from, `edited` is ours and `current` is what is stored by
    // now. In the first row we took c from 1 to 2 and the other took m from 1 to 5, which gives c
    // 2 and m 5. Lists of equal length are merged item by item: [1, 2] edited to [1, 3] over [7,
    // 2] gives [7, 3].
    const struct
    {
        const char* read;
        const char* edited;
        const char* current;
        const char* result; ///< null: refused, the current object untouched
    } cases[] = {
        {R"({"c": 1, "m": 1})", R"({"c": 2, "m": 1})", R"({"c": 1, "m": 5})", R"({"c": 2, "m": 5})"},
        {R"({"s": [{"f": [1, 2]}]})", R"({"s": [{"f": [1, 3]}]})", R"({"s": [{"f": [7, 2]}]})",
         R"({"s": [{"f": [7, 3]}]})"},
        {R"({"a": 1, "b": 2})", R"({"b": 2, "n": 3})", R"({"a": 1, "b": 4})", R"({"b": 4, "n": 3})"},
        // A list that changed its length is taken whole; one that the other changed stays untouched.
        {R"({"l": [1], "k": [1]})", R"({"l": [1, 2], "k": [1]})", R"({"l": [1], "k": [0, 0]})",
         R"({"l": [1, 2], "k": [0, 0]})"},
        // Both made the same change: no conflict.
        {R"({"c": 1, "m": 1})", R"({"c": 2, "m": 1})", R"({"c": 2, "m": 3})", R"({"c": 2, "m": 3})"},
        // One value changed by both, to different values.
        {R"({"c": 1, "m": 1})", R"({"c": 2, "m": 1})", R"({"c": 3, "m": 1})", nullptr},
        {R"({"s": [{"f": [1, 2]}]})", R"({"s": [{"f": [1, 3]}]})", R"({"s": [{"f": [1, 4]}]})", nullptr},
        {R"({"l": [1], "k": [1]})", R"({"l": [1, 2], "k": [1]})", R"({"l": [0], "k": [1]})", nullptr},
        // Removed by one, changed by the other; added by both with different values.
        {R"({"a": 1, "b": 2})", R"({"b": 2})", R"({"a": 5, "b": 2})", nullptr},
        {R"({"a": 1, "b": 2})", R"({"a": 3, "b": 2})", R"({"b": 2})", nullptr},
        {R"({"a": 1})", R"({"a": 1, "n": 3})", R"({"a": 1, "n": 4})", nullptr},
    };
    for (const auto& [read, edited, current, result] : cases)
    {
        // The merge works in place on the current object. A refusal halfway must not leave some of
        // the edits in it, so the refused rows are compared with `current` again.
        Json::Value merged = json(current);
        EXPECT_EQ(MergeChanges(json(read), json(edited), merged), result != nullptr) << edited << " over " << current;
        EXPECT_EQ(merged, json(result ? result : current)) << edited << " over " << current;
    }
}

/// Two copies of the program on one server: ours, through the test's host, and another with a connection
/// of its own.
class TwoCopies : public test::ServerTest
{
protected:
    // The fixture's base is constructed before the members, so it can already connect here.
    TwoCopies() : server(Connect()) {}

    template <class Manager>
    Manager& Mine()
    {
        auto& manager = server.Get<Manager>();
        // Initialized at each call, which makes the manager read the server again. A second call
        // gives the same manager, brought up to date.
        manager.Initialize(nullptr, nullptr);
        return manager;
    }
    test::OtherCopy& Other()
    {
        // Made at the first call and not with the fixture, so a test can first change the server
        // and then let the other copy open it as it stands.
        if (!other)
            other = std::make_unique<test::OtherCopy>(server.File(), Host());
        return *other;
    }

    HalvoServer& server;
    std::unique_ptr<test::OtherCopy> other;
};

TEST_F(TwoCopies, EachCopyHearsTheOthersChanges)
{
    std::atomic<int> heard = 0;
    // The argument is a prefix: the key "shared.one" falls under it. The news comes on its own
    // time after the other's commit, hence the atomic counter and the wait.
    server.Watch("shared.", [&] { ++heard; });
    ASSERT_TRUE(Other().Server().Change("Test", [](Store& store) { return Put(store, "shared.one"); }));
    ASSERT_TRUE(test::WaitUntil([&] { return heard == 1; }));
}

// The colour values are the same for any name, so the tests tell colours apart by their names
// alone.
stSwatch Swatch(const wxString& name)
{
    stSwatch swatch;
    swatch.name = name;
    swatch.strength = 100;
    swatch.L = 32640;
    swatch.a = swatch.b = 32768;
    return swatch;
}

// Reads the store itself and not a manager, to show what was kept rather than what a copy
// believes.
std::vector<wxString> StoredColours(const HalvoServer& server, const wxString& group)
{
    std::vector<wxString> names;
    for (const SpotDocuments::Colour& colour :
         SpotDocuments::ReadColours(server.Data().Get(SpotDocuments::ColoursKey(false, group))))
        names.push_back(colour.name);
    return names;
}

std::vector<wxString> ColoursOf(SimulatedSpotColors& manager, const wxString& group)
{
    SpotColorsManager::SwatchList list;
    EXPECT_EQ(manager.GetAllColorSwatches({}, group, list), 0);
    std::vector<wxString> names;
    for (const stSwatch* swatch : list)
        names.push_back(swatch->name);
    // The list's colours belong to the manager's call and are given back to it, so the names are
    // copied first.
    manager.ReleaseAllColorSwatches(list);
    return names;
}

TEST_F(TwoCopies, SpotColoursOfBothCopiesAreKept)
{
    auto& mine = Mine<SimulatedSpotColors>();
    ASSERT_EQ(mine.CreateColorProfile({}, -1, "Shared"), 0);
    auto& theirs = Other().Get<SimulatedSpotColors>();
    const wxString group = mine.GetProfileIdFromName("Shared");
    const auto add = [&](SimulatedSpotColors& manager, const wxString& name) {
        const stSwatch swatch = Swatch(name);
        // Position -1 puts the colour at the end of the group, which the expected orders below
        // rely on.
        return manager.AddColor({}, group, -1, &swatch, false);
    };

    ASSERT_EQ(add(mine, "A-1"), 0);
    ASSERT_EQ(add(theirs, "B-1"), 0);
    ASSERT_EQ(add(mine, "A-2"), 0);
    const stSwatch first = Swatch("A-1");
    ASSERT_EQ(theirs.DeleteSwatch({}, group, &first, false), 0);
    ASSERT_EQ(add(mine, "A-3"), 0);

    // The store went from A-1 to A-1, B-1, then A-1, B-1, A-2, then B-1, A-2 after the delete, and
    // A-3 came last. A copy that wrote back its own old list would lose B-1 or bring A-1 back.
    EXPECT_THAT(StoredColours(server, group), ElementsAre("B-1", "A-2", "A-3"));
    // Each copy's colours are checked against the store before they are shown.
    EXPECT_THAT(ColoursOf(theirs, group), ElementsAre("B-1", "A-2", "A-3"));
    EXPECT_THAT(ColoursOf(mine, group), ElementsAre("B-1", "A-2", "A-3"));
}

TEST_F(TwoCopies, AColourIsRenamedThoughTheOtherDeletedAnotherAndOneThatTheyDeletedIsRefusedAsDeleted)
{
    auto& mine = Mine<SimulatedSpotColors>();
    ASSERT_EQ(mine.CreateColorProfile({}, -1, "Shared"), 0);
    const wxString group = mine.GetProfileIdFromName("Shared");
    for (const char* name : {"A", "B"})
    {
        const stSwatch swatch = Swatch(name);
        ASSERT_EQ(mine.AddColor({}, group, -1, &swatch, false), 0);
    }
    auto& theirs = Other().Get<SimulatedSpotColors>();
    SpotColorsManager::SwatchList read;
    ASSERT_EQ(mine.GetAllColorSwatches({}, group, read), 0);
    // From here on `read` is out of date: it still holds A and B, while the store has only A.
    ASSERT_EQ(theirs.DeleteSwatch({}, group, read[1], false), 0);

    wxArrayString names;
    names.push_back("A renamed");
    names.push_back("B");
    // The list names both colours, but only A gets a new name. B keeps its own, so nothing is
    // asked of the deleted colour and the call succeeds.
    EXPECT_EQ(mine.RenameSwatches({}, group, read, names, false), 0);
    names[0] = "A";
    names[1] = "B renamed";
    const stSwatch edited = Swatch("B");
    EXPECT_EQ(mine.EditSwatch({}, group, &edited, read[1]), DeletedByAnotherOperator);
    // The list is brought in line with the renamed A, which leaves B's new name as the only change
    // in the next call. That one concerns a deleted colour and is refused.
    read[0]->name = "A renamed";
    names[0] = "A renamed";
    EXPECT_EQ(mine.RenameSwatches({}, group, read, names, false), DeletedByAnotherOperator);
    mine.ReleaseAllColorSwatches(read);
    EXPECT_THAT(StoredColours(server, group), ElementsAre("A renamed"));
}

std::vector<wxString> StoredGroups(const HalvoServer& server)
{
    std::vector<wxString> names;
    const Json::Value document = server.Data().Get(SpotDocuments::GroupsKey(false));
    for (const Json::Value& group : document["groups"])
        names.push_back(TextOf(group["name"]));
    return names;
}

TEST_F(TwoCopies, GroupsAreMovedAndAddedByNameAfterTheOtherCopyAddedOne)
{
    auto& mine = Mine<SimulatedSpotColors>();
    const std::vector<wxString> before = StoredGroups(server);
    // The second group is moved to the end below, and a third is needed behind it for the move to
    // show.
    ASSERT_GE(before.size(), 3U);
    auto& theirs = Other().Get<SimulatedSpotColors>();

    // Each time, our rows are those that we were given before the other copy's group came.
    ASSERT_EQ(theirs.CreateColorProfile({}, 0, "Theirs"), 0);
    // Row 1 in the list that we were given lies between before[0] and before[1]. Taken as a row of
    // the store, where "Theirs" now comes first, it would put the group before before[0].
    ASSERT_EQ(mine.CreateColorProfile({}, 1, "Mine"), 0);
    ASSERT_EQ(theirs.CreateColorProfile({}, 0, "Theirs 2"), 0);
    // Moves row 3 to the end. Our list is Theirs, before[0], Mine, before[1] and so on, so row 3
    // is before[1], and its length is before.size() + 2. In the store "Theirs 2" has pushed that
    // group to row 4, where the row number alone would move "Mine".
    ASSERT_EQ(mine.SetSTPriorityList(static_cast<long>(before.size()) + 2, 3), 0);

    std::vector<wxString> expected = {"Theirs 2", "Theirs", before[0], "Mine"};
    expected.insert(expected.end(), before.begin() + 2, before.end());
    expected.push_back(before[1]);
    EXPECT_EQ(StoredGroups(server), expected);
}

// Takes over the details of the "Standard" bar, so the new bar is complete and differs from it by
// its name only.
BarDetails NewBar(SimulatedControlBars& manager, const wxString& name)
{
    BarDetails details;
    EXPECT_EQ(manager.GetBarInfo("Standard", details), 0);
    details.m_name = name;
    return details;
}

TEST_F(TwoCopies, ControlBarsOfBothCopiesStayListedWithTheStoresRevisions)
{
    auto& mine = Mine<SimulatedControlBars>();
    auto& theirs = Other().Get<SimulatedControlBars>();
    const BarServerKind kind = BarServerKindOf(server);
    std::vector<long> revisions = {ReadRevision(server.Data(), kind)};
    for (auto [manager, name] : {std::pair{&mine, "A-1"}, {&theirs, "B-1"}, {&mine, "A-2"}, {&theirs, "B-2"}})
    {
        ASSERT_EQ(manager->CreateNewControlBar(NewBar(*manager, name)), 0);
        ASSERT_EQ(manager->SaveSession(), 0);
        revisions.push_back(ReadRevision(server.Data(), kind));
        // The revision must grow with each save, whichever copy made it, so neither copy may count
        // on from a number of its own.
        EXPECT_GT(revisions.back(), revisions[revisions.size() - 2]) << name;
    }
    // We delete a bar that the other copy made, which works only if our manager has taken it over
    // by now.
    ASSERT_EQ(mine.DeleteControlBar("B-1"), 0);
    ASSERT_EQ(mine.SaveSession(), 0);

    const wxArrayString stored = ReadBarSet(server.Data(), kind).Names();
    // The bars were made in the order A-1, B-1, A-2, B-2, so without B-1 these are the last three.
    // Our own list must match the stored one, with the other copy's B-2 in it.
    EXPECT_THAT(std::vector<wxString>(stored.end() - 3, stored.end()), ElementsAre("A-1", "A-2", "B-2"));
    EXPECT_EQ(mine.GetBarNames(), stored);
}

TEST_F(TwoCopies, TwoFilesOfOneNameForOneControlBarRefuseTheLaterAndOneFileTheOthersOtherValue)
{
    auto& mine = Mine<SimulatedControlBars>();
    auto& theirs = Other().Get<SimulatedControlBars>();
    const TemporaryFolder folder;
    // Each operator's file of the same name, from folders of their own.
    const auto file = [&](const char* who, const char* body) {
        // Both files are called Bar.eps and differ only in their folder and their bytes, so a
        // comparison of the file names would find no conflict.
        const fs::path path = folder.Path() / who / "Bar.eps";
        fs::create_directories(path.parent_path());
        EXPECT_TRUE(WriteWholeFile(path, std::string("%!PS-Adobe-3.0 EPSF-3.0\n") + body));
        return wxString::FromUTF8(path.string());
    };
    // Works on its own copy of the bar, so the details that were read stay as they are and can be
    // passed as the starting point of the edit.
    const auto withFile = [](BarDetails bar, const wxString& path) {
        bar.m_epsInfo.m_type = "CUSTOM";
        bar.m_epsInfo.m_filePath = path;
        bar.m_epsInfo.m_isNewFile = true;
        return bar;
    };
    const std::string key = EpsKey(BarServerKindOf(server), "Standard");

    BarDetails read;
    BarDetails theirRead;
    ASSERT_EQ(mine.GetBarInfo("Standard", read), 0);
    ASSERT_EQ(theirs.GetBarInfo("Standard", theirRead), 0);
    ASSERT_EQ(theirs.SetBarInfo(withFile(theirRead, file("theirs", "% theirs\n")), theirRead), 0);
    ASSERT_EQ(theirs.SaveSession(), 0);
    // The edit itself is accepted, since it only goes into the session. The conflict with the
    // stored file is found when the session is saved.
    ASSERT_EQ(mine.SetBarInfo(withFile(read, file("mine", "% mine\n")), read), 0);
    EXPECT_EQ(mine.SaveSession(), ChangedByAnotherOperator);
    EXPECT_THAT(server.Data().GetBlob(key).value_or(""), HasSubstr("theirs")) << "the first file stays";

    // Their file, and another value of ours: both stay.
    mine.ResetSession();
    ASSERT_EQ(mine.GetBarInfo("Standard", read), 0);
    ASSERT_EQ(theirs.GetBarInfo("Standard", theirRead), 0);
    BarDetails moved = read;
    // Whichever corner the bar has, the other one is taken, so the edit is a real change.
    moved.m_epsInfo.m_location = read.m_epsInfo.m_location == "LOWLEFT" ? "UPLEFT" : "LOWLEFT";
    ASSERT_EQ(theirs.SetBarInfo(withFile(theirRead, file("theirs", "% theirs again\n")), theirRead), 0);
    ASSERT_EQ(theirs.SaveSession(), 0);
    ASSERT_EQ(mine.SetBarInfo(moved, read), 0);
    ASSERT_EQ(mine.SaveSession(), 0);
    // Our save carried no new file, so it must leave the bytes that the other copy stored in the
    // meantime, while our corner is stored beside them.
    EXPECT_THAT(server.Data().GetBlob(key).value_or(""), HasSubstr("theirs again"));
    EXPECT_EQ(ReadBarSet(server.Data(), BarServerKindOf(server)).Find("Standard")->details.m_epsInfo.m_location,
              moved.m_epsInfo.m_location);
}

TEST_F(TwoCopies, AnEditOfAControlBarThatTheOtherDeletedIsRefusedAsDeleted)
{
    auto& mine = Mine<SimulatedControlBars>();
    ASSERT_EQ(mine.CreateNewControlBar(NewBar(mine, "Shared")), 0);
    ASSERT_EQ(mine.SaveSession(), 0);
    auto& theirs = Other().Get<SimulatedControlBars>();
    BarDetails read;
    ASSERT_EQ(mine.GetBarInfo("Shared", read), 0);
    // The bar has no file of its own, so the refusal below can only come from the deletion.
    ASSERT_NE(read.m_epsInfo.m_type, "CUSTOM");
    ASSERT_EQ(theirs.DeleteControlBar("Shared"), 0);
    ASSERT_EQ(theirs.SaveSession(), 0);

    BarDetails edited = read;
    edited.m_description = "Mine";
    // Still succeeds, because the deletion is noticed only against the store, when the session is
    // saved.
    ASSERT_EQ(mine.SetBarInfo(edited, read), 0);
    EXPECT_EQ(mine.SaveSession(), DeletedByAnotherOperator);
    mine.ResetSession();
    EXPECT_FALSE(mine.IsBarAlreadyExists("Shared"));
    EXPECT_FALSE(ReadBarSet(server.Data(), BarServerKindOf(server)).Find("Shared"));
}

TEST_F(TwoCopies, SettingsApplyWriteOnlyWhatTheyChange)
{
    auto& mine = Mine<SimulatedTrapping>();
    auto& theirs = Other().Get<SimulatedTrapping>();
    mine.SetCRed("31");
    theirs.SetMRed("42");
    ASSERT_EQ(theirs.SaveToServer(), SaveAnswer::Saved);
    ASSERT_EQ(mine.SaveToServer(), SaveAnswer::Saved);
    EXPECT_EQ(server.Data().Get("trapping")["cyanReduction"], "31");
    EXPECT_EQ(server.Data().Get("trapping")["magentaReduction"], "42");
    // A save also brings in the other's values: we never set magenta, yet our manager now gives
    // 42.
    EXPECT_EQ(mine.GetMRed(), "42");
    // One value changed by both: the later save is refused, and the manager gives the server's.
    mine.Initialize(nullptr, nullptr);
    theirs.Initialize(nullptr, nullptr);
    mine.SetCRed("33");
    theirs.SetCRed("55");
    ASSERT_EQ(theirs.SaveToServer(), SaveAnswer::Saved);
    EXPECT_EQ(mine.SaveToServer(), SaveAnswer::ChangedByAnotherOperator);
    EXPECT_EQ(server.Data().Get("trapping")["cyanReduction"], "55");
    // After a refusal our own 33 is gone and the manager holds the stored 55, ready for a new
    // edit.
    EXPECT_EQ(mine.GetCRed(), "55");
    // Reductions made equal by one, while the other changed one of them: together they would not be equal.
    theirs.Initialize(nullptr, nullptr);
    // Sets the four reductions to one value through pointers to the setters. Cyan is stored as 55
    // already, so for cyan this is no change.
    for (const auto set : {&SimulatedTrapping::SetCRed, &SimulatedTrapping::SetMRed, &SimulatedTrapping::SetYRed,
                           &SimulatedTrapping::SetKRed})
        (mine.*set)("55");
    mine.SetClrRedUniform(true);
    theirs.SetCRed("70");
    ASSERT_EQ(theirs.SaveToServer(), SaveAnswer::Saved);
    // No single value was changed by both: cyan was 55 and only the other set it to 70. Merged
    // value by value, the uniform flag would stand over 70 and three times 55, so the refusal has
    // to come from a rule over several values.
    EXPECT_EQ(mine.SaveToServer(), SaveAnswer::ChangedByAnotherOperator);
    EXPECT_FALSE(server.Data().Get("trapping")["reductionsUniform"].asBool());

    auto& screens = Mine<SimulatedHalftone>();
    auto& theirScreens = Other().Get<SimulatedHalftone>();
    // Screens and colorants count from 1 in the calls and from 0 in the document: screen 1 with
    // colorant 1 is screens[0] and frequencies[0], and colorant 2 below is angles[1].
    screens.SetHTColFreqData(1, 1, 121);
    theirScreens.SetHTColAngleData(1, 2, 33);
    ASSERT_EQ(screens.SaveToServer(), SaveAnswer::Saved);
    ASSERT_EQ(theirScreens.SaveToServer(), SaveAnswer::Saved);
    const Json::Value first = server.Data().Get("halftone")["screens"][0];
    EXPECT_EQ(first["frequencies"][0], 121);
    EXPECT_EQ(first["angles"][1], 33);
    // A screen linked by one at one frequency, while the other changed Cyan's: together it would be linked at two.
    screens.Initialize(nullptr, nullptr);
    theirScreens.Initialize(nullptr, nullptr);
    for (int colorant = 2; colorant <= 4; ++colorant)
        screens.SetHTColFreqData(2, colorant, 133);
    screens.SetLinkState(2, "YES");
    // Linked, the screen would have 133 for the three colorants that we set and 140 for this one.
    // As with the reductions, each value alone merges, but the result would break the link's rule.
    theirScreens.SetHTColFreqData(2, 1, 140);
    ASSERT_EQ(theirScreens.SaveToServer(), SaveAnswer::Saved);
    EXPECT_EQ(screens.SaveToServer(), SaveAnswer::ChangedByAnotherOperator);
    EXPECT_EQ(server.Data().Get("halftone")["screens"][1]["link"], "NO");
}

VirtualPrinterData Printer(const wxString& name)
{
    VirtualPrinterData printer(name, nullptr, enumJobQueue::VirtualPrinter, false);
    printer.SetQueueType("Print and Hold");
    return printer;
}

TEST_F(TwoCopies, TheVirtualPrinterLimitHoldsForBothCopies)
{
    auto& mine = Mine<SimulatedVirtualPrinters>();
    // Leaves out the default queue, which doesn't count towards the limit.
    const auto counted = [&] {
        return std::ranges::count_if(mine.GetVirtualPrinterList(), [](const auto& printer) {
            return printer->GetQueueType() != int(enumJobQueue::DefaultQueue);
        });
    };
    // Leaves room for one more printer, so that two copies adding one each must collide.
    const long limit = static_cast<long>(counted()) + 1;
    server.SetCapability("VirtualPrinterMaximumNumberOfPrinters", Json::Int64{limit});
    auto& theirs = Other().Get<SimulatedVirtualPrinters>();
    ASSERT_FALSE(mine.IsVPLimitReached());
    // Both copies see a free place before either adds. The second add can therefore be refused
    // only by a count made when the printer is stored.
    ASSERT_FALSE(theirs.IsVPLimitReached());

    EXPECT_EQ(mine.AddVirtualPrinter(Printer("Mine")), 0);
    EXPECT_EQ(theirs.AddVirtualPrinter(Printer("Theirs")), WorkflowError::LimitReached);
    mine.Initialize(nullptr, nullptr);
    EXPECT_EQ(counted(), limit);
}

TEST_F(TwoCopies, APrinterAndTheDefaultsKeepWhatEachChangedAndRefuseTheLaterChangeOfOneSetting)
{
    auto& mine = Mine<SimulatedVirtualPrinters>();
    auto& theirs = Other().Get<SimulatedVirtualPrinters>();
    // Copies, not references: these are the values as first read, which the updates below pass as
    // their starting point even after the manager's own have moved on.
    const VirtualPrinterData read = *mine.GetVirtualPrinter("Proof");
    const VirtualPrinterData theirRead = *theirs.GetVirtualPrinter("Proof");
    VirtualPrinterData ours = read;
    ours.SetValue("NUM COPIES", "3");
    VirtualPrinterData their = theirRead;
    their.SetComments("Theirs");
    ASSERT_EQ(theirs.UpdateVirtualPrinter(their, theirRead), 0);
    ASSERT_EQ(mine.UpdateVirtualPrinter(ours, read), 0);
    mine.Initialize(nullptr, nullptr);
    EXPECT_EQ(mine.GetVirtualPrinter("Proof")->GetValue("NUM COPIES"), "3");
    EXPECT_EQ(mine.GetVirtualPrinter("Proof")->GetComments(), "Theirs");

    const VirtualPrinterData before = *mine.GetVirtualPrinter("Proof");
    VirtualPrinterData again = before;
    again.SetComments("Mine");
    their = *theirs.GetVirtualPrinter("Proof");
    their.SetComments("Theirs again");
    ASSERT_EQ(theirs.UpdateVirtualPrinter(their, *theirs.GetVirtualPrinter("Proof")), 0);
    // The comments were "Theirs" when we read them, the store says "Theirs again" and we ask for
    // "Mine": one value changed by both, so the later change is refused.
    EXPECT_EQ(mine.UpdateVirtualPrinter(again, before), ChangedByAnotherOperator);
    EXPECT_EQ(mine.GetVirtualPrinter("Proof")->GetComments(), "Theirs again") << "read again";

    const VirtualPrinterData defaults = *mine.GetDefaultSettingsCopy();
    VirtualPrinterData ourDefaults = defaults;
    ourDefaults.SetComments("Ours");
    VirtualPrinterData theirDefaults = *theirs.GetDefaultSettingsCopy();
    theirDefaults.SetValue("NUM COPIES", "2");
    ASSERT_EQ(theirs.UpdateServerDefaultSettings(theirDefaults, *theirs.GetDefaultSettingsCopy()), 0);
    // `defaults` was read before the other's update, so the copies it holds are old. They equal
    // our edited ones and so count as no change, and the stored 2 stays.
    ASSERT_EQ(mine.UpdateServerDefaultSettings(ourDefaults, defaults), 0);
    EXPECT_EQ(mine.GetDefaultSettingsCopy()->GetComments(), "Ours");
    EXPECT_EQ(mine.GetDefaultSettingsCopy()->GetValue("NUM COPIES"), "2");
}

TEST_F(TwoCopies, TheJobPropertiesWindowStoresOnlyTheDefaultsThatItChanged)
{
    auto& theirs = Other().Get<SimulatedVirtualPrinters>();
    const std::unique_ptr<JobPropertiesSource> window = JobPropertiesFinder()(server.DataSource());
    ASSERT_TRUE(window);
    std::optional<JobDataDocument> read = JobDataDocument::Parse(
        "<JPData version=\"2.0\"><ListOfJobs><JobProperties/><ImposeProperties/></ListOfJobs></JPData>");
    ASSERT_TRUE(read);
    // The document is filled with the defaults as the window first shows them, and then serves as
    // the starting point of the changes below.
    const VirtualPrinterData shown = window->Defaults();
    for (const auto& [key, value] : shown.Properties())
        read->Set({JobDataDocument::Section::Job, key, value});
    const auto change = [&](const wxString& key, const wxString& value) {
        // Edits a copy, so `read` keeps the first state through both changes, as in a window that
        // stays open while the server moves on.
        JobDataDocument edited = *read;
        edited.Set({JobDataDocument::Section::Job, key, value});
        return window->StoreDefaults(*read, edited);
    };

    VirtualPrinterData their = *theirs.GetDefaultSettingsCopy();
    their.SetValue("NUM COPIES", "5");
    ASSERT_EQ(theirs.UpdateServerDefaultSettings(their, *theirs.GetDefaultSettingsCopy()), 0);
    // The edited document still carries the old number of copies, but so does `read`. Only the
    // rendering intent differs between them, so only that is stored and the other's 5 stays.
    ASSERT_EQ(change("ZqRenderingIntent", "Saturation"), 0);
    EXPECT_EQ(window->Defaults().GetValue("NUM COPIES"), "5") << "theirs";
    EXPECT_EQ(window->Defaults().GetValue("ZqRenderingIntent"), "Saturation") << "ours";

    // Now the number of copies differs from `read` both in our edit, 7, and in the store, 5, so
    // the change is refused.
    EXPECT_EQ(change("NUM COPIES", "7"), ChangedByAnotherOperator);
    EXPECT_EQ(window->Defaults().GetValue("NUM COPIES"), "5");
}

TEST_F(TwoCopies, ACustomSizeKeepsTheNameOfOneAndTheDimensionsOfTheOther)
{
    auto& mine = Mine<SimulatedSizeCatalog>();
    auto& theirs = Other().Get<SimulatedSizeCatalog>();
    const auto find = [](const SubstrateSizeManager& manager, const wxString& name) {
        std::vector<SubstrateSizeData> sizes;
        manager.GetSubstrateSizes(sizes);
        const auto found = std::ranges::find(sizes, name, &SubstrateSizeData::name);
        // A size that isn't found comes back with default values, which the checks of its fields
        // then catch.
        return found == sizes.end() ? SubstrateSizeData{} : *found;
    };
    const SubstrateSizeData read = find(mine, "Poster Proof");
    ASSERT_TRUE(read.custom);
    const SubstrateSizeData theirRead = find(theirs, "Poster Proof");
    ASSERT_EQ(theirs.EditSubstrateSize(theirRead, theirRead.name, "700 800"), 0);
    // The dimensions are passed as they were read, so the new name is the only change, and the
    // other's 700 800 must survive it.
    ASSERT_EQ(mine.EditSubstrateSize(read, "Poster Mine", read.dimensions), 0);
    mine.Initialize(nullptr, nullptr);
    EXPECT_EQ(find(mine, "Poster Mine").dimensions, "700 800");

    const SubstrateSizeData again = find(mine, "Poster Mine");
    theirs.Initialize(nullptr, nullptr);
    ASSERT_EQ(theirs.EditSubstrateSize(find(theirs, "Poster Mine"), "Poster Mine", "600 900"), 0);
    // We start from 700 800 and ask for 500 500, while the store holds 600 900 by now.
    EXPECT_EQ(mine.EditSubstrateSize(again, again.name, "500 500"), ChangedByAnotherOperator);
    mine.Initialize(nullptr, nullptr);
    EXPECT_EQ(find(mine, "Poster Mine").dimensions, "600 900");
}

// Gives no value when the name is missing, so the tests can ask whether a size exists. Where one
// must exist, they use the result directly.
std::optional<SubstrateSizeData> SizeNamed(const SubstrateSizeManager& manager, const wxString& name)
{
    std::vector<SubstrateSizeData> sizes;
    manager.GetSubstrateSizes(sizes);
    const auto found = std::ranges::find(sizes, name, &SubstrateSizeData::name);
    return found == sizes.end() ? std::nullopt : std::optional(*found);
}

TEST_F(TwoCopies, ACustomSizeIsEditedThroughTheOthersRenameAndItsWidthAndHeightAreTwoValues)
{
    // A catalogue that an older server wrote: its custom sizes have no ids, and the copy that opens it gives
    // them theirs.
    ASSERT_TRUE(server.Edit(SizeDocument::Catalog, [](Json::Value& document) {
        document.removeMember("nextSizeId");
        for (Json::Value& size : document["sizes"])
            size.removeMember("id");
    }));
    // The other copy is made only after the ids were removed, because it is the opening that hands
    // them out. Ours then has to read the same ids.
    auto& theirs = Other().Get<SimulatedSizeCatalog>();
    auto& mine = Mine<SimulatedSizeCatalog>();
    for (const Json::Value& size : server.Data().Get(SizeDocument::Catalog)["sizes"])
        EXPECT_EQ(size["custom"].asBool(), size["id"].isInt64()) << size["name"].asString();
    const auto read = SizeNamed(mine, "Poster Proof");
    ASSERT_TRUE(read && read->id != 0);
    ASSERT_EQ(read->dimensions, "720 1008");

    const SubstrateSizeData theirRead = *SizeNamed(theirs, "Poster Proof");
    ASSERT_EQ(theirs.EditSubstrateSize(theirRead, "Poster Renamed", "720 1100"), 0);
    // From what this operator was shown, before the other's rename.
    ASSERT_EQ(mine.EditSubstrateSize(*read, read->name, "700 1008"), 0);
    mine.Initialize(nullptr, nullptr);
    ASSERT_TRUE(SizeNamed(mine, "Poster Renamed"));
    // We changed the width from 720 to 700 and the other changed the height from 1008 to 1100, so
    // both stand: 700 1100. As one text, "720 1008" would have been changed by both and refused.
    EXPECT_EQ(SizeNamed(mine, "Poster Renamed")->dimensions, "700 1100");
    EXPECT_EQ(SizeNamed(mine, "Poster Renamed")->id, read->id);
    EXPECT_FALSE(SizeNamed(mine, "Poster Proof"));

    // Both changed the width: the later is refused.
    theirs.Initialize(nullptr, nullptr);
    const SubstrateSizeData now = *SizeNamed(mine, "Poster Renamed");
    ASSERT_EQ(theirs.EditSubstrateSize(*SizeNamed(theirs, "Poster Renamed"), "Poster Renamed", "650 1100"),
              0);
    // The width was 700 for both. The other made it 650 and we ask for 660, so this time the same
    // half was changed twice.
    EXPECT_EQ(mine.EditSubstrateSize(now, now.name, "660 1100"), ChangedByAnotherOperator);

    // Deleted by the other: refused as such, though a size of that name is made again.
    theirs.Initialize(nullptr, nullptr);
    const SubstrateSizeData gone = *SizeNamed(mine, "Door Hanger");
    ASSERT_EQ(theirs.DeleteSubstrateSize(*SizeNamed(theirs, "Door Hanger")), 0);
    // The new size has the same name and dimensions of its own. An edit that looked its size up by
    // name would change this one instead of finding its own gone.
    ASSERT_EQ(theirs.CreateSubstrateSize("Door Hanger", "306 792", 1), 0);
    EXPECT_NE(SizeNamed(theirs, "Door Hanger")->id, gone.id) << "an id is never given twice";
    EXPECT_EQ(mine.EditSubstrateSize(gone, gone.name, "400 792"), DeletedByAnotherOperator);
    EXPECT_EQ(SizeNamed(theirs, "Door Hanger")->dimensions, "306 792");
}

TEST_F(TwoCopies, ACustomSizeIsPublishedAndDeletedThroughTheOthersRenameAndOneThatTheyDeletedIsRefusedAsDeleted)
{
    auto& theirs = Other().Get<SimulatedSizeCatalog>();
    auto& mine = Mine<SimulatedSizeCatalog>();
    const SubstrateSizeData poster = *SizeNamed(mine, "Poster Proof");
    const SubstrateSizeData hanger = *SizeNamed(mine, "Door Hanger");
    ASSERT_TRUE(poster.published);
    ASSERT_EQ(theirs.EditSubstrateSize(*SizeNamed(theirs, "Poster Proof"), "Poster Renamed", poster.dimensions), 0);
    ASSERT_EQ(theirs.EditSubstrateSize(*SizeNamed(theirs, "Door Hanger"), "Hanger Renamed", hanger.dimensions), 0);

    // From what this operator was shown, before the other's renames.
    ASSERT_EQ(mine.PublishUnPublishSubstrateSize(poster, 0), 0);
    ASSERT_EQ(mine.DeleteSubstrateSize(hanger), 0);
    theirs.Initialize(nullptr, nullptr);
    ASSERT_TRUE(SizeNamed(theirs, "Poster Renamed"));
    EXPECT_FALSE(SizeNamed(theirs, "Poster Renamed")->published);
    EXPECT_FALSE(SizeNamed(theirs, "Hanger Renamed"));

    // Deleted by the other, and a size of the same name made again: refused as deleted, and the new one stays.
    mine.Initialize(nullptr, nullptr);
    const SubstrateSizeData gone = *SizeNamed(mine, "Poster Renamed");
    ASSERT_EQ(theirs.DeleteSubstrateSize(*SizeNamed(theirs, "Poster Renamed")), 0);
    // Made unpublished, by the last argument 0. The refused call below asks for publication, so
    // had it hit this size by name, the last check would show it as published.
    ASSERT_EQ(theirs.CreateSubstrateSize("Poster Renamed", "400 600", 0), 0);
    EXPECT_EQ(mine.PublishUnPublishSubstrateSize(gone, 1), DeletedByAnotherOperator);
    EXPECT_EQ(mine.DeleteSubstrateSize(gone), DeletedByAnotherOperator);
    theirs.Initialize(nullptr, nullptr);
    ASSERT_TRUE(SizeNamed(theirs, "Poster Renamed"));
    EXPECT_FALSE(SizeNamed(theirs, "Poster Renamed")->published);
}

TEST_F(TwoCopies, AJobPresetKeepsTheSettingThatEachChangedAndRefusesTheLaterChangeOfOne)
{
    auto& mine = Mine<SimulatedServerPresets>();
    auto& theirs = Other().Get<SimulatedServerPresets>();
    const JobPreset read{"Shared", {{"Copies", "1"}, {"Duplex", "None"}}, {}};
    ASSERT_EQ(mine.CreatePreset(read), 0);
    const auto edited = [&](const JobPreset& from, const char* key, const char* value) {
        JobPreset preset = from;
        // The key must be among the preset's properties, as the result of the search is used
        // unchecked.
        std::ranges::find(preset.properties, wxString(key), &std::pair<wxString, wxString>::first)->second = value;
        return preset;
    };
    // The preset made above is the last in the list, so back() finds it.
    const auto stored = [&] { return PresetsOf(server).back().properties; };

    ASSERT_EQ(theirs.UpdatePreset(edited(read, "Duplex", "Long"), read), 0);
    ASSERT_EQ(mine.UpdatePreset(edited(read, "Copies", "3"), read), 0);
    EXPECT_THAT(stored(), ElementsAre(std::pair<wxString, wxString>{"Copies", "3"},
                                      std::pair<wxString, wxString>{"Duplex", "Long"}));

    const JobPreset now = PresetsOf(server).back();
    ASSERT_EQ(theirs.UpdatePreset(edited(now, "Copies", "4"), now), 0);
    // Both edits start from `now`, with 3 copies. The other's 4 is stored first, so our 5 is
    // refused and the stored value stays.
    EXPECT_EQ(mine.UpdatePreset(edited(now, "Copies", "5"), now), ChangedByAnotherOperator);
    EXPECT_EQ(stored().front().second, "4");
}

template <class Manager>
Manager& Ready(HalvoServer& server)
{
    // Does what TwoCopies::Mine does, but for a server that is passed in, because the trial's
    // changes also run in the other process, where there is no fixture.
    auto& manager = server.Get<Manager>();
    manager.Initialize(nullptr, nullptr);
    return manager;
}

constexpr int TrialChanges = 100;
constexpr auto TrialGroup = "Trial";

/// One copy's part of the trial: a change of every kind in turn. `mine` names the copy's colours, bars and
/// printers; copy "A" alone changes the cyan reduction, any other the magenta one.
void MakeChanges(HalvoServer& server, const std::string& mine, std::ostream& confirmed)
{
    auto& colours = Ready<SimulatedSpotColors>(server);
    auto& bars = Ready<SimulatedControlBars>(server);
    auto& trapping = Ready<SimulatedTrapping>(server);
    auto& printers = Ready<SimulatedVirtualPrinters>(server);
    const wxString group = colours.GetProfileIdFromName(TrialGroup);
    for (int i = 0; i < TrialChanges; ++i)
    {
        const std::string name = mine + "-" + std::to_string(i);
        const stSwatch swatch = Swatch(wxString::FromUTF8(name));
        // A line is written only after the call has reported success, so the text lists what the
        // copy may rely on. A refused change simply goes unlisted.
        if (colours.AddColor({}, group, -1, &swatch, false) == 0)
            confirmed << "colour " << name << '\n';
        if (bars.CreateNewControlBar(NewBar(bars, wxString::FromUTF8(name))) == 0 && bars.SaveSession() == 0)
            confirmed << "bar " << name << '\n';
        // Drops a bar whose creation or save failed, so that it isn't saved along with the next
        // turn's bar and stored without ever being confirmed.
        bars.ResetSession();
        const std::string value = std::to_string(i % 100);
        // The copies change different values, so neither's save is a conflict with the other's,
        // and the last value that a copy had confirmed must be the one stored at the end.
        if (mine == "A")
            trapping.SetCRed(value);
        else
            trapping.SetMRed(value);
        if (trapping.SaveToServer() == SaveAnswer::Saved)
            confirmed << "trapping " << value << '\n';
        if (printers.AddVirtualPrinter(Printer(wxString::FromUTF8(name))) == 0)
            confirmed << "printer " << name << '\n';
    }
}

// Set up as the program starts, in the other process as well. Its name "trial" must be the one
// that the test passes to StartOtherProcess.
const test::OtherProcessWork otherCopysPart("trial", [](test::OtherCopy& copy, std::ostream& confirmed) {
    MakeChanges(copy.Server(), "B", confirmed);
});

/// What a copy was told had succeeded, by kind.
std::map<std::string, std::vector<std::string>> Confirmed(const std::string& lines)
{
    std::map<std::string, std::vector<std::string>> confirmed;
    std::istringstream stream(lines);
    // Splits at white space, so a line such as "colour A-3" gives one kind and one name. A name
    // with a space in it would shift the pairs after it.
    for (std::string kind, value; stream >> kind >> value;)
        confirmed[kind].push_back(value);
    return confirmed;
}

// A template because the names come both as a vector and as a wxArrayString.
template <class Names>
bool Holds(const Names& names, const std::string& name)
{
    return std::ranges::find(names, wxString::FromUTF8(name)) != names.end();
}

TEST_F(TwoCopies, TwoProcessesChangingAtOnceLoseNoConfirmedChange)
{
    auto& printers = Mine<SimulatedVirtualPrinters>();
    const auto counted = [&] {
        return std::ranges::count_if(printers.GetVirtualPrinterList(), [](const auto& printer) {
            return printer->GetQueueType() != int(enumJobQueue::DefaultQueue);
        });
    };
    // Room for one copy's printers: together they run into the limit.
    const long limit = static_cast<long>(counted()) + TrialChanges;
    server.SetCapability("VirtualPrinterMaximumNumberOfPrinters", Json::Int64{limit});
    // The group must exist before the other process starts, since MakeChanges looks it up by name
    // once, at its beginning.
    ASSERT_EQ(Mine<SimulatedSpotColors>().CreateColorProfile({}, -1, TrialGroup), 0);

    const TemporaryFolder folder;
    const pid_t other = test::StartOtherProcess(server.File(), "trial", folder.Path() / "other");
    std::ostringstream ours;
    // Runs in this process while the other does the same under the name B; only afterwards is the
    // other waited for.
    MakeChanges(server, "A", ours);
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadWholeFile(folder.Path() / "other.errors").value_or("");
    const auto mine = Confirmed(ours.str());
    const auto theirs = Confirmed(ReadWholeFile(folder.Path() / "other").value_or(""));

    const std::vector<wxString> colours =
        StoredColours(server, Mine<SimulatedSpotColors>().GetProfileIdFromName(TrialGroup));
    const wxArrayString bars = ReadBarSet(server.Data(), BarServerKindOf(server)).Names();
    printers.Initialize(nullptr, nullptr);
    std::vector<wxString> printerNames;
    for (const auto& printer : printers.GetVirtualPrinterList())
        printerNames.push_back(printer->GetName());
    for (const auto* copy : {&mine, &theirs})
    {
        for (const std::string& name : copy->at("colour"))
            EXPECT_TRUE(Holds(colours, name)) << name;
        for (const std::string& name : copy->at("bar"))
            EXPECT_TRUE(Holds(bars, name)) << name;
        // One copy may have filled all the places before the other got a printer in, so this kind
        // can be missing. The other kinds must be there, as at() throws without them.
        if (copy->contains("printer"))
        {
            for (const std::string& name : copy->at("printer"))
                EXPECT_TRUE(Holds(printerNames, name)) << name;
        }
    }
    // The sum also catches the opposite fault: a colour stored twice, or stored though its copy
    // was told that it failed.
    EXPECT_EQ(colours.size(), mine.at("colour").size() + theirs.at("colour").size());
    // Twice as many printers were tried as there was room for, so the places must be filled
    // exactly: one more breaks the limit, one fewer is a lost or wrongly refused printer.
    EXPECT_EQ(counted(), limit);
    const Json::Value stored = server.Data().Get("trapping");
    // The last confirmed value must stand, so a save of the other copy may not have put an older
    // cyan back along with its own magenta.
    EXPECT_EQ(stored["cyanReduction"], mine.at("trapping").back());
    EXPECT_EQ(stored["magentaReduction"], theirs.at("trapping").back());
}

} // namespace
