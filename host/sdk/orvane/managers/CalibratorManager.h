#pragma once

#include <orvane/framework/FeatureManager.h>

#include <json/value.h>

#include <wx/filename.h>

#include <functional>

/// The actions of a calibrator's requests: the program's through the server port
/// (<orvane/framework/ServerPort.h>), the bundle's through CalibratorManager::AnswerCalibrator(). They are also
/// the names of the changes.
namespace CalibrationAction
{
constexpr auto Read = "ReadCalibration";
constexpr auto Record = "RecordCalibration";         ///< with "Set", "Method" and "Job"
constexpr auto Reset = "ResetCalibration";           ///< with "Set"
constexpr auto Prefer = "SetCalibrationPreferences"; ///< with "Method" and "ValidDays"
/// In a program's answer in place of the state: why the server refused, in a sentence for the operator.
constexpr auto Refused = "Refused";
} // namespace CalibrationAction

/// What a bundle works through, and by which the device center reaches it meanwhile. For the interface
/// thread.
class IFeatureManager
{
public:
    /// Gets the new DataSourceState when the server goes.
    using StateListener = std::function<void(unsigned char state)>;

    virtual ~IFeatureManager() = default;

    /// The bundle brackets its work with these two.
    virtual void BeginWork(StateListener listener) = 0;
    virtual void EndWork() = 0;

    virtual bool IsBusy() const = 0;
    /// Passes a state on to the bundle that is at work.
    virtual void OnDataSourceState(unsigned char state) = 0;
};

/// A server's calibration.
class CalibratorManager : public FeatureManagerAbstract, public IFeatureManager
{
public:
    static constexpr long Id = ManagerId::Calibrator;

    /// Starts the older calibrator on behalf of an application, and does not wait for it. `handle` is the
    /// caller's to keep between launches: it stands for the running calibrator, so that there is one at a
    /// time.
    [[nodiscard]] virtual bool LaunchLegacyCalibrator(const wxFileName& applicationPath, long& handle) = 0;

    /// Whether this login may calibrate at all.
    virtual bool MayCalibrate() const = 0;
    /// The calibrator bundle's way to the server: a request of CalibrationAction. Gives the server's
    /// calibrations as they are afterwards, with the names of the "Sets" that may be calibrated: the measuring
    /// "Methods", the "Preferences" ("Method", "ValidDays") and, by set, the "Records" ("Time", "Method",
    /// "Job", "User"). Null when the server refuses it.
    [[nodiscard]] virtual Json::Value AnswerCalibrator(const Json::Value& request) = 0;
};
