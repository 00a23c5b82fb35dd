#pragma once

#include "UIPlugins/Workflows/JobPresets/Preflight/PreflightSettings.h"

#include <wx/scrolwin.h>

class wxBoxSizer;
class wxCheckBox;
class wxComboBox;
class wxStaticBitmap;
class wxTextCtrl;
class wxTextValidator;

/// A vertically scrolling form with the settings of one preflight preset: how severe each finding is, the
/// thresholds of the checks and two switches. It shows the built-in defaults; nothing reads its values back,
/// so its controls answer nothing and its records stay as they were made.
class PreflightSettingsPanel : public wxScrolledWindow
{
public:
    using _t_ControlData = PreflightSettings::_t_ControlData;
    using Records = PreflightSettings::Records;

    enum eControlIDs
    {
        FontMissingId = 1002,
        FontSubstitutedId,
        SpotColorMissingId,
        ResolutionThresholdId,
        LowResolutionId,
        VdpResourceMissingId,
        VdpRecordsId,
        HairlineWidthId = 1010,
        HairlineId,
        OverprintId,
        PostScriptErrorId,
        HaltOnFirstErrorId
    };

    enum eStaticControlIDs
    {
        FontMissingIconId = 2001,
        FontSubstitutedIconId,
        SpotColorMissingIconId,
        LowResolutionIconId,
        VdpResourceMissingIconId,
        HairlineIconId = 2007,
        OverprintIconId,
        PostScriptErrorIconId
    };

    PreflightSettingsPanel(wxWindow* parent, int id);

    const Records& ControlData() const { return m_records; }
    wxUniChar DecimalSeparator() const { return m_decimalSeparator; }

    /// The four 16-pixel pictures of the severities, in their order.
    static const std::array<wxBitmapBundle, 4>& Preflight_StatusBitmaps();

private:
    void InitControlsData(_t_ControlData* records) { PreflightSettings::InitControlsData(records); }
    void CreateControls();
    void CreateGroups(wxBoxSizer& groups);
    wxComboBox* CreateComboBox(wxWindow* parent, eControlIDs id, const wxString& value, int record,
                               const wxString* items, int count, const wxSize& size);
    wxStaticBitmap* CreateStaticBitmap(wxWindow* parent, eStaticControlIDs id, int record);
    wxCheckBox* CreateCheckBox(wxWindow* parent, eControlIDs id, const wxString& label, int record);
    wxTextCtrl* CreateTextCtrl(wxWindow* parent, eControlIDs id, const wxString& value, int record,
                               const wxSize& size, const wxTextValidator& validator);
    wxBoxSizer* CreateSizerWithComboBoxandLabel(const wxString& label, wxComboBox* combo, int spacerWidth,
                                                int spacerHeight, wxStaticBitmap* icon);
    wxBoxSizer* CreateSizerWithTextControlandLabel(const wxString& label, wxTextCtrl* field, int spacerWidth,
                                                   int spacerHeight);
    wxBoxSizer* CreateSizerWithCheckBox(wxCheckBox* box, int spacerWidth, int spacerHeight);
    /// A severity row: label, picture and choice.
    wxBoxSizer* SeverityRow(const wxString& label, eControlIDs id, eStaticControlIDs iconId, int record);
    void OnPaint(wxPaintEvent&);
    void OnSize(wxSizeEvent&);

    wxWindow* m_inner = nullptr;
    Records m_records{};
    wxUniChar m_decimalSeparator;
};
