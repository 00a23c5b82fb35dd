#pragma once

#include "server/HalvoServer.h"

#include <orvane/framework/CallbackList.h>
#include <orvane/managers/SpotColorsManager.h>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

/// The printer behind the spot-colour prints by job properties, as the documents below describe it.
namespace SpotPrinter
{
/// How the printer behaves, set by tests and the Simulator: {"hold": true keeps a job waiting before it
/// prints, "problem": a text that holds a printing job up until it is emptied, "outcome": how a job ends}.
constexpr auto Key = "spotPrinter";
/// The state of each job in the order they came, {"state": one of the states below}.
constexpr auto JobsKey = "spotPrintJobs";

// A job's states: on its way, then how it ended
constexpr auto Waiting = "waiting";
constexpr auto Processing = "processing";
constexpr auto Spooled = "spooled";
constexpr auto Printing = "printing";
constexpr auto Held = "held";
constexpr auto Printed = "printed";
constexpr auto Suspended = "suspended";
constexpr auto Canceled = "canceled";
constexpr auto Failed = "failed";
} // namespace SpotPrinter

/// Takes accepted jobs through the printer's states on the server's thread, one step a task, and tells each
/// job's caller how it gets on.
class SpotPrintQueue
{
public:
    explicit SpotPrintQueue(HalvoServer& server);

    /// The number that the next job will get.
    long NextJob() const;
    /// Starts the job that was just accepted; its progress goes to `callback`, when there is one.
    void Start(MeasPagePrintCallback callback, void* context);
    /// Cancels the job under way, as the change "PrintJobCancel"; false when there is none or it was
    /// refused.
    bool CancelCurrent();
    /// No callback of `context` runs after this returns.
    void Withdraw(void* context);

private:
    using Listeners = CallbackList<void*, MeasPagePrintEvent>;
    struct Job
    {
        int step = 0;
        bool waiting = false;  ///< for the printer's document to change
        bool canceling = false; ///< while its cancel is being written, the job stands still
        bool stalled = false;   ///< it came to a step meanwhile, which is taken once the cancel was refused
        wxString problem;      ///< as last reported
        bool refused = false;   ///< the problem is that the printer could not be read
        std::shared_ptr<Listeners> listeners;
    };

    void Advance(long number);
    void Resume();
    bool SetState(long number, const char* state);

    HalvoServer& m_server;
    mutable std::mutex m_mutex;
    std::map<long, Job> m_jobs; ///< those under way
    std::vector<std::weak_ptr<Listeners>> m_listeners; ///< of every job whose reports may still come
};
