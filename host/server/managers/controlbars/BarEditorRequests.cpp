#include "server/managers/controlbars/BarEditorRequests.h"

#include "server/ServerPool.h"
#include "server/Store.h"
#include "server/managers/controlbars/BarSet.h"

#include <orvane/framework/ChangeFailure.h>

#include <algorithm>

namespace
{

constexpr auto SaveChange = "SaveControlBarInEditor";

Json::Value Describe(const BarSet& set, const wxString& barName)
{
    Json::Value answer = Json::objectValue;
    Json::Value& names = answer["Names"] = Json::arrayValue;
    for (const StoredBar& bar : set.bars)
        names.append(JsonOf(bar.details.m_name));
    Json::Value& items = answer["JobItems"] = Json::arrayValue;
    for (const stJobDisplayText& item : set.factory.details.m_jobDisplayTexts)
    {
        Json::Value& entry = items.append(Json::objectValue);
        entry["key"] = JsonOf(item.m_key);
        entry["text"] = JsonOf(item.m_displayText);
    }
    if (const StoredBar* bar = set.Find(barName))
        answer["Bar"] = JsonOfBar(*bar);
    return answer;
}

Json::Value Refusal(const wxString& reason)
{
    Json::Value answer;
    answer[BarEditorRequest::Refused] = JsonOf(reason);
    return answer;
}

/// The bar as the editor describes it, with the server's own list of job items.
StoredBar BarOf(const Json::Value& json, const BarSet& set, const StoredBar* original)
{
    StoredBar bar;
    if (original)
        bar = *original;
    bar.details.m_name = TextOf(json["name"]);
    bar.details.m_colorBarFile = TextOf(json["colorBarFile"]);
    bar.details.m_jobDisplayTexts = set.factory.details.m_jobDisplayTexts;
    for (stJobDisplayText& item : bar.details.m_jobDisplayTexts)
    {
        const Json::Value& selected = json["jobItems"];
        item.m_isSelected = selected.isArray() && std::ranges::find(selected, JsonOf(item.m_key)) != selected.end();
    }
    bar.exportable = original ? original->exportable : true;
    return bar;
}

} // namespace

bool IsBarEditorRequest(const Json::Value& request)
{
    if (!request.isObject())
        return false;
    const Json::Value& action = request["Action"];
    return action == BarEditorRequest::Read || action == BarEditorRequest::Save;
}

Json::Value AnswerBarEditorProgram(const ServerPool& servers, const Json::Value& request)
{
    HalvoServer* found = servers.LoggedIn(request);
    if (!found || BarServerKindOf(*found) != BarServerKind::Editor)
        return {};
    HalvoServer& server = *found;
    const BarServerKind kind = BarServerKind::Editor;

    try
    {
        if (request["Action"] == BarEditorRequest::Read)
            return Describe(ReadBarSet(server.Data(), kind), TextOf(request["Bar"]));

        const Json::Value& bar = request["Bar"];
        if (request["Action"] != BarEditorRequest::Save || !bar.isObject() || TextOf(bar["name"]).empty() ||
            server.UserLevel() != UserLevel::Administrator)
            return {};
        BarSet saved;
        const bool done = server.Change(SaveChange, [&](Store& store) {
            saved = ReadBarSet(store, kind);
            const wxString original = TextOf(request["Original"]);
            const StoredBar* copied = saved.Find(original.empty() ? TextOf(bar["name"]) : original);
            saved.Put(BarOf(bar, saved, copied));
            ++saved.revision;
            WriteBarSet(store, kind, saved);
            return true;
        });
        return done ? Describe(saved, TextOf(bar["name"])) : Refusal(ChangeFailureSentence(TakeLastChangeFailure()));
    }
    catch (const StoreError& error)
    {
        // The editor is a program of its own: it tells its operator why, as a page would.
        return Refusal(error.Failure() == ChangeFailure::None ? wxString::FromUTF8(error.what())
                                                              : ChangeFailureSentence(error.Failure()));
    }
}
