#include "main/AbstractFeatureView.h"

#include "main/DCUIFeatureInfo.h"
#include "main/FeatureHost.h"
#include "main/HostRequests.h"

#include <orvane/appdata/Themer.h>
#include <orvane/framework/ServerWait.h>

#include <wx/control.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

namespace
{

bool KeepsItsData(long managerId)
{
    return managerId == ManagerId::JobLog || managerId == ManagerId::Updates;
}

/// Whether the manager is prepared before the initialise event asks it.
bool IsPreparedOnInitialize(long managerId)
{
    return !KeepsItsData(managerId) && managerId != ManagerId::Pigmo;
}

} // namespace

AbstractFeatureView::AbstractFeatureView(enumViewState state, Session* session, wxWindow* parent, int id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_session(session), m_viewState(state)
{
    Bind(wxEVT_FEATURE_INITMANAGER, &AbstractFeatureView::OnInitializeManager, this, FrameEventId);
    Bind(wxEVT_FEATURE_INITMANAGERNB, &AbstractFeatureView::OnInitializeManagerNB, this, FrameEventId);
    Bind(wxEVT_FEATURE_FILLDATA, &AbstractFeatureView::OnFillData, this, FrameEventId);
    // A page that has these commands binds them itself; later bindings come first.
    Bind(wxEVT_UPDATE_UI, &AbstractFeatureView::OnUpdateEditMenu, this, wxID_EDIT, wxID_PASTE);
    Bind(wxEVT_UPDATE_UI, &AbstractFeatureView::OnUpdateSelectAll, this, wxID_SELECTALL);
}

AbstractFeatureView::~AbstractFeatureView()
{
    for (FeatureManagerAbstract* manager : m_askedManagers)
        manager->WithdrawCallBacks(this);
}

void AbstractFeatureView::Initialize()
{
    if (m_bInitialized)
        return;
    // A page on the screen would have the toolkit map each new widget and fit it in at once; hidden, the page
    // takes them all in one pass when it is shown again, before anything is drawn.
    const bool shown = IsShown();
    if (shown)
        Hide();
    try
    {
        const Building building(*this);
        CreateDefaultView();
    }
    catch (...)
    {
        if (shown)
            Show();
        throw;
    }
    if (shown)
        Show();
}

AbstractFeatureView::Building::Building(AbstractFeatureView& page)
    : m_page(page), m_exceptions(std::uncaught_exceptions()), m_sizer(page.GetSizer()),
      m_before(page.GetChildren().begin(), page.GetChildren().end())
{
    m_page.m_bInitialized = true;
}

AbstractFeatureView::Building::~Building()
{
    m_page.m_buildRefused = std::uncaught_exceptions() > m_exceptions;
    if (!m_page.m_buildRefused)
        return;
    // The build was cut off: what it made goes, and what the page had before, as controls that its
    // constructor made, stays.
    m_page.m_bInitialized = false;
    if (m_page.GetSizer() != m_sizer)
        m_page.SetSizer(nullptr);
    std::vector<wxWindow*> made;
    for (wxWindow* child : m_page.GetChildren())
    {
        if (std::ranges::find(m_before, child) == m_before.end())
            made.push_back(child);
    }
    for (wxWindow* child : made)
    {
        if (child == m_page.m_damageNotice)
            m_page.m_damageNotice = nullptr;
        child->Destroy();
    }
}

bool AbstractFeatureView::InitializeWhileManagerReads(long managerId)
{
    // Three pages share the updates manager, and each asks it on its own.
    FeatureManagerAbstract* manager =
        !m_bInitialized && m_filled && managerId != ManagerId::Updates && ManagerMayReadWhileBuilt()
            ? m_session->GetFeatureManager(managerId)
            : nullptr;
    if (manager)
    {
        const std::lock_guard lock(m_initializeMutex);
        StartAsking(*manager, IsPreparedOnInitialize(managerId));
        manager->Initialize(&ManagerCallBack, this);
    }
    Initialize();
    if (!manager)
        return false;
    // Before the toolkit has drawn the page or given it input: the answer comes as a queued event.
    Disable();
    SetCursor(*wxHOURGLASS_CURSOR);
    return true;
}

void AbstractFeatureView::QueueInitializeManager()
{
    const DCUIFeatureInfo& tabs = DCUIFeatureInfo::Instance();
    QueueInitializeManager(tabs.GetManagerIdForSubTab(GetId()), tabs.GetSubTabName(GetId()));
}

void AbstractFeatureView::TakeFocus()
{
    if (m_fillDue || !m_filled)
        m_focusWhenFilled = true;
    else
        SetFocus();
}

void AbstractFeatureView::QueueInitializeManager(long managerId, const wxString& subTabName)
{
    m_fillDue = true;
    auto* event = new wxCommandEvent(wxEVT_FEATURE_INITMANAGER, FrameEventId);
    event->SetString(subTabName);
    event->SetExtraLong(managerId);
    wxQueueEvent(GetEventHandler(), event);
}

void AbstractFeatureView::SelectFeatureView(int subTabId)
{
    SelectTreeNode(*m_session->GetApfDataSource(), subTabId);
}

void AbstractFeatureView::SwitchToPage(int subTabId)
{
    if (FeatureHost* host = FeatureHost::Of(this))
        host->SwitchToPage(subTabId);
    SelectFeatureView(subTabId);
}

void AbstractFeatureView::ManagerCallBack(void* context)
{
    if (context)
        QueueFrameEvent(static_cast<AbstractFeatureView*>(context), wxEVT_FEATURE_FILLDATA);
}

void AbstractFeatureView::OnInitializeManager(wxCommandEvent& event)
{
    const std::lock_guard lock(m_initializeMutex);
    const long managerId = event.GetExtraLong();
    FeatureManagerAbstract* manager = m_session->GetFeatureManager(managerId);
    m_fillDue = false;
    if (!manager && std::exchange(m_focusWhenFilled, false) && !FindFocus())
        SetFocus();
    // Three pages share the updates manager, so an answer that is still due need not be for this one.
    if (!manager || (!m_filled && managerId != ManagerId::Updates))
        return;

    BeginWaiting(*manager, IsPreparedOnInitialize(managerId));
    manager->Initialize(&ManagerCallBack, this);
}

void AbstractFeatureView::OnInitializeManagerNB(wxCommandEvent& event)
{
    const std::lock_guard lock(m_initializeMutex);
    const long managerId = event.GetExtraLong();
    FeatureManagerAbstract* manager = m_session->GetFeatureManager(managerId);
    if (!manager || !m_filled)
        return;

    BeginWaiting(*manager, !KeepsItsData(managerId));
    manager->InitializeNB(&ManagerCallBack, this);
}

void AbstractFeatureView::BeginWaiting(FeatureManagerAbstract& manager, bool prepare)
{
    Disable();
    StartAsking(manager, prepare);
    SetCursor(*wxHOURGLASS_CURSOR);
}

void AbstractFeatureView::StartAsking(FeatureManagerAbstract& manager, bool prepare)
{
    m_filled = false;
    m_manager = &manager;
    m_askedManagers.insert(&manager);
    if (prepare)
        manager.PrepareInitialize();
}

void AbstractFeatureView::OnFillData(wxCommandEvent& event)
{
    // The manager has just waited for the server's file as long as an errand may, and been refused, as while
    // another process holds the whole of it: the page's own reading does not wait for it again, so that the
    // operator is told at once. A page whose build was refused, and told, is built as it is next shown.
    std::optional<ServerWait::NoWait> noWait;
    if (m_manager && m_manager->WasReadingRefusedAsBusy())
    {
        if (!m_bInitialized)
        {
            SetCursor(wxNullCursor);
            m_filled = true;
            return;
        }
        noWait.emplace();
    }
    try
    {
        if (!m_bInitialized)
            Initialize();
        Enable();
        if (Populate() != Filled)
            Disable();
    }
    catch (...)
    {
        // The store refused what the page reads as it is built or filled, as while another process holds the
        // whole of the server's file: the page answers again with what it showed, the refusal goes on to be
        // told, and the next fill reads anew. A page whose build was refused is built again as it is next
        // shown.
        if (m_bInitialized)
            Enable();
        SetCursor(wxNullCursor);
        m_filled = true;
        throw;
    }
    ShowManagersDamage();
    SetCursor(wxNullCursor);
    m_filled = true;
    // Only where nothing has the focus: a page may have put it on one of its controls as it was filled, and
    // the operator may have gone on with the keyboard elsewhere, as in the tree, meanwhile.
    if (std::exchange(m_focusWhenFilled, false) && IsEnabled() && IsShownOnScreen() && !FindFocus())
        SetFocus();
    event.Skip(); // on to the main view
}

void AbstractFeatureView::ShowManagersDamage()
{
    ShowDamage(m_manager ? m_manager->GetDamage() : wxString());
}

void AbstractFeatureView::ShowDamage(const wxString& damage)
{
    wxSizer* sizer = GetSizer();
    if (!sizer || (damage.empty() && !m_damageNotice))
        return;
    if (!m_damageNotice)
    {
        auto* notice = new wxStaticText(this, wxID_ANY, wxString());
        notice->SetForegroundColour(GetTheme().alertText);
        sizer->Insert(0, notice, wxSizerFlags().Expand().Border(wxALL, FromDIP(8)));
        m_damageNotice = notice;
    }
    auto* notice = static_cast<wxStaticText*>(m_damageNotice);
    if (notice->GetLabel() == damage && notice->IsShown() == !damage.empty())
        return;
    notice->SetLabel(damage);
    notice->Wrap(std::max(GetClientSize().x - FromDIP(16), FromDIP(320)));
    sizer->Show(notice, !damage.empty());
    Layout();
}

void AbstractFeatureView::OnUpdateEditMenu(wxUpdateUIEvent& event)
{
    // Buttons may carry the same ids; their state is their page's affair.
    if (!dynamic_cast<wxControl*>(event.GetEventObject()))
        event.Enable(false);
}

void AbstractFeatureView::OnUpdateSelectAll(wxUpdateUIEvent& event)
{
    OnUpdateEditMenu(event);
}
