#pragma once

#include <wx/string.h>

class IFeatureManager;
class wxWindow;

/// What the calibrator bundle offers. Each call returns when the operator has finished with it.
class ICalibrator
{
public:
    virtual void NewCalibrate() = 0;
    virtual void NewCalibrateJob(const wxString& jobId) = 0;
    virtual void CalibPreferences() = 0;
    virtual void CalibManagement() = 0;

protected:
    ~ICalibrator() = default;
};

/// The bundle's entry points.
namespace CalibratorBundle
{

/// Below Installation::PluginDir().
constexpr auto Path = "Calibrator.bundle/Contents/MacOS/Calibrator";

/// "GetICalibrator": sets `calibrator` if it can run, and `error` if the operator has to be told something.
using Get = void(wxWindow* owner, IFeatureManager* manager, ICalibrator** calibrator, wxString* error);
/// "ReleaseICalibrator"
using Release = void(ICalibrator** calibrator);

} // namespace CalibratorBundle
