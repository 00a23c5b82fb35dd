#pragma once

#include "server/HalvoServer.h"

#include <orvane/framework/HostSession.h>

#include <functional>
#include <optional>
#include <ostream>
#include <sys/types.h>

namespace test
{

/// Another copy of the program on a server's file, as a second operator would run it: a connection of its
/// own, logged in as an administrator. A process has one host session, which the copy shares; its connecting
/// is news only for a plug-in, so this is for hosts without one.
class OtherCopy
{
public:
    OtherCopy(const std::filesystem::path& file, ZAZE_Session& host) : m_server(file, host)
    {
        m_server.LogIn(UserLevel::Administrator);
        m_server.SetState(DataSourceState::Connected);
    }

    HalvoServer& Server() { return m_server; }

    /// A manager of this copy, initialised.
    template <class Manager>
    Manager& Get()
    {
        auto& manager = m_server.Get<Manager>();
        manager.Initialize(nullptr, nullptr);
        return manager;
    }

private:
    HalvoServer m_server;
};

/// What another process does as a copy of the program: changes through its own server on the file, each
/// confirmed change told as a line of `confirmed`. A test program's works are objects of its own files.
class OtherProcessWork
{
public:
    using Work = std::function<void(OtherCopy& copy, std::ostream& confirmed)>;
    OtherProcessWork(const char* name, Work work);
};

/// Starts this test program again as another copy on `file`, doing the work of that name; its confirmations
/// go to `output`. Wait for it with waitpid().
pid_t StartOtherProcess(const std::filesystem::path& file, const std::string& work,
                        const std::filesystem::path& output);

/// Runs that work in another process to its end, handling this one's events meanwhile, and gives what it
/// confirmed; its errors follow, should it have written any. Fails the test if it does not end.
std::string RunOtherProcess(const std::filesystem::path& file, const std::string& work);

/// For the test program's start: whether it was started as another copy, and then its exit status.
std::optional<int> RunAsOtherProcess(int argc, char** argv);

} // namespace test
