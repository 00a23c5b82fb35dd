#pragma once

#include "UIPlugins/Backup/Wizard/Pages/SummaryPage.h"

/// The end of a restore: what was restored and what not, and that the server wants a reboot.
class RestoreCompletePage : public SummaryPage
{
public:
    explicit RestoreCompletePage(BackupRestoreWizard& wizard);

    void CreateControls();
    void Populate() override;

private:
    /// The message box for a status that explains itself, if any.
    static void Explain(int status);
    /// What the restore left out of the file and why, a paragraph for each.
    void AddLeftOut(const wxArrayString& leftOut);
    void AddRebootNote();
};
