#pragma once

// What the server-updates library and the pages that show its windows agree on.

#include <wx/panel.h>

/// What a body can ask of its page.
enum enumDCCallbackID
{
    DCCB_UPDATE_HALVO_API = 0, ///< show the Updates page, and have it update the server's interface
    DCCB_HIDE_HEADER = 1,
    DCCB_SHOW_HEADER = 2,
    DCCB_DISABLE_REFRESH = 3,
    DCCB_ENABLE_REFRESH = 4
};

/// The window below the header of an updates page.
class UpdatesBody : public wxPanel
{
public:
    /// To be called on the interface thread.
    using ViewCallback = void (*)(enumDCCallbackID id, void* context);

    /// The type of "GetHUUpdatesView", "GetHUPatchesView" and "GetHUHistoryView". May give null.
    using Factory = UpdatesBody* (*)(const wxString& address, wxWindow* parent, int id);
    /// The type of "ClearHalvoAPIView", "ClearPatchesView" and "ClearHistoryView": the page is going.
    using CleanUp = void (*)(const wxString& address);

    using wxPanel::wxPanel;

    virtual void InitView() = 0;
    /// Shows the manager's current data.
    virtual void RefreshView() = 0;
    virtual void SetViewCallback(ViewCallback callback, void* context) = 0;
    /// Shows that a refresh has started.
    virtual void BeginRefresh() = 0;
    /// Starts the next update of the server's interface.
    virtual void StartHalvoAPIUpdate() = 0;
};
