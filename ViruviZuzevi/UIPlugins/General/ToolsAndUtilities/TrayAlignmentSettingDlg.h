#pragma once

#include <orvane/managers/ToolsnUtilitiesManager.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/panel.h>

#include <array>
#include <optional>

class CNTextCtrl;
class Session;

/// The second page of the tray alignment dialog: the values A, B and C for each side of the sheet.
class TrayAlignmentSettingPanel : public wxPanel
{
public:
    /// The window ids of the six fields count from here, in the order of stTrayInfo::values.
    static constexpr int FirstFieldId = 3500;
    /// The button whose click is left to the dialog.
    static constexpr int PreviousId = 3509;

    TrayAlignmentSettingPanel(wxDialog* parent, Session* session);

    /// Fills the page for a tray. Until a call has found its tray, nothing is applied or printed.
    void Initialize(const wxString& trayName, const wxString& paperName, bool alignForDuplex);
    /// Offers to apply pending changes, and ends the dialog unless that fails.
    void Close();

private:
    enum class Outcome
    {
        Failed,
        Applied,
        NothingApplied
    };

    void BuildDialog();
    wxPanel* CreateSideGroup(wxWindow* parent, const wxString& name, size_t firstField);
    wxSizer* CreateLabeledTextControl(wxWindow* parent, size_t field, const wxString& label,
                                      wxOrientation orientation);
    wxPanel* CreateBottomPanel();

    /// Reports invalid fields, once for all of them, and sets them to the middle value.
    bool CheckAlignmentValues();
    bool ApplyValues();
    Outcome VerifyApplyChanges();

    bool IsModified(size_t field) const;
    bool CheckApplyStatus() const;
    bool CheckResetStatus() const;
    void UpdateButtons();

    void OnAdjust(wxCommandEvent& event);
    void OnReset(wxCommandEvent& event);
    void OnPrintPage(wxCommandEvent& event);

    wxDialog& m_dialog;
    ToolsnUtilitiesManager* const m_tools; ///< null only while there is no tray
    const int m_maximum;
    const wxString m_resetText;

    /// With the values that the server has, and the operator's duplex choice.
    std::optional<stTrayInfo> m_tray;
    wxString m_paperKey;
    bool m_canVerify = true; ///< until the server has once said otherwise

    std::array<CNTextCtrl*, stTrayInfo::ValueCount> m_fields{};
    wxPanel* m_secondSide = nullptr;
    wxButton* m_reset = nullptr;
    wxButton* m_apply = nullptr;
    wxButton* m_verify = nullptr;
};
