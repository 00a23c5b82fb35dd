// Variable-data resources: the page of those that a server keeps.

#include "RecordPages.h"

namespace
{

/// The page only lists the resources, so it never has a backup of them running.
long IsBackupActive(ZAZE_ReqObj& request)
{
    return request.SetOutputParam("BackupActive", 0);
}

} // namespace

extern "C" long APF_Plugin_Initialize(ZAZE_PluginInfo* info, PLUGINMEMBLOCK*)
{
    RegisterPageRequests(*info, "VDP_");
    RegisterHandler<IsBackupActive>(*info, "VDP_BackupActive");
    return 0;
}
