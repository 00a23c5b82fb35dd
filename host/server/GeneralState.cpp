/*
 * Simulates what happens to the documents that describe a server as a whole, and answers the
 * Configure companion's requests for the site's setup. The simulated changes go through
 * HalvoServer::Edit(), one transaction that needs no connection. The companion's save goes through
 * HalvoServer::Change() instead, which a lost connection or a fault can refuse. Neither path
 * reports a change here: that is left to the watchers of the written document, which run after the
 * commit.
 */
#include "server/GeneralState.h"

#include "server/ServerPool.h"
#include "server/Store.h"

#include <orvane/framework/ChangeFailure.h>
#include <orvane/framework/Installation.h>
#include <orvane/framework/SiteSetup.h>

#include <algorithm>

namespace
{

constexpr int Full = 100;
constexpr int UseStep = 10; ///< in per cent of a toner or of the disk

// Applies `edit` to each toner of the first device in a single transaction; trays and further
// devices stay as they are.
void EditConsumables(HalvoServer& server, const std::function<void(Json::Value&)>& edit)
{
    server.Edit(GeneralDocument::Consumables, [&](Json::Value& consumables) {
        for (Json::Value& consumable : consumables["Devices"][0]["Toners"])
            edit(consumable);
    });
}

void UseConsumables(HalvoServer& server)
{
    // The floor of 0 keeps a nearly empty toner from going negative: 25 becomes 15, but 5 becomes
    // 0.
    EditConsumables(server, [](Json::Value& consumable) {
        consumable["Percentage"] = std::max(0, consumable["Percentage"].asInt() - UseStep);
    });
}

void ReplaceConsumables(HalvoServer& server)
{
    EditConsumables(server, [](Json::Value& consumable) { consumable["Percentage"] = Full; });
}

// A missing figure is null and counts as 0, so the first amount added becomes its value.
void Add(Json::Value& figure, Json::Int64 amount)
{
    figure = figure.asInt64() + amount;
}

// Moves a tenth of the total space from free to held, or all that is free if that is less: of 1000
// in total with 60 free, 60 are held and 0 stay free.
void HoldJobs(HalvoServer& server)
{
    server.Edit(GeneralDocument::Disk, [](Json::Value& disk) {
        // The multiplication comes before the division, as UseStep / Full alone is 0 in whole
        // numbers.
        const Json::Int64 size =
            std::min(disk["DiskSpaceAvail"].asInt64(), disk["DiskSpaceTotal"].asInt64() * UseStep / Full);
        Add(disk["Held"], size);
        Add(disk["DiskSpaceAvail"], -size);
    });
}

void DeleteHeldJobs(HalvoServer& server)
{
    server.Edit(GeneralDocument::Disk, [](Json::Value& disk) {
        Add(disk["DiskSpaceAvail"], disk["Held"].asInt64());
        disk["Held"] = 0;
    });
}

/// A package of today, and a number that no package of this server has had.
std::pair<Json::Value, int> NewPackage(Json::Value& updates, const char* description)
{
    // The count lives in the document, so it is saved together with the package. Updates and
    // patches share it: after update 7 comes patch 8.
    Add(updates["LastNumber"], 1);
    Json::Value package;
    package["Description"] = description;
    package["Date"] = JsonOf(wxDateTime::Now().FormatISODate());
    return {package, updates["LastNumber"].asInt()};
}

} // namespace

wxString PicturePath(const Json::Value& name)
{
    // Without this a null name would read as an empty text and give the path of the pictures
    // folder itself.
    if (name.isNull())
        return {};
    return wxString::FromUTF8((Installation::DataDir() / "pictures" / name.asString()).string());
}

wxDateTime ServerTime(const HalvoServer& server)
{
    return wxDateTime::Now() + wxTimeSpan::Seconds(server.DataSource().getTimeAdjustment());
}

void SetConsumableLevel(HalvoServer& server, const std::string& name, int percentage)
{
    EditConsumables(server, [&](Json::Value& consumable) {
        if (consumable["name"].asString() == name)
            consumable["Percentage"] = percentage;
    });
}

void SetFreeDiskSpace(HalvoServer& server, long long kilobytes)
{
    server.Edit(GeneralDocument::Disk,
                [&](Json::Value& disk) { disk["DiskSpaceAvail"] = Json::Int64(kilobytes); });
}

bool IsSiteSetupRequest(const Json::Value& request)
{
    // The test for an object comes first because looking up a member by name in an array or a text
    // throws.
    return request.isObject() &&
           (request["Action"] == SiteSetupAction::Read || request["Action"] == SiteSetupAction::Save);
}

Json::Value AnswerSiteSetupProgram(const ServerPool& servers, const Json::Value& request)
{
    // Null is the answer when the request logs in to no server; a refused read or save answers
    // with its reason instead.
    HalvoServer* found = servers.LoggedIn(request);
    if (!found)
        return {};

    HalvoServer& server = *found;
    constexpr const char* Fields[] = {"Location", "Contact"};
    const auto answer = [&](const Json::Value& setup) {
        Json::Value values = Json::objectValue;
        for (const char* field : Fields)
            values[field] = JsonOf(TextOf(setup[field]));
        // Only a boolean true counts as complete. The type is tested first because asBool() throws
        // on a text; a number such as 1 reads as false.
        values["Complete"] = setup["Complete"].isBool() && setup["Complete"].asBool();
        return values;
    };
    // The program tells its operator why the server could not read or keep the values, rather than nothing.
    const auto refusal = [](const wxString& reason) {
        Json::Value refused;
        refused[SiteSetupAction::Refused] = JsonOf(reason);
        return refused;
    };
    try
    {
        if (request["Action"] == SiteSetupAction::Read)
            return answer(server.Data().Get(GeneralDocument::Setup));

        Json::Value saved;
        const bool done = server.Change(SiteSetupAction::Save, [&](Store& store) {
            // The edit starts from the stored document so that its other members survive the save.
            Json::Value setup = store.Get(GeneralDocument::Setup);
            if (!setup.isObject())
                setup = Json::objectValue;
            // A field that the request leaves out is overwritten too, not kept from the stored
            // setup.
            for (const char* field : Fields)
                setup[field] = JsonOf(TextOf(request[field]));
            setup["Complete"] = request["Complete"].isBool() && request["Complete"].asBool();
            store.Put(GeneralDocument::Setup, setup);
            saved = answer(setup);
            return true;
        });
        // `saved` is filled before the commit, which can still fail, so it counts only when `done`
        // is true.
        return done ? saved : refusal(ChangeFailureSentence(TakeLastChangeFailure()));
    }
    catch (const StoreError& error)
    {
        return refusal(error.Failure() == ChangeFailure::None ? wxString::FromUTF8(error.what())
                                                              : ChangeFailureSentence(error.Failure()));
    }
}

void SetSetupComplete(HalvoServer& server, bool complete)
{
    server.Edit(GeneralDocument::Setup, [&](Json::Value& setup) { setup["Complete"] = complete; });
}

void PublishUpdate(HalvoServer& server)
{
    server.Edit(GeneralDocument::Updates, [&](Json::Value& updates) {
        auto [update, number] = NewPackage(updates, "Improves the stability of the server's interface.");
        // A HalvoSystemVersion of 6 and the number 7 give "6.7".
        const wxString version = wxString::Format("%ld.%d", server.Number("HalvoSystemVersion"), number);
        update["Name"] = JsonOf("Server Interface " + version);
        update["Version"] = JsonOf(version);
        updates["Updates"].append(update);
    });
}

void PublishPatch(HalvoServer& server)
{
    server.Edit(GeneralDocument::Updates, [](Json::Value& updates) {
        auto [patch, number] = NewPackage(updates, "Brings the system's security fixes up to date.");
        // The number 7 gives "Patch HP-3007".
        patch["Name"] = JsonOf(wxString::Format("Patch HP-3%03d", number));
        updates["Patches"].append(patch);
    });
}

void AnnounceUpdateCheck(HalvoServer& server)
{
    auto event = ZAZE_ReqObj::ZAZE_ReqObj_CallerEx(server.Host().getSessionID(), ZAZE_ReqObj::Event);
    event.QueueEvent("CheckForHalvoUpdates");
}

void AddPackageExpiries(Store& store)
{
    Json::Value description = store.Get(GeneralDocument::Description);
    for (Json::Value& package : description["Packages"])
    {
        Json::Value days;
        // "DaysLeft" is taken out as it is read, so a second run leaves the date alone. 0 becomes
        // today's date, and a package without the member is not changed.
        if (package.removeMember("DaysLeft", &days))
            package["Expiry"] =
                JsonOf((wxDateTime::Today() + wxDateSpan::Days(days.asInt())).Format("%Y%m%d"));
    }
    store.Put(GeneralDocument::Description, description);
}

void AddGeneralActions(std::vector<SimulatorAction>& actions)
{
    actions.insert(
        actions.end(),
        {{"Printer", "Use Some Toner", UseConsumables},
         {"Printer", "Replace All Consumables", ReplaceConsumables},
         {"Server", "Hold Large Jobs", HoldJobs},
         {"Server", "Delete Held Jobs", DeleteHeldJobs},
         {"Server", "Complete the Setup", [](HalvoServer& server) { SetSetupComplete(server, true); }},
         {"Server", "Reset the Setup", [](HalvoServer& server) { SetSetupComplete(server, false); }},
         {"Updates", "Publish an Update", PublishUpdate},
         {"Updates", "Publish a Patch", PublishPatch},
         {"Updates", "Run the Scheduled Check", AnnounceUpdateCheck}});
}
