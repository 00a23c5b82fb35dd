/*
 * Keeps the window, the plug-ins and the one current server in step. Connect() leaves the old
 * server, logs in to the new one and marks it connected; feature flags then come back, on which
 * the tabs are fetched and the first page is shown. Leaving goes through Disconnecting to
 * Disconnected, and waits between the two while a modal dialog is open. m_server stays set after
 * that, so its state tells whether there is a connection.
 */
#include "shell/DeviceCenter.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/framework/Installation.h>

#include <wx/app.h>
#include <wx/evtloop.h>

namespace
{

constexpr long GeneralInfoPage = 4010;
// If a dialog closes 50 ms after the first look, the looks at about 20 and 40 ms find it open and
// the one at about 60 ms goes ahead.
constexpr int DialogPollMs = 20;

// A modal dialog runs an event loop of its own inside the main one. With no loop running the
// answer is no.
bool IsInsideModalDialog()
{
    const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    return loop && !loop->IsMain();
}

std::set<wxString> OfferedCommands(const ZAZE_ReqObj& flags)
{
    std::set<wxString> offered;
    for (const char* name :
         {"Calibrate", "Logs", "PaperCatalog", "Configure", "ColorManagement", "BackupRestore", "HowTo"})
    {
        if (flags.Input<long long>(name) != 0)
            offered.insert(name);
    }
    return offered;
}

} // namespace

// The server files begin to open before the body runs. The caller's work and the start of the
// plug-ins use that time, and the pool then takes the opening over.
DeviceCenter::DeviceCenter(const std::filesystem::path& stateDir, const std::function<void()>& whileServersOpen)
    : m_opening(ServerPool::StartOpening(stateDir, m_host)), m_plugins(m_host)
{
    if (whileServersOpen)
        whileServersOpen();
    m_plugins.Start();
    // The pool's threads hand a held server to this thread once its file opens.
    m_servers = std::make_unique<ServerPool>(std::move(m_opening), m_host,
                                             [this] { CallAfter([this] { ServeOpened(); }); });
    for (const auto& server : m_servers->Servers())
        server->connector = this;
    // The updater application, installed beside us, takes the Halvo API updates that it is handed there.
    const AppsUtils& utils = *AppsUtils::GetInstance();
    std::error_code ignored;
    std::filesystem::create_directories(
        AppsUtils::HalvoApiDropDir(utils.GetVyrPreferenceDir()).utf8_string(), ignored);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { FinishDisconnecting(); });
    ListenToHost();
}

DeviceCenter::~DeviceCenter()
{
    // Abandon() can call onChanged(), which must no longer reach the owner while this object goes
    // away.
    onChanged = [] {};
    // The server is left while the listeners and the panel still exist. The subscriptions go next,
    // as their listeners hold this object's address.
    Abandon();
    for (const long subscription : m_subscriptions)
        m_host.Unsubscribe(subscription);
    if (m_panel)
        m_panel->Destroy();
    m_host.Flush();
}

void DeviceCenter::Listen(const wxString& event, std::function<void(ZAZE_ReqObj&)> listener)
{
    m_subscriptions.push_back(m_host.Listen(event, std::move(listener)));
}

void DeviceCenter::ListenToHost()
{
    // The values are taken out of the event at once and the deferred part works on copies, because
    // it runs after the listener has returned.
    Listen("DC_FeatureFlags", [this](ZAZE_ReqObj& event) {
        CallAfter([this, source = event.Input<ZAZE_DataSource*>("DataSource"),
                   offered = OfferedCommands(event)] { OnFeatureFlags(source, offered); });
    });
    Listen("SELECT_TREE_NODE", [this](ZAZE_ReqObj& event) {
        CallAfter([this, page = event.Input<long>("FeatureID")] { ShowPage(page); });
    });
    Listen("ConnectionLost", [this](ZAZE_ReqObj& event) {
        CallAfter([this, server = HalvoServer::Of(event.Input<ZAZE_DataSource*>("DataSource"))] {
            // By now another server may be current, or this one connected again; a late notice
            // must not end that connection.
            if (server != m_server || server->IsConnected())
                return;
            // Set first, so that the onChanged() reached through Abandon() already finds it.
            m_lost = true;
            Abandon();
        });
    });
    // The plug-in could not start its session on the server, as while another process holds the server's file
    // whole, and the operator has been told why: the server is left, so that picking it again connects it afresh.
    Listen("DC_SessionRefused", [this](ZAZE_ReqObj& event) {
        CallAfter([this, server = HalvoServer::Of(event.Input<ZAZE_DataSource*>("DataSource"))] {
            if (server == m_server && server->State() == DataSourceState::Connected)
                Abandon();
        });
    });
    Listen("FeatureChangedElsewhere", [this](ZAZE_ReqObj& event) {
        CallAfter([this, server = HalvoServer::Of(event.Input<ZAZE_DataSource*>("DataSource")),
                   manager = event.Input<long>("ManagerId")] {
            if (server == m_server && IsConnected() && ManagerOf(m_page) == manager)
                RefreshPage();
        });
    });
    Listen("JC_UpdateCalibInfo", [this](ZAZE_ReqObj&) { CallAfter([this] { onChanged(); }); });
    Listen("ApplicationTerminated", [this](ZAZE_ReqObj& event) {
        CallAfter([this, name = event.Input<wxString>("ApplnName")] {
            auto request = NewRequest();
            request.SetInputParam("ApplnName", name);
            request.SendRequest("DC_ApplicationTerminated", "1");
        });
    });
}

wxWindow* DeviceCenter::CreatePanel(wxWindow* parent)
{
    auto request = NewRequest();
    request.SetInputParam("ParentHandle", parent);
    request.SetInputParam("ResourceSearchPath", wxString::FromUTF8(Installation::DataDir()));
    request.SetInputParam("SessionManager", static_cast<SessionManager*>(m_servers.get()));
    request.SendRequest("CreateViruviZuzevi", "1");
    m_panel = request.Output<wxWindow*>("ReturnHandle");
    return m_panel;
}

// The request carries whichever server is current when it is made, or null before the first
// Select().
ZAZE_ReqObj DeviceCenter::NewRequest()
{
    auto request = ZAZE_ReqObj::ZAZE_ReqObj_CallerEx(m_host.getSessionID(), ZAZE_ReqObj::Request);
    request.SetInputParam("APFDataSource", m_server ? &m_server->DataSource() : nullptr);
    return request;
}

void DeviceCenter::ServeOpened()
{
    for (HalvoServer* server : m_servers->ServeOpened())
    {
        server->connector = this;
        onServerOpened(*server);
    }
    onChanged();
}

void DeviceCenter::HandleHostEvents()
{
    // The listeners post their work with CallAfter(), so the host's events go first and
    // ProcessPendingEvents() then runs that work without waiting for the main loop.
    m_host.Flush();
    wxTheApp->ProcessPendingEvents();
}

bool DeviceCenter::IsIdle()
{
    // In the order in which work is handed on, so that none slips between two looks.
    return std::ranges::all_of(m_servers->Servers(), &HalvoServer::IsIdle) && m_host.IsIdle() &&
           !wxTheApp->HasPendingEvents() && !m_awaitsTabs;
}

bool DeviceCenter::Connect(HalvoServer& server, int userLevel)
{
    // Fails when the plug-in will not let the old server go, and also while a modal dialog holds
    // the disconnection up.
    if (!Disconnect())
        return false;

    server.LogIn(userLevel);
    Select(server);
    m_lost = false;
    // Set before the state changes, since OnFeatureFlags() fetches the tabs only while this is
    // true.
    m_awaitsTabs = true;
    server.SetState(DataSourceState::Connected);
    onChanged();
    HandleHostEvents();
    return true;
}

long DeviceCenter::PrepareToConnect(ZAZE_DataSource* source)
{
    return HalvoServer::Of(source) ? 0 : -1;
}

long DeviceCenter::Connect(ZAZE_DataSource* source)
{
    HalvoServer* server = HalvoServer::Of(source);
    if (!server)
        return -1;
    // The window that asks may not survive the change of server.
    CallAfter([this, server] { Connect(*server, server->UserLevel()); });
    return 0;
}

void DeviceCenter::Select(HalvoServer& server)
{
    // Set before the event goes out, so that requests made while it is handled carry the new
    // server.
    m_server = &server;
    auto event = ZAZE_ReqObj::ZAZE_ReqObj_CallerEx(m_host.getSessionID(), ZAZE_ReqObj::Event);
    event.SetInputParam("EventType", "SelectionChanged");
    event.SetInputParam("DataSource", &server.DataSource());
    event.SetInputParam("RotationDirection", 0);
    event.SetInputParam("LocateItem", 0);
    event.QueueEvent("ServerListEvent");
    HandleHostEvents();
}

bool DeviceCenter::Disconnect()
{
    if (IsConnected())
    {
        auto request = NewRequest();
        request.SendRequest("DC_ServerSwitch", "1");
        // Stays 1 unless GetOutputParam() writes another value; 0 keeps the server and its page as
        // they are.
        long mayLeave = 1;
        request.GetOutputParam("switchserver", mayLeave);
        if (!mayLeave)
            return false;
    }
    Abandon();
    // False here means that the server is still Disconnecting under a dialog; the timer finishes
    // that, and the caller has to ask again.
    return !m_server || m_server->State() == DataSourceState::Disconnected;
}

void DeviceCenter::Abandon()
{
    if (m_server && m_server->State() == DataSourceState::Connected)
    {
        // Cleared before the state changes, so that events handled meanwhile find no page: with
        // m_page at 0, RefreshPage() does nothing.
        m_awaitsTabs = false;
        m_offered.clear();
        m_mainTabs.clear();
        m_subTabs.clear();
        m_page = 0;
        m_server->SetState(DataSourceState::Disconnecting);
        HandleHostEvents();
    }
    // Called in any state: it also finishes a disconnection begun earlier, and returns at once
    // when none is under way.
    FinishDisconnecting();
}

void DeviceCenter::FinishDisconnecting()
{
    if (!m_server || m_server->State() != DataSourceState::Disconnecting)
        return;

    // A dialog that the plug-in has just ended still stands on the stack below us, and so does its page.
    if (IsInsideModalDialog())
    {
        m_dialogWatch.StartOnce(DialogPollMs);
    }
    else
    {
        m_server->SetState(DataSourceState::Disconnected);
        HandleHostEvents();
    }
    onChanged();
}

void DeviceCenter::OnFeatureFlags(const ZAZE_DataSource* source, const std::set<wxString>& offered)
{
    if (HalvoServer::Of(source) != m_server)
        return;

    m_offered = offered;
    // Flags may come more than once: the first with "HowTo" after Connect() fetches the tabs,
    // later ones only renew m_offered.
    if (m_awaitsTabs && offered.contains("HowTo"))
    {
        m_awaitsTabs = false;
        auto request = NewRequest();
        request.SetInputParam("MainTabInfo", &m_mainTabs);
        request.SetInputParam("SubTabInfo", &m_subTabs);
        request.SendRequest("DC_GetTabInfo", "1");
        // The window takes the room that the new tree needs before the page is built in it, which would
        // otherwise be laid out and drawn a second time at the window's new size.
        onChanged();
        ShowPage(GeneralInfoPage);
    }
}

// The key and the displayed name both match in any letter case, and the first match in the order
// of the tabs wins. 0 means none, as it does in m_page.
long DeviceCenter::FindPage(const wxString& name) const
{
    for (const auto& [mainTab, pages] : m_subTabs)
    {
        for (const stDCFeatureViewInfo& page : pages)
        {
            if (page.keyName.IsSameAs(name, false) || page.displayName.IsSameAs(name, false))
                return page.subTabId;
        }
    }
    return 0;
}

long DeviceCenter::ManagerOf(long subTabId) const
{
    for (const auto& [mainTab, pages] : m_subTabs)
    {
        for (const stDCFeatureViewInfo& page : pages)
        {
            if (page.subTabId == subTabId)
                return page.managerId;
        }
    }
    return 0;
}

void DeviceCenter::ShowPage(long subTabId)
{
    if (!IsConnected())
        return;

    m_page = subTabId;
    auto request = NewRequest();
    request.SetInputParam("Tab", subTabId);
    request.SendRequest("DC_ForcedToSwitchToDC", "1");
    onChanged();
}

void DeviceCenter::RefreshPage()
{
    if (!IsConnected() || m_page == 0)
        return;
    if (IsInsideModalDialog())
    {
        // A refresh could rebuild the page that the dialog stands on, so it is put off.
        m_refreshWatch.StartOnce(DialogPollMs);
        return;
    }
    auto request = NewRequest();
    request.SetInputParam("InitManager", 1);
    request.SetInputParam("FeatureId", m_page);
    request.SendRequest("DC_RefreshFeatureView", "1");
}

wxWindow* DeviceCenter::ShownPage()
{
    auto request = NewRequest();
    request.SetInputParam("FeatureId", m_page);
    request.SendRequest("DC_IsFeatureViewShown", "1");
    // A page's number is also the id of its window. CreatePanel() has to have run before this;
    // null means that the page is not shown or that the panel has no such window.
    return request.Output<long>("retValue") ? m_panel->FindWindow(m_page) : nullptr;
}
