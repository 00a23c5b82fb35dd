#pragma once

#include <wx/timer.h>

#include <functional>
#include <utility>

/// A timer of the program. Its tick is handled as an event of its own, so that the application object guards it
/// as it guards a handler: an error that leaves the tick, such as the server's file refusing a reading, is told,
/// and the program goes on. A timer that overrode wxTimer::Notify() would tick outside that guard.
class GuardedTimer : public wxTimer
{
public:
    /// The timer is its own owner, and hands the tick to itself as an event.
    explicit GuardedTimer(std::function<void()> tick) : m_tick(std::move(tick))
    {
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) { m_tick(); });
    }
    GuardedTimer(const GuardedTimer&) = delete;
    GuardedTimer& operator=(const GuardedTimer&) = delete;

private:
    std::function<void()> m_tick;
};
