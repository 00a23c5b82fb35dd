#pragma once

// Carries host events from the host's threads to a window: each becomes a record in a queued command event.

#include "main/ServerInfoRecords.h"

#include <wx/window.h>

/// A subscription to one host event, as a member of the receiving window; it ends with its scope.
/// The host's threads read it, so it stays unchanged while it is subscribed.
struct ZAZEToUIInfo
{
    ZAZEToUIInfo() = default;
    ZAZEToUIInfo(wxWindow* window, wxEventType type, ZAZE_Session* session,
                 ZAZE_DataSource* filter = nullptr);
    ZAZEToUIInfo(const ZAZEToUIInfo&) = delete;
    ZAZEToUIInfo& operator=(const ZAZEToUIInfo&) = delete;
    ~ZAZEToUIInfo() { Unsubscribe(); }

    /// Nothing is queued afterwards. Harmless without a subscription.
    void Unsubscribe();

    wxWindow* m_pWnd = nullptr;
    int m_id = wxID_ANY;
    wxEventType m_eventType = wxEVT_NULL;
    ZAZE_DataSource* m_dataSource = nullptr; ///< when set, the events of other servers are dropped
    long m_subscriptionId = 0;
    ZAZE_Session* m_session = nullptr;
};

/// A server's connection state has changed.
struct DS_EventData : wxClientData
{
    ZAZE_DataSource* m_dataSource = nullptr;
    long m_newState = 0;
    long m_errorCode = 0;
    wxString m_userId;
};

/// Something has happened in the host's server list.
struct SL_EventData : wxClientData
{
    enum Type
    {
        SelectionChanged = 0,
        Other = 1
    };

    Type m_eventType = Other;
    ZAZE_DataSource* m_dataSource = nullptr;
    long m_rotationDirection = 0;
    long m_locateItem = 0;
};

/// The host's set of servers has changed.
struct CDSMgr_EventData : wxClientData
{
    enum Reason
    {
        Unknown = 0,
        Added = 1,
        Removed = 2,
        Changed = 3
    };

    ZAZE_DataSource* m_dataSource = nullptr;
    Reason m_reason = Unknown;
    bool m_favorite = false;
};

// Each gives the host's result, and names the record that its events carry.

long SubscribeToDSEvents(ZAZEToUIInfo* info);                        ///< DS_EventData
long SubscribeToServerListEvents(ZAZEToUIInfo* info);                ///< SL_EventData
long SubscribeToDSMgrEvents(ZAZEToUIInfo* info);                     ///< CDSMgr_EventData
long SubscribeToServerInfoGeneralEvents(ZAZEToUIInfo* info);         ///< SRVINFO_General
long SubscribeToServerInfoConsumableEvents(ZAZEToUIInfo* info);      ///< SRVINFO_Consumable
long SubscribeToServerInfoErrorEvents(ZAZEToUIInfo* info);           ///< SRVINFO_Error
long SubscribeToServerInfoChangeConditionEvents(ZAZEToUIInfo* info); ///< SRVINFO_ChangeCondition
long SubscribeToSystemUpdateEvents(ZAZEToUIInfo* info);              ///< none: the string is the message

/// The record of a queued event. It goes with the event, handled or not: receivers never free it.
template <class Record>
Record& RecordOf(const wxCommandEvent& event)
{
    return dynamic_cast<Record&>(*static_cast<wxClientData*>(event.GetClientData()));
}
