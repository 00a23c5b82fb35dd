// Measuring the paper, printing a test page, and cancelling.

#include "UIPlugins/Resources/Profiles/Dialogs/TestPrintDlg.h"
#include "UIPlugins/Resources/Profiles/PaperSimulation/PaperSimulationWPDlg.h"
#include "controls/InstrumentCalibration/DCQelCalibrationDlg.h"
#include "util/Modal.h"

#include <orvane/managers/ProfilesManager.h>

#include <wx/app.h>

void PaperSimulationWPDlg::BindCommands()
{
    Bind(wxEVT_BUTTON, &PaperSimulationWPDlg::OnInstrumentStart, this, MeasureId);
    Bind(wxEVT_BUTTON, &PaperSimulationWPDlg::OnPrint, this, PrintId);
    Bind(wxEVT_BUTTON, &PaperSimulationWPDlg::OnCancel, this, wxID_CANCEL);
    // A report that the instrument was connected leads to the same steps as pressing Measure.
    Bind(wxEVT_PS_LUVOCONNECT, &PaperSimulationWPDlg::OnInstrumentStart, this);
    Bind(wxEVT_PS_LUVOMEASERROR, &PaperSimulationWPDlg::OnLuvoMeasurementError, this);
    Bind(wxEVT_PS_LUVOMEASSUCCESS, &PaperSimulationWPDlg::OnLuvoMeasurementSuccess, this);
    Bind(wxEVT_PS_LUVOBUTTONPRESSED, &PaperSimulationWPDlg::OnLuvoButtonPressed, this);
}

void PaperSimulationWPDlg::OnInstrumentStart(wxCommandEvent&)
{
    // Every start asks for a new calibration, even when the instrument is still connected from an
    // earlier one.
    m_calibrated = false;
    if (!m_instrument)
    {
        // The notifier gets its receiver before the instrument exists, so that reports from the
        // first connection attempt have somewhere to go.
        m_notify.SetPtr(this);
        m_instrument = std::make_unique<LuvoMeasurementMethod>(
            LuvoMeasurementMethodParams{m_notify, LuvoPageType::SingleSpot});
        m_instrument->Connect(true);
    }
    if (!m_instrument->IsDeviceConnected())
        m_instrument->Connect(false);

    // A report that was queued just before the editor closed asks for nothing any more.
    if (!m_calibrationDialog && IsShown())
        RunDCQelCalibrationDlg();
}

void PaperSimulationWPDlg::RunDCQelCalibrationDlg()
{
    DCQelCalibrationDlg dialog(this, DialogId::Level1, *m_instrument, m_instrument->IsDeviceConnected());
    dialog.SetTitleState();

    // The dialog lives on the stack, and instrument events are handled while it runs modally. The
    // pointer lets those handlers reach it, and must be cleared as soon as the modal loop ends.
    m_calibrationDialog = &dialog;
    const int result = RunModal(dialog);
    m_calibrationDialog = nullptr;

    m_calibrated = result == wxID_OK;
    // An abort is passed on, so that this editor closes along with the calibration dialog.
    if (result == wxID_ABORT)
        AbortModal(*this);
}

void PaperSimulationWPDlg::OnLuvoButtonPressed(wxCommandEvent&)
{
    if (m_calibrationDialog)
        m_calibrationDialog->Calibrate();
}

void PaperSimulationWPDlg::OnLuvoMeasurementError(wxCommandEvent& event)
{
    // Once the calibration is lost, the next measurement opens the calibration dialog instead of
    // changing the white.
    if (LuvoError::EndsCalibration(event.GetInt()))
        m_calibrated = false;
    if (m_calibrationDialog)
        m_calibrationDialog->SetTitleState();
}

void PaperSimulationWPDlg::OnLuvoMeasurementSuccess(wxCommandEvent& event)
{
    // Without a calibration the report starts one, and its sample is not read. While the
    // calibration dialog is open, m_calibrated is still false but the sample is accepted.
    if (!m_calibrated && !m_calibrationDialog)
        return OnInstrumentStart(event);

    const auto sample = m_instrument->GetSample(1);
    if (!sample)
        return;
    // The fields are filled with the measured Lab first; the next call finds the nearest white
    // quietly and does not touch them.
    SetLABValues(sample->lab);
    SetLABtoHSLValue(sample->lab);
    m_instrument->GetNumberOfAvailableSamples();

    // Repaints at once, so that the new white is on screen before the light is changed.
    Update();
    m_light.ShowTaken();
}

void PaperSimulationWPDlg::OnPrint(wxCommandEvent&)
{
    if (!m_source || !m_output || !m_dataSet)
        return;

    TestPrintDlg dialog(this, DialogId::Level4, _("Print test page"), &m_manager, true);
    dialog.Centre();
    const int result = RunModal(dialog);
    if (result == wxID_ABORT)
        AbortModal(*this);
    if (result != wxID_OK)
        return;

    // The white goes into the caller's data set only once the print is confirmed, so a cancelled
    // dialog leaves it as it was. It stays there afterwards, even if printing fails.
    SetWhitePoint(*m_dataSet, GetHSLValues());
    if (m_manager.PrintPaperSimulationPage(m_source->id, m_output->id, dialog.GetPaperSource(),
                                           dialog.GetPaperSize(), m_dataSet) != 0)
        ShowError(this, _("Error in Printing"), wxTheApp->GetAppDisplayName());
}

void PaperSimulationWPDlg::OnCancel(wxCommandEvent& event)
{
    // A refusal by the server is reported but does not keep the editor open: Skip lets wxDialog's
    // own handling of the button close it.
    if (m_source && m_output && m_manager.UnSaveSimulatonProfile(m_source->id, m_output->id) != 0)
        ShowError(this, _("The server kept the paper white that was not saved."), wxTheApp->GetAppDisplayName());
    m_light.TurnOff();
    event.Skip();
}
