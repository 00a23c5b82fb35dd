#include "Benchmark.h"

#include "shell/MainFrame.h"
#include "support/Display.h"
#include "support/Fixtures.h"
#include "support/Process.h"

#include <orvane/framework/Installation.h>

#include <fstream>
#include <unistd.h>

namespace
{

double BestRunOf(const std::vector<std::string>& command)
{
    constexpr int Runs = 10;
    return bench::BestOf(Runs, [&] { EXPECT_EQ(test::RunProcess(command).status, 0); });
}

TEST(StartUp, AgainstAnEmptyWindow)
{
    test::StartDisplay();
    const double ours =
        BestRunOf({Installation::ProgramDir() / "orvane", "--page", "General Info", "--exit-when-shown"});
    bench::Report("Warm start to General Info", ours, BestRunOf({EMPTY_FRAME}), 3);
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
