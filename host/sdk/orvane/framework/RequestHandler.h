#pragma once

#include <orvane/framework/Plugin.h>
#include <orvane/framework/Request.h>

/// Registers a function that takes the opened request as the handler of `name`.
template <long (&Handle)(ZAZE_ReqObj&)>
void RegisterHandler(ZAZE_PluginInfo& info, const wxString& name)
{
    info.registerHandler(
        &info, name.wc_str(), [](ZAZE_PluginInfo* host, PLUGINMEMBLOCK*, VERSIONEX*, void* data) {
            ZAZE_ReqObj request = ZAZE_ReqObj::ZAZE_ReqObj_CalleeEx(host->getSessionID(), data);
            return Handle(request);
        });
}
