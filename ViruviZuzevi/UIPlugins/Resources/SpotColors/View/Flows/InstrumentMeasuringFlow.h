#pragma once

#include "UIPlugins/Resources/SpotColors/View/Flows/SpotGroupRows.h"
#include "UIPlugins/Resources/SpotColors/View/SpotColorsLuvoNotify.h"

#include <memory>

class ColorDialogOpeners;
class DCQelCalibrationDlg;

/// Measuring colours with the spectrophotometer: it is started and calibrated from the page's Instrument
/// tool, and each reading fills the open colour dialog. With a new colour measured, the instrument's button
/// adds it to the group and empties the dialog for the next. Errors that end the calibration have the next
/// reading ask for another calibration first.
class InstrumentMeasuringFlow
{
public:
    /// The driver's reports are queued to `page`, which hands them on to this flow.
    InstrumentMeasuringFlow(SpotGroupRows& rows, ColorDialogOpeners& dialogs, wxEvtHandler& page);
    ~InstrumentMeasuringFlow();

    /// Whether the page is on screen; the driver drops its reports while it is not.
    void SetActive(bool active) { m_notify.SetActive(active); }

    void OnInstrumentStart();
    void OnInstrumentConnect();
    void OnLuvoMeasurementError(long code);
    void OnLuvoMeasurementSuccess();
    void OnLuvoButtonPressed();

    /// A measured colour waits in the open new-colour dialog.
    bool IsMeasurementPending() const { return m_pending; }
    /// The new-colour dialog has closed: what it held is gone.
    void ForgetMeasurement() { m_pending = false; }
    bool IsCalibrated() const { return m_calibrated; }

    /// The light is turned off and handed back when the page is left.
    void Leave();
    /// Stops the instrument and lets go of it.
    void Stop();

private:
    /// Has the operator calibrate; `found` says whether an instrument is plugged in.
    void ShowCalibDialog(bool found);
    /// Where a reading goes: the dialog that is open, if any.
    void TakeReading(const std::array<float, 3>& lab);

    SpotGroupRows& m_rows;
    ColorDialogOpeners& m_dialogs;
    SpotColorsLuvoNotify m_notify; ///< outlives the driver, which reports to it
    std::unique_ptr<LuvoMeasurementMethod> m_instrument;
    MeasurementLight m_light{[this] { return m_instrument.get(); }};
    DCQelCalibrationDlg* m_calibrationDialog = nullptr; ///< while it is open
    bool m_calibrated = false;
    bool m_pending = false;
};
