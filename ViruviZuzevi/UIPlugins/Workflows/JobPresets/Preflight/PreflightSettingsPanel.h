#pragma once

#include "UIPlugins/Workflows/JobPresets/Preflight/PreflightSettings.h"

#include <wx/scrolwin.h>

#include <functional>

class wxBoxSizer;
class wxCheckBox;
class wxComboBox;
class wxStaticBitmap;
class wxTextCtrl;
class wxTextValidator;

/// A vertically scrolling form with the settings of one preflight preset: how severe each finding is, the
/// thresholds of the checks and two switches. It shows records and gives back what the operator made of them.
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

    /// Shows the records; no edit.
    void ShowRecords(const Records& records);
    /// The records as the operator left them. False, with `problem` saying why, when a field holds no value.
    bool TakeRecords(Records& records, wxString& problem) const;
    const Records& ShownRecords() const { return m_records; }
    /// Whether the operator may change the settings; the form scrolls either way.
    void SetEditable(bool editable);
    /// Called on each change that the operator makes.
    void SetOnEdit(std::function<void()> onEdit) { m_onEdit = std::move(onEdit); }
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
    void OnSeverity(wxCommandEvent& event);
    void Edited();
    void OnPaint(wxPaintEvent&);
    void OnSize(wxSizeEvent&);

    wxWindow* m_inner = nullptr;
    Records m_records{};
    wxUniChar m_decimalSeparator;
    std::function<void()> m_onEdit;
    bool m_showing = false; ///< while records are put into the controls
};
