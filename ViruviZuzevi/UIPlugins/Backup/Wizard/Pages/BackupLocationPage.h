#pragma once

#include <wx/wizard.h>

class AUTLCheckBox;
class BackupRestoreWizard;
class wxTextCtrl;

/// Where a backup goes: a folder, and a file name that may carry today's date.
class BackupLocationPage : public wxWizardPageSimple
{
public:
    explicit BackupLocationPage(BackupRestoreWizard& wizard);

    void CreateControls();
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    void SetDefaultFileName();
    /// Today's date as a part of a file name.
    static wxString GetCustomDateFormat();

private:
    enum Id
    {
        FolderId = 601,
        BrowseId = 602,
        AddDateId = 603
    };

    void OnBrowse(wxCommandEvent& event);
    void OnAddDate(wxCommandEvent& event);
    wxString DefaultName() const;

    BackupRestoreWizard& m_wizard;
    wxTextCtrl* m_folder = nullptr;
    wxTextCtrl* m_fileName = nullptr;
    AUTLCheckBox* m_addDate = nullptr;
};
