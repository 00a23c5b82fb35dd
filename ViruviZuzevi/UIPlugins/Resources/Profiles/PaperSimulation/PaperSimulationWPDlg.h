#pragma once

#include "UIPlugins/Resources/Profiles/PaperSimulation/PaperSimulationLuvoNotify.h"
#include "UIPlugins/Resources/Profiles/PaperSimulation/PaperWhite.h"

#include <wx/dialog.h>

#include <array>
#include <memory>
#include <optional>

class CustomSlider;
class DCQelCalibrationDlg;
class DecimalField;
class MonitorProfilePanel;
class ProfilesManager;
class wxButton;
struct stProfile;

/// Edits the paper white that a profile simulates: by hue, brightness and saturation, as Lab, or by measuring
/// a sheet. It ends with wxID_OK for Save, which is the caller's to do, and may be shown again.
///
/// The white is always held as hue, brightness and saturation. A Lab value that is typed or measured becomes
/// the nearest such white, and is kept beside it until the operator goes on in another way.
class PaperSimulationWPDlg : public wxDialog
{
public:
    enum ControlId
    {
        HueFieldId = 104,
        BrightnessFieldId = 105,
        SaturationFieldId = 106,
        PrintId = 107,
        HueSliderId = 108,
        BrightnessSliderId = 109,
        SaturationSliderId = 110,
        MeasureId = 112,
        LFieldId = 113,
        AFieldId = 114,
        BFieldId = 115
    };

    PaperSimulationWPDlg(wxWindow* parent, wxWindowID id, const wxString& title, ProfilesManager& manager);
    ~PaperSimulationWPDlg() override;

    /// Unless `quiet`, it is as if the values were typed: they are rounded to what their fields show, and the
    /// Lab fields follow.
    void SetHSLValues(const HslColor& values, bool quiet);
    HslColor GetHSLValues() const { return m_white.ToHSL(); }
    /// Only fills the Lab fields.
    void SetLABValues(const LabColor& values);

    // These three are borrowed.

    void SetSourceProfile(const stProfile* profile) { m_source = profile; }
    void SetOutputProfile(const stProfile* profile);
    /// A test print writes the white point into it.
    void SetDataset(s_color_dataset* dataSet) { m_dataSet = dataSet; }

    /// Whether a Lab value was typed or measured that the white does not match.
    bool IsLABCorrupt() const;
    /// Forgets that value, and gives the one that was reached instead. The fields stay as they are.
    LabColor ResetCorruptLAB();

    bool Show(bool show = true) override;

private:
    static constexpr float SliderStepsPerUnit = 10;

    /// The slider and the field of one channel.
    struct ChannelRow
    {
        PaperWhite::Channel channel;
        CustomSlider* slider = nullptr;
        DecimalField* field = nullptr;
    };

    void OnChannelEdited(const ChannelRow& row);
    void OnCustomSlider(wxCommandEvent& event);
    void SetChannel(const ChannelRow& row, float value);
    void MoveSlider(const ChannelRow& row);
    void OnLABEdited(const DecimalField& field);
    void SetLABtoHSLValue(const LabColor& lab);
    void SetRGB();
    void SetButtonStatus();
    void OnCharHook(wxKeyEvent& event);
    void OnMonitorCompensation();

    // PaperSimulationWPDlgLayout.cpp

    void CreateDefaultView(const wxString& monitorProfilePath);
    wxSizer* SliderComboPanel();
    wxSizer* LABPanel();
    wxWindow* HelpAndPrintPanel();

    // PaperSimulationWPDlgCommands.cpp

    void BindCommands();
    void OnInstrumentStart(wxCommandEvent&);
    void RunDCQelCalibrationDlg();
    void OnLuvoButtonPressed(wxCommandEvent&);
    void OnLuvoMeasurementError(wxCommandEvent& event);
    void OnLuvoMeasurementSuccess(wxCommandEvent& event);
    void OnPrint(wxCommandEvent&);
    void OnCancel(wxCommandEvent& event);

    ProfilesManager& m_manager;
    const stProfile* m_source = nullptr;
    const stProfile* m_output = nullptr;
    s_color_dataset* m_dataSet = nullptr;

    PaperWhite m_white;
    std::optional<LabColor> m_enteredLab;
    LmICCConversionPtr m_monitorConverter;
    bool m_monitorCompensation = true;

    MonitorProfilePanel* m_strip = nullptr;
    std::array<ChannelRow, 3> m_rows{
        {{&PaperWhite::hue}, {&PaperWhite::brightness}, {&PaperWhite::saturation}}};
    std::array<DecimalField*, 3> m_labFields{};
    wxButton* m_save = nullptr;

    PaperSimulationLuvoNotify m_notify;
    /// Made when it is first needed. It reports to `m_notify`, and so has to go first.
    std::unique_ptr<LuvoMeasurementMethod> m_instrument;
    MeasurementLight m_light{[this] { return m_instrument.get(); }};
    DCQelCalibrationDlg* m_calibrationDialog = nullptr; ///< while it is open
    bool m_calibrated = false;
};
