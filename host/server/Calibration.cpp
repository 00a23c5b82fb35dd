/*
 * Turns a calibrator's request into one change of the server's calibration document and answers
 * with the document as it then stands. A program's request goes from AnswerCalibratorProgram(),
 * which finds the server and words the refusals, through AnswerCalibrator(), which checks the
 * server and asks for the change, to CarryOut(), which edits a copy and stores it whole. Null
 * means a refusal all along this path, so a success must never be answered with null.
 */
#include "server/Calibration.h"

#include "server/ServerPool.h"
#include "server/managers/profiles/ProfileCatalog.h"

#include <orvane/appdata/JsonTexts.h>
#include <orvane/framework/ChangeFailure.h>

#include <algorithm>
#include <ctime>

namespace
{

/// The calibrations that output profiles choose from first: those of the papers.
wxArrayString SetNames(const Store& store)
{
    const ProfileCatalog catalog(store);
    const auto& kinds = catalog.Options().calibrationSets;
    // Without any kind the list is empty, and CarryOut() then refuses to record whatever set is
    // named.
    return kinds.empty() ? wxArrayString() : kinds.front().calibrations;
}

bool CarryOut(const Json::Value& request, const wxString& user, Store& store)
{
    // A working copy: the store keeps its old document until Put(), so a refused request leaves no
    // half-made edit.
    Json::Value document = store.Get(CalibrationDocument);
    const std::string action = request["Action"].asString();
    const std::string set = request["Set"].asString();
    const bool isKnownMethod = Contains(TextsOf(document["Methods"]), TextOf(request["Method"]));

    if (action == CalibrationAction::Record && isKnownMethod && Contains(SetNames(store), TextOf(set)))
    {
        // Creates the set's record or overwrites the one it has, so that a set keeps its latest
        // calibration alone.
        Json::Value& record = document["Records"][set];
        record["Time"] = Json::Int64{std::time(nullptr)};
        record["Method"] = request["Method"];
        record["Job"] = request["Job"];
        record["User"] = JsonOf(user);
    }
    else if (action == CalibrationAction::Reset)
    {
        // The set is not checked here: removing one that has no record changes nothing and still
        // counts as done.
        document["Records"].removeMember(set);
    }
    else if (action == CalibrationAction::Prefer && isKnownMethod && request["ValidDays"].asInt() > 0)
    {
        // A missing ValidDays reads as 0, fails the test above and ends in the refusal.
        document["Preferences"]["Method"] = request["Method"];
        document["Preferences"]["ValidDays"] = request["ValidDays"];
    }
    else
    {
        return false;
    }
    store.Put(CalibrationDocument, document);
    return true;
}

} // namespace

bool IsCalibratorRequest(const Json::Value& request)
{
    // JsonCpp fails on a member lookup in an array, text or number, so the type is tested before
    // "Action" is read.
    if (!request.isObject())
        return false;
    const Json::Value& action = request["Action"];
    return action == CalibrationAction::Read || action == CalibrationAction::Record ||
           action == CalibrationAction::Reset || action == CalibrationAction::Prefer;
}

Json::Value AnswerCalibrator(HalvoServer& server, const Json::Value& request)
{
    if (!server.IsConnected() || !server.Features().IsCalibrateUserLevelSupported())
        return {};

    const std::string action = request["Action"].asString();
    const wxString user = server.DataSource().getLoginUserName();
    // The action doubles as the name of the change. A Read stops at the first test and asks for no
    // change.
    if (action != CalibrationAction::Read &&
        !server.Change(action, [&](Store& store) { return CarryOut(request, user, store); }))
        return {};

    Json::Value state = server.Data().Get(CalibrationDocument);
    // The names go into this answer only, not into the store, and they make it an object even when
    // the document is empty.
    state["Sets"] = JsonOf(SetNames(server.Data()));
    return state;
}

Json::Value AnswerCalibratorProgram(const ServerPool& servers, const Json::Value& request)
{
    HalvoServer* found = servers.LoggedIn(request);
    if (!found)
        return {};

    HalvoServer& server = *found;
    // A program has no other way to learn why the server refused: it is told the reason, where the operator can
    // do something about it (another operator holds the file), rather than a refusal that reads as a bad login.
    const auto refusal = [](ChangeFailure failure) {
        Json::Value answer;
        // With None the answer stays null, a refusal without a reason.
        if (failure != ChangeFailure::None)
            answer[CalibrationAction::Refused] = JsonOf(ChangeFailureSentence(failure));
        return answer;
    };
    Json::Value state;
    try
    {
        state = AnswerCalibrator(server, request);
    }
    catch (const StoreError& error)
    {
        return refusal(error.Failure());
    }
    // A Read asked for no change, so there is no failure of its own to take.
    if (!state)
        return refusal(request["Action"] == CalibrationAction::Read ? ChangeFailure::None : TakeLastChangeFailure());
    if (request["Action"] != CalibrationAction::Read)
    {
        // A program has no way of its own to tell the host.
        auto event = ZAZE_ReqObj::ZAZE_ReqObj_CallerEx(server.Host().getSessionID(), ZAZE_ReqObj::Event);
        event.SetInputParam("dataSrc", &server.DataSource());
        event.QueueEvent("JC_UpdateCalibInfo");
    }
    return state;
}

wxDateTime LastCalibration(const HalvoServer& server)
{
    const Json::Value document = server.Data().Get(CalibrationDocument);
    time_t latest = 0;
    // Records with the times 100 and 250 give 250. One without a "Time" counts as 0, which also
    // stands for no calibration at all.
    for (const Json::Value& record : document["Records"])
        latest = std::max<time_t>(latest, record["Time"].asInt64());
    return latest > 0 ? wxDateTime(latest) : wxDateTime();
}
