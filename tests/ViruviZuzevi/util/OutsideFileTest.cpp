/*
 * Checks reading a file with a size limit and running work on another thread while the window
 * stays alive. ReadOutsideFile returns either bytes or an error text, never both in these cases.
 * RunOffTheInterfaceThread returns when the work has ended and brings its exception or its change
 * failure back to the caller.
 */
#include "util/OutsideFile.h"
#include "support/Environment.h"
#include "support/Fixtures.h"

#include <wx/app.h>

#include <sys/stat.h>

using testing::HasSubstr;

namespace
{

using OutsideFiles = test::GuiTest;

TEST_F(OutsideFiles, EachFileThatCannotBeReadIsRefusedAtOnceWithItsReason)
{
    constexpr std::uintmax_t Limit = 1 << 20;
    const auto home = test::Home();
    // Opening a pipe for reading normally blocks until a writer comes, so a plain open would hang
    // the test here.
    ASSERT_EQ(mkfifo((home / "pipe.icc").c_str(), 0600), 0);
    create_directory(home / "folder.icc");
    // One byte above the limit is enough to be refused.
    ASSERT_TRUE(WriteWholeFile(home / "large.icc", std::string(Limit + 1, 'x')));
    ASSERT_TRUE(WriteWholeFile(home / "fine.icc", "profile"));

    const std::pair<std::filesystem::path, const char*> refused[] = {
        {home / "pipe.icc", "\"pipe.icc\" is not a file"},
        {"/dev/zero", "\"zero\" is not a file"},
        {home / "folder.icc", "\"folder.icc\" is not a file"},
        {home / "missing.icc", "\"missing.icc\" cannot be found"},
        {home / "large.icc", "\"large.icc\" is larger than 1 MB"},
    };
    for (const auto& [path, words] : refused)
    {
        const OutsideFile file = ReadOutsideFile(path.string(), Limit);
        EXPECT_FALSE(file.bytes) << path;
        EXPECT_THAT(file.error.utf8_string(), HasSubstr(words));
    }
    const OutsideFile fine = ReadOutsideFile((home / "fine.icc").string(), Limit);
    EXPECT_EQ(fine.bytes, "profile");
    EXPECT_EQ(fine.error, "");
}

TEST_F(OutsideFiles, TheWindowIsServedWhileTheWorkerRunsButTakesNoInput)
{
    wxFrame& frame = Frame();
    std::atomic<bool> released = false;
    bool enabledMeanwhile = true;
    // The worker waits for what only the interface thread can do.
    wxTheApp->CallAfter([&] {
        enabledMeanwhile = frame.IsEnabled();
        released = true;
        released.notify_one();
    });
    RunOffTheInterfaceThread([&] { released.wait(false); });

    EXPECT_TRUE(released);
    EXPECT_FALSE(enabledMeanwhile);
    EXPECT_TRUE(frame.IsEnabled());
    EXPECT_THROW(RunOffTheInterfaceThread([] { throw std::bad_alloc(); }), std::bad_alloc);
}

TEST_F(OutsideFiles, TheReasonOfAChangeRefusedOnTheWorkerIsHandedBackWithItsAnswer)
{
    RunOffTheInterfaceThread([] { SetLastChangeFailure(ChangeFailure::Busy); });
    EXPECT_EQ(TakeLastChangeFailure(), ChangeFailure::Busy);
}

} // namespace
