#include "UIPlugins/Backup/Wizard/BackupWizardLauncher.h"

#include "UIPlugins/Backup/Wizard/BackupRestoreWizard.h"
#include "main/DialogSlot.h"
#include "main/FeatureHost.h"

bool RunBackupWizard(FeatureHost& host, DialogSlot& slot, int mode, int item)
{
    if (slot.Get())
        return true;
    auto* wizard = new BackupRestoreWizard(nullptr, &host.FeatureSession(), wxID_ANY, _("Backup & Restore"),
                                           wxDefaultPosition, wxDEFAULT_DIALOG_STYLE);
    slot.Keep(wizard);
    if (!wizard->Prepare(mode, item))
    {
        slot.Discard();
        return false;
    }
    slot.Run();
    slot.Discard();
    return !host.IsStopped();
}
