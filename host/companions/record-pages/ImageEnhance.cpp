// Image enhancement: the page of a server's presets.

#include "RecordPages.h"

extern "C" long APF_Plugin_Initialize(ZAZE_PluginInfo* info, PLUGINMEMBLOCK*)
{
    RegisterPageRequests(*info, "IE_");
    return 0;
}
