#include "util/InstrumentHelpers.h"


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

namespace
{

constexpr int ConfirmationMs = 1000;

} // namespace

MeasurementLight::MeasurementLight(std::function<LuvoMeasurementMethod*()> instrument)
    : m_instrument(std::move(instrument))
{
    m_confirmation.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { AskForNext(); });
}

void MeasurementLight::ShowTaken()
{
    LuvoMeasurementMethod* instrument = m_instrument();
    if (!instrument)
        return;
    instrument->LEDSetoption(LuvoLed::NoIndicationKey, "yes");
    instrument->LEDSetoption(LuvoLed::IndicatorKey, LuvoLed::Succeeded);
    // A reading taken within the second confirms itself for a second of its own.
    m_confirmation.StartOnce(ConfirmationMs);
}

void MeasurementLight::AskForNext()
{
    if (LuvoMeasurementMethod* instrument = m_instrument())
        instrument->LEDSetoption(LuvoLed::IndicatorKey, LuvoLed::WaitForScan);
}

void MeasurementLight::TurnOff()
{
    m_confirmation.Stop();
    LuvoMeasurementMethod* instrument = m_instrument();
    if (!instrument)
        return;
    instrument->LEDSetoption(LuvoLed::NoIndicationKey, "yes");
    instrument->LEDSetoption(LuvoLed::IndicatorKey, LuvoLed::Off);
    instrument->LEDSetoption(LuvoLed::NoIndicationKey, "no");
}
