#pragma once

#include <orvane/framework/ChangeFailure.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <vector>

/// The ways in which tests and the Simulator menu make a server misbehave. For any thread.
class Faults
{
public:
    /// Delays everything that runs on the server's thread.
    void SetLatency(std::chrono::milliseconds latency);
    std::chrono::milliseconds Latency() const;
    /// Stops the server's thread before its next task, until it is let go.
    void Hold(bool hold);

    /// Refuses one change: the next, or the one after `skip` more.
    void RefuseNextChange(int skip = 0);
    /// The same, and every change after that one, as a line that has gone dead does.
    void RefuseAllChanges(int skip = 0);
    /// Ends the process, as a kill does, when the change after `skip` more is asked for: that change and all
    /// after it are never made, and whatever the process was doing is left where it was.
    void KillAtChange(int skip);
    /// The same once the change after `skip` more is committed: that change is kept, and nothing after it is
    /// done.
    void KillAfterCommit(int skip);
    /// Has the store fail as it commits the change after `skip` more: the change has done its work, as a disk
    /// that fills up at its end lets it, and then nothing of it is kept. `as` is what the store says of it.
    void FailAtCommit(int skip = 0, ChangeFailure as = ChangeFailure::DiskFull);
    /// Refuses every change of that name.
    void Refuse(const std::string& name);
    /// Ends all faults.
    void Clear();
    /// The names of the changes asked for since the last call, refused or not.
    std::vector<std::string> TakeChangeLog();

    /// For the server: whether this change may go ahead.
    bool Allows(const std::string& name);
    /// For the server, as a change that it allowed commits: how the store fails at it, if it does.
    ChangeFailure FailsCommit();
    /// For the server, once a change is committed.
    void Committed();
    /// For the server: waits out the latency and a hold.
    void Delay();

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::chrono::milliseconds m_latency{0};
    bool m_held = false;
    int m_changesUntilRefusal = -1;
    bool m_keepRefusing = false;
    int m_changesUntilKill = -1;
    int m_commitsUntilKill = -1;
    int m_commitsUntilFailure = -1;
    ChangeFailure m_commitFailure = ChangeFailure::DiskFull;
    std::set<std::string> m_refused;
    std::vector<std::string> m_log;
};
