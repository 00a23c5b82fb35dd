#pragma once

#include "server/SimulatedManager.h"

#include <orvane/managers/CalibratorManager.h>

class SimulatedCalibrator : public SimulatedManager<CalibratorManager>
{
public:
    using SimulatedManager::SimulatedManager;

    void BeginWork(StateListener listener) override { m_worker = std::move(listener); }
    void EndWork() override { m_worker = nullptr; }
    bool IsBusy() const override { return m_worker != nullptr; }

    void OnDataSourceState(unsigned char state) override
    {
        // A copy, since the bundle may end its work on hearing this.
        if (const StateListener listener = m_worker)
            listener(state);
    }

    /// The handle is the calibrator's process id.
    bool LaunchLegacyCalibrator(const wxFileName& applicationPath, long& handle) override;

    bool MayCalibrate() const override;
    Json::Value AnswerCalibrator(const Json::Value& request) override;

private:
    StateListener m_worker;
};
