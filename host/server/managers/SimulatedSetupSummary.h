/*
 * Declares the setup summary over the server: a tree that Load fills and the const readers copy
 * from, beside getters that ask the server directly.
 */
#pragma once

#include "server/SimulatedManager.h"

#include <orvane/managers/SetupSummaryManager.h>

class SimulatedSetupSummary : public SimulatedManager<SetupSummaryManager>
{
public:
    explicit SimulatedSetupSummary(HalvoServer& server);

    wxString GetServerName() const override { return m_server.Name(); }
    wxString GetDeviceName() const override { return m_server.DataSource().getDeviceName(); }
    wxString GetIPAddress() const override { return m_server.DataSource().getIPstr(); }

    void GetMainSections(wxArrayString& names) const override;
    void GetNodeInfo(const wxString& key, stNodeInfo& node) const override;
    long WriteToTextFile(wxFFile* file, const wxString& line) const override;
    long ExportSummary(const wxString& path, int filterIndex) const override;

    bool IsPrintConfigAvailable() const override;
    long PrintConfigPage(const wxString& xml) override;

private:
    void Load() override;
    stNodeInfo ServerSection() const;

    /* Mutable so that the const readers can lock it. */
    mutable std::mutex m_mutex;
    /* Guarded by m_mutex. Its children are the main sections, and it has none before the first
       load. */
    stNodeInfo m_root;
};
