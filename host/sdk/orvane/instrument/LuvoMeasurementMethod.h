#pragma once

// The driver of the spectrophotometer.

#include <orvane/framework/SerialQueue.h>

#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <string>

/// What every measurement method reports. The calls come on the method's own thread.
class MeasurementMethodNotify
{
public:
    virtual void OnMeasurementError(long code) = 0;
    virtual void OnMeasurementSuccess() = 0;

protected:
    ~MeasurementMethodNotify() = default;
};

class LuvoMeasurementMethodNotify : public MeasurementMethodNotify
{
public:
    virtual void OnButtonPressed() = 0;
    virtual void OnDeviceConnect() = 0;
    /// Asked before each report, which is dropped when the answer is false.
    virtual bool IsActive() = 0;

protected:
    ~LuvoMeasurementMethodNotify() = default;
};

/// The codes of OnMeasurementError().
namespace LuvoError
{
constexpr long CalibrationExpired = 5;
constexpr long ContactLost = 6;

/// Whether the instrument has to be calibrated again after this error.
constexpr bool EndsCalibration(long code)
{
    return code == CalibrationExpired || code == ContactLost;
}
} // namespace LuvoError

/// The keys and values of LEDSetoption().
namespace LuvoLed
{
/// With "yes" the driver leaves the light alone after a measurement.
constexpr auto NoIndicationKey = "OnMeasurementSuccessNoLedIndication";
constexpr auto IndicatorKey = "IndicatorLedKey";
constexpr auto Succeeded = "IndicatorLedSucceeded";
constexpr auto WaitForScan = "IndicatorLedWait4Scan";
constexpr auto Off = "IndicatorLedOff";
} // namespace LuvoLed

/// What is to be measured.
enum class LuvoPageType
{
    SingleSpot = 5
};

struct LuvoMeasurementMethodParams
{
    LuvoMeasurementMethodNotify& notify; ///< must outlive the driver
    LuvoPageType pageType;
};

struct MeasurementSample
{
    std::array<float, 3> lab;
};

struct InstrumentSignal;

/// One client's hold on the instrument. Once it is destroyed, no report is running or will come.
class LuvoMeasurementMethod
{
public:
    explicit LuvoMeasurementMethod(const LuvoMeasurementMethodParams& params);
    virtual ~LuvoMeasurementMethod();

    /// Opens the instrument if it is there. With `watch`, one that is plugged in later is opened and
    /// reported, until Disconnect().
    virtual void Connect(bool watch);
    virtual void Disconnect();
    virtual bool IsDeviceConnected() const;
    /// Calibrates on the white tile. Without `force`, a calibration that still holds is kept.
    virtual bool CalibrateDevice(bool force);
    /// Has the instrument take a reading, which is reported like one that the operator takes.
    virtual void Measure();
    /// Counted from 1. A single spot gives one sample, which the next reading replaces.
    virtual std::optional<MeasurementSample> GetSample(int number) const;

    /// Whether an instrument is plugged in, opened or not.
    bool IsDeviceQel() const;
    /// The number of readings since the last call, which thereby count as taken over.
    int GetNumberOfAvailableSamples();
    void LEDSetoption(const std::string& key, const std::string& value);

private:
    void OnSignal(const InstrumentSignal& signal);
    void Report(std::function<void()> report);

    LuvoMeasurementMethodNotify& m_notify;
    std::atomic<bool> m_connected = false;
    std::atomic<bool> m_watching = false;
    std::atomic<int> m_newSamples = 0;
    mutable std::mutex m_sampleMutex;
    std::optional<MeasurementSample> m_sample;
    SerialQueue m_thread;
};
