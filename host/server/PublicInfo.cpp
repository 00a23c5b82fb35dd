#include "server/PublicInfo.h"

#include "server/GeneralState.h"

#include <orvane/managers/APF_JOB_Wrap.h>

namespace
{

const HalvoServer* ReachableServer(const ZAZE_ReqObj& request)
{
    const HalvoServer* server = HalvoServer::Of(request.Input<ZAZE_DataSource*>("APFDataSource"));
    return server && !server->Has("Unreachable") ? server : nullptr;
}

} // namespace

long ReportPublicInfo(ZAZE_ReqObj& request)
{
    const HalvoServer* server = ReachableServer(request);
    auto* packages = request.Input<std::vector<wxString>*>("Packages");
    auto* info = request.Input<server_info*>("Info");
    if (!server || !packages || !info)
        return ZAZE_ReqObj::Failed;

    const Json::Value description = server->Data().Get(GeneralDocument::Description);
    const Json::Value disk = server->Data().Get(GeneralDocument::Disk);
    *info = {TextOf(description["System"]), server->DataSource().getDeviceName(),
             disk["DiskSpaceAvail"].asInt64(), disk["DiskSpaceTotal"].asInt64()};
    packages->clear();
    for (const Json::Value& package : description["Packages"])
        packages->push_back(TextOf(package["Name"]));

    request.SetOutputParam<long>("Memory", description["MemoryTotal"].asInt64());
    request.SetOutputParam("Picture", PicturePath(description["Picture"]));
    request.SetOutputParam("Logo", PicturePath(description["Logo"]));
    return 0;
}

long ReportIsZentrac(ZAZE_ReqObj& request)
{
    const HalvoServer* server = ReachableServer(request);
    return server ? request.SetOutputParam("IsZentrac", server->Has("Zentrac")) : ZAZE_ReqObj::Failed;
}

long RestartServer(ZAZE_ReqObj& request)
{
    HalvoServer* server = HalvoServer::Of(request.Input<ZAZE_DataSource*>("APFDataSource"));
    if (!server)
        return ZAZE_ReqObj::Failed;
    const bool restarted = server->Change("RestartServer", [](Store& store) {
        Json::Value system = store.Get("system");
        system["restarts"] = system["restarts"].asInt() + 1;
        store.Put("system", system);
        return true;
    });
    return restarted ? 0 : ZAZE_ReqObj::Failed;
}
