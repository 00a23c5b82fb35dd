/*
 * Lets a test program start itself again as a second process that does one named piece of work on
 * a server's file. Works are registered by name in a shared map; the starting side passes the file
 * and the name as arguments. The new process recognises the switch, looks the name up and runs the
 * work, and its output comes back through files.
 */
#include "support/OtherCopy.h"

#include "support/Process.h"
#include "support/Windows.h"

#include <orvane/framework/Files.h>

#include <csignal>
#include <sys/wait.h>

#include <cstdlib>
#include <string_view>
#include <iostream>
#include <map>

namespace
{

constexpr std::string_view Switch = "--other-copy";

std::map<std::string, test::OtherProcessWork::Work>& Works()
{
    // Built on first use, so that works registered by static objects in other source files find it
    // whatever the order of initialisation.
    static std::map<std::string, test::OtherProcessWork::Work> works;
    return works;
}

} // namespace

test::OtherProcessWork::OtherProcessWork(const char* name, Work work)
{
    Works()[name] = std::move(work);
}

pid_t test::StartOtherProcess(const std::filesystem::path& file, const std::string& work,
                              const std::filesystem::path& output)
{
    return StartProcess({"/proc/self/exe", std::string(Switch), file.string(), work}, output,
                        output.string() + ".errors");
}

std::string test::RunOtherProcess(const std::filesystem::path& file, const std::string& work)
{
    const TemporaryFolder folder;
    const pid_t other = StartOtherProcess(file, work, folder.Path() / "output");
    int status = 0;
    // With WNOHANG, waitpid() gives 0 while the process runs and its id once, when it has ended.
    const testing::AssertionResult ended = WaitUntil([&] { return waitpid(other, &status, WNOHANG) == other; });
    EXPECT_TRUE(ended) << work;
    if (!ended)
    {
        // The blocking wait after the kill ensures that nothing more is written when the files are
        // read.
        kill(other, SIGKILL);
        waitpid(other, &status, 0);
    }
    return ReadWholeFile(folder.Path() / "output").value_or("") +
           ReadWholeFile(folder.Path() / "output.errors").value_or("");
}

std::optional<int> test::RunAsOtherProcess(int argc, char** argv)
{
    if (argc != 4 || argv[1] != Switch)
        return std::nullopt;
    const char* file = argv[2];
    const char* name = argv[3];
    const auto work = Works().find(name);
    if (work == Works().end())
    {
        std::cerr << "There is no work " << name << ".\n";
        return EXIT_FAILURE;
    }
    ZAZE_Session host;
    OtherCopy copy(file, host);
    work->second(copy, std::cout);
    std::cout.flush();
    return EXIT_SUCCESS;
}
