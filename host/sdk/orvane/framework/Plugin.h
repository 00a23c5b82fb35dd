#pragma once

#include <wx/event.h>

class ZAZE_Session;
struct ZAZE_PluginInfo;

/// Memory that the host keeps for a plug-in. The device center has no use for it.
struct PLUGINMEMBLOCK
{
};

/// The version that the sender of a request asked for.
struct VERSIONEX
{
    wxString text;
};

using APFINFO = ZAZE_PluginInfo;

/// Answers a named request on the sender's thread. `request` is opened with ZAZE_ReqObj_CalleeEx().
using ZAZE_RequestHandler = long (*)(ZAZE_PluginInfo*, PLUGINMEMBLOCK*, VERSIONEX*, void* request);

/// Receives a host event on a host thread. `request` lives until the handler returns.
using ZAZE_EventHandler = long (*)(APFINFO*, long requestId, long reserved, const wchar_t* name, void* context,
                                   void* request);

/// The information block: what the host hands to a plug-in's entry point and to every handler.
struct ZAZE_PluginInfo
{
    ZAZE_Session* session;
    long (*registerHandler)(ZAZE_PluginInfo*, const wchar_t* name, ZAZE_RequestHandler);

    /// The host's book of worker threads. `lookupThread` gives 0 for one that is not in it.
    long (*lookupThread)(const void* thread);
    void (*unregisterThread)(const void* thread);
    void (*registerThread)(const void* thread, const wchar_t* name, int key, unsigned long value);

    /// Writes `text` (`length` -1: up to its zero) as UTF-8, cut at a whole character, and gives `buffer`.
    const char* (*toNarrow)(const wchar_t* text, int length, char* buffer, int size);

    long getSessionID() const;

    /// The block of the running host; null without one.
    static ZAZE_PluginInfo* Current();
};

/// A framework event for a plug-in's window: its integer is a manager id, its client object the payload.
wxDECLARE_EVENT(wxEVT_APFEVENT_LISTENER, wxCommandEvent);
