#pragma once

#include "server/HalvoServer.h"

/// The data sets that a client has changed but not saved, as blobs under their keys in the store. They end
/// with the client's session. For any thread.
class PendingDataSets
{
public:
    explicit PendingDataSets(const HalvoServer& server) : m_server(server) {}

    std::optional<std::string> Get(const std::string& key) const;
    void Put(const std::string& key, std::string blob);
    void Drop(const std::string& key);

private:
    struct Pending
    {
        int session;
        std::string blob;
    };

    const HalvoServer& m_server;
    mutable std::mutex m_mutex;
    std::map<std::string, Pending> m_sets;
};
