/*
 * Starts programs with fork and exec, their output going to files, and can wait for one to end.
 * RunProcess() polls the child and handles GLib events between polls, so that a child which needs
 * answers from this process can go on. Its files lie in a temporary folder, so they are read
 * before it returns.
 */
#include "support/Process.h"

#include "support/Windows.h"

#include <orvane/framework/Files.h>

#include <glib.h>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

/// Handles events as they come, for a moment: the other program may be waiting for one answer after another.
void ServeBriefly()
{
    constexpr unsigned MomentMs = 20;
    bool over = false;
    // The timer writes to a local variable, which is valid because the loop cannot end before the
    // timer has fired.
    g_timeout_add_once(
        MomentMs, [](void* flag) { *static_cast<bool*>(flag) = true; }, &over);
    while (!over)
        g_main_context_iteration(nullptr, TRUE);
}

} // namespace

pid_t test::StartProcess(const std::vector<std::string>& command, const std::filesystem::path& output,
                         const std::filesystem::path& errors)
{
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    // execvp() needs a null at the end. The pointers refer to the strings of `command`.
    arguments.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (child > 0)
        return child;

    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The descriptor made by dup2() does not inherit O_CLOEXEC, so it stays open in the new
    // program while the original one closes.
    dup2(open(output.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), STDOUT_FILENO);
    dup2(open(errors.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    // Reached only if execvp() failed. _exit() skips the exit handlers and stream buffers copied
    // from the parent.
    _exit(127);
}

test::ProcessResult test::RunProcess(const std::vector<std::string>& command)
{
    const TemporaryFolder folder;
    const pid_t child = StartProcess(command, folder.Path() / "output", folder.Path() / "errors");

    int status = 0;
    const auto hasEnded = [&] {
        ServeBriefly();
        return waitpid(child, &status, WNOHANG) != 0;
    };
    if (!WaitUntil(hasEnded))
    {
        ADD_FAILURE() << command.front() << " did not end.";
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            ReadWholeFile(folder.Path() / "output").value_or(""),
            ReadWholeFile(folder.Path() / "errors").value_or("")};
}
