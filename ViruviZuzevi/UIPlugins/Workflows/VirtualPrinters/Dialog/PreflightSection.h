#pragma once

#include <vector>

// The preflight part of the virtual-printer dialog: the switch, the preset that the printer's rule file
// follows, the hand-off of that file to the preflight application, the action on a critical error and the
// profile of PDF jobs.

#include "UIPlugins/Workflows/VirtualPrinters/Dialog/JobSettingsExchange.h"

#include <wx/string.h>

#include <functional>

class CustomChoiceBox;
class Session;
class VirtualPrinterManager;
class wxComboBox;
class wxCommandEvent;
class wxDialog;
class wxSizer;

namespace PreflightId
{
enum : int
{
    Check = 1005,
    PresetLabel = 1006,
    Edit = 1007,
    CriticalError = 1008,
    CriticalErrorLabel = 1010,
    PdfLabel = 1017,
    PresetCaption = 1018,
    PdfProfile = 1019,
    PdfHelp = 1020
};
} // namespace PreflightId

/// Where the dialog keeps its working copy of a rule file, and the preset lists it downloads.
wxString GetPreflightRulePath();
wxString PresetListPath(const char* fileName);

/// Reads a preset list: false when it is none; appends its presets, trimmed, and sets its default.
bool ReadPreflightPresetList(const wxString& path, wxArrayString& presets, wxString& defaultPreset);

class PreflightSection
{
public:
    /// `changed` is the dialog's OK test.
    PreflightSection(wxDialog& dialog, VirtualPrinterManager* manager, Session* session,
                     std::function<void()> changed);
    ~PreflightSection();

    void CreatePreflightPanel(wxSizer& sizer, bool pdfRow, bool offerUseJobAction);
    void ShowPreflightPanel(bool show);
    /// How far from the dialog's left edge the section's controls start at the least: past its widest title.
    int ValuesStartAtLeast() const;
    /// Starts the section's controls at `x` from the dialog's left edge, as the dialog's other rows start.
    void StartValuesAt(int x);
    void EnablePreflightSubCtrl(bool enable);
    /// `mode` and the names say which printer's rule file to fetch.
    void InitializePreflightSettings(OperationMode mode, const wxString& printerName, const wxString& copyOf);
    void UpdatePreflightData();
    void ClearPreflightData();
    void SelectPdfProfile();
    void UntickForSequentialPrint();

    wxString status = "false";
    wxString ruleFile;
    wxString actionOnError;
    wxString pdfProfile;

    void OnPreflightCheckBoxClicked(wxCommandEvent&);
    void OnSelectCriticalError(wxCommandEvent& event);
    void OnEditPreflight();
    void OnPreflightAppClosed();

private:
    /// The left edge of the section's titles, from the dialog's, and the gap after them.
    int TitleIndent() const;
    std::vector<wxStaticText*> m_titles; ///< the titles of the section's rows
    wxString GetPreflightRuleFileFrmSvr() const;
    wxString GetServerDefautPreflightRuleFile() const;
    void UpdateRuleFileData();
    bool UpdateHFPreflightRuleFile() const;
    void GetPreflightPresetList();
    void UpdatePreflightNameCtrl(const wxString& rules);
    void UpdatePresetNameOnCancel();
    wxString PresetLabel() const;
    void SetPresetLabel(const wxString& text);
    wxString NormalisedDefaultPreset() const;
    static void ShowActionOnError(wxComboBox& errors, const wxString& actionOnError);
    void WriteCredentials(const wxString& user, const wxString& password) const;

    wxDialog& m_dialog;
    VirtualPrinterManager* m_manager;
    Session* m_session;
    std::function<void()> m_changed;
    CustomChoiceBox* m_pdfProfileChoice = nullptr;
    OperationMode m_mode = OperationMode::New;
    wxString m_printerName;
    wxString m_copyOf;
    wxString m_defaultPreflightPreset;
    bool m_preflightEdited = false;
    bool m_preflightAppRunning = false;
};
