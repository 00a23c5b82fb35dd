#pragma once

#include "UIPlugins/Workflows/JobPresets/Preflight/PreflightPresetSource.h"
#include "main/AbstractFeatureView.h"

class PreflightSettingsPanel;
class WorkflowsHeaderPanel;
class wxButton;
class wxSizerItem;
class wxVListBoxExtended;

/// The server's preflight presets: a header with the total, the list of presets and, beside it, the settings
/// of the selected one, which the operator edits and saves. No tab shows it yet.
class PreflightPresetsView : public AbstractFeatureView
{
public:
    PreflightPresetsView(enumViewState state, Session* session, wxWindow* parent, int id);

    void Initialize() override;
    long Populate() override;
    bool OnLeaving() override;
    void CreateDefaultView() override {}

    void SetPresetCount(int count);

    wxVListBoxExtended* List() const { return m_list; }
    WorkflowsHeaderPanel* Header() const { return m_header; }
    PreflightSettingsPanel* Form() const { return m_form; }
    /// The preset whose settings the form shows; empty for none.
    const wxString& ShownPreset() const { return m_shown.preset; }
    bool HasUnsavedEdits() const { return m_edited; }

    /// The header's commands, each after a separator. The form's own are Save and Revert.
    enum Command
    {
        NewId = 3601,
        EditId,
        DuplicateId,
        DeleteId,
        ImportId,
        ExportId,
        SaveId,
        RevertId
    };

    /// Saves the form's edits; true when they are on the server, or there were none.
    bool Save();
    /// Shows the server's settings of the selected preset again.
    void Revert();

private:
    void CreateControls();
    void ConfigureJobPresetList();
    wxSizer* CreateFormButtons();
    void FillPresets(const std::vector<wxString>& names, const wxString& keep);
    /// False, having told the operator, when the preset cannot be read.
    bool ShowPreset(const wxString& name);
    void ShowNothing();
    /// Before the form shows another preset or the page is left: false to stay.
    bool SettleEdits();
    void SelectShownPreset();
    bool CanEdit() const;
    void UpdateButtons();
    void OnSelect(wxCommandEvent&);
    void OnPaint(wxPaintEvent&);
    void OnSize(wxSizeEvent&);

    wxVListBoxExtended* m_list = nullptr;
    WorkflowsHeaderPanel* m_header = nullptr;
    PreflightSettingsPanel* m_form = nullptr;
    wxButton* m_save = nullptr;
    wxButton* m_revert = nullptr;
    wxSizerItem* m_content = nullptr;

    PreflightPresetSource m_source;
    bool m_canManage = false;
    PreflightSettings::RuleFile m_shown;  ///< as the server holds it
    PreflightSettings::Records m_asRead{}; ///< what the form showed of it at first
    bool m_edited = false;
};
