#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace test
{

/// Starts a program, found on the path, with its output in two files. It ends with this process at the
/// latest.
pid_t StartProcess(const std::vector<std::string>& command, const std::filesystem::path& output,
                   const std::filesystem::path& errors);

struct ProcessResult
{
    int status; ///< -1 when a signal ended it
    std::string output;
    std::string errors;
};

/// Runs a program to its end; events are handled meanwhile.
ProcessResult RunProcess(const std::vector<std::string>& command);

} // namespace test
