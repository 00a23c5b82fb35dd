/*
 * Turns the signals of the shared instrument into reports to one client. OnSignal() changes the
 * connection flag at once, while the report goes through Report() to the queue of m_thread and
 * reaches the client from there.
 */
#include <orvane/instrument/LuvoMeasurementMethod.h>

#include <orvane/instrument/SimulatedInstrument.h>

LuvoMeasurementMethod::LuvoMeasurementMethod(const LuvoMeasurementMethodParams& params)
    : m_notify(params.notify)
{
    SimulatedInstrument::Get().Signals().Add(this,
                                             [this](const InstrumentSignal& signal) { OnSignal(signal); });
}

LuvoMeasurementMethod::~LuvoMeasurementMethod()
{
    // Taken off the signals first, so that no new signal posts to a queue that has been stopped.
    SimulatedInstrument::Get().Signals().Remove(this);
    m_thread.Stop();
}

void LuvoMeasurementMethod::Connect(bool watch)
{
    // Without `watch`, an earlier watch stays on until Disconnect().
    if (watch)
        m_watching = true;
    m_connected = IsDeviceQel();
}

void LuvoMeasurementMethod::Disconnect()
{
    m_watching = false;
    m_connected = false;
}

bool LuvoMeasurementMethod::IsDeviceConnected() const
{
    return m_connected;
}

bool LuvoMeasurementMethod::CalibrateDevice(bool force)
{
    SimulatedInstrument& instrument = SimulatedInstrument::Get();
    // A calibration that still holds answers true without another try. With `force` a failed try
    // also costs the old calibration.
    return m_connected && ((!force && instrument.GetState().calibrated) || instrument.Calibrate());
}

void LuvoMeasurementMethod::Measure()
{
    if (m_connected)
        SimulatedInstrument::Get().Measure();
}

std::optional<MeasurementSample> LuvoMeasurementMethod::GetSample(int number) const
{
    const std::lock_guard lock(m_sampleMutex);
    return number == 1 ? m_sample : std::nullopt;
}

bool LuvoMeasurementMethod::IsDeviceQel() const
{
    return SimulatedInstrument::Get().GetState().plugged;
}

int LuvoMeasurementMethod::GetNumberOfAvailableSamples()
{
    // Read and cleared in one step, so that a reading counted meanwhile is not lost. Two readings
    // since the last call give 2, though m_sample keeps just the later one.
    return m_newSamples.exchange(0);
}

void LuvoMeasurementMethod::LEDSetoption(const std::string& key, const std::string& value)
{
    if (m_connected)
        SimulatedInstrument::Get().SetLightOption(key, value);
}

void LuvoMeasurementMethod::OnSignal(const InstrumentSignal& signal)
{
    // Unplugging leaves m_watching set, so a watching client is connected again at the next
    // plugging in.
    if (!(signal.kind == InstrumentSignal::PluggedIn ? m_watching : m_connected))
        return;

    switch (signal.kind)
    {
    case InstrumentSignal::PluggedIn:
        m_connected = true;
        return Report([this] { m_notify.OnDeviceConnect(); });
    case InstrumentSignal::Unplugged:
        m_connected = false;
        return Report([this] { m_notify.OnMeasurementError(LuvoError::ContactLost); });
    case InstrumentSignal::Button:
        return Report([this] { m_notify.OnButtonPressed(); });
    case InstrumentSignal::Error:
        return Report([this, code = signal.error] { m_notify.OnMeasurementError(code); });
    case InstrumentSignal::Reading:
        return Report([this, lab = signal.lab] {
            {
                // Stored before the count and the notice, so that a client told of success finds
                // it; unlocked before the notice, so that the client can call GetSample() from
                // there.
                const std::lock_guard lock(m_sampleMutex);
                m_sample = MeasurementSample{lab};
            }
            ++m_newSamples;
            m_notify.OnMeasurementSuccess();
        });
    }
}

void LuvoMeasurementMethod::Report(std::function<void()> report)
{
    m_thread.Post([this, report = std::move(report)] {
        // Asked when the report's turn comes, not when it is posted. A reading dropped here
        // changes neither the sample nor the count.
        if (m_notify.IsActive())
            report();
    });
}
