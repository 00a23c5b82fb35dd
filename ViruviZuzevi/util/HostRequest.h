#pragma once

#include <orvane/framework/Request.h>

class ZAZE_DataSource;

/// An outgoing request on a server's host session.
ZAZE_ReqObj NewRequest(const ZAZE_DataSource& source);
/// An outgoing event on a server's host session.
ZAZE_ReqObj NewHostEvent(const ZAZE_DataSource& source);
