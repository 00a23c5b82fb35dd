#pragma once

#include <orvane/backup/BackupBundle.h>

#include <wx/wizard.h>

class BackupRestoreWizard;
class CFSProgressBar;
class CNProgressBar;
class wxStaticText;
struct WizardState;

/// The page that runs the backup or the restore in the bundle: a bar and a status line while it works,
/// an animation while a cancel is under way. The bundle's last report, of 100 %, moves the wizard on.
class BackupRestoreProgressPage : public wxWizardPageSimple
{
public:
    explicit BackupRestoreProgressPage(BackupRestoreWizard& wizard);

    void CreateControls();
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    /// Removes the list of the client's folders that a backup left in the temporary folder.
    static void RemovePreferencesFile(const WizardState& state);

    // The bundle's callbacks; `page` is this page. They run on the bundle's thread and touch no window.
    static void ProgressbarUpdate(_BR_STATUS status, float percent, unsigned int failedMask, void* page);
    static int GetPreferencesBackup(char* xmlPath, std::vector<std::string>& paths, void* page,
                                    _OPERATION operation);
    static int SetPreferencesBackup(char* xmlPath, std::vector<std::string>& paths, void* page,
                                    _OPERATION operation);
    static int ImpositionCallBack(char* path, void* page);

    /// The bar's value, and whether the cancel animation runs instead.
    int GetShownPercent() const;
    bool IsCanceling() const;

private:
    static wxString PreferencesFilePath(const WizardState& state);
    void Start();
    void OnWizEvent(wxWizardEvent& event);
    void UpdateProgressBar(wxCommandEvent& event);
    void ShowCanceling();

    BackupRestoreWizard& m_wizard;
    CNProgressBar* m_progressBar = nullptr;
    wxStaticText* m_title = nullptr;
    wxStaticText* m_status = nullptr;
    bool m_finished = false;
    CFSProgressBar* m_cancelAnimation = nullptr;
    wxStaticText* m_cancelText = nullptr;
};
