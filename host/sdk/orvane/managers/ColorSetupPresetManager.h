#pragma once

#include <orvane/framework/FeatureManager.h>
#include <orvane/managers/ChangeConflict.h>

#include <wx/arrstr.h>

#include <utility>
#include <vector>

/// The colour settings of a job that a colour-management front end can show, in the order of its controls.
enum COLORCONTROLKEYS : int
{
    CCK_RGBSource = 0,
    CCK_CMYKSource,
    CCK_GraySource,
    CCK_Output,
    CCK_RenderingIntent,
    CCK_DeviceLink,
    CCK_SpotColors,
    CCK_Simulation,
    CCK_PaperSimulation,
    CCK_SeparateRGB,
    CCK_PureBlack,
    CCK_BlackOverprint,
    CCK_CompositeOverprint,
    CCK_Calibration,
    CCK_Brightness,
    CCK_Trapping,
    CCK_Halftone,
    CCK_ImageSmoothing,
    CCK_TextAndGraphics,
    CCK_ColorMode = 19
};

/// A job's colour settings: keys with their values, in the server's order.
struct ColorPresetData
{
    std::vector<std::pair<wxString, wxString>> settings;

    /// Empty when the key is not there.
    wxString Get(const wxString& key) const;
    void Set(const wxString& key, const wxString& value);
};

/// The values that each colour setting offers.
struct ColorContainer
{
    std::vector<std::pair<wxString, wxArrayString>> choices;
};

/// An output profile with the calibration it was made for.
struct OutputProfilesEx
{
    wxString key;
    wxString description;
    wxString calibrationName;
    wxString calibrationTime;
};

/// A device link, from a source to an output.
struct DeviceLinkProfiles
{
    wxString key;
    wxString description;
    wxString source;
    wxString output;
};

/// A server's colour-management defaults: the job's colour settings, the profiles that they may name, and
/// the calibrations behind the output profiles. For the interface thread.
class ColorSetupPresetManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = ManagerId::ColorManagement;

    /// Whether the user who is logged in holds the right, such as "AUTH_RIGHT_MANAGE_WORKFLOW".
    virtual bool IsPrivilegeAllowed(const wxString& right) const = 0;
    virtual bool CanEdit() const = 0;

    /// The server's defaults, or the settings that are in use.
    virtual void GetColorPresetData(ColorPresetData* data, bool serverDefaults) const = 0;
    /// Writes the settings in use that differ in `edited` from `read`, the settings as the operator was given
    /// them, over those that the server holds now: another operator's change of the others stays. 0 when
    /// saved; ChangedByAnotherOperator, with nothing written, when the other changed one of the same settings
    /// to something else since; another value, with nothing written, when the server refuses.
    [[nodiscard]] virtual long SaveColorPresetData(const ColorPresetData* read, const ColorPresetData* edited) = 0;
    virtual void GetColorContainer(ColorContainer* container) const = 0;
    virtual bool IsKeyExists(COLORCONTROLKEYS key) const = 0;

    /// The calibration that an output profile, by its description, was made for; both empty without one.
    virtual void GetCalibrationNameTimeFromProfileDesc(const wxString& description, wxString& name,
                                                      wxString& time) const = 0;

    /// Each answers the number of entries.
    virtual long GetRGBProfilesList(wxArrayString& names) const = 0;
    virtual long GetRGBProfilesKeyList(wxArrayString& keys) const = 0;
    virtual long GetCMYKProfilesList(wxArrayString& names) const = 0;
    virtual long GetCMYKProfilesKeyList(wxArrayString& keys) const = 0;
    virtual long GetOutputProfilesList(std::vector<OutputProfilesEx>& profiles) const = 0;
    virtual long GetDLProfilesList(std::vector<DeviceLinkProfiles>& profiles) const = 0;
};
