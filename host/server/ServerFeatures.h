#pragma once

#include "server/HalvoServer.h"

/// A simulated server's feature list: its capabilities and the user level of the connection.
class ServerFeatures : public ServerFeatureList
{
public:
    explicit ServerFeatures(HalvoServer& server) : m_server(server) {}

    bool IsEnabled(const wxString& key) const override { return m_server.Has(key.utf8_string()); }
    wxString GetHalvoValue(const wxString& key) const override { return m_server.Text(key.utf8_string()); }
    int GetUserLevel() const override { return m_server.UserLevel(); }

private:
    HalvoServer& m_server;
};
