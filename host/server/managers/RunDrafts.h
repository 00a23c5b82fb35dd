#pragma once

// A backup writes its file, a restore the client's files and an export of control bars its files, as drafts
// beside their targets. A run that is killed leaves them there: a backup's draft is as large as a backup, a
// restore's lies among the client's settings, where the next backup of them would take it in, and an export's
// among the operator's own files. So each run names its drafts for itself and keeps a record of the folders it
// writes them in, which it holds locked for as long as it lives. The kernel lets go of the lock however the
// process ends, so a later run knows a dead run by its free lock, never by a process number that another
// process may have by then, and removes that run's drafts and nothing else: never a folder, and never a file
// that no run recorded, whatever its name.

#include <orvane/framework/Files.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

/// A name that no other run takes: `words` random 32-bit words, in hexadecimal.
std::string RandomHex(int words);

/// The records of the backups and restores of the server kept in `serverFile`: with the client's own data, as
/// they name the client's folders.
std::filesystem::path RunRecordsOf(const std::filesystem::path& serverFile);
/// The records of the exports of control bars of that server. Apart from those of the restores, whose drafts
/// may only go once the next restore has finished what their journals name.
std::filesystem::path ExportRecordsOf(const std::filesystem::path& serverFile);

/// The drafts of one backup, restore or export, and its locked record in a folder of records.
class RunDrafts
{
public:
    /// Starts the record in `records`; a run without one names its drafts as any draft is named.
    explicit RunDrafts(const std::filesystem::path& records);
    /// Removes the record; the drafts are their writers' to place or remove.
    ~RunDrafts();
    RunDrafts(const RunDrafts&) = delete;
    RunDrafts& operator=(const RunDrafts&) = delete;

    /// Whether the run has its record, so that its drafts go after a kill.
    bool IsRecorded() const { return m_fd >= 0; }
    /// A name beside `target` for a new draft of this run, its folder noted in the record first.
    std::filesystem::path DraftBeside(const std::filesystem::path& target);
    /// DraftBeside(), for a writer that names its drafts itself; it borrows the run.
    DraftNamer Namer();
    /// A file of this run's own beside its record, named for the run with `extension`; empty without a record.
    std::filesystem::path OwnFile(std::string_view extension) const;

private:
    /// Notes the folder in the record, once; false when the record cannot hold it.
    bool Note(const std::filesystem::path& folder);

    std::filesystem::path m_record;
    std::string m_prefix; ///< of the names of this run's drafts
    int m_fd = -1;        ///< the record, locked
    std::set<std::filesystem::path> m_folders;
    unsigned m_drafts = 0;
};

/// Removes the drafts of the runs whose records in `records` no process holds any more, then the records.
/// Gives how many drafts went.
int RemoveDraftsOfEndedRuns(const std::filesystem::path& records);

/// Whether `file` is a draft of a run that has a record in `records`, live or ended: no file of the client's.
bool IsDraftOfARun(const std::filesystem::path& file, const std::filesystem::path& records);
