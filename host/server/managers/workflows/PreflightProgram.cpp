/*
 * Recognises a preflight request and answers it from the documents of the server it is logged in
 * to.
 */
#include "server/managers/workflows/PreflightProgram.h"

#include "server/ServerPool.h"
#include "server/managers/workflows/WorkflowDocuments.h"

#include <orvane/managers/PreflightRuleFile.h>

bool IsPreflightRequest(const Json::Value& request)
{
    // The type is tested first because JsonCpp does not allow a lookup by name on an array or a
    // string.
    return request.isObject() && request["Action"] == PreflightAction::ReadPresets;
}

Json::Value AnswerPreflightProgram(const ServerPool& servers, const Json::Value& request)
{
    const HalvoServer* server = servers.LoggedIn(request);
    if (!server)
        return {};
    const Json::Value preflight = server->Data().Get(WorkflowDocument::Preflight);
    Json::Value answer(Json::objectValue);
    answer["default"] = preflight["default"];
    // A missing list becomes an empty array, not null.
    answer["presets"] = preflight["presets"].isArray() ? preflight["presets"] : Json::Value(Json::arrayValue);
    return answer;
}
