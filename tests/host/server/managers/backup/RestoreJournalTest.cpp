#include "server/managers/backup/RestoreJournal.h"
#include "server/Store.h"
#include "server/managers/backup/ClientFolders.h"

#include <orvane/framework/Files.h>

#include <gtest/gtest.h>

#include <csignal>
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
    AfterOneFileWasPlaced,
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
            std::vector<std::unique_ptr<ClientDraft>> drafts;
            for (const fs::path& target : targets)
            {
                auto& draft = drafts.emplace_back(std::make_unique<ClientDraft>(target));
                if (!draft->Write("new") || !draft->Finish())
                    _exit(EXIT_FAILURE);
            }
            if (at == KilledAt::BeforeTheJournal)
                raise(SIGKILL);
            const RestoreJournal journal(this->journal, drafts);
            if (at == KilledAt::BeforeTheCommit)
                raise(SIGKILL);
            (void)store.Transact([&] {
                journal.Commit(store);
                store.Put("category", "new");
                return true;
            });
            if (at == KilledAt::AfterTheCommit)
                raise(SIGKILL);
            (void)drafts.front()->Place();
            raise(SIGKILL);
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

    const TemporaryFolder folder;
    const fs::path server = folder.Path() / "server.halvo";
    const fs::path client = folder.Path() / "client";
    const fs::path journal = folder.Path() / "journal.json";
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
        // No journal: the drafts are a killed process's leftovers, which the next restore sweeps away.
        {KilledAt::BeforeTheJournal, std::nullopt, old},
        {KilledAt::BeforeTheCommit, KilledRestore{.committed = false, .placed = 0}, old},
        {KilledAt::AfterTheCommit, KilledRestore{.committed = true, .placed = 2}, restored},
        {KilledAt::AfterOneFileWasPlaced, KilledRestore{.committed = true, .placed = 1}, restored},
    };
    for (const auto& [at, found, held] : cases)
    {
        SCOPED_TRACE(static_cast<int>(at));
        const KilledRestoreFiles files;
        files.RestoreKilled(at);

        const auto finished = FinishKilledRestore(Store(files.server), files.journal);
        ASSERT_EQ(finished.has_value(), found.has_value());
        if (found)
        {
            EXPECT_EQ(finished->committed, found->committed);
            EXPECT_EQ(finished->placed, found->placed);
        }
        EXPECT_EQ(files.Held(), held);
        EXPECT_FALSE(fs::exists(files.journal));
        EXPECT_EQ(files.Drafts(), at == KilledAt::BeforeTheJournal ? 2 : 0);
        EXPECT_FALSE(FinishKilledRestore(Store(files.server), files.journal)) << "finished once";
    }
}

TEST(RestoreJournal, AJournalIsFollowedOnlyToDraftsBesideTheirTargetsOfAProcessThatHasEnded)
{
    const KilledRestoreFiles files;
    {
        // Ours, while the restore runs: left alone.
        std::vector<std::unique_ptr<ClientDraft>> drafts;
        drafts.push_back(std::make_unique<ClientDraft>(files.targets.front()));
        ASSERT_TRUE(drafts.front()->Write("new") && drafts.front()->Finish());
        const RestoreJournal journal(files.journal, drafts);
        ASSERT_TRUE(journal.IsWritten());
        EXPECT_FALSE(FinishKilledRestore(Store(files.server), files.journal));
        EXPECT_TRUE(fs::exists(files.journal));
    }
    EXPECT_FALSE(fs::exists(files.journal));

    // A process that has ended, whose journal names a file that is no draft of its target, and a committed
    // token.
    const pid_t ended = fork();
    if (ended == 0)
        _exit(EXIT_SUCCESS);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    const fs::path elsewhere = files.folder.Path() / "elsewhere";
    ASSERT_TRUE(WriteWholeFile(elsewhere, "someone's"));
    ASSERT_TRUE(WriteWholeFile(files.client / ".draft-1-1", "new"));
    Json::Value journal;
    journal["process"] = ended;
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
    const auto finished = FinishKilledRestore(Store(files.server), files.journal);
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->placed, 0);
    EXPECT_EQ(ReadWholeFile(elsewhere), "someone's");
    EXPECT_EQ(files.Held(), std::vector<std::string>(3, "old"));
    EXPECT_FALSE(fs::exists(files.folder.Path() / "b.ini"));

    // One that is no journal at all is only taken away; so is one of a process that none can be.
    for (const char* damaged :
         {"[1, 2]", "{\"process\": \"1\"}", "\x89PNG", R"({"process": 18446744073709551615, "token": "t", "files": []})",
          R"({"process": 0, "token": "t", "files": []})", R"({"process": -1, "token": "t", "files": []})"})
    {
        ASSERT_TRUE(WriteWholeFile(files.journal, damaged));
        const auto read = FinishKilledRestore(Store(files.server), files.journal);
        ASSERT_TRUE(read) << damaged;
        EXPECT_FALSE(read->committed);
        EXPECT_FALSE(fs::exists(files.journal));
    }
}

} // namespace
