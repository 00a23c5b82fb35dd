#pragma once

#include <orvane/managers/ProfilesManager.h>

/// Keeps the calibration tool reserved for a scope, so that nobody calibrates with what is being changed.
class CalibratorSession
{
public:
    explicit CalibratorSession(ProfilesManager& manager)
        : m_manager(manager), m_open(manager.OpenCalibratorSession())
    {
    }

    ~CalibratorSession()
    {
        if (m_open)
            m_manager.CloseCalibratorSession();
    }

    CalibratorSession(const CalibratorSession&) = delete;
    CalibratorSession& operator=(const CalibratorSession&) = delete;

    /// False while somebody has the tool, this client included.
    bool IsOpen() const { return m_open; }

private:
    ProfilesManager& m_manager;
    const bool m_open;
};
