#pragma once

// A restore writes the client's files beside their targets and renames them only after the server's commit.
// Its journal bridges the moment between the two: it names the drafts before the commit, and the commit
// writes its token into the store. A process killed after the commit has its drafts put in place at the next
// start, and one killed before it has them thrown away, so a restore is never the server's and only half the
// client's.
//
// Each run keeps a journal of its own, and one restore of a server runs at a time on this client: a run takes
// the server's turn before it reads anything, finishes what killed runs left, and keeps the turn until its
// files are in place. So the store's token is always that of the last restore to commit, and any journal of a
// killed run that names it is the one that the server took.

#include <orvane/framework/Files.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ClientDraft;
class RunDrafts;
class Store;

/// The store's document that holds the token of the last restore's commit.
inline constexpr auto RestoreCommitKey = "restoreCommit";

/// The turn of one restore of a server among all the copies of the program on this client: a lock on a file
/// beside the server's records of runs, which the kernel lets go of however its process ends.
class RestoreTurn
{
public:
    explicit RestoreTurn(std::filesystem::path serverFile);
    RestoreTurn(const RestoreTurn&) = delete;
    RestoreTurn& operator=(const RestoreTurn&) = delete;

    /// False when this client cannot keep the turn at all, as its file cannot be made.
    bool CanBeHad() const { return m_lock.IsOpen(); }
    /// Takes the turn, unless another restore has it.
    [[nodiscard]] bool Take();
    /// Takes the turn once the restore that has it ends. Between its tries it waits as `go` does with a pause,
    /// and gives up when `go` answers false.
    [[nodiscard]] bool WaitFor(const std::function<bool(std::chrono::milliseconds pause)>& go);
    bool IsHeld() const { return m_held; }
    const std::filesystem::path& ServerFile() const { return m_serverFile; }

private:
    const std::filesystem::path m_serverFile;
    Descriptor m_lock{-1};
    bool m_held = false;
};

/// The journal of one restore's client files, from before the server's commit until its drafts are in place.
class RestoreJournal
{
public:
    /// Writes the journal of the finished `drafts` beside the record of their `run`.
    RestoreJournal(const RunDrafts& run, const std::vector<std::unique_ptr<ClientDraft>>& drafts);
    /// Removes the journal: the drafts are in place, or thrown away with the restore.
    ~RestoreJournal();
    RestoreJournal(const RestoreJournal&) = delete;
    RestoreJournal& operator=(const RestoreJournal&) = delete;

    /// False when the journal could not be written; then the drafts may not be put in place.
    bool IsWritten() const { return m_written; }
    /// Marks the commit, inside the server's transaction of the restore.
    void Commit(Store& store) const;

private:
    const std::filesystem::path m_path;
    const std::string m_token;
    Descriptor m_lock{-1}; ///< the journal, locked for as long as its run lives
    bool m_written = false;
};

/// The journals of the restores of the server kept in `serverFile` that lie on this client, of live runs and
/// of killed ones.
std::vector<std::filesystem::path> RestoreJournalsOf(const std::filesystem::path& serverFile);

/// What was found of a restore that a killed process left.
struct KilledRestore
{
    bool committed = false; ///< the server had taken its part, so the drafts were put in place
    int placed = 0;         ///< the client files that were then put in place
};

/// Finishes the restores of the server of `turn`, which is held, that processes which no longer run left: the
/// drafts of each are put in place if `store` holds its commit, and thrown away if not. Then the drafts that
/// killed backups and restores of that server left are removed.
std::vector<KilledRestore> FinishKilledRestores(const Store& store, const RestoreTurn& turn);

/// The same for the server kept in `serverFile`, unless a restore of it runs: that one has done it as it began.
std::vector<KilledRestore> FinishKilledRestoresUnlessOneRuns(const Store& store,
                                                             const std::filesystem::path& serverFile);
