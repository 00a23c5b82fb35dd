/*
 * A panel that holds the one device center window and turns the host's events into calls on
 * DCManager and on that window. The constructor binds the handlers and subscribes to the host; the
 * window itself is created by the first AddDataSource. Until then, m_view is null and the methods
 * that need it do nothing, or free what an event carries. Changes of the server list go to
 * DCManager before the window is brought up to date.
 */
#include "main/ViruviZuzeviViewMgr.h"

#include "main/DCManager.h"
#include "main/ViruviZuzeviView.h"
#include "util/DCData.h"

#include <wx/sizer.h>

namespace
{

/// A state that the host raises for its own purposes.
constexpr long HostOnlyState = 0x80;

} // namespace

ViruviZuzeviViewMgr::ViruviZuzeviViewMgr(ZAZE_Session* host, wxWindow* parent, int id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_dataSourceEvents(this, wxEVT_DC_DATA_SOURCE_EVENT, host),
      m_serverListEvents(this, wxEVT_DC_SERVERLIST_EVENT, host)
{
    SetLabel("ViruviZuzeviViewMgr");
    SetSizer(new wxBoxSizer(wxHORIZONTAL));
    Bind(wxEVT_APFEVENT_LISTENER, &ViruviZuzeviViewMgr::OnAPFEvent, this, FrameEventId);
    Bind(wxEVT_DC_DATA_SOURCE_EVENT, &ViruviZuzeviViewMgr::OnProcessDataSourceEvent, this);
    Bind(wxEVT_DC_SERVERLIST_EVENT, &ViruviZuzeviViewMgr::OnProcessServerListEvent, this);
    Bind(wxEVT_DC_DSMGR_EVENT, &ViruviZuzeviViewMgr::OnProcessDSMgrEvent, this);
    // Subscribing comes after the handlers are bound, so an event raised from here on finds its
    // handler.
    SubscribeToDSEvents(&m_dataSourceEvents);
    SubscribeToServerListEvents(&m_serverListEvents);
}

// A panel that is not the one registered with DCManager leaves the shared data source alone.
ViruviZuzeviViewMgr::~ViruviZuzeviViewMgr()
{
    // The host's servers need not outlive its panel.
    if (DCManager::Instance().GetViruviZuzeviUI() == this)
        DCData::Instance().SetDataSource(nullptr);
}

// The first session gets the window; later calls change nothing, as the window keeps its session
// for life.
void ViruviZuzeviViewMgr::AddDataSource(Session* session)
{
    if (m_view)
        return;
    m_view = new ViruviZuzeviView(session, this, wxID_ANY, wxDefaultPosition, GetClientSize());
    GetSizer()->Add(m_view, wxSizerFlags(1).Expand());
    Layout();
    Refresh();
}

void ViruviZuzeviViewMgr::SwitchDataSource()
{
    if (!m_view)
        return;
    m_view->InitializeMainView();
    m_view->ProcessDSMgrChangeEvent();
}

// The switch is queued, so true says that there is a window to receive it, not that the tab has
// been opened.
bool ViruviZuzeviViewMgr::SwitchToChild(long subTabId)
{
    if (m_view)
        QueueFrameEvent(m_view->GetEventHandler(), wxEVT_DCSWITCHTOCHILD, static_cast<int>(subTabId));
    return m_view != nullptr;
}

bool ViruviZuzeviViewMgr::Show(bool show)
{
    if (show && m_view)
    {
        // The pages are set up before the window becomes visible.
        m_view->InitializeMainView();
        m_view->Show();
    }
    return wxPanel::Show(show);
}

void ViruviZuzeviViewMgr::OnAPFEvent(wxCommandEvent& event)
{
    if (m_view)
        m_view->ForwardAPFEvent(event);
    else
        delete event.GetClientObject();
}

void ViruviZuzeviViewMgr::OnProcessDataSourceEvent(wxCommandEvent& event)
{
    const auto& change = RecordOf<DS_EventData>(event);
    // Compares the whole value: 0x80 alone is skipped, while 0x80 together with other bits is
    // handled.
    if (change.m_newState == HostOnlyState)
        return;

    // Comes before the test of m_view below, so that test sees whatever registering the source has
    // changed.
    if (change.m_newState & DataSourceState::Connected)
        DCManager::Instance().AddDataSource(change.m_dataSource);
    // Events about servers other than the one shown do not reach the window.
    if (m_view && m_view->GetDataSource() == change.m_dataSource)
        m_view->ProcessDataSourceEvent(static_cast<unsigned char>(change.m_newState));
}

void ViruviZuzeviViewMgr::OnProcessServerListEvent(wxCommandEvent& event)
{
    const auto& change = RecordOf<SL_EventData>(event);
    if (change.m_eventType != SL_EventData::SelectionChanged)
        return;
    // DCManager has to know the new selection before the window's main view is set up again.
    DCManager::Instance().SwitchDataSource(change.m_dataSource);
    SwitchDataSource();
}

void ViruviZuzeviViewMgr::OnProcessDSMgrEvent(wxCommandEvent& event)
{
    const auto& change = RecordOf<CDSMgr_EventData>(event);
    DCManager& manager = DCManager::Instance();
    switch (change.m_reason)
    {
    case CDSMgr_EventData::Added:
        manager.AddDataSource(change.m_dataSource);
        break;
    case CDSMgr_EventData::Removed:
        manager.RemoveDataSource(change.m_dataSource);
        break;
    // Without a window, a change can still add the source, provided it has a state bit besides
    // 0x80: 0x81 leaves 0x01 and is added, 0x80 leaves 0 and is ignored.
    case CDSMgr_EventData::Changed:
        if (m_view)
            m_view->ProcessDSMgrChangeEvent();
        else if (change.m_dataSource && (change.m_dataSource->getState() & ~HostOnlyState))
            manager.AddDataSource(change.m_dataSource);
        break;
    case CDSMgr_EventData::Unknown:
        break;
    }
}
