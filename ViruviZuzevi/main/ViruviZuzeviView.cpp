// The window's life, and how it follows the connection to its server.

#include "main/ViruviZuzeviView.h"

#include "main/DCManager.h"
#include "main/Disconnected/CDisconnectView.h"
#include "main/HostRequests.h"
#include "main/PageBook.h"
#include "main/TabPolicy.h"
#include "main/ViruviZuzeviViewMgr.h"
#include "util/DCData.h"
#include "util/Modal.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/Logger.h>
#include <orvane/appdata/Themer.h>
#include <orvane/managers/CalibratorManager.h>

#include <wx/sizer.h>

#include <algorithm>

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
    if (m_jobDefaultsRefresh.valid())
        m_jobDefaultsRefresh.wait();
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

    if (m_disconnectView)
        m_disconnectView->Show(!m_book->IsShown());
    Layout();
    Refresh();
}

void ViruviZuzeviView::Connect()
{
    if (m_connected)
        return;
    ORVANE_LOG(Info) << "Connected server " << GetDataSource()->getIPstr();
    ORVANE_LOG(Info) << "Server time Adjustment " << GetDataSource()->getTimeAdjustment();
    m_connected = true;
    StartDataCollection();
    m_book->Show();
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
    if (!flagsAreKnown)
        TabPolicy(*m_session, m_featureList)
            .GetFeatureFlags(source.serverFeatureMask, source.userFeatureMask);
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
    event.SetInputParam("HowTo", source->getState() & DataSourceState::Connected ? 1LL : 0LL);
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
    for (DialogSlot* slot : {&m_jobLogDialog, &m_trayAlignmentDialog, &m_webDialog})
        slot->Discard();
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
