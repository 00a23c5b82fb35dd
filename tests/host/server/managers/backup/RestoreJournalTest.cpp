#include "server/managers/backup/RestoreJournal.h"
#include "server/Store.h"
#include "server/managers/backup/ClientFolders.h"
#include "server/managers/RunDrafts.h"

#include <orvane/framework/Files.h>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <json/writer.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

enum class KilledAt
{
    BeforeTheJournal,
    BeforeTheCommit,
    AfterTheCommit,
    WhilePlacing,
};

/// A server whose category is "old", and two client files that are "old" too; a restore makes all of them
/// "new".
struct KilledRestoreFiles
{
    KilledRestoreFiles()
    {
        Store store(server, Store::Mode::Create);
        EXPECT_TRUE(store.Transact([&] {
            store.Put("category", "old");
            return true;
        }));
        fs::create_directory(client);
        fs::create_directories(records);
        for (const fs::path& target : targets)
            EXPECT_TRUE(WriteWholeFile(target, "old"));
    }

    /// Restores in a process of its own, which is killed at `at`.
    void RestoreKilled(KilledAt at) const
    {
        const pid_t child = fork();
        if (child == 0)
        {
            Store store(server);
            RunDrafts run(RunRecordsOf(server));
            std::vector<std::unique_ptr<ClientDraft>> drafts;
            for (const fs::path& target : targets)
            {
                auto& draft = drafts.emplace_back(std::make_unique<ClientDraft>(target, run.DraftBeside(target)));
                if (!draft->Write("new") || !draft->Finish())
                    _exit(EXIT_FAILURE);
            }
            if (at == KilledAt::BeforeTheJournal)
                raise(SIGKILL);
            const RestoreJournal journal(run, drafts);
            if (at == KilledAt::BeforeTheCommit)
                raise(SIGKILL);
            (void)store.Transact([&] {
                journal.Commit(store);
                store.Put("category", "new");
                return true;
            });
            if (at == KilledAt::AfterTheCommit)
                raise(SIGKILL);
            // Killed as it keeps what the second target held, the first having been put in place.
            int named = 0;
            (void)PlaceTogether(drafts, [&](const fs::path& target) {
                if (++named == 2)
                    raise(SIGKILL);
                return run.DraftBeside(target);
            });
            _exit(EXIT_FAILURE);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the restore was to be killed";
    }

    /// What the server and the client hold, "new" or "old" each.
    std::vector<std::string> Held() const
    {
        std::vector<std::string> held = {Store(server).Get("category").asString()};
        for (const fs::path& target : targets)
            held.push_back(ReadWholeFile(target).value_or("none"));
        return held;
    }

    int Drafts() const
    {
        int drafts = 0;
        for (const auto& entry : fs::directory_iterator(client))
            drafts += entry.path().filename().string().starts_with(".draft-");
        return drafts;
    }

    std::vector<KilledRestore> FinishAsTheNextStart() const
    {
        return FinishKilledRestoresUnlessOneRuns(Store(server), server);
    }

    const TemporaryFolder folder;
    const fs::path server = folder.Path() / "server.halvo";
    const fs::path client = folder.Path() / "client";
    const fs::path records = RunRecordsOf(server);
    /// Where a run of that id, had it ended, would have left its journal.
    const fs::path journal = records / "0123456789abcdef.journal";
    const std::vector<fs::path> targets = {client / "a.ini", client / "b.ini"};
};

TEST(RestoreJournal, TheNextStartFinishesARestoreKilledAfterTheServersCommitAndDropsOneKilledBefore)
{
    const std::vector<std::string> old(3, "old"), restored(3, "new");
    const struct
    {
        KilledAt at;
        std::optional<KilledRestore> found;
        std::vector<std::string> held;
    } cases[] = {
        // No journal: the drafts are a killed run's leftovers, which go all the same.
        {KilledAt::BeforeTheJournal, std::nullopt, old},
        {KilledAt::BeforeTheCommit, KilledRestore{.committed = false, .placed = 0}, old},
        {KilledAt::AfterTheCommit, KilledRestore{.committed = true, .placed = 2}, restored},
        // The link that kept what the first target held goes too.
        {KilledAt::WhilePlacing, KilledRestore{.committed = true, .placed = 1}, restored},
    };
    for (const auto& [at, found, held] : cases)
    {
        SCOPED_TRACE(static_cast<int>(at));
        const KilledRestoreFiles files;
        files.RestoreKilled(at);

        const auto finished = files.FinishAsTheNextStart();
        ASSERT_EQ(finished.size(), found ? 1u : 0u);
        if (found)
        {
            EXPECT_EQ(finished.front().committed, found->committed);
            EXPECT_EQ(finished.front().placed, found->placed);
        }
        EXPECT_EQ(files.Held(), held);
        EXPECT_TRUE(RestoreJournalsOf(files.server).empty());
        EXPECT_EQ(files.Drafts(), 0);
        EXPECT_TRUE(fs::is_empty(files.records));
        EXPECT_TRUE(files.FinishAsTheNextStart().empty()) << "finished once";
    }
}

TEST(RestoreTurn, OneRestoreOfAServerRunsAtATimeAndFinishesWhatKilledOnesLeftBeforeItReadsTheServer)
{
    const KilledRestoreFiles files;
    std::optional<RestoreTurn> first(std::in_place, files.server);
    ASSERT_TRUE(first->Take());
    files.RestoreKilled(KilledAt::AfterTheCommit);

    // Another restore waits for as long as it may; a start meanwhile leaves the killed one to the turn's holder.
    RestoreTurn second(files.server);
    int tries = 0;
    EXPECT_FALSE(second.WaitFor([&](std::chrono::milliseconds) { return ++tries < 3; }));
    EXPECT_EQ(tries, 3);
    EXPECT_TRUE(files.FinishAsTheNextStart().empty());
    EXPECT_TRUE(FinishKilledRestores(Store(files.server), second).empty()) << "not its turn";
    EXPECT_EQ(files.Held(), (std::vector<std::string>{"new", "old", "old"}));

    const auto finished = FinishKilledRestores(Store(files.server), *first);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_TRUE(finished.front().committed);
    EXPECT_EQ(files.Held(), std::vector<std::string>(3, "new"));
    first.reset();
    EXPECT_TRUE(second.WaitFor([](std::chrono::milliseconds) { return false; }));
}

TEST(RestoreJournal, AJournalIsFollowedOnlyToDraftsBesideTheirTargetsOfARunThatHasEnded)
{
    const KilledRestoreFiles files;
    {
        // Ours, while the restore runs: left alone.
        RunDrafts run(files.records);
        std::vector<std::unique_ptr<ClientDraft>> drafts;
        drafts.push_back(std::make_unique<ClientDraft>(files.targets.front(), run.DraftBeside(files.targets.front())));
        ASSERT_TRUE(drafts.front()->Write("new") && drafts.front()->Finish());
        const RestoreJournal journal(run, drafts);
        ASSERT_TRUE(journal.IsWritten());
        EXPECT_TRUE(files.FinishAsTheNextStart().empty());
        EXPECT_EQ(RestoreJournalsOf(files.server).size(), 1u);
        EXPECT_EQ(files.Drafts(), 1);
    }
    EXPECT_TRUE(RestoreJournalsOf(files.server).empty());

    // A run that has ended, whose journal names a file that is no draft of its target, and a committed token.
    const fs::path elsewhere = files.folder.Path() / "elsewhere";
    ASSERT_TRUE(WriteWholeFile(elsewhere, "someone's"));
    ASSERT_TRUE(WriteWholeFile(files.client / ".draft-1-1", "new"));
    Json::Value journal;
    journal["token"] = "t";
    journal["files"][0]["draft"] = elsewhere.string();
    journal["files"][0]["target"] = files.targets[0].string();
    journal["files"][1]["draft"] = (files.client / ".draft-1-1").string();
    journal["files"][1]["target"] = (files.folder.Path() / "b.ini").string();
    ASSERT_TRUE(WriteWholeFile(files.journal, Json::writeString(Json::StreamWriterBuilder(), journal)));
    {
        Store store(files.server);
        ASSERT_TRUE(store.Transact([&] {
            store.Put(RestoreCommitKey, *ParseJson(R"({"token": "t"})"));
            return true;
        }));
    }
    const auto finished = files.FinishAsTheNextStart();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished.front().placed, 0);
    EXPECT_EQ(ReadWholeFile(elsewhere), "someone's");
    EXPECT_EQ(files.Held(), std::vector<std::string>(3, "old"));
    EXPECT_FALSE(fs::exists(files.folder.Path() / "b.ini"));

    // One that is no journal at all is only taken away.
    for (const char* damaged : {"[1, 2]", "{\"process\": \"1\"}", "\x89PNG", R"({"token": 7, "files": []})"})
    {
        ASSERT_TRUE(WriteWholeFile(files.journal, damaged));
        const auto read = files.FinishAsTheNextStart();
        ASSERT_EQ(read.size(), 1u) << damaged;
        EXPECT_FALSE(read.front().committed);
        EXPECT_FALSE(fs::exists(files.journal));
    }
}

/// Another process that holds `path` locked, as a restore holds its journal or a run its record, until
/// Release().
class LockHolder
{
public:
    explicit LockHolder(const fs::path& path)
    {
        int locked[2], release[2];
        EXPECT_EQ(pipe(locked), 0);
        EXPECT_EQ(pipe(release), 0);
        m_process = fork();
        if (m_process == 0)
        {
            close(locked[0]);
            close(release[1]);
            const int file = open(path.c_str(), O_RDONLY);
            char byte = file >= 0 && flock(file, LOCK_EX) == 0 ? 'y' : 'n';
            (void)!write(locked[1], &byte, 1);
            (void)!read(release[0], &byte, 1);
            _exit(EXIT_SUCCESS);
        }
        close(locked[1]);
        close(release[0]);
        m_release = release[1];
        char byte = 0;
        EXPECT_EQ(read(locked[0], &byte, 1), 1);
        EXPECT_EQ(byte, 'y') << "the other process took no lock";
        close(locked[0]);
    }
    ~LockHolder() { Release(); }

    /// Ends the other process, and its lock with it.
    void Release()
    {
        if (m_process <= 0)
            return;
        close(m_release);
        EXPECT_EQ(waitpid(m_process, nullptr, 0), m_process);
        m_process = -1;
    }

private:
    pid_t m_process = -1;
    int m_release = -1;
};

TEST(RestoreJournal, ARunIsKnownToLiveByTheLockOnItsJournalNeverByTheNumberOfAProcess)
{
    const KilledRestoreFiles files;
    const fs::path draft = files.client / ".draft-run-0123456789abcdef-1";
    const auto leave = [&] {
        ASSERT_TRUE(WriteWholeFile(draft, "new"));
        Json::Value journal;
        // As an older run wrote it: a process number that, after a restart, this test's process has.
        journal["process"] = getpid();
        journal["token"] = "t";
        journal["files"][0]["draft"] = draft.string();
        journal["files"][0]["target"] = files.targets[0].string();
        ASSERT_TRUE(WriteWholeFile(files.journal, Json::writeString(Json::StreamWriterBuilder(), journal)));
    };

    // No lock is held: the run has ended, whatever has its process number now.
    leave();
    auto finished = files.FinishAsTheNextStart();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_FALSE(finished.front().committed);
    EXPECT_FALSE(fs::exists(draft));
    EXPECT_FALSE(fs::exists(files.journal));

    // Another process holds it: that run lives, and its journal and draft stay until it ends.
    leave();
    LockHolder holder(files.journal);
    EXPECT_TRUE(files.FinishAsTheNextStart().empty());
    EXPECT_TRUE(fs::exists(draft));
    EXPECT_TRUE(fs::exists(files.journal));
    holder.Release();
    finished = files.FinishAsTheNextStart();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_FALSE(fs::exists(draft));
    EXPECT_EQ(files.Held(), std::vector<std::string>(3, "old"));
}

TEST(RunDrafts, TheDraftsOfARunThatEndedUnfinishedGoAndNothingElse)
{
    const TemporaryFolder folder;
    const fs::path records = folder.Path() / "server.runs";
    const fs::path backups = folder.Path() / "backups", settings = folder.Path() / "settings";
    fs::create_directories(backups);
    fs::create_directories(settings);
    // The operator's own files, named as a draft of another kind or a run's whose run left no record, and a
    // folder of the operator's named as a draft.
    const fs::path operatorsFolder = settings / ".draft-3999998-2";
    const std::vector<fs::path> others = {backups / "monday.hvb",
                                          settings / "view.json",
                                          settings / ".draft-3999999-1",
                                          settings / ".draft-run-0123456789abcdef-1",
                                          settings / ".draft-run-notes",
                                          operatorsFolder / ".draft-1-1"};
    fs::create_directories(operatorsFolder);
    for (const fs::path& file : others)
        ASSERT_TRUE(WriteWholeFile(file, "the operator's"));
    const auto isOthers = [&](const fs::path& path) {
        return path == operatorsFolder || std::ranges::find(others, path) != others.end();
    };

    // A run in another process, which writes two drafts and is then killed.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t run = fork();
    if (run == 0)
    {
        RunDrafts drafts(records);
        for (const fs::path& target : {backups / "tuesday.hvb", settings / "view.json"})
        {
            const int file = open(drafts.DraftBeside(target).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            if (file < 0 || write(file, "draft", 5) != 5)
                _exit(EXIT_FAILURE);
        }
        (void)!write(ready[1], "y", 1);
        pause();
        _exit(EXIT_SUCCESS);
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    const auto drafts = [&] {
        int found = 0;
        for (const fs::path& place : {backups, settings})
            for (const auto& entry : fs::directory_iterator(place))
                found += !isOthers(entry.path());
        return found;
    };
    ASSERT_EQ(drafts(), 2);

    // While it lives, its drafts are its own, and a backup of the settings leaves its draft out.
    EXPECT_EQ(RemoveDraftsOfEndedRuns(records), 0);
    EXPECT_EQ(drafts(), 2);
    std::vector<ClientFile> backedUp;
    ASSERT_TRUE(ReadClientFiles({{"Settings", settings, false}}, backedUp, records));
    std::vector<std::string> names;
    for (const ClientFile& file : backedUp)
        names.push_back(file.path);
    EXPECT_EQ(names, (std::vector<std::string>{"Settings/.draft-3999998-2/.draft-1-1", "Settings/.draft-3999999-1",
                                               "Settings/.draft-run-0123456789abcdef-1", "Settings/.draft-run-notes",
                                               "Settings/view.json"}));

    kill(run, SIGKILL);
    ASSERT_EQ(waitpid(run, nullptr, 0), run);
    EXPECT_EQ(RemoveDraftsOfEndedRuns(records), 2);
    EXPECT_EQ(drafts(), 0);
    for (const fs::path& file : others)
        EXPECT_EQ(ReadWholeFile(file), "the operator's") << file;
    EXPECT_TRUE(fs::is_empty(records));
}

} // namespace
