// The window: its life, how it follows the connection to its server, its main views and the way between
// them, what the host asks of it, and the commands that it carries out or hands to its launchers.

#include "main/ViruviZuzeviView.h"

#include "controls/TimerMessageBox.h"
#include "main/DCManager.h"
#include "main/DCUIFeatureInfo.h"
#include "main/Disconnected/CDisconnectView.h"
#include "main/GeneralTabRoles.h"
#include "main/HalvoGroupDialog.h"
#include "main/HostRequests.h"
#include "main/PageBook.h"
#include "main/Pages.h"
#include "main/TabPolicy.h"
#include "main/ViruviZuzeviViewMgr.h"
#include "util/DCData.h"
#include "util/Modal.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/Logger.h>
#include <orvane/appdata/Themer.h>
#include <orvane/managers/CalibratorManager.h>
#include <orvane/managers/GeneralInfoManager.h>

#include <wx/sizer.h>
#include <wx/translation.h>

#include <algorithm>
#include <memory>

namespace
{

/// The id of a dialog that another plug-in opens over our window.
constexpr int ForeignDialogId = 6029;

/// A running dialog with the first of the ids that any has; with an `owner`, only one of its own.
wxDialog* FindRunningDialog(std::initializer_list<int> ids, const wxWindow* owner)
{
    const auto isOwned = [owner](const wxWindow* window) {
        while (window && window != owner)
            window = window->GetParent();
        return window == owner;
    };
    for (const int id : ids)
    {
        for (wxWindow* window : wxTopLevelWindows)
        {
            auto* dialog = dynamic_cast<wxDialog*>(window);
            if (dialog && dialog->GetId() == id && dialog->IsModal() && isOwned(dialog))
                return dialog;
        }
    }
    return nullptr;
}

wxDialog& InnermostVisibleDialog(wxDialog& dialog)
{
    for (wxWindow* child : dialog.GetChildren())
    {
        if (auto* inner = dynamic_cast<wxDialog*>(child); inner && inner->IsShown())
            return InnermostVisibleDialog(*inner);
    }
    return dialog;
}

} // namespace

ViruviZuzeviView::ViruviZuzeviView(Session* session, wxWindow* parent, int id, const wxPoint& position,
                                   const wxSize& size, long style, const wxString& name)
    : wxWindow(parent, id, position, size, style, name), m_session(session), m_book(CreatePageBook(this))
{
    ZAZE_DataSource& source = *GetDataSource();
    source.serverFeatureMask = source.userFeatureMask = 0;

    SetBackgroundColour(GetTheme().background);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_book, wxSizerFlags(1).Expand());
    SetSizer(sizer);
    SetMinSize({0, 0});
    m_book->Hide();

    Bind(wxEVT_SIZE, [this](wxSizeEvent&) { Layout(); });
    Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, &ViruviZuzeviView::OnWindowChanged, this, PageBookId);
    Bind(wxEVT_BOOKCTRL_PAGE_CHANGING, &ViruviZuzeviView::OnWindowChanging, this, PageBookId);
    Bind(wxEVT_DCSWITCHTOCHILD, &ViruviZuzeviView::OnDCSwitchToChild, this, FrameEventId);
    Bind(wxEVT_SHOW_PRINTING_MESSAGEBOX, &ViruviZuzeviView::OnShowPrintPageMsgBox, this, FrameEventId);
    Bind(wxEVT_CLOSE_CHILD_WINDOWS, &ViruviZuzeviView::OnCloseChildWindows, this, FrameEventId);

    ProcessDataSourceEvent(source.getState());
}

ViruviZuzeviView::~ViruviZuzeviView()
{
    m_launchers.WaitForWork();
    m_stopped = true;
    Uninitialize();
    DeletePages();
}

ViruviZuzeviView* ViruviZuzeviView::Current()
{
    const ViruviZuzeviViewMgr* viewManager = DCManager::Instance().GetViruviZuzeviUI();
    return viewManager ? viewManager->GetViruviZuzeviView() : nullptr;
}

void ViruviZuzeviView::SetDisconnectView(CDisconnectView* page)
{
    m_disconnectView = page;
    GetSizer()->Add(page, wxSizerFlags(1).Expand());
    page->Show(!m_book->IsShown());
    Layout();
}

void ViruviZuzeviView::ProcessDataSourceEvent(unsigned char state)
{
    if (m_disconnectView)
        m_disconnectView->ProcessDataSourceEvent(state);

    // A start that the server refuses leaves by an exception, and the disconnected page stands in for the book.
    const auto showBookOrStandIn = [this] {
        if (m_disconnectView)
            m_disconnectView->Show(!m_book->IsShown());
        Layout();
        Refresh();
    };
    try
    {
        if (state & DataSourceState::Connected)
            Connect();
        else if (state & DataSourceState::Disconnecting)
            BeginDisconnecting(state);
        else if (state & DataSourceState::Disconnected)
        {
            ORVANE_LOG(Info) << "Disconnected server " << GetDataSource()->getIPstr();
            StopDataCollection();
            m_mayClearPages = true;
            m_connected = false;
        }
    }
    catch (...)
    {
        showBookOrStandIn();
        throw;
    }
    showBookOrStandIn();
}

void ViruviZuzeviView::Connect()
{
    if (m_connected)
        return;
    ORVANE_LOG(Info) << "Connected server " << GetDataSource()->getIPstr();
    ORVANE_LOG(Info) << "Server time Adjustment " << GetDataSource()->getTimeAdjustment();
    m_connected = true;
    try
    {
        StartDataCollection();
    }
    catch (...)
    {
        // As while another process holds the server's file: what the start read is let go, and the host is told,
        // so that the next connection starts afresh.
        ORVANE_LOG(Info) << "Session start refused by server " << GetDataSource()->getIPstr();
        AbandonStart();
        throw;
    }
    m_book->Show();
}

void ViruviZuzeviView::AbandonStart()
{
    m_connected = false;
    m_stopped = true;
    Uninitialize();
    DeletePages(); // the start made them, so nothing busy stands on them
    m_featureList = nullptr;
    ZAZE_DataSource& source = *GetDataSource();
    source.serverFeatureMask = source.userFeatureMask = 0;
    m_mainTabs.clear();
    m_mapTabId2SubTabs.clear();
    m_book->Hide();
    NotifyFeatureFlagsToMainFrame();

    ZAZE_ReqObj event = NewHostEvent(source);
    event.SetInputParam("DataSource", &source);
    event.QueueEvent("DC_SessionRefused");
}

void ViruviZuzeviView::StartDataCollection()
{
    DeletePages();
    m_stopped = false;
    InitializeSession();
    CreateDefaultView();
    NotifyFeatureFlagsToMainFrame();
}

void ViruviZuzeviView::InitializeSession()
{
    ZAZE_DataSource& source = *GetDataSource();
    const bool flagsAreKnown = source.serverFeatureMask != 0 && source.userFeatureMask != 0;
    if (!flagsAreKnown)
        m_session->Initialize();
    m_featureList = m_session->GetServerFeatureList();
    if (flagsAreKnown)
        return;
    // Set only once both are whole: half of them would pass for known at the next start.
    long long serverMask = 0;
    long long userMask = 0;
    TabPolicy(*m_session, m_featureList).GetFeatureFlags(serverMask, userMask);
    source.serverFeatureMask = serverMask;
    source.userFeatureMask = userMask;
}

void ViruviZuzeviView::NotifyFeatureFlagsToMainFrame()
{
    ZAZE_DataSource* source = GetDataSource();
    const long long available = source->serverFeatureMask & source->userFeatureMask;
    ZAZE_ReqObj event = NewHostEvent(*source);
    event.SetInputParam("Calibrate", available & MaskOf(FeatureBit::Calibrate));
    event.SetInputParam("Logs", available & MaskOfSubTab(SubTab::JobLog));
    event.SetInputParam("PaperCatalog", available & MaskOfSubTab(SubTab::PaperCatalog));
    event.SetInputParam("Configure", available & MaskOf(FeatureBit::Configure));
    event.SetInputParam("ColorManagement", available & MaskOfSubTab(SubTab::ColorManagement));
    event.SetInputParam("BackupRestore", available & MaskOf(FeatureBit::BackupRestore));
    event.SetInputParam("HowTo", m_connected && (source->getState() & DataSourceState::Connected) ? 1LL : 0LL);
    event.SetInputParam("DataSource", source);
    event.QueueEvent("DC_FeatureFlags");
}

void ViruviZuzeviView::BeginDisconnecting(unsigned char state)
{
    ORVANE_LOG(Info) << "Disconnecting server " << GetDataSource()->getIPstr();
    // Busy work has the pages on its stack, so they stay until the next connection.
    if (!m_stopped && DCManager::Instance().GetCurrentSession() == m_session)
    {
        m_mayClearPages &= !InterruptCalibration(state);
        m_mayClearPages &= !InterruptModalWork();
        CloseApplications();
    }
    if (!m_stopped)
        m_mayClearPages &= !IsVDPBackupActive();
    m_book->Hide();
}

bool ViruviZuzeviView::InterruptCalibration(unsigned char state)
{
    if (!m_connected || !m_featureList || !m_featureList->IsNewCalibrator())
        return false;
    IFeatureManager* calibrator = m_session->GetIFeatureManager(ManagerId::Calibrator);
    if (!calibrator || !calibrator->IsBusy())
        return false;
    calibrator->OnDataSourceState(state);
    return true;
}

bool ViruviZuzeviView::InterruptModalWork()
{
    if (AppsUtils::GetInstance()->IsModalAppRunning())
        return true;

    wxDialog* dialog = FindModalDlgs();
    const bool isBusy = dialog || IsModalWndOpened();
    if (dialog)
        AbortModal(*dialog);
    AbortAllModals();
    return isBusy;
}

wxDialog* ViruviZuzeviView::FindModalDlgs()
{
    using namespace DialogId;
    wxDialog* own = FindRunningDialog({Level4, Level3, Level2, Level1, ForeignDialogId}, this);
    return own ? own : FindRunningDialog({Level4, Level3, Level2, Level1}, nullptr);
}

bool ViruviZuzeviView::IsModalWndOpened() const
{
    constexpr int HostedPages[] = {SubTab::PaperCatalog, SubTab::VdpResources, SubTab::ImageEnhance,
                                   SubTab::JobPresets};
    return DCData::Instance().IsModalWndOpened() ||
           std::ranges::any_of(HostedPages, [this](int subTab) { return IsPluginModalWndOpened(subTab); });
}

bool ViruviZuzeviView::IsPluginModalWndOpened(int subTabId) const
{
    const wxString name = subTabId == SubTab::JobPresets ? wxString("PRESETMANAGEMENTCONSOLE_IsModalDlgOpen")
                                                         : SiblingRequestName(subTabId, "IsModalDlgOpen");
    if (name.empty())
        return false;

    long isOpen = 0;
    ZAZE_ReqObj request = NewRequest(*GetDataSource());
    request.SetInputParam("IsOpen", &isOpen);
    return request.SendRequest(name, SiblingRequestVersion) == 0 && isOpen == 1;
}

bool ViruviZuzeviView::IsVDPBackupActive() const
{
    ZAZE_ReqObj request = NewRequest(*GetDataSource());
    request.SetInputParam("View", GetFeatureView(SubTab::VdpResources));
    return request.SendRequest("VDP_BackupActive", SiblingRequestVersion) == 0 &&
           request.Output<long>("BackupActive") == 1;
}

void ViruviZuzeviView::CloseApplications()
{
    AppsUtils::GetInstance()->CloseWebPage("IPDS");
}

void ViruviZuzeviView::StopDataCollection()
{
    m_stopped = true;
    Uninitialize();
    m_featureList = nullptr;
    NotifyFeatureFlagsToMainFrame();
}

void ViruviZuzeviView::Uninitialize()
{
    GetDataSource()->userFeatureMask = 0;
    m_launchers.EndDialogs();
    m_serverTools.EndDialogs();
    m_session->Uninitialize();
    // A dialog may have been opened since the server began to go.
    if (m_mayClearPages && !DCData::Instance().IsModalWndOpened())
        DeletePages();
}

void ViruviZuzeviView::OnCloseChildWindows(wxCommandEvent& event)
{
    if (auto* dialog = static_cast<wxDialog*>(event.GetClientData()))
        AbortModal(InnermostVisibleDialog(*dialog));
}

void ViruviZuzeviView::CreateDefaultView()
{
    m_mapTabId2SubTabs.clear();
    m_mainTabs = TabPolicy(*m_session, m_featureList).GetTabs(m_mapTabId2SubTabs);
    for (const stDCFeatureViewInfo& row : m_mainTabs)
        CreateTab(row, m_mapTabId2SubTabs.at(row.mainTabId));
    // The book has selected its first page without an event.
    InitializeMainView();
}

AbstractMainView* ViruviZuzeviView::CreateTab(const stDCFeatureViewInfo& row, const TabRows& subTabs)
{
    AbstractMainView* view = MakeMainView(row.mainTabId, subTabs, m_session, m_book);
    if (view)
        m_book->AddPage(view, row.displayName);
    return view;
}

void ViruviZuzeviView::DeletePages()
{
    m_launchers.DestroyViews();
    // One by one, so that nothing finds a dead page in the book; from the last, so that none is selected.
    if (m_book->GetPageCount() > 0)
        m_book->ChangeSelection(0);
    while (m_book->GetPageCount() > 0)
        m_book->DeletePage(m_book->GetPageCount() - 1);
}

AbstractMainView* ViruviZuzeviView::CurrentMainView() const
{
    return m_stopped ? nullptr : PageAt<AbstractMainView>(*m_book, m_book->GetSelection());
}

AbstractMainView* ViruviZuzeviView::GetFeatureViewParent(int subTabId) const
{
    const long tab = DCUIFeatureInfo::Instance().GetParentTabIdForSubTab(subTabId);
    return PageAt<AbstractMainView>(*m_book, FindPageIndex(*m_book, tab));
}

AbstractFeatureView* ViruviZuzeviView::GetFeatureView(int subTabId) const
{
    const AbstractMainView* view = GetFeatureViewParent(subTabId);
    return view ? view->GetFeatureView(subTabId) : nullptr;
}

bool ViruviZuzeviView::IsFeatureViewShown(int subTabId) const
{
    const AbstractMainView* view = GetFeatureViewParent(subTabId);
    return view && view->IsShown() && view->IsFeatureViewShown(subTabId);
}

void ViruviZuzeviView::InitializeMainView()
{
    if (AbstractMainView* view = CurrentMainView())
        view->Initialize(m_navigation);
}

bool ViruviZuzeviView::PopulateFeatureView(int subTabId, long initManager)
{
    AbstractMainView* view = GetFeatureViewParent(subTabId);
    return view && view->IsShown() && view->PopulateFeatureView(subTabId, initManager);
}

void ViruviZuzeviView::PrefChanged()
{
    if (AbstractMainView* view = CurrentMainView())
        view->PrefChanged();
}

bool ViruviZuzeviView::OnLeaving()
{
    AbstractMainView* view = CurrentMainView();
    return !view || view->OnLeaving();
}

bool ViruviZuzeviView::ForwardAPFEvent(wxCommandEvent& event)
{
    const std::unique_ptr<wxClientData> data(event.GetClientObject());
    event.SetClientObject(nullptr);

    const long subTabId = DCUIFeatureInfo::Instance().GetSubTabIdForManager(event.GetInt());
    SetEventData(subTabId, data.get());
    AbstractMainView* view = GetFeatureViewParent(subTabId);
    return view && view->ForwardAPFEvent(event);
}

long ViruviZuzeviView::SetEventData(long subTabId, wxClientData* data)
{
    constexpr long NoManager = -1;
    const long managerId = DCUIFeatureInfo::Instance().GetManagerIdForSubTab(subTabId);
    FeatureManagerAbstract* manager = managerId > 0 ? m_session->GetFeatureManager(managerId) : nullptr;
    return manager ? manager->SetEventData(data) : NoManager;
}

void ViruviZuzeviView::OnWindowChanging(wxBookCtrlEvent& event)
{
    const AbstractMainView* view = CurrentMainView();
    if (OnLeaving())
        return;
    event.Veto();
    SelectTreeNode(*GetDataSource(), view->GetCurrentPageSelection()->GetId());
}

void ViruviZuzeviView::OnWindowChanged(wxBookCtrlEvent&)
{
    m_book->Refresh();
    InitializeMainView();
    m_book->Layout();
}

void ViruviZuzeviView::OnDCSwitchToChild(wxCommandEvent& event)
{
    const int subTabId = event.GetInt();
    AbstractMainView* view = GetFeatureViewParent(subTabId);
    if (!view || m_stopped)
        return;

    m_navigation = {.hostSelection = true,
                    .firstSubTab = m_mapTabId2SubTabs.at(view->GetId()).front().subTabId == subTabId};
    m_book->SetSelection(m_book->FindPage(view));
    m_navigation = {};
    if (view == CurrentMainView())
        QueueFrameEvent(view->GetEventHandler(), wxEVT_DCSWITCHTOCHILD, subTabId);
}

void ViruviZuzeviView::SwitchToPage(int subTab)
{
    QueueFrameEvent(this, wxEVT_DCSWITCHTOCHILD, subTab);
}

void ViruviZuzeviView::GetServerInfoGeneral(SRVINFO_General& record) const
{
    const auto* page = dynamic_cast<ServerInfoHolder*>(GetFeatureView(SubTab::GeneralInfo));
    if (m_connected && page)
        page->GetServerInfoGeneral(record);
}

void ViruviZuzeviView::GetUrlString(wxString& url) const
{
    if (const auto* general = m_session->Get<GeneralInfoManager>())
        general->GetHowToUrlString(url);
}

void ViruviZuzeviView::DC_FillSpecialTonersInfo(std::vector<Vyr_CTonerLevel>& toners) const
{
    if (!m_featureList)
        return;
    for (Vyr_CTonerLevel& level : toners)
    {
        SpecialityToner toner;
        if (!m_featureList->GetSpecialityColor(level.m_attribute.Strip(wxString::both), toner))
            continue;
        level.m_nameLcl = toner.name;
        level.m_colour = toner.colour;
    }
}

void ViruviZuzeviView::SendFeatureClosedEvent() const
{
    ZAZE_ReqObj event = NewHostEvent(*GetDataSource());
    event.SetInputParam("DataSource", GetDataSource());
    event.QueueEvent("DC_EVT_FeatureDialogClosed");
}

void ViruviZuzeviView::OnShowMacroView() const
{
    ZAZE_ReqObj event = NewHostEvent(*GetDataSource());
    event.SetInputParam("From", "JC");
    event.QueueEvent("ShowMacroView");
}

void ViruviZuzeviView::DeleteLogFile(const wxString& remotePath) const
{
    ZAZE_ReqObj request = NewRequest(*GetDataSource());
    request.SetInputParam("APFDataSource", GetDataSource());
    request.SetInputParam("RemotePath", remotePath);
    request.SendRequest("FT_DeleteFile", "1");
}

bool ViruviZuzeviView::FeatureCommand(const wxString& command)
{
    if (command == "CalibrateJob")
        return true; // only with a job, through CustomFeatureCommand()
    if (const std::optional<bool> launched = m_launchers.Run(command))
        return *launched;
    if (command == "CheckOnLeave")
        return OnLeaving();

    if (command == "Configure")
        LaunchConfigure();
    else if (command == "PaperCatalog")
        m_launchers.ShowPaperCatalog(
            TabPolicy(*m_session, m_featureList).CheckUserLevelPolicy(SubTab::PaperCatalog));
    else if (command == "UpdateToolbar")
        NotifyFeatureFlagsToMainFrame();
    else if (command == "HalvoSystemRestore")
        LaunchDvt();
    return true;
}

bool ViruviZuzeviView::CustomFeatureCommand(const wxString& command, const wxString& jobId)
{
    return command == "CalibrateJob" && m_launchers.Run(command, jobId).value_or(false);
}

bool ViruviZuzeviView::LaunchBackupAndRestore(int mode, int item)
{
    if (!GetDataSource()->HasCapability(Capability::WebBackup))
        return m_launchers.LaunchBackupWizard(mode, item);
    m_serverTools.LaunchNewBackupAndRestore();
    return true;
}

SetupNoteHolder* ViruviZuzeviView::SetupNote() const
{
    return dynamic_cast<SetupNoteHolder*>(GetFeatureViewParent(SubTab::GeneralInfo));
}

int ViruviZuzeviView::GetDeviceIndex(ZAZE_DataSource* source)
{
    if (!source || source->getPrintRoute() != 0 || source->getDeviceGroup().empty())
        return NoDeviceChoice;

    HalvoGroupDialog dialog(this, DialogId::Level1, _("Printer Setup"));
    dialog.SetDevices(source->getDeviceGroup());
    return RunModal(dialog) == wxID_OK ? dialog.GetDeviceIndex() : DeviceChoiceCancelled;
}

void ViruviZuzeviView::ShowPrintPageMsgBox(const wxString& text, int milliseconds, wxWindow* parent)
{
    m_printingMessageParent = parent;
    auto* event = new wxCommandEvent(wxEVT_SHOW_PRINTING_MESSAGEBOX, FrameEventId);
    event->SetString(text);
    event->SetInt(milliseconds);
    wxQueueEvent(GetEventHandler(), event);
}

void ViruviZuzeviView::OnShowPrintPageMsgBox(wxCommandEvent& event)
{
    if (m_printingMessageBox)
        m_printingMessageBox->Destroy();

    wxWindow* parent = m_printingMessageParent ? m_printingMessageParent.get() : this;
    auto* box = new TimerMessageBox(parent, wxID_ANY, _("Print"), wxDefaultPosition, wxDefaultSize,
                                    wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    m_printingMessageBox = box;
    box->Start(event.GetString(), event.GetInt());
}
