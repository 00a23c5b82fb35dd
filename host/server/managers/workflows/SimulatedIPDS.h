/*
 * Declares an IPDS helper whose state lives in the server's documents. An object holds just a
 * reference to the server, which has to outlive it, and two helpers on one server work on the same
 * traces.
 */
#pragma once

#include <orvane/managers/IPDSHelper.h>

#include <json/value.h>

#include <functional>

class HalvoServer;

/// Over the documents "ipds.default" and "ipds.trace".
class SimulatedIPDS : public IPDSHelper
{
public:
    explicit SimulatedIPDS(HalvoServer& server) : m_server(server) {}

    wxString GetDefaultIPDSVirtualPrinter() const override;
    bool SetDefaultIPDSVirtualPrinter(const wxString& name) override;
    bool IsTraceStarted() const override;
    bool StartTrace(bool start) override;
    bool IsTraceLogEnabled() const override;
    bool EnableTraceLog(bool enable) override;
    bool RestartIPDSService() override;
    void GetTraceList(std::vector<TraceInfo>& traces) const override;
    void GetSampleTraceList(std::vector<TraceInfo>& samples) const override;
    bool DownloadTrace(int id, const wxString& path) override;
    bool PlaybackTrace(int id) override;
    bool PlaybackSampleTrace(int id) override;
    bool DeleteTrace(int id) override;

private:
    // Runs `change` on a copy of the trace document, within a server change called `name`. The
    // copy is stored when `change` returns true and dropped when it returns false.
    bool ChangeTrace(const std::string& name, const std::function<bool(Json::Value&)>& change);

    HalvoServer& m_server;
};
