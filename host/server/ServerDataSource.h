#pragma once

#include "server/HalvoServer.h"

/// A simulated server as the plug-in sees it.
class ServerDataSource : public ZAZE_DataSource
{
public:
    explicit ServerDataSource(HalvoServer& server);

    HalvoServer& Server() const { return m_server; }

    ZAZE_Session* getSession() const override { return &m_server.Host(); }
    ZAZE_DataSourceMgr* getlpDataSourceMgr() const override { return m_server.connector; }
    wxString getIPstr() const override { return m_server.Text("Address"); }
    wxString getNamestr() const override { return m_server.Name(); }
    wxString getDeviceName() const override { return m_server.Text("DeviceName"); }
    std::string getSupportContact() const override;
    std::string getSupportEmail() const override;
    wxString getLoginUserName() const override;
    wxString getLoginPassword() const override { return m_password; }
    unsigned char getState() const override { return m_server.State(); }
    int32_t getStatus() const override { return m_server.IsConnected() ? 0 : -1; }
    long getTimeAdjustment() const override { return m_server.Number("TimeAdjustment"); }
    bool HasCapability(const wxString& flag) const override { return m_server.Has(flag.utf8_string()); }
    /// From the capability "FeatureVersion-<feature in hexadecimal>", such as "FeatureVersion-40002".
    long getFeatureVersion(long feature) const override;
    int32_t getPrintRoute() const override { return m_server.Number("PrintRoute"); }
    wxArrayString getDeviceGroup() const override;
    int32_t getServerKind() const override { return m_server.Number("ServerKind"); }
    wxArrayString getDeviceGroupNames() const override;
    void setDSWorkPtr(int slot, ZAZE_SharedMemBlock* block) override { m_workBlocks[slot].reset(block); }

private:
    HalvoServer& m_server;
    const wxString m_password; ///< made at random for this run
    std::map<int, std::unique_ptr<ZAZE_SharedMemBlock>> m_workBlocks;
};
