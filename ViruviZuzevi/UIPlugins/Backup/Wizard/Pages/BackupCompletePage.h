#pragma once

#include "UIPlugins/Backup/Wizard/Pages/SummaryPage.h"

/// The end of a backup: what was saved, what failed, and a link to the file's folder. A finished backup is
/// recorded among the recent ones.
class BackupCompletePage : public SummaryPage
{
public:
    explicit BackupCompletePage(BackupRestoreWizard& wizard);

    void CreateControls();
    void Populate() override;

private:
    void AddLink();
};
