#pragma once

#include <wx/string.h>
#include <wx/thread.h>

#include <atomic>
#include <climits>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class ZAZE_SavvyThreadSub;

/// Set by a worker's thread when its work is over.
using ThreadDeath = std::atomic<bool>;

/// A named worker that runs Entry() once, can be woken through numbered slots, and is stopped by its owner.
/// It must be stopped before a subclass's members go: hold it in a WorkerPtr, or stop it in that destructor.
class ZAZE_SavvyThread
{
public:
    enum WaitResult
    {
        StopRequested,
        CreatorsRequest,
        TimedOut,
        WaitFailed
    };
    static constexpr unsigned long NoTimeOut = ULONG_MAX;

    /// `hostKey` and `hostValue` go into the host's book of threads.
    explicit ZAZE_SavvyThread(const wxString& name, int slots = 1, int hostKey = -1,
                              unsigned long hostValue = ULONG_MAX);
    virtual ~ZAZE_SavvyThread();

    /// The work. It must not wait for the interface thread: results go there as queued events.
    virtual wxThread::ExitCode Entry() { return nullptr; }

    wxThreadError Create(unsigned int stackSize = 0);
    wxThreadError Run();
    /// Whether Entry() has returned.
    bool HasEnded() const { return m_death; }

    /// For the owner: wakes the worker. False when the slot is bad or has never been waited on; the request
    /// is then reported by the worker's next wait that times out, or by a first wait without a time-out.
    bool GetOutOfWaitByCreatorsRequest(int slot = 0);
    /// For the worker: idles until it is woken or stopped, or the milliseconds are over.
    WaitResult WaitUntilTimeOutOrCreatorsRequest(unsigned long timeout, int slot = 0);
    /// For the owner: ends every wait, now and later, and returns when the thread has gone.
    void DeleteAndWaitTillThreadDies();

private:
    bool HasSlot(int slot) const { return slot >= 0 && slot < std::ssize(m_posts); }
    wxString TracedName() const;

    const wxString m_name;
    ThreadDeath m_death = false;
    std::unique_ptr<ZAZE_SavvyThreadSub> m_masterThread; ///< null once stopped
    bool m_isCreated = false;
    bool m_isStarted = false;

    std::mutex m_mutex; ///< guards what follows
    std::condition_variable m_woken;
    std::vector<std::optional<int>> m_posts; ///< for each slot; unset until its first wait
    bool m_isRequested = false;
    bool m_isStopped = false;
};

struct StopAndDeleteWorker
{
    void operator()(ZAZE_SavvyThread* worker) const
    {
        worker->DeleteAndWaitTillThreadDies();
        delete worker;
    }
};

/// Owns a worker, and stops it before any part of it is destroyed.
template <class Worker>
using WorkerPtr = std::unique_ptr<Worker, StopAndDeleteWorker>;
