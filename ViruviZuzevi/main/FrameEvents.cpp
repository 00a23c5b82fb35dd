/*
 * Defines the frame's event types, whose numbers are assigned at run time, and queues events that
 * carry an integer.
 */
#include "main/FrameEvents.h"

wxDEFINE_EVENT(wxEVT_DCSWITCHTOCHILD, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_DC_DSMGR_EVENT, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_DC_SERVERLIST_EVENT, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_DC_DATA_SOURCE_EVENT, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_SHOW_PRINTING_MESSAGEBOX, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_CLOSE_CHILD_WINDOWS, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_CUSTOM_POPULATE_FILTER, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_PREFLIGHT_APP_CLOSED, wxCommandEvent);

void QueueFrameEvent(wxEvtHandler* target, wxEventType type, int value)
{
    // wxQueueEvent() takes ownership, so the event has to be on the heap and must not be touched
    // afterwards.
    auto* event = new wxCommandEvent(type, FrameEventId);
    event->SetInt(value);
    wxQueueEvent(target, event);
}
