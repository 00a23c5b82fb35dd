#pragma once

#include "server/HalvoServer.h"

#include <orvane/framework/HostSession.h>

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

} // namespace test
