#include "support/Windows.h"

#include <orvane/framework/Files.h>
#include <orvane/framework/Utf8.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace
{

constexpr std::uintmax_t Limit = 1 << 20;

/// The folder that TemporaryFolder uses, here a fresh one: a folder of another test is left alone.
class TemporaryDir
{
public:
    TemporaryDir() : m_before(getenv("TMPDIR") ? getenv("TMPDIR") : "")
    {
        setenv("TMPDIR", m_folder.Path().c_str(), 1);
    }
    ~TemporaryDir() { m_before.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", m_before.c_str(), 1); }

    const fs::path& Path() const { return m_folder.Path(); }

private:
    TemporaryFolder m_folder;
    std::string m_before;
};

/// A folder as TemporaryFolder leaves it when its process was killed: nobody holds its lock.
fs::path AbandonedFolder(const fs::path& in, const std::string& name)
{
    create_directories(in / name / "inside");
    std::ofstream(in / name / "inside/file") << "left";
    return in / name;
}

/// Another program, which holds a folder's lock as a TemporaryFolder does for as long as it lives, and dies
/// with no child left behind.
class LockHolder
{
public:
    explicit LockHolder(const fs::path& folder)
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        const std::string path = folder.string();
        m_pid = fork();
        if (m_pid == 0)
        {
            // Only calls that are safe after a fork.
            const int file = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (file >= 0 && flock(file, LOCK_EX) == 0 && write(ready[1], "x", 1) == 1)
                for (;;)
                    pause();
            _exit(1);
        }
        close(ready[1]);
        char answer = 0;
        m_holds = m_pid > 0 && read(ready[0], &answer, 1) == 1;
        close(ready[0]);
    }
    ~LockHolder() { Kill(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool Holds() const { return m_holds; }
    void Kill()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    bool m_holds = false;
};

} // namespace

TEST(Utf8, EachCharacterTakesItsLengthAndANonCharacterBecomesTheReplacement)
{
    const std::pair<char32_t, std::string> cases[] = {
        {U'A', "A"},
        {U'\u00e9', "\xC3\xA9"},
        {U'\u20ac', "\xE2\x82\xAC"},
        {U'\U0001F600', "\xF0\x9F\x98\x80"},
        {0xD800, "\xEF\xBF\xBD"},    // a lone surrogate
        {0x110000, "\xEF\xBF\xBD"}, // beyond the last plane
    };
    for (const auto& [code, bytes] : cases)
    {
        std::string out = "x";
        AppendUtf8(out, code);
        EXPECT_EQ(out, "x" + bytes) << static_cast<unsigned>(code);
    }

    std::wstring text = L"Caf";
    std::string bytes;
    for (const auto& [code, each] : cases)
    {
        text += static_cast<wchar_t>(code);
        bytes += each;
    }
    std::string out = "x";
    AppendUtf8(out, text.data(), text.size());
    EXPECT_EQ(out, "xCaf" + bytes) << "a whole text";
}

TEST(Files, ADraftThatAKilledProcessLeftIsNoObstacle)
{
    const TemporaryFolder folder;
    const auto file = folder.Path() / "settings";
    const std::string last = DraftPathBeside(file);
    const size_t number = last.rfind('-') + 1;
    std::ofstream(last.substr(0, number) + std::to_string(std::stoi(last.substr(number)) + 1)) << "half";

    EXPECT_TRUE(WriteWholeFile(file, "whole"));
    EXPECT_EQ(ReadWholeFile(file), "whole");
}

/// The names in a folder, drafts included.
std::vector<std::string> NamesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

TEST(Files, FilesMadeDurableTogetherTellEachFailureAsThatFileAndLeaveNoDraft)
{
    const TemporaryFolder folder;
    const fs::path& there = folder.Path();
    ASSERT_TRUE(WriteWholeFile(there / "old", "old content"));
    fs::create_directory(there / "folder");

    DurableFiles files;
    files.Write(there / "new", {"one ", "file"});
    files.Write(there / "missing" / "file", {"no folder"});
    files.Write(there / "old", {"replaced"});
    files.Write(there / "folder", {"not over a folder"});
    EXPECT_EQ(files.Finish(), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(ReadWholeFile(there / "new"), "one file");
    EXPECT_EQ(ReadWholeFile(there / "old"), "replaced");
    EXPECT_EQ(NamesIn(there), (std::vector<std::string>{"folder", "new", "old"}));

    // More than are kept open at once; and a batch given up leaves what it would have replaced.
    std::vector<bool> written;
    {
        DurableFiles many;
        for (int index = 0; index < 150; ++index)
            many.Write(there / ("file " + std::to_string(index)), {std::to_string(index)});
        written = many.Finish();
        many.Write(there / "old", {"never"});
    }
    EXPECT_EQ(written, std::vector<bool>(150, true));
    EXPECT_EQ(ReadWholeFile(there / "file 149"), "149");
    EXPECT_EQ(ReadWholeFile(there / "old"), "replaced");
    EXPECT_EQ(NamesIn(there).size(), 153u);
}

TEST(Files, OnlyARegularFileWithinItsLimitIsReadAndTheReasonIsGivenAtOnce)
{
    const TemporaryFolder folder;
    const fs::path pipe = folder.Path() / "pipe.icc";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink(pipe, folder.Path() / "link.icc");
    create_directory(folder.Path() / "folder.icc");
    const fs::path denied = folder.Path() / "denied.icc";
    std::ofstream(denied) << "secret";
    permissions(denied, fs::perms::none);
    std::ofstream(folder.Path() / "full.icc") << std::string(Limit, 'x');
    std::ofstream(folder.Path() / "over.icc") << std::string(Limit + 1, 'x');

    struct Case
    {
        fs::path path;
        ReadFailure failure;
        const char* words;
    };
    // A pipe without a writer and a device without an end would each hold a blocking read for good.
    const Case cases[] = {
        {pipe, ReadFailure::NotRegular, "\"pipe.icc\" is not a file"},
        {folder.Path() / "link.icc", ReadFailure::NotRegular, "\"link.icc\" is not a file"},
        {"/dev/zero", ReadFailure::NotRegular, "\"zero\" is not a file"},
        {"/dev/tty", ReadFailure::NotRegular, "\"tty\""},
        {folder.Path() / "folder.icc", ReadFailure::NotRegular, "\"folder.icc\" is not a file"},
        {folder.Path() / "missing.icc", ReadFailure::Missing, "\"missing.icc\" cannot be found"},
        {folder.Path() / "over.icc", ReadFailure::TooLarge, "\"over.icc\" is larger than 1 MB"},
        // A name that is no UTF-8 is still shown, its bad bytes escaped.
        {folder.Path() / "caf\xE9.icc", ReadFailure::Missing, "\"caf\\xE9.icc\" cannot be found"},
    };
    for (const Case& each : cases)
    {
        const FileRead read = ReadRegularFile(each.path, Limit);
        EXPECT_FALSE(read.bytes) << each.path;
        // /dev/tty cannot be opened without a terminal; either way it is not read.
        if (each.path != "/dev/tty" || read.failure == ReadFailure::NotRegular)
        {
            EXPECT_EQ(read.failure, each.failure) << each.path;
        }
        EXPECT_THAT(DescribeReadFailure(read, each.path, Limit).utf8_string(), HasSubstr(each.words));
    }

    if (geteuid() != 0)
    {
        EXPECT_EQ(ReadRegularFile(denied, Limit).failure, ReadFailure::Denied);
    }
    // Whole at every limit that it fits, up to the largest there is, which takes no room past its end.
    for (const std::uintmax_t limit : {Limit, Limit + 1, std::numeric_limits<std::uintmax_t>::max()})
    {
        const FileRead read = ReadRegularFile(folder.Path() / "full.icc", limit);
        EXPECT_TRUE(read.bytes == std::string(Limit, 'x')) << limit << ": " << read.bytes.value_or("none").size();
    }
    std::ofstream(folder.Path() / "empty.icc").flush();
    EXPECT_EQ(ReadRegularFile(folder.Path() / "empty.icc", 0).bytes, "");
    EXPECT_EQ(DescribeReadFailure(ReadRegularFile(folder.Path() / "full.icc", Limit), {}, Limit), "");
}

TEST(Files, AFileThatGrowsWhileItIsReadStillStopsAtItsLimit)
{
    // /proc gives its files the size 0, however much they hold.
    const FileRead read = ReadRegularFile("/proc/self/maps", 10);
    EXPECT_FALSE(read.bytes);
    EXPECT_EQ(read.failure, ReadFailure::TooLarge);

    // Within the limit, such a file is read to its end, past the size that it gave.
    const FileRead status = ReadRegularFile("/proc/self/status", Limit);
    ASSERT_TRUE(status.bytes);
    EXPECT_TRUE(status.bytes->starts_with("Name:")) << *status.bytes;
    EXPECT_TRUE(status.bytes->ends_with("\n")) << *status.bytes;
    EXPECT_GT(status.bytes->size(), 64u);
}

TEST(Files, AStartRemovesOnlyTheFoldersThatEndedProgramsLeft)
{
    const TemporaryDir temporary;
    const fs::path abandoned = AbandonedFolder(temporary.Path(), "orvane-run-Dead01");
    const fs::path notOurs = AbandonedFolder(temporary.Path(), "other-Dead02");
    // A link in the place of a folder is taken away, never followed; so is one inside a folder.
    const TemporaryFolder elsewhere;
    const fs::path target = AbandonedFolder(elsewhere.Path(), "target");
    fs::create_directory_symlink(target, temporary.Path() / "orvane-run-Link03");
    fs::create_directory_symlink(target, abandoned / "inside/link");
    create_directory(temporary.Path() / "orvane-Older4"); // an older program's, which took no lock
    create_directory(temporary.Path() / ".orvane-making-Made06");
    const TemporaryFolder living;

    // Another program holds the lock of this one, as a TemporaryFolder does for as long as it lives.
    const fs::path other = AbandonedFolder(temporary.Path(), "orvane-run-Other5");
    LockHolder owner(other);
    ASSERT_TRUE(owner.Holds());

    EXPECT_EQ(RemoveAbandonedTemporaryFolders(), 1);
    EXPECT_FALSE(exists(abandoned));
    EXPECT_TRUE(exists(other / "inside/file"));
    owner.Kill();
    EXPECT_EQ(RemoveAbandonedTemporaryFolders(), 1);
    EXPECT_FALSE(exists(other));

    EXPECT_TRUE(exists(living.Path()));
    EXPECT_TRUE(exists(notOurs));
    EXPECT_TRUE(is_symlink(temporary.Path() / "orvane-run-Link03"));
    EXPECT_TRUE(exists(target / "inside/file"));
    EXPECT_TRUE(exists(temporary.Path() / "orvane-Older4"));
    EXPECT_TRUE(exists(temporary.Path() / ".orvane-making-Made06"));
}

TEST(Files, ASweepThatIsStoppedLeavesTheRestForTheNextOne)
{
    const TemporaryDir temporary;
    constexpr int Folders = 4;
    constexpr int FilesInEach = 300;
    for (int folder = 0; folder < Folders; ++folder)
    {
        const fs::path path = AbandonedFolder(temporary.Path(), "orvane-run-Dead0" + std::to_string(folder));
        for (int file = 0; file < FilesInEach; ++file)
            std::ofstream(path / ("file" + std::to_string(file))) << "left";
    }

    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_EQ(RemoveAbandonedTemporaryFolders(temporary.Path(), stopped.get_token()), 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(temporary.Path()), fs::directory_iterator()), Folders);

    // Stopped wherever it has got to, as the end of the program stops it: a folder it was emptying is still
    // one that its owner left, and the next sweep takes it with the others.
    std::atomic<int> removed = 0;
    std::jthread sweep([&](const std::stop_token& stop) {
        removed += RemoveAbandonedTemporaryFolders(temporary.Path(), stop);
    });
    sweep.request_stop();
    sweep.join();
    removed += RemoveAbandonedTemporaryFolders(temporary.Path());
    EXPECT_EQ(removed, Folders);
    EXPECT_TRUE(fs::is_empty(temporary.Path()));
}

TEST(Files, ASweepOnAnotherThreadNeverTakesAFolderBeingMade)
{
    const TemporaryDir temporary;
    const fs::path folder = fs::temp_directory_path();
    std::atomic<bool> done = false;
    std::atomic<int> removed = 0;
    std::jthread sweep([&] {
        while (!done)
            removed += RemoveAbandonedTemporaryFolders(folder);
    });
    std::vector<std::unique_ptr<TemporaryFolder>> made;
    for (int each = 0; each < 200; ++each)
        made.push_back(std::make_unique<TemporaryFolder>());
    done = true;
    sweep.join();
    EXPECT_EQ(removed, 0);
    EXPECT_TRUE(std::ranges::all_of(made, [](const auto& one) { return exists(one->Path()); }));
}
