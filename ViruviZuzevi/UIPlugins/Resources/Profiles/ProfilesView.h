#pragma once

#include "UIPlugins/Resources/Profiles/Rules/ImportRules.h"
#include "main/AbstractFeatureView.h"
#include "util/ManagerListener.h"

#include <orvane/managers/ProfilesManager.h>

class DCToolBar;
class DCToolButton;
class DefaultButtonPanel;
class ProfileDetailsPanel;
class ProfileHeaderPanel;
class ProfilePreviewPanel;
class ProfilesScrollPanel;

/// The Profiles page: a tool bar, the lists of the server's ICC profiles, and the selected one's details.
class ProfilesView : public AbstractFeatureView
{
public:
    enum CommandId
    {
        DeleteId = 201,
        ImportId = 202,
        ExportId = 203,
        SettingsId = 204,
        PaperSimulationId = 205,
        NewId = 206,
        DeviceLinkId = 207,
        OutputProfileId = 208,
        FirstImportId = 211, ///< plus the entry's place in the Import menu
        LastImportId = 215,
        LaunchSuiteId = 250,
        ColorPresetButtonId = 251,
        ColorPresetLinkId = 252,
        SpotColorLinkId = 253
    };

    ProfilesView(enumViewState state, Session* session, wxWindow* parent, int id);
    ~ProfilesView() override;

    void Initialize() override;
    long Populate() override;
    void CreateDefaultView() override;

    ProfilesScrollPanel& GetScrollPanel() const { return *m_lists; }

    // For the lists

    void SetAllFields(stProfile* profile, const wxString& calibrationText, const wxString& deviceClassText);
    void ClearAllFields();
    /// `kind` is None for a selection across kinds.
    void OnMultipleSelection(bool canDelete, bool canExport, bool canSettings, enumProfileType kind);
    void EnablePaperSimulation(bool enable);
    void UpdateProfileCount(int count);

    // For the header. They act on the selected profile.

    void Edit();
    void KVRSEdit();
    wxString GetKVRSProfileViewPath();

    /// The user's folder of ICC profiles if there is one, else the system's.
    static wxString Os_GetColorDirectory();

private:
    void CreateToolBar();
    wxWindow* CreateSidePanels();
    void ClearSidePanels();

    // ProfilesViewCommands.cpp

    void BindCommands();
    std::vector<ImportCommand> GetImportCommands() const;
    /// False when the server has no profiles at all.
    bool FillImportMenu(wxMenu& menu) const;
    void OnImport(wxCommandEvent& event);
    void OnMenuImport(wxCommandEvent& event);
    void OnSettings(wxCommandEvent& event);
    void OnExport(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnNew(wxCommandEvent& event);
    void OnOutputProfile(wxCommandEvent& event);
    void OnDeviceLink(wxCommandEvent& event);
    void OnPaperSimulation(wxCommandEvent& event);
    void SwitchTo(int subTab);
    void OnEdit(wxCommandEvent& event);
    void OnEditColorPreset(wxCommandEvent& event);
    void OnEditSpotColor(wxCommandEvent& event);

    ProfilesManager* m_manager = nullptr;
    /// The changes made elsewhere, for the lists.
    ManagerListener<ProfileChangeNotice> m_changes;
    bool m_paperSimulationEditable = false;

    DCToolBar* m_toolBar = nullptr;
    DCToolButton* m_newButton = nullptr; ///< only with the profiling suite
    DCToolButton* m_settingsButton = nullptr;
    DCToolButton* m_importButton = nullptr;
    DCToolButton* m_exportButton = nullptr;
    DCToolButton* m_paperSimulationButton = nullptr;
    DCToolButton* m_deleteButton = nullptr;

    ProfilesScrollPanel* m_lists = nullptr;
    ProfileHeaderPanel* m_header = nullptr;
    ProfilePreviewPanel* m_preview = nullptr;
    ProfileDetailsPanel* m_details = nullptr;
    DefaultButtonPanel* m_defaultPanel = nullptr;
};
