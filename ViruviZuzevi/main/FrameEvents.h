#pragma once

#include <wx/event.h>

/// The window id with which the frame's command events are sent.
constexpr int FrameEventId = 0;

// The cycle of a feature view. Pages of other plug-ins rely on these numbers.

/// Initialises a page's manager: the extra long is the manager's id, the string the page's name.
inline const wxEventTypeTag<wxCommandEvent> wxEVT_FEATURE_INITMANAGER(4000);
/// The same, through the manager's non-blocking call.
inline const wxEventTypeTag<wxCommandEvent> wxEVT_FEATURE_INITMANAGERNB(4001);
/// The manager is ready: the page fills itself, and its main view after it.
inline const wxEventTypeTag<wxCommandEvent> wxEVT_FEATURE_FILLDATA(4002);

/// Selects the sub-tab whose id is the integer.
wxDECLARE_EVENT(wxEVT_DCSWITCHTOCHILD, wxCommandEvent);

// Host events for the view manager; see HostEventBridge.h.
wxDECLARE_EVENT(wxEVT_DC_DSMGR_EVENT, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_DC_SERVERLIST_EVENT, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_DC_DATA_SOURCE_EVENT, wxCommandEvent);

/// Has the window show the string for as many milliseconds as the integer says.
wxDECLARE_EVENT(wxEVT_SHOW_PRINTING_MESSAGEBOX, wxCommandEvent);
/// Has the window end the innermost visible dialog under the wxDialog that is the client data.
wxDECLARE_EVENT(wxEVT_CLOSE_CHILD_WINDOWS, wxCommandEvent);
/// For a page to send to itself, when its filter is to be filled again.
wxDECLARE_EVENT(wxEVT_CUSTOM_POPULATE_FILTER, wxCommandEvent);
/// Tells the virtual-printer dialog that the preflight application has ended.
wxDECLARE_EVENT(wxEVT_PREFLIGHT_APP_CLOSED, wxCommandEvent);

/// Queues a command event with FrameEventId and an integer. For any thread.
void QueueFrameEvent(wxEvtHandler* target, wxEventType type, int value = 0);
