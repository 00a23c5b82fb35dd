#pragma once

#include <orvane/framework/FeatureManager.h>

#include <wx/filename.h>

#include <functional>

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
};
