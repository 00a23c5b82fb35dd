#include "UIPlugins/Resources/SpotColors/View/Flows/InstrumentMeasuringFlow.h"

#include "UIPlugins/Resources/SpotColors/Dialogs/SpotColorsNewColorDialog.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"
#include "UIPlugins/Resources/SpotColors/View/Flows/ColorDialogOpeners.h"
#include "controls/InstrumentCalibration/DCQelCalibrationDlg.h"
#include "util/Modal.h"

#include <wx/utils.h>

InstrumentMeasuringFlow::InstrumentMeasuringFlow(SpotGroupRows& rows, ColorDialogOpeners& dialogs,
                                                 wxEvtHandler& page)
    : m_rows(rows), m_dialogs(dialogs)
{
    m_notify.SetPtr(&page);
    page.Bind(wxEVT_SPOTCOLORSLUVOCONNECT, [this](wxCommandEvent&) { OnInstrumentConnect(); });
    page.Bind(wxEVT_SPOTCOLORSLUVOMEASERROR,
              [this](wxCommandEvent& event) { OnLuvoMeasurementError(event.GetInt()); });
    page.Bind(wxEVT_SPOTCOLORSLUVOMEASSUCCESS, [this](wxCommandEvent&) { OnLuvoMeasurementSuccess(); });
    page.Bind(wxEVT_SPOTCOLORSLUVOBUTTONPRESSED, [this](wxCommandEvent&) { OnLuvoButtonPressed(); });
}

InstrumentMeasuringFlow::~InstrumentMeasuringFlow()
{
    Stop();
}

void InstrumentMeasuringFlow::OnInstrumentStart()
{
    {
        const wxBusyCursor busy;
        if (!m_instrument)
        {
            m_instrument = std::make_unique<LuvoMeasurementMethod>(
                LuvoMeasurementMethodParams{m_notify, LuvoPageType::SingleSpot});
            // An instrument that is plugged in later is reported, and calibrated then.
            m_instrument->Connect(true);
        }
        if (!m_instrument->IsDeviceConnected())
            m_instrument->Connect(false);
    }
    ShowCalibDialog(m_instrument->IsDeviceQel());
}

void InstrumentMeasuringFlow::ShowCalibDialog(bool found)
{
    // One calibration at a time; and a report queued just before the page was left asks for nothing.
    if (m_calibrationDialog || !m_instrument || !m_rows.Manager())
        return;
    // Over the dialog that waits for the reading, if one is open.
    wxWindow* parent = m_dialogs.OpenColorDialog();
    DCQelCalibrationDlg dialog(parent ? parent : &m_rows.Window(), DialogId::Level2, *m_instrument, found);
    dialog.SetTitleState();
    dialog.CentreOnParent();
    m_calibrationDialog = &dialog;
    const int result = RunModal(dialog);
    m_calibrationDialog = nullptr;
    if (result == wxID_OK)
        m_calibrated = true;
}

void InstrumentMeasuringFlow::OnInstrumentConnect()
{
    // Only an instrument that was started watches for one being plugged in; after the page was left, a
    // report that was already queued starts nothing.
    if (m_instrument)
        OnInstrumentStart();
}

void InstrumentMeasuringFlow::OnLuvoMeasurementError(long code)
{
    if (LuvoError::EndsCalibration(code))
        m_calibrated = false;
    if (m_calibrationDialog)
        m_calibrationDialog->SetTitleState();
    m_pending = false;
}

void InstrumentMeasuringFlow::OnLuvoMeasurementSuccess()
{
    if (m_calibrationDialog || !m_instrument)
        return;
    if (!m_calibrated)
    {
        // The reading is not trusted: calibration comes first.
        OnInstrumentStart();
        return;
    }
    const auto sample = m_instrument->GetSample(1);
    if (!sample)
        return;
    TakeReading(sample->lab);
    m_instrument->GetNumberOfAvailableSamples();
    if (wxWindow* dialog = m_dialogs.OpenColorDialog())
        dialog->Update();
    m_light.ShowTaken();
}

void InstrumentMeasuringFlow::TakeReading(const std::array<float, 3>& lab)
{
    NClr colorants{};
    m_dialogs.Services().GetNColorFromLab(lab.data(), colorants);
    float converted[3]{};
    const bool hasConverted = m_dialogs.Services().GetNColorLABConvertedValue(colorants, converted);
    if (SpotColorsNewColorDialog* dialog = m_dialogs.NewColorDialog())
    {
        dialog->SetCMYKNValue(colorants);
        const auto lab16 = Lab16::Encode(lab.data());
        dialog->SetLABValue(lab.data(), lab16.data());
        if (hasConverted)
            dialog->SetLABConvertedValue(converted);
        m_pending = true;
        return;
    }
    m_pending = false;
    // An edit takes the measured colorants; its Lab boxes keep the stored Lab, and the converted Lab is that
    // of the new colorants.
    SpotColorsNewColorDialog* editor = m_dialogs.EditDialog();
    if (!editor)
        editor = m_dialogs.ConvertedEditor();
    if (!editor)
        return;
    editor->SetCMYKNValue(colorants);
    if (hasConverted)
        editor->SetLABConvertedValue(converted);
}

void InstrumentMeasuringFlow::OnLuvoButtonPressed()
{
    if (m_calibrationDialog || !m_instrument)
        return;
    if (SpotColorsNewColorDialog* dialog = m_dialogs.NewColorDialog())
    {
        if (!m_pending)
            return;
        stSwatch swatch;
        dialog->GetSwatch(&swatch);
        // A colour that the server refused stays in the dialog, which the list has told why.
        if (m_rows.Swatches().AddSwatch(&swatch) != 0 || ServerHasGone())
            return;
        dialog->Reset();
        m_pending = false;
        return;
    }
    if (m_dialogs.EditDialog() || m_dialogs.ConvertedEditor())
        m_instrument->Measure();
}

void InstrumentMeasuringFlow::Leave()
{
    m_notify.SetActive(false);
    m_light.TurnOff();
    Stop();
}

void InstrumentMeasuringFlow::Stop()
{
    if (m_instrument && m_instrument->IsDeviceConnected())
        m_instrument->Disconnect();
    m_instrument.reset();
    m_calibrated = false;
    m_pending = false;
}
