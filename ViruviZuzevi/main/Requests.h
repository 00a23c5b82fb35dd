#pragma once

struct ZAZE_PluginInfo;

/// Registers the handlers of the named requests by which the host drives the plug-in.
void RegisterRequestHandlers(ZAZE_PluginInfo& info);
