/*
 * Drives client ports from the caller's side: requests go in as JSON through ServerPort, and the
 * answers show who is served, refused or kept waiting. The first tests call the port of the
 * connected server, where null stands for a refused request and an object may still carry a reason
 * under a Refused member. The later ones open ClientPort objects on paths in a private temporary
 * folder, each with an answering function and the process id of the caller it serves. They assert
 * IsOpen() before they call, so that a failed answer is about the caller and not about the port.
 */
#include "server/ClientPort.h"
#include "server/GeneralState.h"
#include "server/ServerPool.h"
#include "server/managers/pigmo/SimulatedPigmo.h"
#include "support/Fixtures.h"
#include "support/HeldStore.h"

#include <orvane/framework/Files.h>
#include <orvane/framework/ServerPort.h>
#include <orvane/framework/ServerWait.h>
#include <orvane/framework/SiteSetup.h>
#include <orvane/managers/CalibratorManager.h>
#include <orvane/managers/ControlBarManager.h>
#include <orvane/managers/PigmoManager.h>
#include <orvane/managers/PreflightRuleFile.h>

#include <atomic>
#include <fstream>
#include <future>

#include <sys/socket.h>
#include <unistd.h>

namespace
{

using ClientPortTest = test::ServerTest;

// Takes the login from the server's own data source, so a request is right by default and a test
// spoils just the field that it is about.
Json::Value LoginTo(const HalvoServer& server, const char* action)
{
    const ZAZE_DataSource& source = server.DataSource();
    Json::Value request;
    request["Action"] = action;
    request["Address"] = JsonOf(source.getIPstr());
    request["User"] = JsonOf(source.getLoginUserName());
    request["Password"] = JsonOf(source.getLoginPassword());
    return request;
}

/// What each program asks first, through the port as the programs do.
const char* const ProgramActions[] = {PigmoAction::Launched, PreflightAction::ReadPresets, BarEditorRequest::Read,
                                      CalibrationAction::Read, SiteSetupAction::Read};

TEST_F(ClientPortTest, EveryProgramIsAnsweredOnlyWithTheLoginOfAConnectedServer)
{
    HalvoServer& server = Connect();
    server.SetCapability("ControlBars", "Editor");
    for (const char* action : ProgramActions)
    {
        Json::Value request = LoginTo(server, action);
        EXPECT_TRUE(ServerPort::Call(request).isObject()) << action;

        for (const char* field : {"Address", "User", "Password"})
        {
            // A fresh copy for each field keeps the other two right, so a null answer can be put
            // down to this field alone.
            Json::Value wrong = request;
            wrong[field] = "wrong";
            EXPECT_TRUE(ServerPort::Call(wrong).isNull()) << action << " with a wrong " << field;
            wrong.removeMember(field);
            EXPECT_TRUE(ServerPort::Call(wrong).isNull()) << action << " without " << field;
        }
    }

    // The requests below still carry the login that was accepted above; what has changed is the
    // connection, so the refusal must come from that.
    server.DropConnection();
    for (const char* action : ProgramActions)
        EXPECT_TRUE(ServerPort::Call(LoginTo(server, action)).isNull()) << action << " after the connection dropped";
}

// A start that the server cannot record is answered with why, which the tool tells its operator, and never as a
// refused login.
TEST_F(ClientPortTest, APigmoStartThatTheServerCannotRecordIsAnsweredWithWhy)
{
    HalvoServer& server = Connect();
    const Json::Value request = LoginTo(server, PigmoAction::Launched);
    const Json::Value before = server.Data().Get(PigmoDocument);
    // Armed after `before` is read and before the call, so that the change it refuses is the one
    // that records this launch.
    server.GetFaults().RefuseNextChange();
    const Json::Value refused = ServerPort::Call(request);
    ASSERT_TRUE(refused.isObject());
    EXPECT_TRUE(refused[PigmoAction::Refused].isString());
    // Each hold ends with its turn of the loop, which leaves the file free for the next hold and
    // for the last call.
    for (const test::Hold hold : {test::Hold::Writing, test::Hold::Whole})
    {
        test::HeldStore held(server.File(), hold);
        // Bounds how long the call waits for the held file, so the busy answer comes after a
        // fraction of a second.
        server.SetBusyWait(std::chrono::milliseconds(300));
        EXPECT_EQ(ServerPort::Call(request)[PigmoAction::Refused], "The server is busy with another operator.");
    }
    EXPECT_EQ(server.Data().Get(PigmoDocument), before);
    const Json::Value recorded = ServerPort::Call(request);
    EXPECT_FALSE(recorded.isMember(PigmoAction::Refused));
    // Three attempts were refused before this one, so a count of exactly one more shows that none
    // of them was recorded.
    EXPECT_EQ(recorded["Launches"].asInt(), before["Launches"].asInt() + 1);
}

// The calibrator tells its operator that the server is busy, where a bare refusal reads as a refused login.
TEST_F(ClientPortTest, ACalibratorIsToldThatTheServerIsBusyWhileAnotherProcessHoldsTheFile)
{
    HalvoServer& server = Connect();
    const Json::Value state = ServerPort::Call(LoginTo(server, CalibrationAction::Read));
    ASSERT_FALSE(state["Sets"].empty());
    ASSERT_FALSE(state["Methods"].empty());
    // Set and Method are taken from what the server has just listed, so this record is a valid one
    // and a refusal of it can only be about the hold.
    Json::Value record = LoginTo(server, CalibrationAction::Record);
    record["Set"] = state["Sets"][0];
    record["Method"] = state["Methods"][0];
    const struct
    {
        test::Hold hold;
        Json::Value request;
        bool busy;
    } rows[] = {
        {test::Hold::Whole, LoginTo(server, CalibrationAction::Read), true},
        {test::Hold::Whole, record, true},
        {test::Hold::Writing, record, true},
        {test::Hold::Writing, LoginTo(server, CalibrationAction::Read), false}, // reading needs no wait
    };
    Json::Value busy;
    // The whole answer is compared with this object, so a busy answer must hold the reason and
    // nothing else.
    busy[CalibrationAction::Refused] = "The server is busy with another operator.";
    const Json::Value before = server.Data().Get("calibration");
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.request["Action"].asString() + (row.hold == test::Hold::Whole ? " Whole" : " Writing"));
        test::HeldStore held(server.File(), row.hold);
        server.SetBusyWait(std::chrono::milliseconds(300));
        const Json::Value answer = ServerPort::Call(row.request);
        if (row.busy)
            EXPECT_EQ(answer, busy);
        else
            EXPECT_EQ(answer["Records"], before["Records"]);
    }
    EXPECT_EQ(server.Data().Get("calibration"), before);
    // The same record that was refused twice above is taken once no hold is left, which shows that
    // the request itself was never at fault.
    EXPECT_TRUE(ServerPort::Call(record)["Records"].isMember(record["Set"].asString()));
}

TEST_F(ClientPortTest, AMalformedRequestIsRefusedAndThePortGoesOn)
{
    HalvoServer& server = Connect();
    const Json::Value login = LoginTo(server, CalibrationAction::Read);
    // The third case starts as a full login and loses its Action on the next statement; the first
    // two are not objects at all.
    std::vector<std::pair<const char*, Json::Value>> cases = {
        {"a list", Json::Value(Json::arrayValue)}, {"a text", "ReadCalibration"}, {"no action", login}};
    cases.back().second.removeMember("Action");
    for (const auto& [field, value] : std::initializer_list<std::pair<const char*, Json::Value>>{
             {"Action", "NoSuchAction"},
             {"Action", Json::Value(Json::arrayValue)},
             {"Address", Json::Value(Json::objectValue)},
             {"Password", Json::Value(Json::arrayValue)},
             {"Set", Json::Value(Json::objectValue)}})
    {
        Json::Value request = login;
        // Set before the field is replaced: the two rows that spoil Action would otherwise be
        // overwritten with a valid action.
        request["Action"] = CalibrationAction::Record;
        request[field] = value;
        cases.emplace_back(field, request);
    }
    const Json::Value calibration = server.Data().Get("calibration");
    for (const auto& [what, request] : cases)
        EXPECT_TRUE(ServerPort::Call(request).isNull()) << what;

    EXPECT_EQ(server.Data().Get("calibration"), calibration);
    // The login that the cases were copied from is still answered after all eight refusals.
    EXPECT_TRUE(ServerPort::Call(login).isObject());
}

TEST_F(ClientPortTest, APortForOneCallerRefusesEveryOther)
{
    // Both ports share this function, so the different results below come from the process id that
    // each port was given.
    const auto answer = [](const Json::Value&) {
        Json::Value yes;
        yes["Answered"] = true;
        return yes;
    };
    Json::Value request;
    request["Action"] = "Anything";
    const std::filesystem::path ours = PrivateTemporaryDir() / "ours", theirs = PrivateTemporaryDir() / "theirs";
    // The test makes both calls itself: its own id matches this port, while the next port expects
    // the parent process and must refuse it.
    const ClientPort forUs(answer, ours, getpid());
    const ClientPort forAnother(answer, theirs, getppid());
    ASSERT_TRUE(forUs.IsOpen() && forAnother.IsOpen());
    EXPECT_TRUE(ServerPort::CallAt(ours, request)["Answered"].asBool());
    EXPECT_TRUE(ServerPort::CallAt(theirs, request).isNull());
}

/// A caller that connects and says nothing.
struct SilentCaller
{
    explicit SilentCaller(const std::filesystem::path& port) : socket(ServerPort::NewSocket())
    {
        // Stays false where the connection fails, which the test asserts against, since a caller
        // that never connected would keep no one waiting.
        connected = ServerPort::Attach(socket, port, connect);
    }
    ~SilentCaller() { close(socket); }
    /// Whether the port has neither answered it nor hung up on it yet.
    bool IsStillWaiting() const
    {
        char byte;
        // Quiet and still open gives -1 with EAGAIN; a hang-up gives 0 and an answer gives 1.
        // MSG_DONTWAIT makes the check return at once, and MSG_PEEK leaves the byte unread, so the
        // check can be repeated.
        return recv(socket, &byte, sizeof byte, MSG_DONTWAIT | MSG_PEEK) < 0 && errno == EAGAIN;
    }

    int socket;
    bool connected = false;
};

Json::Value Answered(const Json::Value&)
{
    Json::Value yes;
    yes["Answered"] = true;
    return yes;
}

TEST_F(ClientPortTest, CallersWhoSayNothingKeepNoOneWaiting)
{
    const std::filesystem::path path = PrivateTemporaryDir() / "busy";
    const ClientPort port(Answered, path, getpid());
    ASSERT_TRUE(port.IsOpen());
    // Held by pointer because the destructor closes the socket: a vector of the callers themselves
    // would copy them as it grows and close descriptors that the copies still use.
    std::vector<std::unique_ptr<SilentCaller>> silent;
    for (int i = 0; i < 3; ++i)
    {
        // All three are connected before the real request is sent, so a port that served its
        // callers strictly in turn would have to get past them first.
        silent.push_back(std::make_unique<SilentCaller>(path));
        ASSERT_TRUE(silent.back()->connected);
    }

    Json::Value request;
    request["Action"] = "Anything";
    EXPECT_TRUE(ServerPort::CallAt(path, request)["Answered"].asBool());
    // The answer came while the silent ones were still being waited for, not after the port gave up on them.
    for (const auto& caller : silent)
        EXPECT_TRUE(caller->IsStillWaiting());
}

TEST_F(ClientPortTest, ARequestThatWaitsForAServersFileKeepsNoOtherProgramWaiting)
{
    // Shared between this thread and the one that answers, hence atomic. They are declared before
    // the port, so they outlive it and the function that refers to them.
    std::atomic<bool> waiting = false, letGo = false;
    const auto answer = [&](const Json::Value& request) {
        // Any action but "Change" is answered true at once, as the || then skips the wait;
        // "Change" stays in Wait() until letGo is set or two minutes pass.
        Json::Value answered;
        // As the store waits for another process's hold on the file, in the thread's own way.
        answered["Answered"] = request["Action"] != "Change" || ServerWait::Wait(
                                                                    [&] {
                                                                        waiting = true;
                                                                        return letGo.load();
                                                                    },
                                                                    std::chrono::minutes(2));
        return answered;
    };
    const std::filesystem::path path = PrivateTemporaryDir() / "waits";
    const ClientPort port(answer, path, getpid());
    ASSERT_TRUE(port.IsOpen());
    const auto call = [&](const char* action) {
        Json::Value request;
        request["Action"] = action;
        // The request is captured by copy because it ends with this lambda, while the path
        // outlives both calls. The future has to be kept by the caller: dropping one from
        // std::async blocks until its call ends.
        return std::async(std::launch::async, [&path, request] { return ServerPort::CallAt(path, request); });
    };
    auto change = call("Change");
    // The read must not be sent before the change is really waiting, or it could be answered first
    // and prove nothing.
    ASSERT_TRUE(test::WaitUntil([&] { return waiting.load(); }));
    auto read = call("Read");
    // Polls without blocking, and expects rather than asserts: returning here with letGo still
    // false would leave the change's future blocking in its destructor until the wait ran out.
    EXPECT_TRUE(test::WaitUntil([&] { return read.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }))
        << "the read queued behind the change's wait";
    // Must come before change.get(), which would otherwise sit out the two minutes.
    letGo = true;
    EXPECT_TRUE(change.get()["Answered"].asBool());
    EXPECT_TRUE(read.get()["Answered"].asBool());
}

TEST_F(ClientPortTest, APortTakesThePlaceOfAnOldSocketButOfNothingElse)
{
    const std::filesystem::path file = PrivateTemporaryDir() / "not-a-socket";
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // port tries the path.
    std::ofstream(file) << "the operator's notes";
    const ClientPort onAFile(Answered, file, getpid());
    EXPECT_FALSE(onAFile.IsOpen());
    std::ifstream kept(file);
    // Reading the text back shows that the file was neither replaced nor emptied by the port that
    // failed to open.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the operator's notes");

    const std::filesystem::path folder = PrivateTemporaryDir() / "a-folder";
    std::filesystem::create_directory(folder);
    EXPECT_FALSE(ClientPort(Answered, folder, getpid()).IsOpen());
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    // A socket that an earlier run left behind is no one's now.
    const std::filesystem::path stale = PrivateTemporaryDir() / "stale";
    // Opened and destroyed at once, to leave its socket file on the path with no port behind it.
    std::make_unique<ClientPort>(Answered, stale, getpid()).reset();
    // Asserts that the file outlived its port; without it the next port would open on a free path
    // and the test would show nothing about replacing one.
    ASSERT_TRUE(std::filesystem::is_socket(std::filesystem::symlink_status(stale)));
    const ClientPort again(Answered, stale, getpid());
    ASSERT_TRUE(again.IsOpen());
    Json::Value request;
    request["Action"] = "Anything";
    EXPECT_TRUE(ServerPort::CallAt(stale, request)["Answered"].asBool());
}

} // namespace
