#pragma once

// What the windows that measure with the spectrophotometer share.

#include <orvane/instrument/LuvoMeasurementMethod.h>

#include <wx/event.h>
#include <wx/timer.h>

#include <atomic>
#include <functional>

/// Turns the driver's reports into command events that are queued to a window. An error's code is the
/// event's integer.
class QueuedLuvoNotify : public LuvoMeasurementMethodNotify
{
public:
    struct EventTypes
    {
        wxEventType connect;
        wxEventType error;
        wxEventType success;
        wxEventType button;
    };

    /// Call it before the driver is made.
    void SetPtr(wxEvtHandler* window) { m_window = window; }
    /// The window says here whether it is on screen, since the driver's thread may not ask it.
    void SetActive(bool active) { m_active = active; }

    void OnMeasurementError(long code) override { Queue(m_types.error, static_cast<int>(code)); }
    void OnMeasurementSuccess() override { Queue(m_types.success); }
    void OnButtonPressed() override { Queue(m_types.button); }
    void OnDeviceConnect() override { Queue(m_types.connect); }
    bool IsActive() override { return m_active; }

protected:
    explicit QueuedLuvoNotify(const EventTypes& types) : m_types(types) {}
    ~QueuedLuvoNotify() = default;

private:
    void Queue(wxEventType type, int value = 0);

    const EventTypes m_types;
    wxEvtHandler* m_window = nullptr;
    std::atomic<bool> m_active = false;
};

/// The instrument's indicator light, as a measuring window drives it. The window stays responsive while the
/// light confirms a reading.
class MeasurementLight
{
public:
    /// `instrument` gives the instrument when the light changes, or null once there is none.
    explicit MeasurementLight(std::function<LuvoMeasurementMethod*()> instrument);

    /// Confirms a reading for a second, then asks for the next.
    void ShowTaken();
    /// Turns the light off and hands it back to the driver.
    void TurnOff();

private:
    void AskForNext();

    const std::function<LuvoMeasurementMethod*()> m_instrument;
    wxTimer m_confirmation;
};
