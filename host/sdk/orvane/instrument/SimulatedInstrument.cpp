/*
 * Keeps the state of one instrument for the whole process under m_mutex and tells listeners of
 * changes through m_signals. Signals go out with the mutex released, since a listener that calls
 * GetState() would lock it a second time.
 */
#include <orvane/instrument/SimulatedInstrument.h>

#include <orvane/instrument/LuvoMeasurementMethod.h>

SimulatedInstrument& SimulatedInstrument::Get()
{
    static SimulatedInstrument instrument;
    return instrument;
}

SimulatedInstrument::State SimulatedInstrument::GetState() const
{
    const std::lock_guard lock(m_mutex);
    return m_state;
}

void SimulatedInstrument::Reset()
{
    // Comes before the lock, which SetPlugged() takes itself; listeners hear of the unplugging if
    // it was plugged in.
    SetPlugged(false);
    const std::lock_guard lock(m_mutex);
    m_state = {};
}

void SimulatedInstrument::SetPlugged(bool plugged)
{
    {
        const std::lock_guard lock(m_mutex);
        // Setting the same value again sends no signal and keeps the calibration.
        if (std::exchange(m_state.plugged, plugged) == plugged)
            return;
        m_state.calibrated = false;
    }
    // Not through Send(), which would drop Unplugged because the state already says so.
    m_signals.Call({plugged ? InstrumentSignal::PluggedIn : InstrumentSignal::Unplugged});
}

void SimulatedInstrument::SetTileDirty(bool dirty)
{
    const std::lock_guard lock(m_mutex);
    m_state.tileIsDirty = dirty;
}

void SimulatedInstrument::SetSample(const std::array<float, 3>& lab)
{
    const std::lock_guard lock(m_mutex);
    m_state.sample = lab;
}

void SimulatedInstrument::PressButton()
{
    Send({InstrumentSignal::Button});
}

void SimulatedInstrument::Measure()
{
    Send({.kind = InstrumentSignal::Reading, .lab = GetState().sample});
}

void SimulatedInstrument::Fail(long code)
{
    if (LuvoError::EndsCalibration(code))
    {
        const std::lock_guard lock(m_mutex);
        m_state.calibrated = false;
    }
    Send({.kind = InstrumentSignal::Error, .error = code});
}

bool SimulatedInstrument::Calibrate()
{
    const std::lock_guard lock(m_mutex);
    ++m_state.calibrationsTried;
    // A failed try clears an earlier calibration too.
    m_state.calibrated = m_state.plugged && !m_state.tileIsDirty;
    return m_state.calibrated;
}

void SimulatedInstrument::SetLightOption(const std::string& key, const std::string& value)
{
    const std::lock_guard lock(m_mutex);
    m_state.lightOptions.emplace_back(key, value);
}

void SimulatedInstrument::Send(const InstrumentSignal& signal) const
{
    // While unplugged, a button press, reading or error is dropped silently.
    if (GetState().plugged)
        m_signals.Call(signal);
}
