/*
 * Runs the job log's dialog from its slot, creating it only when the slot is empty; a command
 * during a run changes nothing.
 */
#include "UIPlugins/Logs/JobLog/Dialog/JobLogLauncher.h"

#include "UIPlugins/Logs/JobLog/Dialog/JobLogDialog.h"
#include "main/DialogSlot.h"
#include "main/FeatureHost.h"
#include "util/Modal.h"

bool ShowJobLog(FeatureHost& host, DialogSlot& slot)
{
    if (slot.IsRunning())
        return true;
    if (!slot.Get())
        slot.Keep(new JobLogDialog(&host.FeatureSession(), &host.DialogParent(), DialogId::Level1));
    slot.Run();
    host.SendFeatureClosedEvent();
    return true;
}
