/*
 * Declares the colour setup manager that works on the stored document "colorSetup". The getters of
 * settings and profiles take it from Document() at each call, so a change made by another client
 * shows at the next one. CanEdit() rests on IsPrivilegeAllowed() and guards SaveColorPresetData().
 */
#pragma once

#include "server/SimulatedManager.h"

#include <orvane/managers/ColorSetupPresetManager.h>

/// Over the document "colorSetup": {"defaults": [[key, value]...], "current": [...], "choices": {key: [...]},
/// "rgbProfiles" / "cmykProfiles": [[key, name]...], "outputProfiles": [{"key", "description",
/// "calibration", "calibrated"}], "deviceLinks": [{"key", "description", "source", "output"}]}.
class SimulatedColorPresets : public SimulatedManager<ColorSetupPresetManager>
{
public:
    using SimulatedManager::SimulatedManager;

    bool IsPrivilegeAllowed(const wxString& right) const override;
    bool CanEdit() const override { return IsPrivilegeAllowed("AUTH_RIGHT_MANAGE_WORKFLOW"); }

    void GetColorPresetData(ColorPresetData* data, bool serverDefaults) const override;
    // Answers 0 when saved, ChangedByAnotherOperator when the changes collide with newer ones, and
    // -1 otherwise.
    long SaveColorPresetData(const ColorPresetData* read, const ColorPresetData* edited) override;
    void GetColorContainer(ColorContainer* container) const override;
    bool IsKeyExists(COLORCONTROLKEYS key) const override;
    void GetCalibrationNameTimeFromProfileDesc(const wxString& description, wxString& name,
                                              wxString& time) const override;

    long GetRGBProfilesList(wxArrayString& names) const override { return ListOf("rgbProfiles", 1, names); }
    long GetRGBProfilesKeyList(wxArrayString& keys) const override { return ListOf("rgbProfiles", 0, keys); }
    long GetCMYKProfilesList(wxArrayString& names) const override { return ListOf("cmykProfiles", 1, names); }
    long GetCMYKProfilesKeyList(wxArrayString& keys) const override { return ListOf("cmykProfiles", 0, keys); }
    long GetOutputProfilesList(std::vector<OutputProfilesEx>& profiles) const override;
    long GetDLProfilesList(std::vector<DeviceLinkProfiles>& profiles) const override;

private:
    void Load() override;

    // Returns a value, so name it before looping over one of its members; a temporary would be
    // gone before the loop runs.
    Json::Value Document() const { return m_server.Data().Get("colorSetup"); }
    long ListOf(const char* list, int field, wxArrayString& texts) const;
};
