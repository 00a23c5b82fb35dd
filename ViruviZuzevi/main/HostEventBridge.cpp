/*
 * Turns the host's notifications into wxWidgets events for a window. Subscribe() registers a
 * callback with the ZAZEToUIInfo as its context. When the host calls it, Deliver() has a reader
 * copy the request's fields into a record, drops reports from other data sources, and queues the
 * record inside a RecordEvent. The host keeps a plain pointer to the ZAZEToUIInfo, so that object
 * must stay at its address until Unsubscribe().
 */
#include "main/HostEventBridge.h"

#include <orvane/framework/HostSession.h>

#include <memory>
#include <optional>
#include <utility>

namespace
{

void DeleteEventData(wxClientData* data)
{
    delete data;
}

/// Owns the record that its client data points to.
class RecordEvent : public wxCommandEvent
{
public:
    // The client data is a plain pointer into `m_record`, so a handler may use it only while the
    // event or a clone of it lives. It is null for a report without a record.
    RecordEvent(const ZAZEToUIInfo& info, std::unique_ptr<wxClientData> record)
        : wxCommandEvent(info.m_eventType, info.m_id), m_record(record.release(), &DeleteEventData)
    {
        SetClientData(m_record.get());
    }

    // The copy shares `m_record`, so the client data is valid in both events and the record is
    // deleted once, with the last of them.
    wxEvent* Clone() const override { return new RecordEvent(*this); }

private:
    std::shared_ptr<wxClientData> m_record;
};

/// What a handler has read from a host event.
struct Report
{
    // Compared with the subscription's filter in Deliver().
    ZAZE_DataSource* source = nullptr;
    std::unique_ptr<wxClientData> record;
    wxString message = {};
};

/// Nothing when the event is not worth queueing.
using Reader = std::optional<Report>(ZAZE_ReqObj& request, ZAZE_Session* session);

std::optional<Report> DataSource_eventHandler(ZAZE_ReqObj& request, ZAZE_Session*)
{
    auto record = std::make_unique<DS_EventData>();
    record->m_newState = request.Input<long>("NewState");
    record->m_errorCode = request.Input<long>("ErrorCode");
    record->m_dataSource = request.Input<ZAZE_DataSource*>("lpDataSource");
    record->m_userId = request.Input<wxString>("UserID");
    // A state change that names no data source is not queued.
    if (!record->m_dataSource)
        return std::nullopt;
    return Report{record->m_dataSource, std::move(record)};
}

std::optional<Report> ServerList_eventHandler(ZAZE_ReqObj& request, ZAZE_Session*)
{
    auto record = std::make_unique<SL_EventData>();
    // Other event types leave the record's initial type.
    if (request.Input<wxString>("EventType") == "SelectionChanged")
        record->m_eventType = SL_EventData::SelectionChanged;
    record->m_dataSource = request.Input<ZAZE_DataSource*>("DataSource");
    record->m_rotationDirection = request.Input<long>("RotationDirection");
    record->m_locateItem = request.Input<long>("LocateItem");
    return Report{record->m_dataSource, std::move(record)};
}

CDSMgr_EventData::Reason ReasonOf(const wxString& text)
{
    if (text == "added")
        return CDSMgr_EventData::Added;
    if (text == "removed")
        return CDSMgr_EventData::Removed;
    // The comparison is exact, so an empty text or another spelling gives `Unknown`.
    return text == "changed" ? CDSMgr_EventData::Changed : CDSMgr_EventData::Unknown;
}

std::optional<Report> DSMGR_eventHandler(ZAZE_ReqObj& request, ZAZE_Session*)
{
    auto record = std::make_unique<CDSMgr_EventData>();
    record->m_reason = ReasonOf(request.Input<wxString>("Reason"));
    record->m_dataSource = request.Input<ZAZE_DataSource*>("DataSource");
    record->m_favorite = request.Input<wxString>("Favorite") == "yes";
    return Report{record->m_dataSource, std::move(record)};
}

std::optional<Report> ServerInfo_General_eventHandler(ZAZE_ReqObj& request, ZAZE_Session*)
{
    auto record = std::make_unique<SRVINFO_General>();
    record->GetFromRequest(request);
    return Report{request.Input<ZAZE_DataSource*>("APFDataSource"), std::move(record)};
}

std::optional<Report> ServerInfo_Consumable_eventHandler(ZAZE_ReqObj& request, ZAZE_Session* session)
{
    auto* source = request.Input<ZAZE_DataSource*>("APFDataSource"); // before the walk leaves the first item
    auto record = std::make_unique<SRVINFO_Consumable>();
    record->GetFromRequest(request, session);
    return Report{source, std::move(record)};
}

std::optional<Report> ServerInfo_Error_eventHandler(ZAZE_ReqObjTree& request, ZAZE_Session*)
{
    auto record = std::make_unique<SRVINFO_Error>();
    // The order matters: the group has to be selected before its parameters are read. The first
    // two calls report success with 0, the last one with true; a failure of any drops the event.
    if (request.SelectInputGroup("errors") != 0 ||
        request.GetInputGroupParam("lpDataSource", record->m_dataSource) != 0 ||
        !record->GetFromRequest(request))
        return std::nullopt;
    return Report{record->m_dataSource, std::move(record)};
}

std::optional<Report> ServerInfo_ChangeCondition_eventHandler(ZAZE_ReqObj& request, ZAZE_Session*)
{
    auto record = std::make_unique<SRVINFO_ChangeCondition>();
    record->m_dataSource = request.Input<ZAZE_DataSource*>("lpDataSource");
    record->m_devStatus = request.Input<wxString>("devstatus");
    record->m_condition = static_cast<int>(request.Input<long>("condition"));
    record->m_devIndex = static_cast<int>(request.Input<long>("devIndex"));
    return Report{record->m_dataSource, std::move(record)};
}

std::optional<Report> SystemUpdate_EventHandler(ZAZE_ReqObj& request, ZAZE_Session*)
{
    // There is no record here; the text travels as the event's string.
    return Report{request.Input<ZAZE_DataSource*>("lpDataSource"), nullptr,
                  request.Input<wxString>("strMsg")};
}

void Deliver(const ZAZEToUIInfo& info, Reader& read, ZAZE_ReqObj request)
{
    if (!info.m_pWnd)
        return;
    std::optional<Report> report = read(request, info.m_session);
    // A null filter lets every source through. With a filter for one server, a report from
    // another, or one without a source, ends here and its record is freed with `report`.
    if (!report || (info.m_dataSource && info.m_dataSource != report->source))
        return;

    auto* event = new RecordEvent(info, std::move(report->record));
    event->SetString(report->message);
    // The window handles the event later, on the interface thread, and the queue owns it from here
    // on.
    wxQueueEvent(info.m_pWnd, event);
}

template <Reader& Read>
long Subscribe(const char* name, ZAZEToUIInfo* info)
{
    // The lambda captures nothing: the reader is a template argument, and the subscription arrives
    // through `context`. It returns 0 to the host even when the event was dropped.
    const ZAZE_EventHandler handler = [](APFINFO*, long id, long, const wchar_t*, void* context,
                                         void* request) {
        Deliver(*static_cast<ZAZEToUIInfo*>(context), Read, ZAZE_ReqObj::ZAZE_ReqObj_CalleeEx(id, request));
        return 0L;
    };
    // One ZAZEToUIInfo holds one subscription at most. Without this, a second call would overwrite
    // the id of the first, which could then no longer be ended.
    info->Unsubscribe();
    return info->m_session->Subscribe(name, handler, info, &info->m_subscriptionId);
}

} // namespace

ZAZEToUIInfo::ZAZEToUIInfo(wxWindow* window, wxEventType type, ZAZE_Session* session, ZAZE_DataSource* filter)
    : m_pWnd(window), m_eventType(type), m_dataSource(filter), m_session(session)
{
}

void ZAZEToUIInfo::Unsubscribe()
{
    // The id is 0 while nothing is subscribed. It is cleared before the host is called, so a
    // repeated call does nothing.
    if (m_subscriptionId != 0)
        m_session->Unsubscribe(std::exchange(m_subscriptionId, 0));
}

long SubscribeToDSEvents(ZAZEToUIInfo* info)
{
    // The name selects the host's event and has to be paired with the reader that knows its
    // fields. The host's result goes back to the caller unchanged, here and in the functions
    // below.
    return Subscribe<DataSource_eventHandler>("DataSource_StateChanged", info);
}

long SubscribeToServerListEvents(ZAZEToUIInfo* info)
{
    return Subscribe<ServerList_eventHandler>("ServerListEvent", info);
}

long SubscribeToDSMgrEvents(ZAZEToUIInfo* info)
{
    return Subscribe<DSMGR_eventHandler>("DSMGR_event", info);
}

long SubscribeToServerInfoGeneralEvents(ZAZEToUIInfo* info)
{
    return Subscribe<ServerInfo_General_eventHandler>("SrvInfoMonitor_General", info);
}

long SubscribeToServerInfoConsumableEvents(ZAZEToUIInfo* info)
{
    return Subscribe<ServerInfo_Consumable_eventHandler>("SrvInfoMonitor_Consumable", info);
}

long SubscribeToServerInfoErrorEvents(ZAZEToUIInfo* info)
{
    return Subscribe<ServerInfo_Error_eventHandler>("SrvInfoMonitor_Error", info);
}

long SubscribeToServerInfoChangeConditionEvents(ZAZEToUIInfo* info)
{
    return Subscribe<ServerInfo_ChangeCondition_eventHandler>("SrvInfoMonitor_ChangeCondition", info);
}

long SubscribeToSystemUpdateEvents(ZAZEToUIInfo* info)
{
    return Subscribe<SystemUpdate_EventHandler>("System Updates", info);
}
