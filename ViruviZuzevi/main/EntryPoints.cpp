// The functions that the host looks up when it has loaded the plug-in.

#include "main/DCManager.h"
#include "main/Requests.h"
#include "util/ContextualHelp.h"

#include <orvane/framework/Installation.h>

namespace
{

void InitializeHelp()
{
    ContextualHelp& help = ContextualHelp::Instance();
    help.SetModule("VyrHelp");
    help.InitHelp(wxString::FromUTF8(Installation::DataDir() / "help/Documentation/en/"));
}

} // namespace

extern "C" {

long APF_Plugin_Initialize(ZAZE_PluginInfo* info, PLUGINMEMBLOCK*)
{
    RegisterRequestHandlers(*info);
    DCManager::Instance().SetAPFPluginInfo(info);
    InitializeHelp();
    return 0;
}

// The host destroys the panel itself, and the singletons last until the process ends.

long APF_Plugin_Terminate()
{
    return 0;
}

long APF_Plugin_Unload()
{
    return 0;
}

long APF_Plugin_DisconnectingDataSource()
{
    return 0;
}
}
