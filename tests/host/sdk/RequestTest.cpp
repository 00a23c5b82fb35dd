/*
 * Exercises requests and events within one host session. A handler or listener is registered on
 * the session by name, a request object carries typed parameters to it, and the handler's return
 * value comes back from SendRequest. Each test gets a fresh session from the fixture.
 */
#include "support/Windows.h"

#include <orvane/framework/HostSession.h>

#include <future>
#include <latch>

namespace
{

class Requests : public testing::Test
{
protected:
    ZAZE_ReqObj Start(ZAZE_ReqObj::Type type)
    {
        return ZAZE_ReqObj::ZAZE_ReqObj_CallerEx(m_host.getSessionID(), type);
    }

    ZAZE_Session m_host;
};

TEST_F(Requests, ValuesKeepTheirTypes)
{
    m_host.Serve("Double", [](ZAZE_ReqObj& request) {
        long long wrongType = 7;
        // A read as the wrong type reports an error and leaves the variable as it was, here 7.
        EXPECT_NE(request.GetInputParam("Number", wrongType), 0);
        EXPECT_EQ(wrongType, 7);
        request.SetOutputParam("Result", 2 * request.Input<long>("Number"));
        return -4000;
    });

    auto request = Start(ZAZE_ReqObj::Request);
    request.SetInputParam("Number", 21);
    EXPECT_EQ(request.SendRequest("Double", "1"), -4000);
    EXPECT_EQ(request.Output<long>("Result"), 42);
    EXPECT_NE(request.SendRequest("Unknown", "1"), 0);
}

TEST_F(Requests, GroupsAndItemsAreWalkedInOrder)
{
    auto request = Start(ZAZE_ReqObj::Event);
    request.AddInputGroup("errors");
    for (const long device : {10, 20})
    {
        request.AddInputGroup("dev");
        for (const long detail : {1, 2})
        {
            request.AddInputItem("detail");
            request.SetInputParam("id", device + detail);
        }
        // Steps back to "errors", so that the second "dev" becomes a sibling of the first and not
        // its child.
        request.SelectInputParentGroup();
    }

    std::vector<long> ids;
    ASSERT_EQ(request.SelectInputGroup("errors"), 0);
    for (long group = request.SelectInputSubGroup("dev"); group == 0; group = request.SelectInputNextGroup())
    {
        for (long item = request.SelectInputItemLabel("detail"); item == 0;
             item = request.SelectInputNextItem())
            ids.push_back(request.Input<long>("id"));
        EXPECT_EQ(request.Input<long>("id"), 0) << "no item is current after a failed selection";
        request.SelectInputParentGroup();
    }
    EXPECT_EQ(ids, (std::vector<long>{11, 12, 21, 22}));
}

TEST_F(Requests, UnsubscribingWaitsForTheRunningCall)
{
    // The first latch shows that the listener is running, the second holds it inside the call.
    std::latch entered(1), mayReturn(1);
    std::atomic<int> finishedCalls = 0;
    const long id = m_host.Listen("Tick", [&](ZAZE_ReqObj&) {
        entered.count_down();
        mayReturn.wait();
        ++finishedCalls;
    });
    Start(ZAZE_ReqObj::Event).QueueEvent("Tick");
    entered.wait();

    auto callsSeen = std::async(std::launch::async, [&] {
        mayReturn.count_down();
        // If this returned before the listener did, the count read next could still be 0.
        m_host.Unsubscribe(id);
        return finishedCalls.load();
    });
    EXPECT_EQ(callsSeen.get(), 1);

    Start(ZAZE_ReqObj::Event).QueueEvent("Tick");
    // Queuing does not wait for delivery, so the flush gives a wrongly kept listener its chance to
    // count.
    m_host.Flush();
    EXPECT_EQ(finishedCalls, 1);
}

TEST_F(Requests, NarrowTextIsCutAtAWholeCharacter)
{
    char buffer[5];
    // In UTF-8 the euro sign takes three bytes; with "ab" and the final null that makes six, one
    // more than the buffer holds.
    EXPECT_STREQ(m_host.GetPluginInfo()->toNarrow(L"ab\u20AC", -1, buffer, sizeof buffer), "ab");
}

} // namespace
