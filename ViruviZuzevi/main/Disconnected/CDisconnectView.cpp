#include "main/Disconnected/CDisconnectView.h"

#include "main/Disconnected/GALogoGraphic.h"
#include "main/Disconnected/TextItems.h"
#include "main/FrameEvents.h"
#include "main/HostRequests.h"
#include "util/BitmapScaling.h"
#include "util/DiskUsage.h"
#include "util/LockDraw.h"
#include "util/Modal.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/ResourceService.h>
#include <orvane/framework/DataSource.h>
#include <orvane/ui/Bitmaps.h>
#include <orvane/ui/CNProgressBar.h>
#include <orvane/ui/Fonts.h>

#include <wx/app.h>
#include <wx/statbmp.h>
#include <wx/translation.h>

wxDEFINE_EVENT(wxEVT_DISCONNECTVIEW_UPDATE, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_DISCVIEW_SERVERLIST_EVENT, wxCommandEvent);

namespace
{

constexpr int LaterCollectionDelayMs = 5000;
/// The status of a data source that the host will not connect.
constexpr int32_t UnusableStatus = 3;

const wxSize LogoBox(195, 80);
const wxSize ModelBox(216, 219);
constexpr int Gap = 5;
constexpr int BulletRoom = 24;
constexpr int NoPackagesWidth = 140;

wxString StatusText(unsigned char state)
{
    using namespace DataSourceState;
    if (state & Resolving)
        return _("Connecting");
    if (state & Connected)
        return _("Connected");
    if (state & (Connecting | LoggingIn))
        return _("Connecting");
    return state & Disconnecting ? _("Disconnecting") : _("Disconnected");
}

wxBitmap LoadInto(const wxString& path, const wxSize& box)
{
    const wxBitmap picture = path.empty() ? wxBitmap() : CULoadBitmapFile(path);
    return picture.IsOk() ? GetScaledBitmap(picture, box) : picture;
}

} // namespace

CDisconnectView::CDisconnectView(ZAZE_DataSource* pDataSource, bool bCreate, wxWindow* parent, int id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_dataSource(pDataSource),
      m_serverListEvents(this, wxEVT_DISCVIEW_SERVERLIST_EVENT, pDataSource->getSession())
{
    SetBackgroundColour(DisconnectedPageColour);
    Bind(wxEVT_SIZE, &CDisconnectView::OnSize, this);
    Bind(wxEVT_PAINT, &CDisconnectView::OnPaint, this);
    Bind(wxEVT_DISCONNECTVIEW_UPDATE, &CDisconnectView::OnUpdateView, this);
    Bind(wxEVT_DISCVIEW_SERVERLIST_EVENT, &CDisconnectView::OnProcessServerListEvent, this);
    SubscribeToServerListEvents(&m_serverListEvents);
    if (bCreate)
        CreateDefaultView();
}

wxString CDisconnectView::FormatDeviceName(wxString device)
{
    return device.Trim(false).empty() ? wxString("... ") : wxString::Format("(%s)... ", device);
}

void CDisconnectView::ProcessDataSourceEvent(unsigned char state)
{
    if (!IsBuilt())
        return;

    m_name->SetLabelText(m_dataSource->getNamestr());
    m_device->SetLabelText(FormatDeviceName(m_dataSource->getDeviceName()));
    m_status->SetLabelText(StatusText(state));
    // The last moment at which the General Info page knows the figures.
    if (m_status->GetLabelText() == _("Disconnecting") && UpdateDiskSpaceInfo())
        QueueFrameEvent(this, wxEVT_DISCONNECTVIEW_UPDATE);
    UpdateBtns();
}

void CDisconnectView::UpdateBtns()
{
    if (IsBuilt())
    {
        const unsigned char state = m_dataSource->getState();
        const bool isOffline = state == DataSourceState::Idle || (state & DataSourceState::Disconnected);
        m_connect->Enable(isOffline && m_dataSource->getStatus() != UnusableStatus);
    }
    Layout();
    Refresh();
}

bool CDisconnectView::UpdateDiskSpaceInfo()
{
    SRVINFO_General record;
    ZAZE_ReqObj request = NewRequest(*m_dataSource);
    request.SetInputParam("CDisconnectViewDS", m_dataSource);
    request.SetInputParam("ServerInfoGeneral", &record);
    if (!m_summary || request.SendRequest("DC_GetServerGeneralInfo", "0") != 0 ||
        record.m_diskSpaceTotal <= 0 || record.m_diskSpaceAvail < 0)
        return false;

    m_summary->info.diskSpaceAvail = record.m_diskSpaceAvail;
    m_summary->info.diskSpaceTotal = record.m_diskSpaceTotal;
    return true;
}

void CDisconnectView::OnProcessServerListEvent(wxCommandEvent& event)
{
    const auto& change = RecordOf<SL_EventData>(event);
    if (change.m_eventType != SL_EventData::SelectionChanged || change.m_dataSource != m_dataSource ||
        m_selectionSeen)
        return;
    StartCollection();
    m_selectionSeen = true;
}

void CDisconnectView::StartCollection()
{
    if (m_collector && !m_collector->HasEnded())
        return;
    m_collector.reset(
        new CDisconnectViewThread(m_dataSource, this, m_selectionSeen ? LaterCollectionDelayMs : 0));
    m_collector->Run();
}

void CDisconnectView::SetSummary(const ServerSummary& summary)
{
    m_summary = summary;
    QueueFrameEvent(this, wxEVT_DISCONNECTVIEW_UPDATE);
}

void CDisconnectView::OnSize(wxSizeEvent&)
{
    // The packages are wrapped to the width.
    if (m_summary)
        QueueFrameEvent(this, wxEVT_DISCONNECTVIEW_UPDATE);
    Layout();
    Refresh();
}

void CDisconnectView::OnUpdateView(wxCommandEvent&)
{
    if (!m_summary || !IsBuilt())
        return;

    const LockDraw lock(this);
    for (wxSizerItem* item : m_lateItems)
        item->Show(true);
    m_address->SetLabelText(m_dataSource->getIPstr());
    m_system->SetLabelText(m_summary->info.system);
    m_memory->SetLabelText(GetDiskUsageSizeStr(m_summary->memory));
    m_model->SetLabelText(m_summary->info.model);
    ShowDiskUsage();
    ShowPackages();
    ShowPictures();
    Layout();
    Refresh();
}

void CDisconnectView::ShowDiskUsage()
{
    const server_info& info = m_summary->info;
    if (info.diskSpaceTotal <= 0)
        return;
    const wxString text = wxString::Format(_("%s of %s"), GetDiskUsageSizeStr(info.diskSpaceAvail),
                                           GetDiskUsageSizeStr(info.diskSpaceTotal));
    m_diskGauge->UpdateProgress(text, DiskUsagePercent(info.diskSpaceTotal, info.diskSpaceAvail));
}

void CDisconnectView::ShowPackages()
{
    m_packages->Clear(true);
    Layout();
    const int width = m_packages->GetSize().x - FromDIP(BulletRoom);
    const auto newText = [this](const wxString& text, int wrapWidth) {
        return NewText(this, VyrHelper::WrapString(text, this, wrapWidth), QelFont_Default(),
                       DisconnectedPageColour);
    };

    for (const wxString& package : m_summary->packages)
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticBitmap(this, wxID_ANY, GetBundleResource("bullet_16.png")));
        row->Add(newText(package, std::max(width, FromDIP(BulletRoom))),
                 wxSizerFlags().Border(wxLEFT, FromDIP(Gap)));
        m_packages->Add(row, wxSizerFlags().Border(wxTOP, FromDIP(Gap)));
    }
    if (m_summary->packages.empty())
    {
        m_packages->Add(newText(_("No packages are installed on this server."), FromDIP(NoPackagesWidth)),
                        wxSizerFlags().Border(wxLEFT, FromDIP(Gap)));
    }
}

void CDisconnectView::ShowPictures()
{
    if (!m_logoLoaded)
    {
        const wxBitmap logo = LoadInto(m_summary->logo, LogoBox);
        const wxBitmap model = m_summary->modelPicture.empty() ? GetBitmapResource("printer_216.png")
                                                               : LoadInto(m_summary->modelPicture, ModelBox);
        m_logo->Setbitmap(logo, model);
        m_logoLoaded = logo.IsOk() && model.IsOk();
    }
    m_logo->SetStaticText(wxString::FromUTF8(m_dataSource->getSupportContact()),
                          wxString::FromUTF8(m_dataSource->getSupportEmail()));
}

bool CDisconnectView::MayConnect()
{
    if (!AppsUtils::GetInstance()->IsZentracInstall())
        return true;

    ZAZE_ReqObj request = NewRequest(*m_dataSource);
    request.SetInputParam("APFDataSource", m_dataSource);
    if (request.SendRequest("FEAT_IsZentrac", "1.0.0") != 0)
        return false;
    if (request.Output<long>("IsZentrac") == 1)
        return true;
    ShowError(this, _("Invalid server DNS name or IP address"), wxTheApp->GetAppDisplayName());
    return false;
}

void CDisconnectView::OnConnect(wxCommandEvent&)
{
    ZAZE_DataSourceMgr* connector = m_dataSource->getlpDataSourceMgr();
    if (!connector || !MayConnect())
        return;
    connector->PrepareToConnect(m_dataSource);
    connector->Connect(m_dataSource);
}
