/*
 * Checks how a worker thread waits, is woken and is stopped. ScriptedWorker runs a given function
 * as its thread body, and Start creates and runs one whose owning pointer ends it on reset. Some
 * tests call the wait from the test's own thread on a worker that never runs, which makes the
 * order of requests and waits exact. The others use real threads, first in great numbers and then
 * together with the progress dialog.
 */
#include "util/ZAZE_SavvyThread.h"

#include "controls/CustomProgressDialog.h"
#include "support/Fixtures.h"

#include <cwchar>
#include <thread>

namespace
{

using Worker = ZAZE_SavvyThread;

class ScriptedWorker : public Worker
{
public:
    explicit ScriptedWorker(std::function<void(Worker&)> script)
        : Worker("Scripted"), m_script(std::move(script))
    {
    }

    wxThread::ExitCode Entry() override
    {
        m_script(*this);
        return nullptr;
    }

private:
    std::function<void(Worker&)> m_script;
};

WorkerPtr<Worker> Start(std::function<void(Worker&)> script)
{
    WorkerPtr<Worker> worker(new ScriptedWorker(std::move(script)));
    EXPECT_EQ(worker->Create(), wxTHREAD_NO_ERROR);
    EXPECT_EQ(worker->Run(), wxTHREAD_NO_ERROR);
    return worker;
}

using SavvyThread = test::GuiTest;

TEST_F(SavvyThread, RequestsAreNeverLost)
{
    Worker timed("Timed", 0);
    // The request comes before any wait. The first wait still ends with it and uses it up, so the
    // second runs to its time-out.
    EXPECT_FALSE(timed.GetOutOfWaitByCreatorsRequest(0));
    EXPECT_EQ(timed.WaitUntilTimeOutOrCreatorsRequest(1), Worker::CreatorsRequest);
    EXPECT_EQ(timed.WaitUntilTimeOutOrCreatorsRequest(1), Worker::TimedOut);

    // A wake by a post leaves the request standing for the next time-out.
    EXPECT_TRUE(timed.GetOutOfWaitByCreatorsRequest(0));
    EXPECT_EQ(timed.WaitUntilTimeOutOrCreatorsRequest(Worker::NoTimeOut), Worker::CreatorsRequest);
    EXPECT_EQ(timed.WaitUntilTimeOutOrCreatorsRequest(1), Worker::CreatorsRequest);

    Worker unlimited("Unlimited");
    EXPECT_FALSE(unlimited.GetOutOfWaitByCreatorsRequest(0));
    EXPECT_EQ(unlimited.WaitUntilTimeOutOrCreatorsRequest(Worker::NoTimeOut), Worker::CreatorsRequest);
}

TEST_F(SavvyThread, BadSlotsFailAndAStopEndsEveryWait)
{
    Worker worker("Never run");
    ASSERT_EQ(worker.Create(), wxTHREAD_NO_ERROR);
    // This worker has slot 0 alone, so both numbers lie just outside the range. The wait must fail
    // at once, as it has no time-out to end it.
    for (const int slot : {-1, 1})
    {
        EXPECT_FALSE(worker.GetOutOfWaitByCreatorsRequest(slot));
        EXPECT_EQ(worker.WaitUntilTimeOutOrCreatorsRequest(Worker::NoTimeOut, slot), Worker::WaitFailed);
    }

    worker.DeleteAndWaitTillThreadDies();
    EXPECT_EQ(worker.WaitUntilTimeOutOrCreatorsRequest(Worker::NoTimeOut), Worker::StopRequested);
    // The thread body was never entered, so the worker does not count as ended, yet it can no
    // longer be run.
    EXPECT_FALSE(worker.HasEnded());
    EXPECT_EQ(worker.Run(), wxTHREAD_NO_RESOURCE);
}

TEST_F(SavvyThread, StartingAndStoppingAWaitingWorkerNeverHangs)
{
    // Several owners at once, because each round mostly waits for the scheduler.
    constexpr int Owners = 20;
    constexpr int Rounds = 500;
    std::atomic<int> stopped = 0;
    const auto idle = [&](Worker& self) {
        // The comparison adds 1 only for a wait ended by a stop, so 20 owners with 500 rounds must
        // reach 10,000. A worker whose body was skipped would be missing from the sum.
        stopped += self.WaitUntilTimeOutOrCreatorsRequest(Worker::NoTimeOut) == Worker::StopRequested;
    };

    testing::internal::CaptureStdout();
    std::vector<std::jthread> owners;
    while (owners.size() < Owners)
    {
        owners.emplace_back([&] {
            for (int round = 0; round < Rounds; ++round)
            {
                // The stop follows the start at once and may arrive before the worker waits or
                // while it does.
                Start(idle).reset();
                test::NoteProgress();
            }
        });
    }
    // Clearing joins the owners, so the trace is complete when it is read.
    owners.clear();
    const std::string trace = testing::internal::GetCapturedStdout();

    EXPECT_EQ(stopped, 10'000);
    EXPECT_TRUE(trace.starts_with("   ZAZE_SavvyThread: \"Scripted\" started\r\n"));
    EXPECT_TRUE(trace.ends_with("--> ZAZE_SavvyThread: \"Scripted\" destruction completed.\r\n"));
    // A mode of 0 only asks for the orientation. A wide stdout would not take the narrow output of
    // other code.
    EXPECT_LE(std::fwide(stdout, 0), 0);
}

TEST_F(SavvyThread, CancelInTheProgressDialogEndsTheWorker)
{
    auto dialog = std::make_unique<CustomProgressDialog>("Fonts", &Frame());
    // The flag is held apart from the dialog, because it is read again after the dialog is
    // deleted.
    const auto cancelled = dialog->GetCancelFlag();
    WorkerPtr<Worker> worker;

    test::ExpectDialog([&](wxDialog& shown) {
        EXPECT_TRUE(dialog->Update(55, "Downloading Sample & Co. Bold"));
        test::Screenshot(&shown, "progress-dialog");
        EXPECT_THAT(test::TextOf(&shown), testing::HasSubstr(" 55%\n"));
        worker = Start([&](Worker& self) {
            while (!*cancelled && self.WaitUntilTimeOutOrCreatorsRequest(1) == Worker::TimedOut)
                continue;
            // The worker leaves closing to the interface thread by queueing it.
            shown.CallAfter([&] { shown.EndModal(wxID_CANCEL); });
        });
        test::Click(&shown, "Cancel");
        // Cancel only sets the flag and makes Update return false; the dialog stays open until the
        // worker has seen the flag.
        EXPECT_TRUE(shown.IsShown());
        EXPECT_FALSE(dialog->Update(60, {}));
    });
    EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
    EXPECT_TRUE(test::WaitUntil([&] { return worker->HasEnded(); }));

    dialog.reset();
    EXPECT_TRUE(*cancelled);
}

} // namespace
