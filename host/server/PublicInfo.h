#pragma once

// What a server tells anybody, connected or not.

#include <orvane/framework/Request.h>

/// Answers "JOB_GetInfo"; see APF_JOB_Wrap. A server with the switch "Unreachable" does not.
long ReportPublicInfo(ZAZE_ReqObj& request);
/// Answers "FEAT_IsZentrac", from the switch "Zentrac".
long ReportIsZentrac(ZAZE_ReqObj& request);
/// Answers "JOB_RestartServer": the connected server counts a restart in its document "system".
long RestartServer(ZAZE_ReqObj& request);
