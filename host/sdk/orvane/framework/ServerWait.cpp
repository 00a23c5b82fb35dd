#include <orvane/framework/ServerWait.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

#include <algorithm>
#include <thread>

namespace
{

thread_local ServerWait::Way t_way;
thread_local int t_budgets = 0;                         ///< the SharedBudget scopes that live on the thread
thread_local ServerWait::Clock::duration t_spent{};    ///< of their budget
thread_local const void* t_loop = nullptr;               ///< the event loop of their errand, if any
thread_local ServerWait::Clock::time_point t_waitEnds; ///< of the wait that goes on, if any
thread_local bool t_waiting = false;
thread_local int t_noWaits = 0; ///< the NoWait scopes that live on the thread

/// How often the file is tried again: another operator's usual change lasts a few milliseconds.
constexpr auto TryEvery = std::chrono::milliseconds(10);

/// Holds back the queued events for as long as it lives; one inside another leaves it to the outer one.
class QueuedEventsHeld
{
public:
    QueuedEventsHeld()
    {
        if (s_depth++ == 0 && wxTheApp)
            wxTheApp->SuspendProcessingOfPendingEvents();
    }
    ~QueuedEventsHeld()
    {
        if (--s_depth == 0 && wxTheApp)
        {
            wxTheApp->ResumeProcessingOfPendingEvents();
            // What came meanwhile is handled as soon as the loop is idle again.
            wxWakeUpIdle();
        }
    }
    QueuedEventsHeld(const QueuedEventsHeld&) = delete;
    QueuedEventsHeld& operator=(const QueuedEventsHeld&) = delete;

private:
    static inline int s_depth = 0;
};

/// Handles the windows' own events until `until`.
void AnswerUntil(ServerWait::Clock::time_point until)
{
    wxEventLoopBase* const loop = wxEventLoopBase::GetActive();
    for (auto now = ServerWait::Clock::now(); now < until; now = ServerWait::Clock::now())
    {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now);
        // A loop that is being left dispatches nothing (-1): the wait goes on still. 0 is a timeout, 1 an event.
        if (!loop || loop->DispatchTimeout(static_cast<unsigned long>(left.count())) < 0)
            std::this_thread::sleep_for(left);
    }
}

} // namespace

void ServerWait::SetWayOfThisThread(Way way)
{
    t_way = std::move(way);
}

const ServerWait::Way& ServerWait::WayOfThisThread()
{
    return t_way;
}

bool ServerWait::Wait(const std::function<bool()>& attempt, Clock::duration budget)
{
    if (t_noWaits > 0)
        return false;
    const Way& way = t_way ? t_way : Way(WaitStill);
    if (t_waiting)
        return way(attempt, t_waitEnds);

    const auto start = Clock::now();
    const Clock::duration left = t_budgets > 0 ? budget - t_spent : budget;
    if (left <= Clock::duration::zero())
        return false;
    t_waitEnds = start + left;
    t_waiting = true;
    bool done = false;
    try
    {
        done = way(attempt, t_waitEnds);
    }
    catch (...)
    {
        t_waiting = false;
        throw;
    }
    t_waiting = false;
    if (t_budgets > 0)
        t_spent = done ? t_spent + (Clock::now() - start) : budget;
    return done;
}

ServerWait::SharedBudget::SharedBudget(const void* loop)
{
    if (t_budgets > 0 && loop != t_loop)
    {
        m_outer = Outer{t_budgets, t_spent, t_loop};
        t_budgets = 0;
    }
    if (t_budgets++ == 0)
    {
        t_spent = {};
        t_loop = loop;
    }
}

ServerWait::SharedBudget::~SharedBudget()
{
    --t_budgets;
    if (m_outer)
    {
        t_budgets = m_outer->budgets;
        t_spent = m_outer->spent;
        t_loop = m_outer->loop;
    }
}

ServerWait::NoWait::NoWait()
{
    ++t_noWaits;
}

ServerWait::NoWait::~NoWait()
{
    --t_noWaits;
}

bool ServerWait::WaitStill(const std::function<bool()>& attempt, Clock::time_point until)
{
    for (;;)
    {
        const auto now = Clock::now();
        if (now >= until)
            return false;
        std::this_thread::sleep_for(std::min<Clock::duration>(until - now, TryEvery));
        if (attempt())
            return true;
    }
}

bool ServerWait::WaitWithWindowsAnswering(const std::function<bool()>& attempt, Clock::time_point until)
{
    const wxBusyCursor busy;
    const wxWindowDisabler noInput;
    const QueuedEventsHeld held;
    const wxEventLoopGuarantor loop;
    for (;;)
    {
        const auto now = Clock::now();
        if (now >= until)
            return false;
        AnswerUntil(std::min(until, now + TryEvery));
        if (attempt())
            return true;
    }
}
