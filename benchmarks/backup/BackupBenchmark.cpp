#include "Benchmark.h"
#include "support/BackupBundle.h"
#include "support/FontSamples.h"

#include "server/managers/fonts/SimulatedFonts.h"

#include <orvane/framework/Files.h>

#include <fcntl.h>
#include <limits>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace
{

constexpr int Runs = 5;
constexpr int HeaderRuns = 2000;
constexpr int ResourceFiles = 2000;
constexpr std::size_t ResourceSize = 100 << 10;
constexpr int RecentFiles = 5;

class Backup : public test::BundleTest
{
protected:
    /// The same resource files in the server's store, as fonts, and in a folder.
    static void Fill(HalvoServer& server, const fs::path& folder)
    {
        std::mt19937_64 random(1);
        fs::create_directories(folder);
        ASSERT_TRUE(server.ChangeElsewhere([&](Store& store) {
            Json::Value document = store.Get(SimulatedFonts::Document);
            for (int i = 0; i < ResourceFiles; ++i)
            {
                std::string bytes(ResourceSize, '\0');
                for (std::size_t at = 0; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t))
                {
                    const std::uint64_t word = random();
                    std::memcpy(bytes.data() + at, &word, sizeof word);
                }
                const wxString name = wxString::Format("BenchFont-%04d", i);
                // A whole font in binary form, as the server takes one, with the random bytes as a character's outline.
                bytes = test::WholeBinaryFont(name.utf8_string(), bytes);
                Json::Value font;
                font["Name"] = name.utf8_string();
                font["Format"] = 1;
                document["PostScript"].append(font);
                store.PutBlob(SimulatedFonts::FileKey(PS_FONT, name), bytes);
                EXPECT_TRUE(WriteWholeFile(folder / (name.utf8_string() + ".pfb"), bytes));
            }
            store.Put(SimulatedFonts::Document, document);
            return true;
        }));
    }

    static void RemoveFonts(HalvoServer& server)
    {
        ASSERT_TRUE(server.ChangeElsewhere([](Store& store) {
            for (const std::string& key : store.Keys("font/"))
                store.Remove(key);
            store.Remove(SimulatedFonts::Document);
            return true;
        }));
    }

    /// Runs tar with these arguments and waits for it.
    static void Tar(const std::vector<std::string>& arguments)
    {
        std::vector<char*> argv{const_cast<char*>("tar")};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        pid_t child = 0;
        ASSERT_EQ(posix_spawnp(&child, "tar", nullptr, nullptr, argv.data(), environ), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    /// Has the disk keep what tar wrote at `path` (a file, or a folder with all it holds) and the folder that
    /// names it, as the backup keeps its file and its folder: tar itself syncs nothing. The disk is first asked
    /// to start on every file, so that their writes go out together, as the backup's own writer has them go.
    static void SyncWritten(const fs::path& path)
    {
        std::vector<fs::path> written;
        if (fs::is_directory(path))
        {
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path))
                written.push_back(entry.path());
        }
        written.push_back(path);
        written.push_back(path.parent_path());
        std::vector<int> descriptors;
        for (const fs::path& each : written)
        {
            descriptors.push_back(open(each.c_str(), O_RDONLY | O_CLOEXEC));
            ASSERT_GE(descriptors.back(), 0) << each;
            sync_file_range(descriptors.back(), 0, 0, SYNC_FILE_RANGE_WRITE);
        }
        for (const int descriptor : descriptors)
        {
            EXPECT_EQ(fsync(descriptor), 0);
            close(descriptor);
        }
    }

    /// The shortest time of reading the headers of `files`, and of `file` alone. A read takes some microseconds,
    /// so the two take many runs, in turn, so that a change in the machine's load falls on both.
    std::pair<double, double> ReadHeaders(const std::vector<fs::path>& files, const fs::path& file)
    {
        auto& read = Entry<BR_getRecentBackupInfo_t>("BR_getRecentBackupInfo");
        const auto readAll = [&read](const std::vector<wxString>& paths) {
            return bench::BestOf(1, [&] {
                for (const wxString& path : paths)
                {
                    BR_RecentBackupInfo record{};
                    ASSERT_EQ(read(&record, path), 0);
                }
            });
        };
        std::vector<wxString> many;
        for (const fs::path& each : files)
            many.push_back(wxString::FromUTF8(each.string()));
        const std::vector<wxString> one{wxString::FromUTF8(file.string())};

        double manyMs = std::numeric_limits<double>::max();
        double oneMs = manyMs;
        for (int run = 0; run < HeaderRuns; ++run)
        {
            manyMs = std::min(manyMs, readAll(many));
            oneMs = std::min(oneMs, readAll(one));
        }
        return {manyMs, oneMs};
    }
};

TEST_F(Backup, RunsAndHeaders)
{
    HalvoServer& server = LogIn();
    const fs::path resources = test::Home() / "resources";
    Fill(server, resources);
    const fs::path file = BackupFile();

    const fs::path archive = test::Home() / "resources.tar";
    const fs::path extracted = test::Home() / "extracted";
    // The four take their runs in turn, so that a change in the machine's load falls on each alike, and each run
    // starts with nothing left for the disk to write, so that none is slowed by what another wrote before it.
    const auto run = [](double& best, const std::function<void()>& work, const std::function<void()>& prepare) {
        best = std::min(best, bench::BestOf(1, work, [&] {
                            prepare();
                            sync();
                        }));
    };
    double backup = std::numeric_limits<double>::max();
    double restore = backup;
    double archiving = backup;
    double extracting = backup;
    for (int round = 0; round < Runs; ++round)
    {
        run(
            backup, [&] { ASSERT_EQ(test::BundleTest::Backup(BackupBundle::Fonts, file).status, BR_STATUS_DONE); },
            [&] { fs::remove(file); });
        // Into a server without them, as tar extracts into an empty folder.
        run(
            restore, [&] { ASSERT_EQ(Restore(BackupBundle::Fonts, file).status, BR_STATUS_DONE); },
            [&] { RemoveFonts(server); });
        run(
            archiving,
            [&] {
                Tar({"-cf", archive.string(), "-C", resources.string(), "."});
                SyncWritten(archive);
            },
            [&] { fs::remove(archive); });
        run(
            extracting,
            [&] {
                Tar({"-xf", archive.string(), "-C", extracted.string()});
                SyncWritten(extracted);
            },
            [&] {
                fs::remove_all(extracted);
                fs::create_directories(extracted);
            });
    }
    bench::Report("Backup and restore of 2,000 resource files (200 MB), against tar archiving and extracting them "
                  "and syncing what it wrote",
                  backup + restore, archiving + extracting, 2);

    std::vector<fs::path> recent{file};
    for (int i = 1; i < RecentFiles; ++i)
    {
        recent.push_back(BackupFile(("recent" + std::to_string(i) + ".hvb").c_str()));
        fs::copy_file(file, recent.back(), fs::copy_options::overwrite_existing);
    }
    const auto [five, one] = ReadHeaders(recent, file);
    bench::Report("Reading the headers of five such backups for the recent list, against reading one", five, one, 6);
}

} // namespace
