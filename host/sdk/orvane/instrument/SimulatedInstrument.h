#pragma once

#include <orvane/framework/CallbackList.h>

#include <array>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

/// What the instrument sends down its cable.
struct InstrumentSignal
{
    enum Kind
    {
        PluggedIn,
        Unplugged,
        Button,
        Reading,
        Error
    };

    Kind kind;
    std::array<float, 3> lab{}; ///< of a Reading
    long error = 0;             ///< of an Error
};

/// The spectrophotometer on the operator's desk, for the shell and the tests to handle. Plug-ins know it only
/// through LuvoMeasurementMethod. It is silent while it is unplugged. For any thread.
class SimulatedInstrument
{
public:
    using LightOption = std::pair<std::string, std::string>;

    struct State
    {
        bool plugged = false;
        bool tileIsDirty = false; ///< calibrations fail
        bool calibrated = false;
        int calibrationsTried = 0;
        std::array<float, 3> sample = {94, 1, -3}; ///< the Lab of what lies under it
        std::vector<LightOption> lightOptions;     ///< all that were set, in order
    };

    static SimulatedInstrument& Get();

    State GetState() const;
    /// Back to an unplugged instrument that has never been used.
    void Reset();

    // What the operator does, or what befalls the instrument

    void SetPlugged(bool plugged);
    void SetTileDirty(bool dirty);
    void SetSample(const std::array<float, 3>& lab);
    void PressButton();
    void Measure();
    /// `code` is one of LuvoError.
    void Fail(long code);

    // For the driver

    bool Calibrate();
    void SetLightOption(const std::string& key, const std::string& value);
    CallbackList<const void*, const InstrumentSignal&>& Signals() { return m_signals; }

private:
    void Send(const InstrumentSignal& signal) const;

    mutable std::mutex m_mutex;
    State m_state;
    CallbackList<const void*, const InstrumentSignal&> m_signals;
};
