#include "controls/InstrumentCalibration/DCQelCalibrationDlg.h"

#include <orvane/instrument/LuvoMeasurementMethod.h>

#include <wx/evtloop.h>
#include <wx/utils.h>

DCQelCalibrationDlg::DCQelCalibrationDlg(wxWindow* parent, wxWindowID id, LuvoMeasurementMethod& instrument,
                                         bool instrumentFound)
    : QelCalibrationDlg(parent, id, instrumentFound), m_instrument(instrument)
{
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Calibrate(); }, ActionId);
}

void DCQelCalibrationDlg::Calibrate()
{
    using enum eQelCalibDlgFlgs;

    // A press of the instrument's button may arrive during a calibration, or after it has ended the dialog.
    if (GetMessageState() == Calibrating || !IsModal())
        return;

    if (!m_instrument.IsDeviceConnected())
        SetMessageState(NotFound);
    else if (GetMessageState() == NotFound)
        SetMessageState(Ready);
    else if (RunCalibration())
        EndModal(wxID_OK);
    else
        SetMessageState(Failed);
}

bool DCQelCalibrationDlg::RunCalibration()
{
    const wxBusyCursor busy;
    SetInitialCalibState();
    // The driver keeps this thread waiting, so the new state is painted first.
    wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_UI);
    Update();
    return IsModal() && m_instrument.CalibrateDevice(true);
}
