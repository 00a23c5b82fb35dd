#pragma once

#include "server/SimulatedManager.h"

#include <orvane/managers/HalvoUpdatesManager.h>

class SimulatedUpdates : public SimulatedManager<HalvoUpdatesManager>
{
public:
    explicit SimulatedUpdates(HalvoServer& server);

    std::vector<SoftwarePackage> GetAvailableUpdates() const override { return Packages("Updates"); }
    std::vector<SoftwarePackage> GetAvailablePatches() const override { return Packages("Patches"); }
    std::vector<SoftwarePackage> GetHistory() const override;
    unsigned long GetLastCheckTime() const override;

    bool IsDataRefreshInProgress() const override { return m_running > 0; }
    bool CanRefreshData(int minimumAgeInSeconds) const override;
    long Refresh() override;
    long Install(const wxString& name) override;
    wxString GetFailure() const override;

private:
    void Load() override;
    std::vector<SoftwarePackage> Packages(const char* list) const;
    wxDateTime LastCheck() const;
    /// Makes a change on the server's thread, reads the result and reports the end.
    /// `ended` runs on the server's thread once the change has been made or refused.
    long Start(const std::string& change, HalvoServer::Work work, const wxString& failure,
               std::function<void()> ended = {});

    mutable std::mutex m_mutex;
    Json::Value m_updates;
    wxString m_failure;
    std::atomic<int> m_running = 0;
};
