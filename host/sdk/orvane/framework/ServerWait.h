#pragma once

// How a change waits while another operator holds the server's file. A thread waits still unless it has a way
// of its own; the program gives the interface thread one in which the windows go on answering.

#include <chrono>
#include <functional>

namespace ServerWait
{

using Clock = std::chrono::steady_clock;
/// Calls `attempt` until it answers true or `until` has passed, and answers whether it did.
using Way = std::function<bool(const std::function<bool()>& attempt, Clock::time_point until)>;

/// For the calling thread, until it is set again; an empty way takes it back.
void SetWayOfThisThread(Way way);
/// The calling thread's; empty while it waits still.
const Way& WayOfThisThread();

/// The way of a thread that has none: it sleeps between the attempts.
bool WaitStill(const std::function<bool()>& attempt, Clock::time_point until);

/// The interface thread's way: the windows draw themselves and answer the desktop, the operator's input is held
/// back, and so are the events that the host and the workers queue, which come once the change is done.
bool WaitWithWindowsAnswering(const std::function<bool()>& attempt, Clock::time_point until);

} // namespace ServerWait
