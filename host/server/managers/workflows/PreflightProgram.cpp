#include "server/managers/workflows/PreflightProgram.h"

#include "server/ServerPool.h"
#include "server/managers/workflows/WorkflowDocuments.h"

#include <orvane/framework/DataSource.h>

#include <algorithm>

namespace
{

constexpr auto ReadPresets = "ReadPreflightPresets";

bool LogsIn(const Json::Value& request, const ZAZE_DataSource& source)
{
    return TextOf(request["Address"]) == source.getIPstr() &&
           TextOf(request["User"]) == source.getLoginUserName() &&
           TextOf(request["Password"]) == source.getLoginPassword();
}

} // namespace

bool IsPreflightRequest(const Json::Value& request)
{
    return request.isObject() && request["Action"] == ReadPresets;
}

Json::Value AnswerPreflightProgram(const ServerPool& servers, const Json::Value& request)
{
    const auto found = std::ranges::find_if(
        servers.Servers(), [&](const auto& server) { return LogsIn(request, server->DataSource()); });
    if (found == servers.Servers().end() || !(*found)->IsConnected())
        return {};
    const Json::Value preflight = (*found)->Data().Get(WorkflowDocument::Preflight);
    Json::Value answer(Json::objectValue);
    answer["default"] = preflight["default"];
    answer["presets"] = preflight["presets"].isArray() ? preflight["presets"] : Json::Value(Json::arrayValue);
    return answer;
}
