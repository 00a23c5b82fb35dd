#pragma once

#include "controls/InstrumentCalibration/QelCalibrationDlg.h"

class LuvoMeasurementMethod;

/// Has the operator calibrate the spectrophotometer. It ends with wxID_OK once that has succeeded.
class DCQelCalibrationDlg : public QelCalibrationDlg
{
public:
    DCQelCalibrationDlg(wxWindow* parent, wxWindowID id, LuvoMeasurementMethod& instrument,
                        bool instrumentFound);

    /// What the action button does; owners also call it for the instrument's own button. It looks for a
    /// missing instrument, or else calibrates.
    void Calibrate();

private:
    bool RunCalibration();

    LuvoMeasurementMethod& m_instrument;
};
