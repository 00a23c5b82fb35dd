#include "server/managers/spotcolors/SpotPrintQueue.h"

#include <utility>

namespace
{

struct Step
{
    MeasPagePrintEvent::Status status;
    const char* state;
};

/// The way of every job up to the printer.
constexpr Step Steps[] = {{MeasPagePrintEvent::WaitingToProcess, SpotPrinter::Waiting},
                          {MeasPagePrintEvent::Processing, SpotPrinter::Processing},
                          {MeasPagePrintEvent::WaitingToPrint, SpotPrinter::Spooled},
                          {MeasPagePrintEvent::Printing, SpotPrinter::Printing}};
constexpr int StepCount = static_cast<int>(std::size(Steps));

} // namespace

SpotPrintQueue::SpotPrintQueue(HalvoServer& server) : m_server(server)
{
    m_server.Watch(SpotPrinter::Key, [this] { Resume(); });
}

long SpotPrintQueue::NextJob() const
{
    return static_cast<long>(m_server.Data().Get(SpotPrinter::JobsKey).size());
}

void SpotPrintQueue::Start(MeasPagePrintCallback callback, void* context)
{
    const long number = NextJob();
    if (!SetState(number, SpotPrinter::Waiting))
        return;
    Job job;
    job.listeners = std::make_shared<Listeners>();
    if (callback)
        job.listeners->Add(context, [callback, context](MeasPagePrintEvent event) { callback(context, event); });
    {
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_listeners, [](const auto& listeners) { return listeners.expired(); });
        m_listeners.push_back(job.listeners);
        m_jobs[number] = std::move(job);
    }
    m_server.Post([this, number] { Advance(number); });
}

void SpotPrintQueue::Advance(long number)
{
    // The printer is read and the job's state written without the lock, since either may wait for another
    // operator's hold on the server's file; the page starts, cancels and withdraws meanwhile. Each job goes on
    // only on the server's thread, one task after the other.
    Json::Value printer;
    wxString refusal;
    try
    {
        printer = m_server.Data().Get(SpotPrinter::Key);
    }
    catch (const StoreError& error)
    {
        refusal = error.Failure() == ChangeFailure::Busy ? ChangeFailureSentence(ChangeFailure::Busy)
                                                         : wxString::FromUTF8(error.what());
    }
    std::unique_lock lock(m_mutex);
    const auto found = m_jobs.find(number);
    if (found == m_jobs.end())
        return;
    Job& job = found->second;
    if (job.canceling)
    {
        job.stalled = true;
        return;
    }
    const std::shared_ptr<Listeners> listeners = job.listeners;
    const auto report = [&](const char* state, MeasPagePrintEvent event, bool next) {
        lock.unlock();
        SetState(number, state);
        listeners->Call(std::move(event));
        if (next)
            m_server.Post([this, number] { Advance(number); });
    };

    // The printer could not be read, as while another process holds the whole of the server's file: the job
    // is held up for that reason, as by a problem of the printer, and its step is tried again, so that it
    // goes on by itself once the file is let go. Nothing of its state can be written meanwhile.
    if (!refusal.empty() || job.refused)
    {
        const bool tell = refusal != job.problem;
        job.refused = !refusal.empty();
        job.problem = refusal;
        lock.unlock();
        if (tell)
            listeners->Call({MeasPagePrintEvent::Problem, refusal});
        m_server.Post([this, number] { Advance(number); });
        return;
    }

    // A held printer keeps the job waiting to be printed.
    if (job.step == StepCount - 1 && printer["hold"].asBool())
    {
        job.waiting = true;
        return;
    }
    if (job.step < StepCount)
    {
        const Step step = Steps[job.step++];
        report(step.state, {step.status, {}}, true);
        return;
    }
    const wxString problem = TextOf(printer["problem"]);
    if (problem != job.problem)
    {
        job.problem = problem;
        job.waiting = !problem.empty();
        report(problem.empty() ? SpotPrinter::Printing : SpotPrinter::Held, {MeasPagePrintEvent::Problem, problem},
               problem.empty());
        return;
    }
    if (!problem.empty())
    {
        job.waiting = true;
        return;
    }

    const std::string outcome = printer["outcome"].asString();
    Step end{MeasPagePrintEvent::Printed, SpotPrinter::Printed};
    if (outcome == SpotPrinter::Suspended)
        end = {MeasPagePrintEvent::Suspended, SpotPrinter::Suspended};
    else if (outcome == SpotPrinter::Canceled)
        end = {MeasPagePrintEvent::Canceled, SpotPrinter::Canceled};
    else if (outcome == SpotPrinter::Failed)
        end = {MeasPagePrintEvent::FailedAndCanceled, SpotPrinter::Failed};
    // A suspended job stays in the queue until its caller cancels it.
    if (end.status != MeasPagePrintEvent::Suspended)
        m_jobs.erase(found);
    report(end.state, {end.status, {}}, false);
}

void SpotPrintQueue::Resume()
{
    std::vector<long> resumed;
    {
        const std::lock_guard lock(m_mutex);
        for (auto& [number, job] : m_jobs)
        {
            if (job.waiting)
            {
                job.waiting = false;
                resumed.push_back(number);
            }
        }
    }
    for (const long number : resumed)
        Advance(number);
}

bool SpotPrintQueue::SetState(long number, const char* state)
{
    return m_server.ChangeElsewhere([&](Store& store) {
        Json::Value jobs = store.Get(SpotPrinter::JobsKey);
        if (jobs.isNull())
            jobs = Json::Value(Json::arrayValue);
        Json::Value& entry = jobs[static_cast<Json::ArrayIndex>(number)];
        // A cancel that came between the job's step and this is never overwritten.
        if (entry["state"].asString() == SpotPrinter::Canceled)
            return false;
        entry = Json::Value(Json::objectValue);
        entry["state"] = state;
        store.Put(SpotPrinter::JobsKey, jobs);
        return true;
    });
}

bool SpotPrintQueue::CancelCurrent()
{
    long number = 0;
    {
        // The lock is not held over the change, which may wait for another operator's with the window
        // answering; the job stands still meanwhile, so that no step of it overwrites the cancel.
        const std::lock_guard lock(m_mutex);
        if (m_jobs.empty())
            return false;
        number = m_jobs.rbegin()->first;
        m_jobs.rbegin()->second.canceling = true;
    }
    const bool canceled = m_server.Change("PrintJobCancel", [&](Store& store) {
        Json::Value jobs = store.Get(SpotPrinter::JobsKey);
        jobs[static_cast<Json::ArrayIndex>(number)]["state"] = SpotPrinter::Canceled;
        store.Put(SpotPrinter::JobsKey, jobs);
        return true;
    });

    const std::lock_guard lock(m_mutex);
    const auto found = m_jobs.find(number);
    if (found == m_jobs.end())
        return canceled;
    if (canceled)
    {
        m_jobs.erase(found);
        return true;
    }
    Job& job = found->second;
    job.canceling = false;
    if (std::exchange(job.stalled, false))
        m_server.Post([this, number] { Advance(number); });
    return false;
}

void SpotPrintQueue::Withdraw(void* context)
{
    // Also the callbacks of jobs that have just ended, whose last report may still be on its way.
    std::vector<std::shared_ptr<Listeners>> lists;
    {
        const std::lock_guard lock(m_mutex);
        for (const auto& listeners : m_listeners)
        {
            if (auto list = listeners.lock())
                lists.push_back(std::move(list));
        }
    }
    for (const auto& listeners : lists)
        listeners->Remove(context);
}
