#pragma once

// A restore writes the client's files beside their targets and renames them only after the server's commit.
// The journal bridges the moment between the two: it names the drafts before the commit, and the commit
// writes its token into the store. A process killed after the commit has its drafts put in place at the next
// start, and one killed before it has them thrown away, so a restore is never the server's and only half the
// client's.

#include <orvane/framework/Files.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ClientDraft;
class Store;

/// The store's document that holds the token of the last restore's commit.
inline constexpr auto RestoreCommitKey = "restoreCommit";

/// Where the journal of a restore of the server kept in `serverFile` lies: with the client's own data.
std::filesystem::path RestoreJournalPath(const std::filesystem::path& serverFile);

/// The journal of one restore's client files, from before the server's commit until its drafts are in place.
class RestoreJournal
{
public:
    /// Writes the journal of the finished `drafts` at `path`.
    RestoreJournal(std::filesystem::path path, const std::vector<std::unique_ptr<ClientDraft>>& drafts);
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

/// What the next start found of a restore that a killed process left.
struct KilledRestore
{
    bool committed = false; ///< the server had taken its part, so the drafts were put in place
    int placed = 0;         ///< the client files that were then put in place
};

/// Finishes the restore whose journal a process that no longer runs left at `path`: its drafts are put in
/// place if `store` holds its commit, and thrown away if not. Nothing when there is no such journal, or when
/// its run still holds it. Then the drafts that killed backups and restores of that server left are removed.
std::optional<KilledRestore> FinishKilledRestore(const Store& store, const std::filesystem::path& path);
