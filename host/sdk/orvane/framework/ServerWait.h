#pragma once

// How a thread waits while another operator holds the server's file. A thread waits still unless it has a way
// of its own; the program gives the interface thread one in which the windows go on answering.

#include <chrono>
#include <functional>
#include <optional>

namespace ServerWait
{

using Clock = std::chrono::steady_clock;
/// Calls `attempt` until it answers true or `until` has passed, and answers whether it did.
using Way = std::function<bool(const std::function<bool()>& attempt, Clock::time_point until)>;

/// For the calling thread, until it is set again; an empty way takes it back.
void SetWayOfThisThread(Way way);
/// The calling thread's; empty while it waits still.
const Way& WayOfThisThread();

/// Tries `attempt` again in the calling thread's way until it answers true, for no longer than `budget`, or
/// what is left of it while a SharedBudget lives on the thread; answers whether it did. A wait that begins
/// while another of the same thread goes on (in a window's event that it handles) ends when that one ends.
bool Wait(const std::function<bool()>& attempt, Clock::duration budget);

/// For as long as one lives on a thread, the waits of that thread take from one budget, so that what one
/// errand reads and changes waits no longer in all than one change would; one that gives up spends it all.
/// One that lives within another of the same event loop leaves the budget to it. A modal dialog's loop serves
/// errands of its own: one that begins there, within the errand that opened the dialog, has a budget of its own
/// until it ends, so that the waits of a dialog kept open for long never add up to one refusal.
class SharedBudget
{
public:
    /// `loop` tells apart the event loops of the interface thread; any other thread gives none.
    explicit SharedBudget(const void* loop = nullptr);
    ~SharedBudget();
    SharedBudget(const SharedBudget&) = delete;
    SharedBudget& operator=(const SharedBudget&) = delete;

private:
    struct Outer
    {
        int budgets;
        Clock::duration spent;
        const void* loop;
    };
    std::optional<Outer> m_outer; ///< set while this one has a budget of its own within another's
};

/// For as long as one lives on a thread, a read or change that meets another operator's hold on the file is
/// refused at once, and takes nothing of the errand's budget: for what the window shows by the way, which may
/// keep what it showed, but must not keep the operator waiting; and for a reading that follows one of the same
/// errand that has already waited and been refused on another thread.
class NoWait
{
public:
    NoWait();
    ~NoWait();
    NoWait(const NoWait&) = delete;
    NoWait& operator=(const NoWait&) = delete;
};

/// The way of a thread that has none: it sleeps between the attempts.
bool WaitStill(const std::function<bool()>& attempt, Clock::time_point until);

/// The interface thread's way: the windows draw themselves and answer the desktop, the operator's input is held
/// back and then dropped, and the events that the host and the workers queue are held back until the wait is
/// over.
bool WaitWithWindowsAnswering(const std::function<bool()>& attempt, Clock::time_point until);

} // namespace ServerWait
