/*
 * Declares the page with the two radio buttons; CreateControls has to be called after
 * construction, before the page is shown or asked for its choice.
 */
#pragma once

#include <wx/wizard.h>

class BackupRestoreWizard;
class CNCustomPanel;
class wxRadioButton;

/// The first page of a wizard that lets the operator choose: Backup or Restore.
class BackupRestoreWelcomePage : public wxWizardPageSimple
{
public:
    explicit BackupRestoreWelcomePage(BackupRestoreWizard& wizard);

    void CreateControls();
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    bool IsBackupChosen() const;

private:
    enum Id
    {
        // Has to stay below BackupId: the two are the bounds of the id range that the radio
        // handler is bound to.
        RestoreId = 1234,
        BackupId = 1235
    };

    void OnBackupOrRestore(wxCommandEvent& event);
    void Choose(bool backup);

    BackupRestoreWizard& m_wizard;
    CNCustomPanel* m_note = nullptr;
    wxBoxSizer* m_sizer = nullptr;
    wxRadioButton* m_backup = nullptr;
    wxRadioButton* m_restore = nullptr;
};
