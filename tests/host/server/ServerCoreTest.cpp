/*
 * Checks a server's store and the pool that opens the servers: which changes survive a refusal, a
 * lost connection, a restart or a killed writer, and who may read the site setup. The ServerCore
 * tests work through a connected HalvoServer and its fault switches, while the StoreFile tests
 * open a Store on a file or scan JSON text directly. Count raises two documents in one change, so
 * a change kept by half shows as a difference between them. Tests that alter the environment put
 * it back at their end.
 */
#include "server/GeneralState.h"
#include "server/ServerPool.h"
#include "server/SimulatedManager.h"
#include "server/Store.h"
#include "support/Fixtures.h"

#include <orvane/framework/SiteSetup.h>

#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>
#include <orvane/framework/ServerPort.h>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using ServerCore = test::ServerTest;

/// Two documents that must never differ.
bool Count(Store& store)
{
    // A document that isn't stored yet reads as null, which asInt turns into 0, so the first count
    // leaves 1 in both.
    for (const char* key : {"left", "right"})
        store.Put(key, store.Get(key).asInt() + 1);
    return true;
}

TEST_F(ServerCore, OnlyAcceptedChangesSurviveARestart)
{
    HalvoServer& server = Connect();
    // The argument lets one change through first: the next Count is accepted and the one after it
    // is refused.
    server.GetFaults().RefuseNextChange(1);
    EXPECT_TRUE(server.Change("Count", Count));
    EXPECT_FALSE(server.Change("Count", Count));
    // Both documents are written before the function returns false, so the change has something to
    // take back.
    EXPECT_FALSE(server.Change("Count", [](Store& store) { return !Count(store); }));
    EXPECT_TRUE(server.Print("TestPage", "A4"));
    server.DropConnection();
    EXPECT_FALSE(server.Change("Count", Count));

    Restart();
    // Four counts were tried and one was accepted. A 2 here would mean that a refused, declined or
    // disconnected change reached the file.
    EXPECT_EQ(Connect().Data().Get("right"), 1);
    ASSERT_EQ(Connect().Jobs().size(), 1U);
    EXPECT_EQ(Connect().Jobs()[0].details, "A4");
}

TEST_F(ServerCore, TheSiteSetupIsReadAndSavedOnlyByALoginToAConnectedServer)
{
    HalvoServer& server = Connect();
    const ZAZE_DataSource& source = server.DataSource();
    Json::Value request;
    request["Action"] = SiteSetupAction::Save;
    request["Address"] = JsonOf(source.getIPstr());
    request["User"] = JsonOf(source.getLoginUserName());
    request["Password"] = "wrong";
    request["Location"] = "Hall 2";
    request["Contact"] = "Night shift";
    request["Complete"] = true;
    // A wrong login gets a null answer, unlike a save refused after a good login, which gets an
    // object with the Refused member.
    EXPECT_TRUE(AnswerSiteSetupProgram(Servers(), request).isNull());

    request["Password"] = JsonOf(source.getLoginPassword());
    server.GetFaults().RefuseNextChange();
    const Json::Value refused = AnswerSiteSetupProgram(Servers(), request);
    EXPECT_FALSE(refused.isMember("Location"));
    EXPECT_TRUE(refused.isMember(SiteSetupAction::Refused));
    EXPECT_EQ(AnswerSiteSetupProgram(Servers(), request)["Location"], "Hall 2");

    request["Action"] = SiteSetupAction::Read;
    const Json::Value read = AnswerSiteSetupProgram(Servers(), request);
    EXPECT_EQ(read["Contact"], "Night shift");
    EXPECT_TRUE(read["Complete"].asBool());
    EXPECT_EQ(server.Data().Get(GeneralDocument::Setup)["Location"], "Hall 2");

    server.DropConnection();
    EXPECT_TRUE(AnswerSiteSetupProgram(Servers(), request).isNull());
}

TEST_F(ServerCore, WithdrawnCallbacksNeverCome)
{
    HalvoServer& server = Connect();
    SimulatedManager<FeatureManagerAbstract> manager(server);
    // The context pointer is the counter and also what WithdrawCallBacks goes by, so two
    // registrations of this one function can be told apart.
    const auto count = [](void* calls) { ++*static_cast<int*>(calls); };
    int withdrawn = 0, kept = 0;

    // The hold keeps both callbacks pending until one is withdrawn; otherwise they might already
    // have come by then.
    server.GetFaults().Hold(true);
    manager.Initialize(count, &withdrawn);
    manager.Initialize(count, &kept);
    EXPECT_EQ(manager.GetState(), FeatureManagerAbstract::Initializing);
    manager.WithdrawCallBacks(&withdrawn);
    server.GetFaults().Hold(false);
    server.Flush();

    EXPECT_EQ(withdrawn, 0);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(manager.GetState(), FeatureManagerAbstract::Ready);
    CurrentSession().Uninitialize();
    EXPECT_EQ(manager.GetState(), FeatureManagerAbstract::NotInitialized);
}

/// A process that counts for ever, and confirms each change with a byte.
pid_t StartCounter(const std::filesystem::path& file, int confirmations)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    Store store(file);
    // The byte goes out only after the change is committed, so a byte that was read stands for a
    // change that the file must hold.
    while (store.Transact([&] { return Count(store); }) && write(confirmations, "+", 1) == 1)
    {
    }
    // The child is a copy of the test program, so it must not return into the test or run the
    // parent's exit handlers.
    _exit(EXIT_FAILURE);
}

TEST(StoreFile, TwoWritersThatAreKilledLoseNoConfirmedChange)
{
    const auto file = test::Home() / "shared.halvo";
    // This temporary makes the file and is gone at the end of the statement, so no store is open
    // across the forks.
    Store{file, Store::Mode::Create};
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t writers[] = {StartCounter(file, channel[1]), StartCounter(file, channel[1])};
    // With this end left open here, the read below would wait for ever once the writers are dead,
    // instead of meeting the end of the pipe.
    close(channel[1]);

    int confirmed = 0;
    // Reading goes on after the kill, to count the confirmations still in the pipe. The signal is
    // sent once, at the fortieth byte.
    for (char byte; read(channel[0], &byte, 1) == 1;)
    {
        if (++confirmed != 40)
            continue;
        for (const pid_t writer : writers)
            kill(writer, SIGKILL);
    }
    close(channel[0]);
    for (const pid_t writer : writers)
        waitpid(writer, nullptr, 0);

    const Store store(file);
    EXPECT_GE(confirmed, 40);
    // A writer killed between its commit and its byte puts the store ahead by one. With 57 bytes
    // read, 57 to 59 are right for the two writers, and 56 is a lost change.
    EXPECT_GE(store.Get("left").asInt(), confirmed);
    EXPECT_EQ(store.Get("left"), store.Get("right"));
}

/// The environment of a plain desktop, where no XDG folder is set and the user's folders are found from the
/// home; the test's own comes back after it.
class WithoutXdgFolders
{
public:
    WithoutXdgFolders()
    {
        for (const char* name : Names)
        {
            const char* value = std::getenv(name);
            // The value is copied, since the pointer from getenv need not outlive the unsetenv
            // that follows.
            m_before.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        Installation::FindUserFolders();
    }
    ~WithoutXdgFolders()
    {
        for (const auto& [name, value] : m_before)
        {
            if (value)
                setenv(name, value->c_str(), 1);
        }
        Installation::FindUserFolders();
    }

private:
    static constexpr const char* Names[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"};
    std::vector<std::pair<const char*, std::optional<std::string>>> m_before;
};

TEST(ServerPoolStart, OpensManyServersSideBySideWithNoXdgFolders)
{
    // The more servers open at once, the more threads look for the user's folders together.
    const auto stateDir = test::Home() / "servers";
    {
        ZAZE_Session host;
        const ServerPool samples(stateDir, host); // lays the sample servers' files there
    }
    // With the three sample servers, 13 copies make the 16 that the pool must open.
    for (int copy = 0; copy < 13; ++copy)
        copy_file(stateDir / "aurora.halvo", stateDir / ("copy-" + std::to_string(copy) + ".halvo"));

    const WithoutXdgFolders plainDesktop;
    EXPECT_EQ(Installation::UserDataDir(), test::Home() / ".local/share/orvane");
    for (int start = 0; start < 400; ++start)
    {
        ZAZE_Session host;
        const ServerPool pool(stateDir, host);
        ASSERT_EQ(pool.Servers().size(), 16u);
        ASSERT_TRUE(pool.Refused().empty());
    }
}

// The servers' threads, the toolkit's and the C library's read the environment while a pool opens and serves,
// so only the program's start names the port in it.
TEST(ServerPoolStart, LeavesTheEnvironmentAsItWas)
{
    const char* named = std::getenv(ServerPort::Variable);
    ASSERT_TRUE(named);
    EXPECT_EQ(named, (PrivateTemporaryDir() / "port").string());
    // A copy, because setenv below may replace the text that `named` points to.
    const std::string started = named;

    setenv(ServerPort::Variable, "as the test left it", 1);
    {
        ZAZE_Session host;
        const ServerPool pool(test::Home() / "servers", host);
        EXPECT_STREQ(std::getenv(ServerPort::Variable), "as the test left it");
    }
    setenv(ServerPort::Variable, started.c_str(), 1);
}

} // namespace

TEST(StoreFile, ABlobIsHeldOnlyByItsKeyWithTheSameBytes)
{
    Store store(test::Home() / "blobs.halvo", Store::Mode::Create);
    // The telling bytes lie behind the first MiB, so a comparison of the length or of the
    // beginning alone would take the "END" variant for the same blob.
    const std::string bytes = std::string(1 << 20, 'x') + "end";
    ASSERT_TRUE(store.Transact([&] {
        store.PutBlob("eps/a", bytes);
        store.PutBlob("eps/empty", "");
        return true;
    }));
    EXPECT_TRUE(store.HoldsBlob("eps/a", bytes));
    EXPECT_FALSE(store.HoldsBlob("eps/a", std::string(1 << 20, 'x') + "END"));
    EXPECT_FALSE(store.HoldsBlob("eps/a", bytes.substr(1)));
    EXPECT_TRUE(store.HoldsBlob("eps/empty", ""));
    EXPECT_FALSE(store.HoldsBlob("eps/none", ""));
}

TEST(StoreFile, TheQuickScanTakesOnlyWhatTheReaderTakes)
{
    const std::string deep = std::string(600, '[') + std::string(600, ']');
    const struct
    {
        std::string text;
        // What IsPlainJson must answer. False doesn't mean damaged: the reader may still take the
        // text, so only the plain ones are parsed below.
        bool plain;
    } cases[] = {
        {R"({"a": [1, -0.5e+3, true, false, null, "\u00e9\ud83d\ude00\n"], "": {}})", true},
        {"  [[], {}, 0, 12345678901234567890]\n", true},
        {"\"caf\xc3\xa9\"", true},
        // Left to the reader, which takes some of them.
        {R"({"a": 1,})", false},
        {"{\"a\": 1} // note", false},
        {"[1] junk", false},
        {R"(["\udc00"])", false},
        {R"(["\ud800"])", false},
        {"[1" + std::string(40, '0') + "]", false},
        {deep, false},
        // Damaged.
        {"", false},
        {R"({"a" 1})", false},
        {R"({"a": [1, 2})", false},
        {R"(["\x"])", false},
        {"[01]", false},
        {"[1.]", false},
        {"[-]", false},
        {"[tru]", false},
        {"\"open", false},
        {"\"a\tb\"", false},
    };
    for (const auto& [text, plain] : cases)
    {
        EXPECT_EQ(IsPlainJson(text), plain) << text.substr(0, 40);
        if (plain)
        {
            EXPECT_TRUE(ParseJson(text)) << text;
        }
    }
}
