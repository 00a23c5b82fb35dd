#pragma once

#include "server/ServerPool.h"
#include "shell/Plugins.h"

#include <orvane/framework/FeatureViewInfo.h>
#include <orvane/ui/GuardedTimer.h>

#include <functional>

#include <wx/timer.h>
#include <wx/window.h>

/// Runs the host and drives the plug-in, by requests and events only. For the interface thread.
class DeviceCenter : public wxEvtHandler, private ZAZE_DataSourceMgr
{
public:
    /// Throws std::runtime_error, with a text for the operator. The servers' files are opened on other
    /// threads while this one calls `whileServersOpen`, work of the interface thread that needs neither the
    /// servers nor the plug-in's windows, and then loads the plug-in.
    explicit DeviceCenter(const std::filesystem::path& stateDir, const std::function<void()>& whileServersOpen = {});
    ~DeviceCenter() override;

    ZAZE_Session& Host() { return m_host; }
    ServerPool& Servers() { return *m_servers; }
    /// The selected server, connected or not; null before the first is selected.
    HalvoServer* Server() const { return m_server; }
    bool IsConnected() const { return m_server && m_server->IsConnected(); }
    bool WasConnectionLost() const { return m_lost; }

    /// The plug-in's panel. It goes with this object, which must go before `parent`.
    wxWindow* CreatePanel(wxWindow* parent);

    /// Leaves the current server for `server`. False when the open page refuses to be left.
    bool Connect(HalvoServer& server, int userLevel);
    bool Disconnect();
    /// Disconnects without asking the open page.
    void Abandon();

    const TabRows& MainTabs() const { return m_mainTabs; }
    const SubTabRows& SubTabs() const { return m_subTabs; }
    /// The sub-tab of that name; 0 when the server offers none.
    long FindPage(const wxString& name) const;
    long CurrentPage() const { return m_page; }
    /// The manager of a sub-tab; 0 when there is none.
    long ManagerOf(long subTabId) const;
    void ShowPage(long subTabId);
    /// The current page's window while the plug-in shows it.
    wxWindow* ShownPage();

    /// Whether the plug-in has announced a command, by its name in "DC_FeatureFlags".
    bool Offers(const wxString& command) const { return IsConnected() && m_offered.contains(command); }
    /// A request with "APFDataSource" set.
    ZAZE_ReqObj NewRequest();
    /// Whether the servers, the host's thread and the event queue all have nothing to do.
    bool IsIdle();

    /// Called whenever the connection, the tabs or the current page may have changed.
    std::function<void()> onChanged = [] {};
    /// Called as a server that another process held at the start is served, before onChanged.
    std::function<void(HalvoServer&)> onServerOpened = [](HalvoServer&) {};

private:
    long PrepareToConnect(ZAZE_DataSource* source) override;
    long Connect(ZAZE_DataSource* source) override;

    void ListenToHost();
    void Listen(const wxString& event, std::function<void(ZAZE_ReqObj&)> listener);
    void HandleHostEvents();
    /// Serves the held servers that have opened since.
    void ServeOpened();
    void Select(HalvoServer& server);
    void FinishDisconnecting();
    void OnFeatureFlags(const ZAZE_DataSource* source, const std::set<wxString>& offered);
    /// Fills the current page again, as the operator's F5 would, once no dialog stands over it.
    void RefreshPage();

    ZAZE_Session m_host;
    ServerPool::Opening m_opening;
    std::unique_ptr<ServerPool> m_servers;
    Plugins m_plugins;
    std::vector<long> m_subscriptions;
    wxWindow* m_panel = nullptr;

    HalvoServer* m_server = nullptr;
    bool m_lost = false;
    bool m_awaitsTabs = false;
    wxTimer m_dialogWatch{this};
    /// Waits for the dialogs to close before a page that changed elsewhere is filled again.
    GuardedTimer m_refreshWatch{[this] { RefreshPage(); }};
    std::set<wxString> m_offered;
    TabRows m_mainTabs;
    SubTabRows m_subTabs;
    long m_page = 0;
};
