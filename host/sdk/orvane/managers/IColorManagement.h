#pragma once

// What a colour-management front end in a bundle of its own sees of the device center: the server's
// colour settings and profiles, and a way to send the operator to another page.

#include <orvane/framework/FeatureManager.h>
#include <orvane/managers/ColorSetupPresetManager.h>

#include <wx/panel.h>

#include <vector>

class IColorManagement
{
public:
    virtual ~IColorManagement() = default;

    virtual long GetServerDefaultsData(ColorPresetData* data) = 0;
    virtual long GetCurrentColorPresetData(ColorPresetData* data) = 0;
    [[nodiscard]] virtual long UpdateColorPresetData(const ColorPresetData* data, bool) = 0;
    virtual long GetColorContainer(ColorContainer* container) = 0;
    virtual long IsControlOptionConstrained(COLORCONTROLKEYS key, const wxString& value) = 0;
    virtual long CheckColorPresetData(ColorPresetData* data) = 0;
    virtual long GetCalibrationInfo(const wxString& profile, wxString& name, wxString& time) = 0;
    virtual long GetCalibrationInfoEx(const wxString& profile, wxArrayString& names, wxArrayString& times,
                                      std::vector<long>& unused) = 0;
    virtual COLORCONTROLKEYS GetControlKeyToFoucusOnWhenOpenDialog() = 0;
};

class IColorManagementEx : public IColorManagement
{
public:
    virtual bool IsHSIJServer() = 0;
    virtual bool CanEdit() = 0;
    virtual bool SetEventsCallBack(FeatureManagerAbstract::EventsCallback callback, void* context) = 0;
    virtual long GetRGBProfilesList(wxArrayString& names) = 0;
    virtual long GetRGBProfilesKeyList(wxArrayString& keys) = 0;
    virtual long GetCMYKProfilesList(wxArrayString& names) = 0;
    virtual long GetCMYKProfilesKeyList(wxArrayString& keys) = 0;
    virtual long GetOutputProfilesList(std::vector<OutputProfilesEx>& profiles) = 0;
    virtual long GetDLProfilesList(std::vector<DeviceLinkProfiles>& profiles) = 0;
    virtual bool IsKeyExists(COLORCONTROLKEYS key) = 0;
    /// Shows the device center's page of that name: "Profiles", "SpotColors" or "Specialty Colors".
    virtual void SwitchView(const wxString& page) = 0;
};

/// The bundle's process-flow view, which runs the feature-view cycle as a page does.
class ColorProcessFlowView : public wxPanel
{
public:
    using wxPanel::wxPanel;

    virtual void Initialize() = 0;
    virtual long Populate() = 0;
    virtual bool OnLeaving() = 0;
};

namespace ColorManagementBundle
{

/// Below Installation::PluginDir().
constexpr auto Path = "ColorManagement.bundle/Contents/MacOS/ColorManagement";
/// "GetColorProcessFlowView": the view, a child of `parent`, that works through `colors`.
using EntryPoint = ColorProcessFlowView*(wxWindow* parent, int id, IColorManagementEx* colors);

} // namespace ColorManagementBundle
