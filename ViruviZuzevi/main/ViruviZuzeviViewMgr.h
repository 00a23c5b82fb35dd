#pragma once

#include "main/HostEventBridge.h"

#include <wx/panel.h>

class Session;
class ViruviZuzeviView;

/// The panel that the host embeds. It follows the host's servers, and makes the one device-center window
/// when the first of them connects.
class ViruviZuzeviViewMgr : public wxPanel
{
public:
    ViruviZuzeviViewMgr(ZAZE_Session* host, wxWindow* parent, int id = wxID_ANY);
    ~ViruviZuzeviViewMgr() override;

    /// The window serves every server, so the data source plays no role. Null until one has connected.
    ViruviZuzeviView* GetViruviZuzeviView(ZAZE_DataSource* = nullptr) const { return m_view; }

    /// Makes the window, the first time only.
    void AddDataSource(Session* session);
    /// Forgets the window, which stays a child of this panel.
    void RemoveDataSource() { m_view = nullptr; }
    /// Brings the window up to date after the host has selected another server.
    void SwitchDataSource();
    /// Queues a change of page. False while there is no window.
    bool SwitchToChild(long subTabId);

    bool Show(bool show = true) override;

private:
    void OnAPFEvent(wxCommandEvent& event);
    void OnProcessDataSourceEvent(wxCommandEvent& event);
    void OnProcessServerListEvent(wxCommandEvent& event);
    void OnProcessDSMgrEvent(wxCommandEvent& event);

    ZAZEToUIInfo m_dataSourceEvents;
    ZAZEToUIInfo m_serverListEvents;
    ViruviZuzeviView* m_view = nullptr;
};
