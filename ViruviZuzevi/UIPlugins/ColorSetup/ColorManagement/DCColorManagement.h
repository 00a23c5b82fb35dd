#pragma once

#include <orvane/managers/IColorManagement.h>

#include <optional>

class DCColorManagementView;
class Session;

/// The colour-management front end's way to the session's colour settings (manager 4011). Without that
/// manager every operation does nothing. A save that the server does not take is told to the operator, and
/// answers other than 0; the front end then reads what the server holds.
class DCColorManagement final : public IColorManagementEx
{
public:
    explicit DCColorManagement(Session* session);

    void SetDCColorManagementView(DCColorManagementView* view) { m_view = view; }

    long GetServerDefaultsData(ColorPresetData* data) override;
    long GetCurrentColorPresetData(ColorPresetData* data) override;
    long UpdateColorPresetData(const ColorPresetData* data, bool) override;
    long GetColorContainer(ColorContainer* container) override;
    long IsControlOptionConstrained(COLORCONTROLKEYS, const wxString&) override { return 0; }
    long CheckColorPresetData(ColorPresetData*) override { return 0; }
    long GetCalibrationInfo(const wxString& profile, wxString& name, wxString& time) override;
    long GetCalibrationInfoEx(const wxString& profile, wxArrayString& names, wxArrayString& times,
                              std::vector<long>&) override;
    COLORCONTROLKEYS GetControlKeyToFoucusOnWhenOpenDialog() override;

    bool IsHSIJServer() override;
    bool CanEdit() override;
    bool SetEventsCallBack(FeatureManagerAbstract::EventsCallback callback, void* context) override;
    long GetRGBProfilesList(wxArrayString& names) override;
    long GetRGBProfilesKeyList(wxArrayString& keys) override;
    long GetCMYKProfilesList(wxArrayString& names) override;
    long GetCMYKProfilesKeyList(wxArrayString& keys) override;
    long GetOutputProfilesList(std::vector<OutputProfilesEx>& profiles) override;
    long GetDLProfilesList(std::vector<DeviceLinkProfiles>& profiles) override;
    bool IsKeyExists(COLORCONTROLKEYS key) override;
    void SwitchView(const wxString& page) override;

private:
    ColorSetupPresetManager* m_manager;
    DCColorManagementView* m_view = nullptr;
    /// The settings in use as the front end was last given them: a save writes only what it changed of them.
    std::optional<ColorPresetData> m_read;
};
