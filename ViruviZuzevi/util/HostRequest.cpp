#include "util/HostRequest.h"

#include <orvane/framework/DataSource.h>
#include <orvane/framework/HostSession.h>

ZAZE_ReqObj NewRequest(const ZAZE_DataSource& source)
{
    return ZAZE_ReqObj::ZAZE_ReqObj_CallerEx(source.getSession()->getSessionID(), ZAZE_ReqObj::Request);
}

ZAZE_ReqObj NewHostEvent(const ZAZE_DataSource& source)
{
    return ZAZE_ReqObj::ZAZE_ReqObj_CallerEx(source.getSession()->getSessionID(), ZAZE_ReqObj::Event);
}
