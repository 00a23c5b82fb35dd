/*
 * Reports a server's general state and its consumables to the host as events. A report is made in
 * two cases: a watched document was written, which addresses all subscriptions, or one
 * subscription asked for its initial state. Both run on the server's thread and end in Report(),
 * which reads the documents afresh, so an event carries the state at the time of reporting and not
 * the change that led to it.
 */
#include "server/Monitors.h"

#include "server/GeneralState.h"

namespace
{

/// The "type" of a request for the initial state.
enum MonitorType : long
{
    Consumables = 1,
    General = 2
};

constexpr long AllSubscriptions = 0;

ZAZE_ReqObj NewEvent(HalvoServer& server)
{
    auto event = ZAZE_ReqObj::ZAZE_ReqObj_CallerEx(server.Host().getSessionID(), ZAZE_ReqObj::Event);
    event.SetInputParam("APFDataSource", &server.DataSource());
    return event;
}

void AddTime(ZAZE_ReqObj& event, const wxDateTime& time)
{
    const wxDateTime::Tm fields = time.GetTm();
    event.SetInputParam("year", fields.year);
    event.SetInputParam("month", fields.mon); // January is 0
    event.SetInputParam("day", fields.mday);
    event.SetInputParam("hour", fields.hour);
    event.SetInputParam("minute", fields.min);
    event.SetInputParam("second", fields.sec);
}

void ReportGeneral(HalvoServer& server, long subscription)
{
    const Json::Value description = server.Data().Get(GeneralDocument::Description);
    const Json::Value disk = server.Data().Get(GeneralDocument::Disk);

    ZAZE_ReqObj event = NewEvent(server);
    // Each member of the disk document is sent under its own name, so a member added there, such
    // as "Held", reaches the event as well and has to be a number. The type is given as long long
    // because kilobytes can pass 32 bits: 3 TB are about 3,000,000,000.
    for (const std::string& name : disk.getMemberNames())
        event.SetInputParam<long long>(name, disk[name].asInt64());
    for (const char* name : {"MemoryAvail", "MemoryTotal"})
        event.SetInputParam<long long>(name, description[name].asInt64());
    event.SetInputParam("name", server.Name());
    event.SetInputParam("ip", server.DataSource().getIPstr());
    event.SetInputParam("versionstr", TextOf(description["Version"]));
    AddTime(event, ServerTime(server));
    event.QueueEvent("SrvInfoMonitor_General", subscription);
}

void AddLevel(ZAZE_ReqObj& event, const wxString& label, const Json::Value& level)
{
    // The item is added before its parameters, whose names repeat from level to level.
    event.AddInputItem(label);
    event.SetInputParam("DisplayType", 1);
    event.SetInputParam("Status", 1);
    event.SetInputParam("Empty", level["Percentage"].asInt() == 0);
    for (const std::string& name : level.getMemberNames())
    {
        if (level[name].isString())
            event.SetInputParam(name, TextOf(level[name]));
        else
            event.SetInputParam(name, level[name].asInt());
    }
}

/// `kind` is "Tray" or "Toner": first an item that counts them, then one for each.
void AddLevels(ZAZE_ReqObj& event, const Json::Value& devices, const wxString& kind)
{
    // For "Toner" the list is "Toners", the count of the first device is "toner_0", and its second
    // toner is the item "Toner_0_1". The counts are all set before AddLevel() adds further items.
    const std::string list = kind.utf8_string() + 's';
    event.AddInputItem(list);
    event.SetInputParam("Device", devices.size());
    for (Json::ArrayIndex device = 0; device < devices.size(); ++device)
        event.SetInputParam(wxString::Format("%s_%u", kind.Lower(), device), devices[device][list].size());

    for (Json::ArrayIndex device = 0; device < devices.size(); ++device)
    {
        const Json::Value& levels = devices[device][list];
        for (Json::ArrayIndex index = 0; index < levels.size(); ++index)
            AddLevel(event, wxString::Format("%s_%u_%u", kind, device, index), levels[index]);
    }
}

void ReportConsumables(HalvoServer& server, long subscription)
{
    const Json::Value consumables = server.Data().Get(GeneralDocument::Consumables);

    ZAZE_ReqObj event = NewEvent(server);
    AddLevels(event, consumables["Devices"], "Tray");
    AddLevels(event, consumables["Devices"], "Toner");
    event.QueueEvent("SrvInfoMonitor_Consumable", subscription);
}

void Report(HalvoServer& server, long type, long subscription)
{
    // Tested when the task runs, not when it was posted, as the connection may have ended in
    // between.
    if (!server.IsConnected())
        return;
    if (type == General)
        ReportGeneral(server, subscription);
    else
        ReportConsumables(server, subscription);
}

} // namespace

void StartMonitors(HalvoServer& server)
{
    // Watch() adds a watcher at each call, so this is to be called once per server. A change that
    // writes both documents is reported twice.
    for (const char* document : {GeneralDocument::Description, GeneralDocument::Disk})
        server.Watch(document, [&server] { Report(server, General, AllSubscriptions); });
    server.Watch(GeneralDocument::Consumables, [&server] { Report(server, Consumables, AllSubscriptions); });
}

long ReportInitialState(ZAZE_ReqObj& request)
{
    HalvoServer* server = HalvoServer::Of(request.Input<ZAZE_DataSource*>("DataSource"));
    const long type = request.Input<long>("type");
    // Report() takes whatever is not General for consumables, so other types have to be turned
    // away here.
    if (!server || (type != General && type != Consumables))
        return ZAZE_ReqObj::Failed;

    const long subscription = request.Input<long>("subscriptionID");
    // The values are copied because the task may run after the request is gone. The 0 returned
    // below means that the report is queued, not that it was sent.
    server->Post([=] { Report(*server, type, subscription); });
    return 0;
}
