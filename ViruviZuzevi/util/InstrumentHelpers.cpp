#include "util/InstrumentHelpers.h"

#include <wx/utils.h>

void QueuedLuvoNotify::Queue(wxEventType type, int value)
{
    // A report that comes before a window was named has nowhere to go.
    if (!m_window)
        return;
    wxCommandEvent event(type, 0);
    event.SetEventObject(m_window);
    event.SetInt(value);
    m_window->QueueEvent(event.Clone());
}

void IndicateMeasurementTaken(LuvoMeasurementMethod& instrument)
{
    constexpr int ConfirmationSeconds = 1;
    instrument.LEDSetoption(LuvoLed::NoIndicationKey, "yes");
    instrument.LEDSetoption(LuvoLed::IndicatorKey, LuvoLed::Succeeded);
    wxSleep(ConfirmationSeconds);
    instrument.LEDSetoption(LuvoLed::IndicatorKey, LuvoLed::WaitForScan);
}

void TurnIndicatorOff(LuvoMeasurementMethod& instrument)
{
    instrument.LEDSetoption(LuvoLed::NoIndicationKey, "yes");
    instrument.LEDSetoption(LuvoLed::IndicatorKey, LuvoLed::Off);
    instrument.LEDSetoption(LuvoLed::NoIndicationKey, "no");
}
