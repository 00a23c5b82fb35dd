/*
 * Counts changes and commits down to the failures that are armed, and holds the server's thread
 * back in Delay(). One mutex guards all the state, so a fault may be armed on one thread while the
 * server asks on another. Each countdown holds how many calls still pass unharmed, and -1 when
 * nothing is armed.
 */
#include "server/Faults.h"

#include <csignal>
#include <utility>

void Faults::SetLatency(std::chrono::milliseconds latency)
{
    const std::lock_guard lock(m_mutex);
    m_latency = latency;
    m_changed.notify_all();
}

std::chrono::milliseconds Faults::Latency() const
{
    const std::lock_guard lock(m_mutex);
    return m_latency;
}

void Faults::Hold(bool hold)
{
    const std::lock_guard lock(m_mutex);
    m_held = hold;
    m_changed.notify_all();
}

void Faults::RefuseNextChange(int skip)
{
    const std::lock_guard lock(m_mutex);
    m_changesUntilRefusal = skip;
    m_keepRefusing = false;
}

void Faults::RefuseAllChanges(int skip)
{
    const std::lock_guard lock(m_mutex);
    m_changesUntilRefusal = skip;
    m_keepRefusing = true;
}

void Faults::KillAtChange(int skip)
{
    const std::lock_guard lock(m_mutex);
    m_changesUntilKill = skip;
}

void Faults::KillAfterCommit(int skip)
{
    const std::lock_guard lock(m_mutex);
    m_commitsUntilKill = skip;
}

void Faults::FailAtCommit(int skip, ChangeFailure as)
{
    const std::lock_guard lock(m_mutex);
    m_commitsUntilFailure = skip;
    // None would tell the caller of FailsCommit() that the commit went well, so DiskFull takes its
    // place.
    m_commitFailure = as == ChangeFailure::None ? ChangeFailure::DiskFull : as;
}

ChangeFailure Faults::FailsCommit()
{
    const std::lock_guard lock(m_mutex);
    // The countdown ends at -1, so the failure strikes once. With a skip of 1 the calls find 1,
    // then 0, and the second fails.
    const bool fails = m_commitsUntilFailure >= 0 && m_commitsUntilFailure-- == 0;
    return fails ? m_commitFailure : ChangeFailure::None;
}

void Faults::Committed()
{
    const std::lock_guard lock(m_mutex);
    if (m_commitsUntilKill >= 0 && m_commitsUntilKill-- == 0)
        raise(SIGKILL);
}

void Faults::Refuse(const std::string& name)
{
    const std::lock_guard lock(m_mutex);
    m_refused.insert(name);
}

void Faults::Clear()
{
    const std::lock_guard lock(m_mutex);
    m_latency = {};
    m_held = false;
    // This alone disarms both kinds of refusal: m_keepRefusing matters only when one is due, and
    // arming sets it anew.
    m_changesUntilRefusal = -1;
    m_changesUntilKill = -1;
    m_commitsUntilKill = -1;
    m_commitsUntilFailure = -1;
    m_refused.clear();
    m_changed.notify_all();
}

std::vector<std::string> Faults::TakeChangeLog()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_log, {});
}

bool Faults::Allows(const std::string& name)
{
    const std::lock_guard lock(m_mutex);
    // Logged before anything can refuse it, so the log also names refused changes.
    m_log.push_back(name);
    if (m_changesUntilKill >= 0 && m_changesUntilKill-- == 0)
        raise(SIGKILL);
    const bool isDue = m_changesUntilRefusal >= 0 && m_changesUntilRefusal-- == 0;
    // Back to 0, so that the next change is due as well.
    if (isDue && m_keepRefusing)
        m_changesUntilRefusal = 0;
    return !isDue && !m_refused.contains(name);
}

void Faults::Delay()
{
    std::unique_lock lock(m_mutex);
    // The end of this wait is fixed as it starts: going from 500 ms to 200 ms does not shorten it,
    // but going to 0 ends it at once.
    m_changed.wait_for(lock, m_latency, [this] { return m_latency.count() == 0; });
    m_changed.wait(lock, [this] { return !m_held; });
}
