#pragma once

#include "UIPlugins/Workflows/VirtualPrinters/Dialog/JobSettingsExchange.h"

#include <wx/dialog.h>

#include <memory>

class AUTLCheckBox;
class CustomChoiceBox;
class JobPresetsManager;
class OptionRows;
class PreflightSection;
class Session;
class VirtualPrinterData;
class VirtualPrinterManager;
class wxStaticText;
class wxTextCtrl;

/// The dialog in which a virtual printer is made, changed or copied: its name, description and job action,
/// its job settings (a server preset, the factory default, or settings defined in the job-properties window)
/// and its options (preflight, Prelyn, quick set, Routa). The page fills it before it runs and reads it after
/// OK.
class VirtualPrinterDialog : public wxDialog
{
public:
    static constexpr auto WindowName = "wx_VYR_VirtualPrinterDialog";
    using Texts = JobSettingsExchange::Texts;

    VirtualPrinterDialog(wxWindow* parent, int id, const wxString& title, VirtualPrinterManager* vpManager,
                         JobPresetsManager* jobPresetsManager, bool showJobPresetRow, Session* session,
                         const bool& preflightEnabled, bool isIPDS);
    ~VirtualPrinterDialog() override;

    void SetOperationMode(OperationMode mode) { m_settings.mode = mode; }
    OperationMode GetOperationMode() const { return m_settings.mode; }
    void SetQueueType(const wxString& type) { m_queueType = type; }
    const wxString& GetQueueType() const { return m_queueType; }
    void SetPrinterName(const wxString& name) { m_printerName = name; }
    const wxString& GetPrinterName() const { return m_printerName; }
    void SetDescription(const wxString& description) { m_description = description; }
    const wxString& GetDescription() const { return m_description; }
    void SetPrnDupFrom(const wxString& name) { m_prnDupFrom = name; }
    const wxString& GetPrnDupFrom() const { return m_prnDupFrom; }
    void SetFactory(bool factory) { m_factory = factory; }

    // Options
    void SetQuickSet(const wxString& quickSet);
    wxString GetQuickSet() const;
    void SetPrelynRule(const wxString& key);
    wxString GetPrelynRule() const;
    void SetPrelynStatus(const bool& on);
    bool GetPrelynStatus() const;
    void GetRoutaInfo(bool& ticked, wxString& workflowId, wxString& workflowName) const;

    // Preflight
    wxString GetPreflightStatus() const;
    void SetPreflightStatus(const wxString& status);
    wxString GetPreflightRuleFile() const;
    void SetPreflightRuleFile(const wxString& path);
    wxString GetPreflightActionOnError() const;
    void SetPreflightActionOnError(const wxString& action);
    wxString GetPdfPreflightProfile() const;
    void SetPdfPreflightProfile(const wxString& profile);

    // Job settings
    void SetJobProperties(const Texts& keys, const Texts& values, const Texts& lockedKeys);
    void SetImposeProperties(const Texts& keys, const Texts& values);
    const Texts& GetJobPropertiesKeyList() const { return m_settings.keys; }
    const Texts& GetJobPropertiesValueList() const { return m_settings.values; }
    const Texts& GetJobPropertiesLockedKeyList() const { return m_settings.lockedKeys; }
    const Texts& GetImposePropertiesKeyList() const { return m_settings.imposeKeys; }
    const Texts& GetImposePropertiesValueList() const { return m_settings.imposeValues; }
    void SetJobPresetName(const wxString& name) { m_jobPresetName = name; }
    const wxString& GetJobPresetName() const { return m_jobPresetName; }

    /// The record's Prelyn, PDF profile and Routa values into the dialog, before it runs.
    void InitializeSettings(const VirtualPrinterData& record);
    /// The dialog's Prelyn values into the record, after OK.
    void FillSettings(VirtualPrinterData& record) const;

    void EnableOkButton();
    /// The choice of job settings: its entries and the one that the settings amount to.
    void InitializePresetCombo();
    void UpdatePresetLabel();
    /// Has the job-properties window edit the settings; gives wxID_OK, wxID_CANCEL or wxID_ABORT.
    int LaunchJPHelper(long defaultTab);
    /// Shows the job preset chosen before "Define...", and lets the operator choose again.
    void ChooseLastJobPresetAgain();
    /// Builds the job-preset row on its own, into `sizer`: `label` at `labelWidth`, then the preset choice,
    /// whose events the dialog's handlers serve when `parent` is the dialog or a window in it. The dialog's
    /// own layout builds that row itself; a dialog that has the choice already gets no second one.
    void AddPresetChoicePanel(wxWindow* parent, wxSizer* sizer, wxString& label, int& labelWidth);

private:
    void CreateControls(const bool& preflightEnabled);
    int LabelColumnWidth() const;
    /// Starts the controls of every row at one left edge: past the widest label of any row.
    void AlignValueColumn(int labelWidth, bool withPreflight);
    wxSizer* LabelledRow(const wxString& label, int width, wxWindow* control, bool centred = true);
    bool RefreshQueueTypes();
    bool StoreSettingsFromWindow();
    void UpdateJobPresetData();
    void EnsureCustomEntry();
    bool IsDuplicate(const wxString& name) const;
    void WriteAnalyticsData() const;
    void ShowRefusal(const wxString& text);

    void OnInitDialog(wxInitDialogEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnPrinterNameChanged(wxCommandEvent& event);
    void OnPrinterDescriptChanged(wxCommandEvent& event);
    void OnSelectChoiceJobAction(wxCommandEvent& event);
    void OnSelectChoiceJobPreset(wxCommandEvent& event);
    void OnJobSettingsClicked(wxCommandEvent& event);
    void OnPreflightAppClosed(wxCommandEvent& event);

    VirtualPrinterManager* m_vpManager;
    JobPresetsManager* m_jobPresetsManager;
    Session* m_session;
    const bool m_showJobPresetRow;
    const bool m_isIPDS;
    bool m_preflightEnabled;

    CustomChoiceBox* m_jobActionChoice = nullptr;
    CustomChoiceBox* m_jobPresetChoice = nullptr;
    wxTextCtrl* m_printerNameCtrl = nullptr;
    wxTextCtrl* m_descriptionCtrl = nullptr;
    wxStaticText* m_serverNameText = nullptr;

    wxString m_queueType;
    wxString m_printerName;
    wxString m_description;
    wxString m_nameValidatorValue;
    wxString m_prnDupFrom;
    bool m_factory = true;

    JobSettingsExchange m_settings;
    wxString m_jobPresetName;
    wxString m_lastJobPresetName;

    std::unique_ptr<PreflightSection> m_preflight;
    std::unique_ptr<OptionRows> m_options;
    std::vector<wxStaticText*> m_captions; ///< the labels of the rows that LabelledRow() made
};
