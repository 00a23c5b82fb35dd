/*
 * Runs the General Info page: it builds the cards, subscribes to the host's monitors and fits the
 * layout to the width of the window. The manager's description arrives through Populate and
 * OnRefreshPage, while the reports of the monitors arrive as window events and go to the
 * description and consumables panels. Handlers are bound before any subscription is made, so that
 * no report comes too early for them. Whatever changes the content then checks the layout again,
 * because the texts decide how much width the cards need.
 */
#include "UIPlugins/General/Info/GeneralInfoView.h"

#include "UIPlugins/General/Info/ConsumablesPanel.h"
#include "UIPlugins/General/Info/GeneralInfoPreviewPane.h"
#include "UIPlugins/General/Info/ServerDescriptionPanel.h"
#include "main/HostRequests.h"
#include "util/LockDraw.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/framework/HostSession.h>
#include <orvane/managers/HalvoUpdatesManager.h>

#include <wx/sizer.h>
#include <wx/utils.h>

#include <memory>

wxDEFINE_EVENT(wxEVT_SERVERINFOUPDATE, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_DC_SERVERINFO_GENERAL_EVENT, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_DC_SERVERINFO_CONSUMABLE_EVENT, wxCommandEvent);

namespace
{

// Kept to this file, since both the callback that queues it and the view that handles it are here.
wxDEFINE_EVENT(wxEVT_DC_HALVOUPDATEBADGE, wxCommandEvent);

constexpr auto UpdateCheckEvent = L"CheckForHalvoUpdates";
constexpr int Margin = 20;
constexpr int Gap = 8;
/// While the pane of the printer's picture is beside the cards. Where a window leaves less room for the
/// column, its cards take the width that their texts need, and the pane goes below them.
const wxSize SmallestLeftColumn(620, 610);

using InfoLayout = GeneralInfoView::Layout;

struct InfoWidths
{
    int sideBySide; ///< what the page needs for each layout, margins included
    int paneBelow;
};

// A width that just meets a need is enough. With needs of 925 and 540, 925 gives SideBySide, 924
// gives PaneBelow and 539 gives Stacked.
InfoLayout ChooseLayout(int width, const InfoWidths& needs)
{
    if (width >= needs.sideBySide)
        return InfoLayout::SideBySide;
    return width >= needs.paneBelow ? InfoLayout::PaneBelow : InfoLayout::Stacked;
}

// The numbers are sent to the host as the "type" of a request, so they must not be renumbered.
enum class Monitor
{
    Consumables = 1,
    General = 2
};

/// The answer comes as an ordinary report of that monitor.
void RequestInitialState(Monitor monitor, const ZAZEToUIInfo& subscription)
{
    ZAZE_ReqObj request = NewRequest(*subscription.m_dataSource);
    request.SetInputParam("DataSource", subscription.m_dataSource);
    request.SetInputParam("type", monitor);
    // Ties the answer to this subscription, so the subscription has to be made before the request.
    request.SetInputParam("subscriptionID", subscription.m_subscriptionId);
    request.SendRequest("SrvInfo_Monitor_GetInitialState", "0");
}

/// Runs on a host thread.
long HalvoUpdateBadgeCallBack(APFINFO*, long, long, const wchar_t* name, void* view, void*)
{
    // The name may be null, and other events are ignored. Windows may be touched on the main
    // thread only, so this just queues an event and leaves the work to OnHalvoUpdateBadge.
    if (name && std::wstring_view(name) == UpdateCheckEvent)
        QueueFrameEvent(static_cast<GeneralInfoView*>(view), wxEVT_DC_HALVOUPDATEBADGE);
    return 0;
}

} // namespace

GeneralInfoView::GeneralInfoView(enumViewState state, Session* session, wxWindow* parent, int id)
    : AbstractFeatureView(state, session, parent, id)
{
    SetBackgroundColour(GetTheme().background);
}

void GeneralInfoView::Initialize()
{
    // A second call would bind the handlers and subscribe again, and each report would then be
    // handled twice.
    if (IsInitialized())
        return;

    const wxBusyCursor busy;
    // Fetched before anything that asks it: FollowsUpdates, for one, takes a null manager as a no
    // and would skip the update subscription.
    m_pGeneralInfoManager = m_session->Get<GeneralInfoManager>();
    AbstractFeatureView::Initialize();

    Bind(wxEVT_SERVERINFOUPDATE, &GeneralInfoView::OnRefreshPage, this, FrameEventId);
    Bind(wxEVT_DC_SERVERINFO_GENERAL_EVENT, &GeneralInfoView::OnServerInfoGeneralEvent, this);
    Bind(wxEVT_DC_SERVERINFO_CONSUMABLE_EVENT, &GeneralInfoView::OnServerInfoConsumableEvent, this);
    Bind(wxEVT_DC_HALVOUPDATEBADGE, &GeneralInfoView::OnHalvoUpdateBadge, this);
    // Without a data source there is nothing to subscribe to, and the page shows only what the
    // manager gives.
    if (ZAZE_DataSource* source = m_session->GetApfDataSource())
    {
        SubscribeToMonitors(*source);
        SubscribeToUpdateChecks(*source);
    }
}

void GeneralInfoView::SubscribeToMonitors(ZAZE_DataSource& source)
{
    // The host gets the address of this record, so it lives in a member of the view and not on the
    // stack.
    m_generalSubscription.emplace(this, wxEVT_DC_SERVERINFO_GENERAL_EVENT, source.getSession(), &source);
    SubscribeToServerInfoGeneralEvents(&*m_generalSubscription);
    m_consumableSubscription.emplace(this, wxEVT_DC_SERVERINFO_CONSUMABLE_EVENT, source.getSession(),
                                     &source);
    SubscribeToServerInfoConsumableEvents(&*m_consumableSubscription);

    // Asks for the current state at once, so that the page need not wait for the next change.
    RequestInitialState(Monitor::Consumables, *m_consumableSubscription);
    RequestInitialState(Monitor::General, *m_generalSubscription);
}

void GeneralInfoView::SubscribeToUpdateChecks(ZAZE_DataSource& source)
{
    // FollowsUpdates is asked again when an update event is handled, as its answer may differ by
    // then.
    if (!FollowsUpdates())
        return;
    m_updatesSubscription.emplace(this, wxEVT_DC_HALVOUPDATEBADGE, source.getSession());
    // The view passed here comes back as the callback's `view` argument, which is cast to
    // GeneralInfoView there.
    source.getSession()->Subscribe(UpdateCheckEvent, HalvoUpdateBadgeCallBack, this,
                                   &m_updatesSubscription->m_subscriptionId);
}

void GeneralInfoView::CreateDefaultView()
{
    const LockDraw frozen(this);
    m_page = new ScrolledArea(this);
    // Owned here until the column takes it: the panels below read the store, which may refuse them.
    std::unique_ptr<wxSizer> header(CreateHeader());
    m_pServerDescriptionPanel = new ServerDescriptionPanel(m_page, m_session);
    m_pConsumablesTitle = NewPlainText(m_page, _("Consumables"), GetTheme().titleFont, GetTheme().titleText);
    m_pConsumablesPanel = new ConsumablesPanel(m_page, *m_session);
    m_pPreviewPane = new GeneralInfoPreviewPane(m_page, PreviewTitle());

    const auto card = wxSizerFlags(1).Expand().Border(wxTOP, FromDIP(Gap));
    // The sizers are built for SideBySide, the initial value of m_layout. The two must agree,
    // because FitLayoutToWidth changes nothing while the layout stays the same.
    m_left = new wxBoxSizer(wxVERTICAL);
    m_left->SetMinSize(FromDIP(SmallestLeftColumn));
    m_left->Add(header.release());
    m_left->Add(m_pServerDescriptionPanel, card);
    m_left->Add(m_pConsumablesTitle, wxSizerFlags().Border(wxTOP, FromDIP(Margin)));
    m_left->Add(m_pConsumablesPanel, card);

    m_row = new wxBoxSizer(wxHORIZONTAL);
    // Must be the first item of the row: FitLayoutToWidth reaches it by index 0.
    m_row->Add(m_left, wxSizerFlags(1).Expand().Border(wxLEFT | wxTOP | wxBOTTOM, FromDIP(Margin)));
    m_row->Add(m_pPreviewPane, wxSizerFlags().Expand().Border(wxALL, FromDIP(Margin)));
    m_page->SetSizer(m_row);

    SetSizer(new wxBoxSizer(wxVERTICAL));
    GetSizer()->Add(m_page, wxSizerFlags(1).Expand());
    // Bound last, because OnSize goes straight to FitLayoutToWidth, which uses the panels and both
    // sizers.
    Bind(wxEVT_SIZE, &GeneralInfoView::OnSize, this);
    LayoutPage();
}

void GeneralInfoView::LayoutPage()
{
    // Comes first, as it may turn the row and change minimum sizes that the layout then works
    // with.
    FitLayoutToWidth();
    m_page->LayoutContent();
}

bool GeneralInfoView::FitLayoutToWidth()
{
    const int margin = FromDIP(Margin);
    // The wider card decides for both, so that they change layout together.
    const int columns =
        std::max(m_pServerDescriptionPanel->SideBySideWidth(), m_pConsumablesPanel->SideBySideWidth());
    // At 100% scaling, with columns of 500 and a pane of 245, side by side needs 20 + 620 + 20 +
    // 245 + 20 = 925, and the pane below needs 20 + 500 + 20 = 540. A page 900 wide therefore puts
    // the pane below.
    const InfoWidths needs{.sideBySide = margin + std::max(columns, FromDIP(SmallestLeftColumn.x)) + margin +
                                         m_pPreviewPane->GetBestSize().x + margin,
                           .paneBelow = margin + columns + margin};
    const InfoLayout layout = ChooseLayout(GetClientSize().x, needs);
    // Stores the new layout and compares it with the old one in a single step. Most size events
    // end here.
    if (std::exchange(m_layout, layout) == layout)
        return false;

    const bool beside = layout == InfoLayout::SideBySide;
    m_row->SetOrientation(beside ? wxHORIZONTAL : wxVERTICAL);
    // Below the limit, the fixed minimum would hold the column at 620 and keep it from getting
    // narrower.
    m_left->SetMinSize(beside ? FromDIP(SmallestLeftColumn) : wxSize());
    // Below the cards, the pane keeps their margins, and the gap between them is one margin.
    m_row->GetItem(size_t{0})->SetFlag(wxEXPAND | wxLEFT | wxTOP | (beside ? wxBOTTOM : wxRIGHT));
    // Beside the pane, the cards grow to its height; one below the other, each is as tall as it needs.
    m_row->GetItem(size_t{0})->SetProportion(beside ? 1 : 0);
    m_left->GetItem(m_pServerDescriptionPanel)->SetProportion(beside ? 1 : 0);
    m_left->GetItem(m_pConsumablesPanel)->SetProportion(beside ? 1 : 0);
    // With the pane below, the page scrolls as a whole, so the list needs no scrolling of its own.
    m_pPreviewPane->ShowWholeList(!beside);
    m_pServerDescriptionPanel->Stack(layout == InfoLayout::Stacked);
    m_pConsumablesPanel->Stack(layout == InfoLayout::Stacked);
    return true;
}

void GeneralInfoView::OnSize(wxSizeEvent& event)
{
    // The page's own layout follows, with the size.
    FitLayoutToWidth();
    // Without this the event would stop here and the default handling, which lays out the sizer,
    // would not run.
    event.Skip();
}

wxSizer* GeneralInfoView::CreateHeader()
{
    const Theme& theme = GetTheme();
    const wxString name = m_pGeneralInfoManager ? m_pGeneralInfoManager->GetServerName() : wxString();
    auto* header = new wxBoxSizer(wxHORIZONTAL);
    header->Add(NewPlainText(m_page, name, theme.titleFont, theme.titleText),
                wxSizerFlags().CentreVertical());
    // Empty until the first general report brings a version.
    m_pVersionText = NewPlainText(m_page, {}, theme.subtitleFont, theme.secondaryText);
    header->Add(m_pVersionText, wxSizerFlags().CentreVertical());
    return header;
}

wxString GeneralInfoView::PreviewTitle() const
{
    wxString title = _("Printer Installed Options");
    if (!m_pGeneralInfoManager)
        return title;

    wxString pressType;
    m_pGeneralInfoManager->GetAttributeValue("PRESS_TYPE", pressType);
    // "NONE" in any case keeps the general title. Every other value, an empty one included, asks
    // the manager for the title of a press.
    if (!pressType.IsSameAs("NONE", false))
        m_pGeneralInfoManager->GetLocalizedValue("PRESS_INSTALLED_OPTIONS", title, {});
    return title;
}

const GeneralInfo* GeneralInfoView::GetGeneralInfo() const
{
    // Stays null unless the manager sets it, so callers have to check the result.
    GeneralInfo* info = nullptr;
    if (m_pGeneralInfoManager)
        m_pGeneralInfoManager->GetGeneralInfo(info);
    return info;
}

long GeneralInfoView::Populate()
{
    const GeneralInfo* info = GetGeneralInfo();
    // The flag is still false after this return, so a later call fills the page in full.
    if (!info)
        return Filled;

    // The flag serves as listOnly: the first call passes false and loads everything, later ones
    // pass true and renew the options only. It is therefore read here before the exchange below
    // sets it.
    m_pPreviewPane->UpdatePanel(info->preview, m_bDescriptionFilled);
    if (!std::exchange(m_bDescriptionFilled, true))
    {
        m_pServerDescriptionPanel->UpdateHalvoInfo(info->description);
        m_pServerDescriptionPanel->UpdateOptionPackage(info->description);
    }
    LayoutPage();
    return Filled;
}

void GeneralInfoView::OnRefreshPage(wxCommandEvent&)
{
    const GeneralInfo* info = GetGeneralInfo();
    if (!info)
        return;

    // Passes false whatever the flag says, so pictures and support lines are loaded again. The
    // flag is left as it is, and a first Populate still fills the description.
    m_pPreviewPane->UpdatePanel(info->preview, false);
    m_pServerDescriptionPanel->UpdateOptionPackage(info->description);
    LayoutPage();
}

void GeneralInfoView::OnServerInfoGeneralEvent(wxCommandEvent& event)
{
    if (!event.GetClientData())
        return;

    // Copied into the view, where GetServerInfoGeneral finds the latest report after the event is
    // gone.
    m_serverInfoGeneral = RecordOf<SRVINFO_General>(event);
    if (m_pGeneralInfoManager)
    {
        // The leading space sets the text apart from the server's name beside it: version 2.1 of
        // device X reads " (X - V 2.1)".
        m_pVersionText->SetLabelText(wxString::Format(" (%s - V %s)", m_pGeneralInfoManager->GetDeviceName(),
                                                      m_serverInfoGeneral.m_version));
    }
    m_pServerDescriptionPanel->UpdateData(m_serverInfoGeneral);
    LayoutPage();
}

void GeneralInfoView::OnServerInfoConsumableEvent(wxCommandEvent& event)
{
    const SRVINFO_Consumable* record = event.GetClientData() ? &RecordOf<SRVINFO_Consumable>(event) : nullptr;
    // The tests run from left to right, so front() is not called on an empty list. Only the first
    // list of toners is shown; an event without a record counts as having no levels, and hides
    // title and card.
    const bool hasLevels = record && !record->m_toners.empty() && !record->m_toners.front().empty();

    const LockDraw frozen(this);
    m_pConsumablesTitle->Show(hasLevels);
    // True only if the card has just appeared or gone, which needs a layout even when the widths
    // still fit.
    const bool shown = m_pConsumablesPanel->Show(hasLevels);
    if (hasLevels)
        m_pConsumablesPanel->UpdateData(record->m_toners.front());
    // New bars may need more room than their card had.
    if (FitLayoutToWidth() || shown)
        m_page->LayoutContent();
}

bool GeneralInfoView::FollowsUpdates() const
{
    // The manager is tested for null before it is asked, so the order of these conditions matters.
    return AppsUtils::GetInstance()->IsHalvoUpdaterEnabled() && m_pGeneralInfoManager &&
           m_pGeneralInfoManager->IsHalvoSupportsRemotePatching();
}

void GeneralInfoView::OnHalvoUpdateBadge(wxCommandEvent&)
{
    InitializeHalvoUpdater();
}

void GeneralInfoView::InitializeHalvoUpdater()
{
    const ZAZE_DataSource* source = m_session->GetApfDataSource();
    // The source may have been disconnected between the queuing of the event and its handling, so
    // its state is checked here and not only when subscribing.
    if (!source || source->getState() != DataSourceState::Connected || !FollowsUpdates())
        return;
    if (auto* updates = m_session->Get<HalvoUpdatesManager>())
        updates->Refresh();
}
