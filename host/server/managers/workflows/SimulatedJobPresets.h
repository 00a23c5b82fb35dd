/*
 * Declares two managers over the same preset document: one just lists the presets, the other also
 * edits them and tells which rights the user has. Both read through PresetsOf() at each call and
 * keep no list of their own.
 */
#pragma once

#include "server/SimulatedManager.h"

#include <orvane/managers/JobPresetsManager.h>

/// The presets of the document "jobPresets", in the server's order.
std::vector<JobPreset> PresetsOf(const HalvoServer& server);

class SimulatedJobPresets : public SimulatedManager<JobPresetsManager>
{
public:
    using SimulatedManager::SimulatedManager;

    void GetPresetNamesList(std::vector<wxString>& names, bool, const wxString&, bool) const override;
    std::vector<JobPreset> GetPresetData() const override { return PresetsOf(m_server); }
};

class SimulatedServerPresets : public SimulatedManager<ServerPresetsManager>
{
public:
    // Written out, not inherited as in SimulatedJobPresets, because it also starts the watch on
    // the preset document.
    explicit SimulatedServerPresets(HalvoServer& server);

    std::vector<JobPreset> GetPresets() const override { return PresetsOf(m_server); }
    bool CanManageWorkflow() const override { return HasRight("Right.ManageWorkflow"); }
    bool CanCreateServerPreset() const override { return HasRight("Right.CreateServerPreset"); }
    long CreatePreset(const JobPreset& preset) override;
    long DeletePreset(const wxString& name) override;
    long UpdatePreset(const JobPreset& preset, const JobPreset& read) override;

private:
    void Load() override;

    // `right` is the full capability name, such as "Right.ManageWorkflow".
    bool HasRight(const std::string& right) const;
};
