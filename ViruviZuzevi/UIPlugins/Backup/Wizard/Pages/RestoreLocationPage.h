#pragma once

#include <orvane/backup/BackupBundle.h>

#include <wx/wizard.h>

#include <memory>

class BackupRestoreWizard;
class CNTreeListBox;
class CNTreeListBoxItem;
class wxButton;
class wxRadioButton;
class wxTextCtrl;

/// Where a restore comes from: a file of the operator's choice, or one of the recent backups.
class RestoreLocationPage : public wxWizardPageSimple
{
public:
    explicit RestoreLocationPage(BackupRestoreWizard& wizard);

    void CreateControls();
    void Populate();
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    /// The row of one recent backup, from the bundle's record of it.
    static std::unique_ptr<CNTreeListBoxItem> RowOf(const wxString& path, const BR_RecentBackupInfo& record,
                                                    const wxArrayString& categoryNames);

private:
    enum Id
    {
        SpecificId = 602,
        RecentId = 603,
        PathId = 604,
        BrowseId = 605,
        ListId = 606
    };

    bool FromRecent() const;
    void UpdateControls();
    void UpdateButtons();

    void OnBrowse(wxCommandEvent& event);
    void OnNodeSelected(wxCommandEvent& event);
    void OnRadioSelectItems(wxCommandEvent& event);
    void OnNodeExpandCollapse(wxCommandEvent& event);

    BackupRestoreWizard& m_wizard;
    CNTreeListBox* m_list = nullptr;
    wxTextCtrl* m_path = nullptr;
    wxButton* m_browse = nullptr;
    wxRadioButton* m_specific = nullptr;
    wxRadioButton* m_recent = nullptr;
    wxString m_chosenFile;
    bool m_recentAvailable = false;
    bool m_fileChosen = false;
};
