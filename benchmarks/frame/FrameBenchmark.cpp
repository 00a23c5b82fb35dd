#include "Benchmark.h"

#include "shell/MainFrame.h"
#include "support/FaultTable.h"
#include "support/Display.h"
#include "support/Fixtures.h"
#include "support/Process.h"

#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

/// What one run of a whole program took.
struct ProgramRun
{
    double milliseconds;
    double peakMegabytes;
};

/// Runs a program to its end. The wait blocks in the kernel, so the time is the program's to the
/// millisecond, not that of a poll.
ProgramRun RunOnce(const std::vector<std::string>& command)
{
    const TemporaryFolder folder;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = test::StartProcess(command, folder.Path() / "output", folder.Path() / "errors");
    int status = 0;
    rusage usage{};
    EXPECT_EQ(wait4(child, &status, 0, &usage), child);
    const auto end = std::chrono::steady_clock::now();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command.front() << " failed";
    constexpr double KilobytesPerMegabyte = 1024;
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            static_cast<double>(usage.ru_maxrss) / KilobytesPerMegabyte};
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Best(const std::vector<double>& values)
{
    return std::ranges::min(values);
}

TEST(StartUp, AgainstAnEmptyWindow)
{
    test::StartDisplay();
    const std::vector<std::string> ours = {Installation::ProgramDir() / "orvane", "--page", "General Info",
                                           "--exit-when-shown"};
    const std::vector<std::string> reference = {EMPTY_FRAME};
    RunOnce(ours); // warms the caches
    RunOnce(reference);

    // Taken in turns, so that what else the machine does weighs on both alike. A start takes a fifth of a
    // second, and a median of fifteen is not moved by one run that the machine slowed.
    constexpr int Runs = 15;
    std::vector<double> times[2];
    std::vector<double> memory[2];
    for (int run = 0; run < Runs; ++run)
    {
        for (int which : {0, 1})
        {
            const ProgramRun measured = RunOnce(which == 0 ? ours : reference);
            times[which].push_back(measured.milliseconds);
            memory[which].push_back(measured.peakMegabytes);
        }
    }

    constexpr double TimeLimit = 2.5;
    constexpr double MemoryLimit = 2;
    const std::string runs = std::to_string(Runs);
    bench::Report("Warm start to General Info, median of " + runs, Median(times[0]), Median(times[1]), TimeLimit);
    bench::Report("Warm start to General Info, best of " + runs, Best(times[0]), Best(times[1]), TimeLimit);
    bench::Report("Peak memory of that start, median of " + runs, Median(memory[0]), Median(memory[1]),
                  MemoryLimit, "MB");
}

double ResidentMegabytes()
{
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

size_t CountWindows(const wxWindowList& windows)
{
    size_t count = windows.size();
    for (const wxWindow* window : windows)
        count += CountWindows(window->GetChildren());
    return count;
}

class Reconnecting : public test::AppTest
{
protected:
    void RunCycles(int count)
    {
        // A page that counts its refill as a change asks on leaving; nothing is to be saved here.
        const test::ScriptedOperator user([](wxDialog& dialog) -> std::optional<int> {
            if (dynamic_cast<wxMessageDialogBase*>(&dialog))
                return wxID_NO;
            return std::nullopt;
        });
        for (int cycle = 0; cycle < count; ++cycle)
        {
            Connect();
            const std::vector<SideList::Row> rows = Shell().Tree().Rows();
            for (const SideList::Row& row : rows)
            {
                if (!row.isHeading)
                    OpenPage(row.title);
            }
            EXPECT_TRUE(Shell().Center().Disconnect());
            WaitForIdle();
        }
    }
};

TEST_F(Reconnecting, LeavesNothingBehind)
{
    RunCycles(20);
    const double memory = ResidentMegabytes();
    const size_t windows = CountWindows(wxTopLevelWindows);
    RunCycles(180);

    bench::Report("Memory after 200 connections, against 20", ResidentMegabytes(), memory, 1.1, "MB");
    bench::Report("Windows after 200 connections, against 20", CountWindows(wxTopLevelWindows), windows, 1,
                  "windows");
}

} // namespace
