/*
 * Checks how long ServerWait polls a condition and how nested scopes on the stack share or
 * separate that time, then how change failures are kept for each thread. The wait tests count
 * calls of a condition that never holds: a count that stays the same means the wait gave up
 * without trying.
 */
#include <orvane/framework/ChangeFailure.h>
#include <orvane/framework/ServerWait.h>

#include <gtest/gtest.h>

#include <thread>

namespace
{

TEST(ServerWaits, TheWaitsOfOneErrandShareOneBudgetAndOneThatGivesUpLeavesNothingToTheNext)
{
    constexpr std::chrono::milliseconds Budget{30};
    int attempts = 0;
    const auto never = [&] {
        ++attempts;
        return false;
    };
    {
        const ServerWait::SharedBudget errand;
        int tries = 0;
        // A wait that succeeds on its second try must not count as one that gave up, so the next
        // wait still polls.
        EXPECT_TRUE(ServerWait::Wait([&] { return ++tries == 2; }, Budget));
        EXPECT_FALSE(ServerWait::Wait(never, Budget));
        EXPECT_GT(attempts, 0);
        const int spent = attempts;
        {
            // A nested budget without a key brings no new time; it shares what the outer one has
            // already spent.
            const ServerWait::SharedBudget inner;
            EXPECT_FALSE(ServerWait::Wait(never, Budget));
        }
        EXPECT_FALSE(ServerWait::Wait(never, Budget));
        EXPECT_EQ(attempts, spent) << "what the errand had, the first refusal spent";
    }
    // The next errand, and a wait outside any, has the whole budget again.
    attempts = 0;
    EXPECT_FALSE(ServerWait::Wait(never, Budget));
    EXPECT_GT(attempts, 0);
}

TEST(ServerWaits, AnErrandOfADialogsLoopHasABudgetOfItsOwnWithinTheErrandThatOpenedIt)
{
    constexpr std::chrono::milliseconds Budget{30};
    // Only the addresses matter: they are the keys that tell the two budgets apart.
    const int window = 0, dialog = 0;
    int attempts = 0;
    const auto never = [&] {
        ++attempts;
        return false;
    };
    const ServerWait::SharedBudget opening(&window);
    EXPECT_FALSE(ServerWait::Wait(never, Budget));
    for (int errand = 0; errand < 3; ++errand)
    {
        // Each errand of the dialog waits afresh, however long the dialog stays open.
        const ServerWait::SharedBudget inDialog(&dialog);
        int tries = 0;
        EXPECT_TRUE(ServerWait::Wait([&] { return ++tries == 2; }, Budget)) << errand;
        attempts = 0;
        EXPECT_FALSE(ServerWait::Wait(never, Budget)) << errand;
        EXPECT_GT(attempts, 0) << errand;
    }
    // With the dialog's scopes gone, the outer budget applies again, and it is still spent.
    attempts = 0;
    EXPECT_FALSE(ServerWait::Wait(never, Budget));
    EXPECT_EQ(attempts, 0) << "the errand that opened the dialog has spent its budget";
}

TEST(ServerWaits, AWaitThatIsNotToWaitGivesUpAtOnceAndLeavesTheErrandItsBudget)
{
    constexpr std::chrono::milliseconds Budget{30};
    int attempts = 0;
    const auto never = [&] {
        ++attempts;
        return false;
    };
    const ServerWait::SharedBudget errand;
    {
        const ServerWait::NoWait noWait;
        EXPECT_FALSE(ServerWait::Wait(never, Budget));
        // The condition is not tried even once.
        EXPECT_EQ(attempts, 0);
    }
    EXPECT_FALSE(ServerWait::Wait(never, Budget));
    EXPECT_GT(attempts, 0) << "the errand still had its budget";
}

TEST(ChangeFailures, EachThreadHoldsTheReasonOfItsOwnChange)
{
    SetLastChangeFailure(ChangeFailure::Busy);
    std::thread([] {
        EXPECT_EQ(TakeLastChangeFailure(), ChangeFailure::None);
        SetLastChangeFailure(ChangeFailure::DiskFull);
    }).join();
    // Clearing the reason on another thread must leave this thread's Busy alone.
    std::thread([] { SetLastChangeFailure(ChangeFailure::None); }).join();
    EXPECT_EQ(TakeLastChangeFailure(), ChangeFailure::Busy);
    // Taking a reason also resets it, so a second take finds None.
    EXPECT_EQ(TakeLastChangeFailure(), ChangeFailure::None);
}

} // namespace
