// Variable-data resources: the page of those that a server keeps.

#include "RecordPages.h"

namespace
{

const SiblingPage Page{"VDP_", 4020, ManagerId::VdpResources,
                       [](const ZAZE_DataSource&) { return wxString(wxTRANSLATE("VDP Resources")); }};

/// The page only lists the resources, so it never has a backup of them running.
long IsBackupActive(ZAZE_ReqObj& request)
{
    return request.SetOutputParam("BackupActive", 0);
}

} // namespace

extern "C" long APF_Plugin_Initialize(ZAZE_PluginInfo* info, PLUGINMEMBLOCK*)
{
    RegisterPageRequests(*info, Page);
    RegisterHandler<IsBackupActive>(*info, "VDP_BackupActive");
    return 0;
}
