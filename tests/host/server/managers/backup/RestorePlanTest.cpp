/*
 * Checks that a restore of two categories changes the server file as a whole or not at all. The
 * fixture writes a server file with "old" contents and a backup with "new" ones, and Prepare plans
 * both categories against them. The tests then run WriteCategories inside one Store transaction,
 * cut it short by a kill or by a refusal to go on, and compare what the file holds afterwards with
 * Both.
 */
#include "server/Store.h"
#include "server/managers/backup/BackupCategories.h"
#include "server/managers/backup/BundleModel.h"
#include "server/managers/backup/RestorePlan.h"
#include "server/managers/profiles/DataSet.h"
#include "support/Environment.h"
#include "support/FontSamples.h"

#include <orvane/backup/BackupBundle.h>

#include <gtest/gtest.h>

#include <bit>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

constexpr unsigned int Profiles = 1;
constexpr unsigned int Fonts = BackupBundle::Fonts;

/// What each key holds at `age`, as its manager reads it: a data set, and a font.
std::string DataSetOf(const std::string& age)
{
    return BlobOf(DataSet::Standard(age == "old" ? std::array{0.96f, 1.0f, 0.82f} : std::array{0.9f, 0.95f, 0.8f})
                      .Get())
        .value();
}

std::string FontOf(const std::string& age)
{
    // The first argument is "a" at either age, like the end of the font's key and the Name in the
    // backup; only the second tells old from new.
    return test::WholeTextFont("a", age == "old" ? "d9d66f633b846a989b9974b0" : "0b4799b989a648b336f66d9d");
}

std::pair<std::string, std::string> Both(const std::string& age)
{
    return {DataSetOf(age), FontOf(age)};
}

BackupHeader HeaderOf(unsigned int mask)
{
    BackupHeader header;
    header.mask = mask;
    // Derived from the mask, so the two cannot disagree: a mask with two bits set gives 2.
    header.itemCount = static_cast<std::uint32_t>(std::popcount(mask));
    return header;
}

/// A server file whose profile's data set and font are "old", and a backup file in which both are "new".
struct TwoCategories
{
    TwoCategories()
    {
        // Local to the constructor, so the file is closed again before a test opens it or forks.
        Store store(server, Store::Mode::Create);
        EXPECT_TRUE(store.Transact([&] {
            store.PutBlob("profileData/a/", DataSetOf("old"));
            store.PutBlob("font/PostScript/a", FontOf("old"));
            return true;
        }));
        BackupWriter writer(bundle);
        EXPECT_TRUE(writer.Add(BackupEntryKind::Document, Profiles, "profiles", R"({"profiles": [{"id": "a"}]})"));
        EXPECT_TRUE(writer.Add(BackupEntryKind::Blob, Profiles, "profileData/a/", DataSetOf("new")));
        EXPECT_TRUE(writer.Add(BackupEntryKind::Document, Fonts, "fonts", R"({"PostScript": [{"Name": "a"}]})"));
        EXPECT_TRUE(writer.Add(BackupEntryKind::Blob, Fonts, "font/PostScript/a", FontOf("new")));
        EXPECT_TRUE(writer.Commit(HeaderOf(Profiles | Fonts)));
    }

    std::vector<PreparedCategory> Prepare(const BackupReader& reader)
    {
        // Kept in the fixture, so it outlives this call; preparing again replaces it.
        fit.emplace(ServerModel{{}, {}, std::vector<std::string>{}}, reader);
        std::vector<PreparedCategory> prepared(2);
        std::string problem;
        const auto go = [] { return true; };
        const Store store(server);
        EXPECT_EQ(PrepareCategory(store, reader, *BackupCategoryOf(Profiles), *fit, go, prepared[0], problem),
                  PrepareResult::Ready);
        EXPECT_EQ(PrepareCategory(store, reader, *BackupCategoryOf(Fonts), *fit, go, prepared[1], problem),
                  PrepareResult::Ready);
        return prepared;
    }

    std::pair<std::string, std::string> Held() const
    {
        const Store store(server);
        // Opens the file anew, so it sees what was committed and not what a transaction still
        // holds. A lost key reads as "none", which matches neither age.
        return {store.GetBlob("profileData/a/").value_or("none"), store.GetBlob("font/PostScript/a").value_or("none")};
    }

    std::optional<BundleFit> fit;
    const fs::path server = test::Home() / "server.halvo";
    const fs::path bundle = test::Home() / "both.hvb";
};

TEST(RestorePlan, AProcessKilledBetweenTwoCategoriesLeavesBothAsTheyWere)
{
    TwoCategories files;
    const BackupReader reader(files.bundle);
    ASSERT_EQ(reader.Problem(), BackupProblem::None);
    const auto prepared = files.Prepare(reader);

    const pid_t child = fork();
    if (child == 0)
    {
        // The child opens a store of its own; the parent has none open at the fork, and the child
        // inherits only the reader and the plan.
        Store store(files.server);
        DamagedCategory problem;
        (void)store.Transact([&] {
            // The last callback kills the process once the first category is written and the
            // second is not. SIGKILL cannot be caught, so no destructor gets to roll back and the
            // file itself must still read as old.
            return WriteCategories(store, reader, prepared, [] { return true; }, problem,
                                   [](const BackupCategory&) { raise(SIGKILL); });
        });
        // Reached only if the kill never came; the parent then sees a normal exit and fails at
        // WIFSIGNALED.
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child was to die after the first category";
    EXPECT_EQ(files.Held(), Both("old"));

    // Not killed, the same work makes both new.
    {
        Store store(files.server);
        DamagedCategory problem;
        // Shows that the old contents above were due to the kill and not to a plan that writes
        // nothing.
        ASSERT_TRUE(store.Transact([&] { return WriteCategories(store, reader, prepared, [] { return true; }, problem); }));
    }
    EXPECT_EQ(files.Held(), Both("new"));
}

TEST(RestorePlan, AnAbortInTheMiddleKeepsNothingOnceTheTransactionIsDropped)
{
    TwoCategories files;
    const BackupReader reader(files.bundle);
    const auto prepared = files.Prepare(reader);
    int steps = 0;
    DamagedCategory problem;
    Store store(files.server);
    EXPECT_FALSE(store.Transact([&] {
        // The first question is answered with yes (1 < 2) and the second with no (2 < 2), so the
        // work starts and is then called off.
        return WriteCategories(store, reader, prepared, [&] { return ++steps < 2; }, problem);
    }));
    // An abort is not damage, so no category is blamed for it.
    EXPECT_EQ(problem.category, nullptr);
    EXPECT_EQ(files.Held(), Both("old"));
}

} // namespace
