#pragma once

#include "server/ServerPool.h"

/// Answers "WEB_GetPage" with the configure pages of the connected server at the URL's address.
void ServeWebPages(ZAZE_Session& host, const ServerPool& servers);
