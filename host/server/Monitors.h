#pragma once

// The server-information monitors: host events that report a server's state, and every change of it.

#include "server/HalvoServer.h"

/// Has each change raise "SrvInfoMonitor_General" or "SrvInfoMonitor_Consumable". Once for each server.
void StartMonitors(HalvoServer& server);

/// Answers "SrvInfo_Monitor_GetInitialState" with the event of a monitor, for one subscription.
long ReportInitialState(ZAZE_ReqObj& request);
