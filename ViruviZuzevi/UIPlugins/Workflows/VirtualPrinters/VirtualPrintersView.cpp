/*
 * Builds the virtual-printers page and keeps its list, details, buttons and footer in step with
 * the server. An ordinary change wakes a worker, which posts an event back; the interface thread
 * then refreshes the manager's data and fills the page again, or leaves the refresh to the worker
 * when the page is out of sight. Changes of the IPDS service wait for a timer first. The name of
 * the selected printer carries the selection across refills and is what the details and the button
 * rules look the printer up by. One mutex guards the flags shared with the worker.
 */
#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrintersView.h"

#include "UIPlugins/Workflows/VirtualPrinters/Commands/VirtualPrinterCommands.h"
#include "UIPlugins/Workflows/VirtualPrinters/IPDS_TestEnv.h"
#include "UIPlugins/Workflows/VirtualPrinters/Properties/VirtualPrinterPropertiesPanel.h"
#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrinterEventHandler.h"
#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrinterIds.h"
#include "controls/DCToolBar.h"
#include "util/LockDraw.h"
#include "util/Modal.h"
#include "util/Refusal.h"

#include <orvane/appdata/Logger.h>
#include <orvane/appdata/PreferencesManager.h>
#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/managers/JobPresetsManager.h>
#include <orvane/managers/SubstrateSizeManager.h>
#include <orvane/managers/VirtualPrinterManager.h>
#include <orvane/ui/wxVListBoxExtended.h>

#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>

wxDEFINE_EVENT(wxEVT_VIRTUALPRINTERSVIEW_REPOPULATE, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_VIRTUALPRINTERSVIEW_UPDATE_DEFAULT_IPDS, wxCommandEvent);

namespace
{

// In device-independent pixels, as the other lengths here, so it goes through FromDIP() before
// use.
constexpr int ListWidth = 275;
// On a page narrower than at the window's least width, the list keeps the share of it that it has there, and
// the details beside it keep theirs.
constexpr double ListShare = 0.43;
constexpr int RowHeight = 30;
constexpr int ListMarginX = 10;
constexpr int FooterBorder = 10;
// A proportion for the sizer and not a length, so it is not scaled.
constexpr int FooterStretch = 10;
/// A burst of IPDS changes is followed once, this long after the last.
constexpr int IpdsSettleMilliseconds = 1000;
constexpr int MenuGap = 6;

// Indexes into the list's images, in the order in which ConfigureVirtualPrinterList() adds them.
// The two published images take 0 and 1 and the two unpublished ones 2 and 3, hence the gaps; a
// change there must be matched here.
enum ListImage
{
    Published = 0,
    Unpublished = 2,
    Ipds = 4,
    IpdsDefault = 5
};

struct ToolButtonRow
{
    vpButtons key;
    int id;
    // Marked for translation in the table and translated when the button is made; `name` stays
    // untranslated.
    const char* label;
    const char* name;
    enumButtonType image;
    bool ipdsOnly;
};

// The order of the rows is the order on the tool bar.
const ToolButtonRow ToolButtonRows[] = {
    {vpNew, VirtualPrinterId::New, wxTRANSLATE("New..."), "New", enumButtonType::NewPrinter, false},
    {vpEdit, VirtualPrinterId::Edit, wxTRANSLATE("Edit..."), "Edit", enumButtonType::EditPrinter, false},
    {vpSetIPDSDefault, VirtualPrinterId::SetIpdsDefault, wxTRANSLATE("Set as IPDS Default"),
     "Set as IPDS Default", enumButtonType::SetDefault, true},
    {vpIPDSSettings, VirtualPrinterId::IpdsSettings, wxTRANSLATE("IPDS Settings"), "IPDS Settings",
     enumButtonType::Settings, true},
    {vpDuplicate, VirtualPrinterId::Duplicate, wxTRANSLATE("Duplicate..."), "Duplicate",
     enumButtonType::DuplicatePrinter, false},
    {vpPublish, VirtualPrinterId::Publish, wxTRANSLATE("Publish"), "Publish", enumButtonType::PublishPrinter,
     false},
    {vpUnpublish, VirtualPrinterId::Unpublish, wxTRANSLATE("Unpublish"), "Unpublish",
     enumButtonType::UnpublishPrinter, false},
    {vpDelete, VirtualPrinterId::Delete, wxTRANSLATE("Delete"), "Delete", enumButtonType::DeletePrinter,
     false},
};

bool ShowsTooltips()
{
    return CurrentPreferences().showToolTips;
}

/// Whether the event of the manager is one of the IPDS service.
bool IsIpdsEvent(const VirtualPrinterEvent& event)
{
    if (event.kind != VirtualPrinterEvent::Changed)
        return false;
    // The first "LP type" parameter decides; an event without one counts as an ordinary change.
    for (const auto& [name, value] : event.parameters)
    {
        if (name == "LP type")
            return value == "ipds";
    }
    return false;
}

} // namespace

VirtualPrintersView::VirtualPrintersView(enumViewState state, Session* session, wxWindow* parent, int id)
    : AbstractFeatureView(state, session, parent, id), m_refreshTimer(this)
{
    // Bound to the id of this timer, so that the ticks of another timer do not start a pass.
    Bind(wxEVT_TIMER, &VirtualPrintersView::OnTimer, this, m_refreshTimer.GetId());
}

VirtualPrintersView::~VirtualPrintersView()
{
    // The listener goes first, so that no further change is taken up while the worker is being
    // ended. The worker has to end here, while the members it uses through its pointer to the page
    // still exist. The timer may come last, as its ticks arrive on the thread that is busy with
    // this destructor.
    m_listener.Withdraw();
    m_pEventHandler.reset();
    m_refreshTimer.Stop();
}

void VirtualPrintersView::Initialize()
{
    if (IsInitialized())
        return;
    const wxBusyCursor busy;
    const LockDraw frozen(this);
    const Building building(*this);
    ZAZE_DataSource* source = m_session->GetApfDataSource();
    // Has to be known before the view is built: the extra tool buttons, the New menu and the
    // footer depend on it.
    m_bIPDSServer = source && source->HasCapability(Capability::Ipds);
    m_pJobPresetsManager = m_session->Get<JobPresetsManager>();
    // Without this support the pointer is handed to the properties panel as it stands.
    if (m_session->GetServerFeatureList() &&
        m_session->GetServerFeatureList()->IsPaperCatalogFamilySupported())
        m_pSubstrateSizeManager = m_session->Get<SubstrateSizeManager>();
    CreateDefaultView();
    Layout();
    Update();

    // The Delete key arrives as a menu command with an id of its own, apart from that of the
    // Delete button.
    wxAcceleratorEntry deleteKey(wxACCEL_NORMAL, WXK_DELETE, VirtualPrinterId::DeleteKey);
    SetAcceleratorTable(wxAcceleratorTable(1, &deleteKey));
}

void VirtualPrintersView::CreateDefaultView()
{
    const wxBusyCursor busy;
    const LockDraw frozen(this);
    SetBackgroundColour(GetTheme().background);
    auto* column = new wxBoxSizer(wxVERTICAL);
    CreateHeaderPanel(column);
    SetVirtualPrinterCount(0);

    const Theme& list = GetTheme("VList");
    m_pVPList = new wxVListBoxExtended(this, VirtualPrinterId::List, wxDefaultPosition,
                                       wxSize(FromDIP(ListWidth), wxDefaultCoord),
                                       wxBORDER_NONE | wxTAB_TRAVERSAL | wxWANTS_CHARS | wxLB_SINGLE);
    m_pVPList->SetName("Virtual Printers");
    m_pVPList->SetBackBackGround(list.background);
    m_pVPList->SetTextColor(list.text);
    m_pVPList->SetLineColor(list.line);
    m_pVPList->SetSelectedTextColor(list.selectedText);
    m_pVPList->SetSelectedBackGround(list.selection);
    m_pVPList->SetMinRowHeight(FromDIP(RowHeight));
    // The images and columns must be in place before FillSettingsData() adds rows that refer to
    // them by index.
    ConfigureVirtualPrinterList();
    PrefChanged();

    // Populate() fetches the manager and hands it to the panel on each fill, so the panel need not
    // have it yet.
    m_pPropertiesPanel = new VirtualPrinterPropertiesPanel(m_pVPManager, m_pSubstrateSizeManager, m_session,
                                                           this, VirtualPrinterId::PropertiesPanel);
    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    lists->Add(m_pVPList, wxSizerFlags().Expand());
    lists->Add(m_pPropertiesPanel, wxSizerFlags(1).Expand());
    column->Add(lists, wxSizerFlags(1).Expand());
    // On other servers the notice controls are not made, and UpdateNotifications() returns at
    // once.
    if (m_bIPDSServer)
        CreateFooter(column);
    SetSizer(column);

    m_commands = std::make_unique<VirtualPrinterCommands>(static_cast<VirtualPrinterRows&>(*this));
    Bind(wxEVT_SIZE, &VirtualPrintersView::OnSize, this);
    Bind(wxEVT_LISTBOX, &VirtualPrintersView::OnListItemSelected, this, VirtualPrinterId::List);
    Bind(wxEVT_CUSTOM_LISTBOX_RCLICKED, &VirtualPrintersView::OnRButtonClicked, this);
    Bind(wxEVT_VIRTUALPRINTERSVIEW_REPOPULATE, &VirtualPrintersView::OnRePopulateData, this);
    Bind(wxEVT_VIRTUALPRINTERSVIEW_UPDATE_DEFAULT_IPDS, &VirtualPrintersView::OnDefaultIPDSChange, this);
    Bind(wxEVT_MENU, &VirtualPrintersView::OnNewDropDown, this, VirtualPrinterId::NewDropDown);
    Bind(wxEVT_MENU, &VirtualPrintersView::OnIPDSSettings, this, VirtualPrinterId::IpdsSettings);
    Bind(wxEVT_MENU, &VirtualPrintersView::OnIPDSMenu, this, VirtualPrinterId::RestartIpds);
    // Covers the ids 3414 and 3415; ManageTrace, 3413, lies outside the range.
    Bind(wxEVT_MENU, &VirtualPrintersView::OnIPDSMenu, this, VirtualPrinterId::ToggleLogging,
         VirtualPrinterId::ToggleTrace);
    // A hundred ids, 3901 to 4000, one for each sample that the menu can offer; OnIPDSMenu() turns
    // them back into indexes.
    Bind(wxEVT_MENU, &VirtualPrintersView::OnIPDSMenu, this, VirtualPrinterId::FirstSampleTrace,
         VirtualPrinterId::FirstSampleTrace + 99);
    m_commands->BindCommands();
}

void VirtualPrintersView::CreateHeaderPanel(wxSizer* sizer)
{
    m_pToolBar = new DCToolBar(this);
    m_pToolBar->SetName(GetName());
    // The tool bar gets its drop-down menus from the same GetMenu() that PopUpUnder() uses, so
    // both ways show the same entries.
    m_pToolBar->SetSubMenuCallBack(
        [this](int const& id, wxMenu* menu) { return OnGetMenuCallback(id, menu); });
    SetVirtualPrinterCount(0);
    m_pSetDefaultsButton = m_pToolBar->AddNormalButtonLeft(
        VirtualPrinterId::SetDefaults, _("Set Defaults..."), _("Define defaults for job properties"));
    m_pSetDefaultsButton->SetName("Set Defaults");
    CreateToolButtons();
    m_pToolBar->Realize();
    sizer->Add(m_pToolBar, wxSizerFlags().Expand());
}

void VirtualPrintersView::CreateToolButtons()
{
    for (const ToolButtonRow& row : ToolButtonRows)
    {
        if (row.ipdsOnly && !m_bIPDSServer)
            continue;
        // On an IPDS server the New button opens a menu, so it carries 3409 instead of 3401; the
        // menu's first entry then sends 3401.
        const int id = row.key == vpNew && m_bIPDSServer ? int(VirtualPrinterId::NewDropDown) : row.id;
        auto* button = new DCToolButton(m_pToolBar, id);
        // Holds just the buttons that were made, so a lookup of an IPDS button on another server
        // finds nothing.
        m_toolButtons[row.key] = button;
        button->SetText(wxGetTranslation(row.label), row.name, false, true);
        DCToolButton::SetToolButtonBitmap(button, row.image);
        m_pToolBar->AddButton(button);
        if ((row.key == vpNew && m_bIPDSServer) || row.key == vpIPDSSettings)
            button->SetAsDropDown();
        // Off until the button rules have seen a selected printer.
        if (row.key == vpSetIPDSDefault)
            button->Enable(false);
        // What changes a printer stays on the bar longest.
        if (row.key == vpSetIPDSDefault || row.key == vpIPDSSettings || row.key == vpDuplicate)
            m_pToolBar->GiveWayFirst(button);
    }
}

void VirtualPrintersView::CreateFooter(wxSizer* sizer)
{
    const Theme& footerTheme = GetTheme("FooterView");
    auto* footer =
        new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL);
    footer->SetForegroundColour(footerTheme.text);
    footer->SetBackgroundColour(footerTheme.background);
    m_pNotificationIcon = new wxStaticBitmap(footer, wxID_ANY, GetBundleResource("i_info_white_16.png"),
                                             wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
    m_pNotificationText =
        new wxStaticText(footer, wxID_ANY, {}, wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
    m_pNotificationText->SetName("IPDS notice");
    m_pNotificationText->SetForegroundColour(footerTheme.text);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The spacer takes the spare width and so pushes the icon and the text to the right edge.
    row->AddStretchSpacer(FooterStretch);
    row->Add(m_pNotificationIcon, wxSizerFlags().Border(wxLEFT | wxTOP | wxBOTTOM, FromDIP(FooterBorder)));
    row->Add(m_pNotificationText, wxSizerFlags().Border(wxALL, FromDIP(FooterBorder)));
    footer->SetSizer(row);
    sizer->Add(footer, wxSizerFlags().Expand());
}

void VirtualPrintersView::ConfigureVirtualPrinterList()
{
    m_pVPList->SetMargins(FromDIP(ListMarginX), 0);
    // The doubled names are needed: they keep the unpublished image at index 2 and the IPDS ones
    // at 4 and 5.
    for (const char* image : {"published_16.png", "published_16.png", "unpublished_16.png",
                              "unpublished_16.png", "ipds.png", "ipds_default.png"})
        m_pVPList->AddImage(GetBitmapResource(image));
    // The image is column 0 and the name column 1, which is why the name is read with
    // GetColumnValue(1) throughout.
    m_pVPList->AddColumnType(wxVListBoxExtended::ImageColumn);
    m_pVPList->AddColumnType(wxVListBoxExtended::TextColumn);
}

void VirtualPrintersView::SetVirtualPrinterCount(int count)
{
    m_pToolBar->SetHeader(_("Virtual Printers"), wxString::Format(_(" (Total: %d)"), count));
}

// Sorts a change by what has to follow it. The kind returned here is what the other callback given
// to Listen() acts on; for Printers it has nothing more to do, as the worker has been called
// already.
VirtualPrintersView::Change VirtualPrintersView::Heard(void* data)
{
    // An event without data stands for a new default IPDS printer.
    if (!data)
        return Change::DefaultIpds;
    if (IsIpdsEvent(*static_cast<const VirtualPrinterEvent*>(data)))
        return Change::Ipds;
    // Ordinary changes go to the worker at once, from the server's thread.
    UpdateVPEvent();
    return Change::Printers;
}

long VirtualPrintersView::Populate()
{
    // The manager is fetched and listened to on the first call; later fills reuse both and do not
    // listen a second time.
    if (!m_pVPManager)
    {
        m_pVPManager = m_session->Get<VirtualPrinterManager>();
        m_listener.Listen(
            m_pVPManager, *this,
            [this](Change change) {
                // QueueEvent() may be called from any thread and lets the fill run later, from the
                // event loop.
                if (change == Change::DefaultIpds)
                    QueueEvent(new wxCommandEvent(wxEVT_VIRTUALPRINTERSVIEW_UPDATE_DEFAULT_IPDS));
                else if (change == Change::Ipds)
                    m_refreshTimer.StartOnce(IpdsSettleMilliseconds);
            },
            [this](void* data) { return Heard(data); });
    }
    // The listener remains in place, so a later change can still bring the page to fill itself.
    if (!m_pVPManager || m_pVPManager->GetState() == FeatureManagerAbstract::NotInitialized)
        return NotFilled;

    if (m_bIPDSServer)
    {
        // Read before the rows are made, because FillSettingsData() picks the image of the default
        // printer by this name.
        m_defaultIPDSVPName = m_pVPManager->GetIPDSHelper().GetDefaultIPDSVirtualPrinter();
        UpdateNotifications();
    }
    if (m_pPropertiesPanel)
        m_pPropertiesPanel->SetVirtualPrinterManager(m_pVPManager);
    // The rights must be known before the fill, which sets the buttons by them.
    m_bCanManageWorkflow = m_pVPManager->CanManageWorkflow();
    m_bCanEditIPDSSettings = m_pVPManager->CanEditIPDSSettings();
    FillSettingsData();
    // Comes after the fill, as it shows the row that the fill has selected.
    RefreshSettingsUI();
    m_pVPList->SetFocus();
    // Runs the page's own size handler, so that the widths and the layout are worked out again for
    // the new content.
    wxSizeEvent resize(GetSize());
    OnSize(resize);
    return Filled;
}

void VirtualPrintersView::FillSettingsData()
{
    const std::vector<VirtualPrinterManager::Record> printers = m_pVPManager->GetVirtualPrinterList();
    m_pVPList->ClearAll();
    // The rows go in at once: the list measures itself anew for each addition.
    std::vector<wxVListBoxExtendedItem> rows;
    rows.reserve(printers.size());
    // Stays 0 when the former printer is gone. With rows A, B and C and B selected, B is found at
    // 1; once B is deleted, the selection goes to A.
    int selected = 0;
    for (const VirtualPrinterManager::Record& printer : printers)
    {
        // Locked printers are left out unless they are of the IPDS type, so a row marked as locked
        // below is an IPDS one.
        if (!printer->IsIPDSType() && printer->IsLocked())
            continue;
        int image = printer->GetPublished() ? Published : Unpublished;
        if (printer->IsIPDSType())
            image = printer->GetName() == m_defaultIPDSVPName ? IpdsDefault : Ipds;
        wxVListBoxExtendedItem& row = rows.emplace_back();
        row.AddColumnImage(image);
        row.AddColumnValue(printer->GetName());
        row.SetItemData(printer->IsLocked() ? 1 : 0);
        if (printer->GetName() == m_selectedVPName)
            selected = static_cast<int>(rows.size()) - 1;
    }
    // Counted now, as the rows are moved into the list on the next line.
    const int count = static_cast<int>(rows.size());
    m_pVPList->AddItems(std::move(rows));
    if (count == 0)
    {
        ApplyButtonStates(EmptyListButtonStates(Situation(), {}));
        SetVirtualPrinterCount(0);
    }
    else
    {
        m_pVPList->SetSelection(selected);
        // The first row may have stepped in for a printer that is gone, so the name is read back
        // from the list. UpdateButtons() looks the printer up by it and has to come after.
        m_selectedVPName = m_pVPList->GetSelectedItem()->GetColumnValue(1);
        SetVirtualPrinterCount(count);
        UpdateButtons();
    }
    if (!m_bCanManageWorkflow && m_pSetDefaultsButton)
        m_pSetDefaultsButton->Disable();
}

void VirtualPrintersView::RefreshSettingsUI()
{
    if (!m_pPropertiesPanel)
        return;
    // Cleared first, so that without a selected row no former name is left for the button rules.
    m_selectedVPName.clear();
    const wxVListBoxExtendedItem* row = m_pVPList->GetSelectedItem();
    if (!row)
    {
        m_pPropertiesPanel->Clear();
        return;
    }
    m_selectedVPName = row->GetColumnValue(1);
    if (!m_pVPManager)
        return;
    const VirtualPrinterManager::Record printer = m_pVPManager->GetVirtualPrinter(m_selectedVPName);
    // The printer may have gone since the list was filled. The panel is emptied then, but the name
    // stays until the next refresh.
    if (!printer)
    {
        m_pPropertiesPanel->Clear();
        return;
    }
    m_pPropertiesPanel->RefreshData(*printer);
}

ButtonSituation VirtualPrintersView::Situation() const
{
    ButtonSituation situation;
    situation.canManageWorkflow = m_bCanManageWorkflow;
    situation.canEditIPDSSettings = m_bCanEditIPDSSettings;
    situation.ipdsServer = m_bIPDSServer;
    situation.ipdsTestSwitch = IPDS_TestEnv::Enabled();
    // The remaining fields keep their defaults, which say that nothing is selected and no printer
    // was found.
    if (!m_pVPManager)
        return situation;
    situation.jobPresetServer = m_pVPManager->IsServerKeyEnabled("JOB_PRESET");
    situation.limitReached = m_pVPManager->IsVPLimitReached();
    const wxVListBoxExtendedItem* row = m_pVPList ? m_pVPList->GetSelectedItem() : nullptr;
    situation.rowSelected = row != nullptr;
    // FillSettingsData() stores 1 with a locked row and 0 with the others.
    situation.rowLocked = row && row->GetItemData() != 0;
    situation.nameSelected = !m_selectedVPName.empty();
    // When the manager does not know the name, printerFound stays false and the rules do not go by
    // the fields below.
    if (const VirtualPrinterManager::Record printer = m_pVPManager->GetVirtualPrinter(m_selectedVPName))
    {
        situation.printerFound = true;
        situation.locked = printer->IsLocked();
        situation.queueEditable = printer->IsQueueEditable();
        situation.markedForDelete = printer->GetMarkedForDelete();
        situation.published = printer->GetPublished();
        situation.ipds = printer->IsIPDSType();
        situation.isDefaultIpds = printer->GetName() == m_defaultIPDSVPName;
        situation.queueType = printer->GetQueueType();
        situation.defaultQueuePublished = m_pVPManager->GetDefaultQueuePublished(*printer) != 0;
    }
    return situation;
}

void VirtualPrintersView::ApplyButtonStates(const ButtonStates& states)
{
    for (const auto& [key, on] : states)
    {
        // The states may name a button that this server's page does not have.
        if (DCToolButton* button = ToolButton(key))
            button->Enable(on);
    }
}

void VirtualPrintersView::UpdateButtons()
{
    ButtonStates current;
    // The rules start from the present states, since some of them leave a button as it is.
    for (const auto& [key, button] : m_toolButtons)
        current[key] = button->IsEnabled();
    if (m_pVPList && m_pVPList->GetItemCount() == 0)
        ApplyButtonStates(EmptyListButtonStates(Situation(), current));
    else
        ApplyButtonStates(UpdateButtonStates(Situation(), current));
}

DCToolButton* VirtualPrintersView::ToolButton(vpButtons key) const
{
    const auto found = m_toolButtons.find(key);
    return found == m_toolButtons.end() ? nullptr : found->second;
}

bool VirtualPrintersView::OnGetMenuCallback(int const& id, wxMenu* menu)
{
    // The result says whether the menu was filled; on false there is nothing to show.
    return menu && GetMenu(id, *menu);
}

bool VirtualPrintersView::GetMenu(int const& id, wxMenu& menu)
{
    if (id == VirtualPrinterId::NewDropDown)
    {
        menu.Append(VirtualPrinterId::New, _("Virtual Printer"));
        menu.Append(VirtualPrinterId::NewIpds, _("IPDS Virtual Printer"));
        return true;
    }
    // The IPDS entries are asked of the manager, so there is no such menu before the first
    // Populate().
    if (id != VirtualPrinterId::IpdsSettings || !m_pVPManager)
        return false;
    FillIPDSSettingsMenu(menu);
    return true;
}

void VirtualPrintersView::FillIPDSSettingsMenu(wxMenu& menu)
{
    IPDSHelper& ipds = m_pVPManager->GetIPDSHelper();
    // Kept in a member, because a chosen sample comes back as an id alone: 3903 is the entry at
    // index 2. The list must not change between the showing of the menu and the command.
    ipds.GetSampleTraceList(m_sampleTraces);
    if (!m_sampleTraces.empty())
    {
        auto* samples = new wxMenu;
        for (size_t i = 0; i < m_sampleTraces.size(); ++i)
            samples->Append(VirtualPrinterId::FirstSampleTrace + static_cast<int>(i), m_sampleTraces[i].name);
        menu.AppendSubMenu(samples, _("Print Sample"));
    }
    menu.Append(VirtualPrinterId::RestartIpds, _("Restart IPDS Service"));
    // Remembered along with the label shown. The command asks for the opposite of this value, and
    // so does what its label offered even when the server's state has changed meanwhile; the same
    // holds for the trace below.
    m_bTraceLogEnabled = ipds.IsTraceLogEnabled();
    menu.Append(VirtualPrinterId::ToggleLogging,
                m_bTraceLogEnabled ? _("Disable Logging") : _("Enable Logging"));
    m_bTraceStarted = ipds.IsTraceStarted();
    auto* trace = new wxMenu;
    trace->Append(VirtualPrinterId::ToggleTrace, m_bTraceStarted ? _("Stop Trace") : _("Start Trace"));
    trace->Append(VirtualPrinterId::ManageTrace, _("Manage Trace"));
    menu.AppendSubMenu(trace, _("IPDS Trace"));
}

void VirtualPrintersView::OnIPDSMenu(wxCommandEvent& event)
{
    event.Skip();
    if (!m_pVPManager)
        return;
    IPDSHelper& ipds = m_pVPManager->GetIPDSHelper();
    const int id = event.GetId();
    // Stays empty when the call succeeds or the operator declines, and then no message follows.
    wxString refusal;
    if (id == VirtualPrinterId::RestartIpds)
    {
        // The confirmation is asked first; on No the service is not called at all.
        if (Confirm(this, _("Are you sure you want to restart IPDS Service?"), _("Restart IPDS Service"),
                    wxICON_WARNING) &&
            !ipds.RestartIPDSService())
            refusal = _("The server did not restart the IPDS service.");
    }
    else if (id == VirtualPrinterId::ToggleTrace)
    {
        if (!ipds.StartTrace(!m_bTraceStarted))
            refusal = m_bTraceStarted ? _("The server did not stop the IPDS trace.")
                                      : _("The server did not start the IPDS trace.");
    }
    else if (id == VirtualPrinterId::ToggleLogging)
    {
        if (!ipds.EnableTraceLog(!m_bTraceLogEnabled))
            refusal = m_bTraceLogEnabled ? _("The server did not disable IPDS logging.")
                                         : _("The server did not enable IPDS logging.");
    }
    else if (const int sample = id - VirtualPrinterId::FirstSampleTrace;
             sample >= 0 && sample < static_cast<int>(m_sampleTraces.size()))
    {
        // The sample is read from the server, which may refuse it, as while another operator holds its file.
        const wxString notPrinted =
            wxString::Format(_("The server did not print the sample %s."), m_sampleTraces[sample].name);
        // Tells two failures apart: an empty result means that the call itself was refused, for
        // which the helper was given the text, while a false inside it is the service's own answer
        // and is reported below.
        const auto printed = AnswerUnlessRefused(this, notPrinted, _("IPDS Settings"), [&] {
            return ipds.PlaybackSampleTrace(m_sampleTraces[sample].id);
        });
        if (!printed)
            return;
        if (!*printed)
            refusal = notPrinted;
    }
    if (refusal.empty())
        return;
    ORVANE_LOG(Error) << "IPDSHelper refused: " << refusal;
    ShowError(this, refusal, _("IPDS Settings"));
    // The footer is read again, so that it shows the state the server has kept.
    UpdateNotifications();
}

void VirtualPrintersView::PopUpUnder(vpButtons key, int menuId)
{
    // The IPDS buttons are missing on a server without that service.
    DCToolButton* button = ToolButton(key);
    if (!button)
        return;
    wxMenu menu;
    if (!GetMenu(menuId, menu))
        return;
    // The position is relative to the button: its left edge, and the gap below its lower one. A
    // button 40 pixels high on an unscaled display gets its menu at 46.
    RunPopupMenuThenCommand(*button, menu, wxPoint(0, button->GetSize().y + FromDIP(MenuGap)));
}

void VirtualPrintersView::OnNewDropDown(wxCommandEvent&)
{
    PopUpUnder(vpNew, VirtualPrinterId::NewDropDown);
}

void VirtualPrintersView::OnIPDSSettings(wxCommandEvent&)
{
    // The menu's entries come from the server.
    std::ignore = DoneUnlessRefused(this, _("The IPDS Settings menu could not be opened."), _("IPDS Settings"),
                                    [this] { PopUpUnder(vpIPDSSettings, VirtualPrinterId::IpdsSettings); });
}

void VirtualPrintersView::OnRButtonClicked(wxCommandEvent& event)
{
    // The details, the name and the buttons are brought in line with the selected row first,
    // because the menu below is built from the buttons that are on.
    RefreshSettingsUI();
    UpdateButtons();
    if (!m_bCanManageWorkflow && !m_bCanEditIPDSSettings)
        return;
    if (event.GetInt() == -1)
    {
        ORVANE_LOG(Info) << "Item selection count in event data is 0";
        return;
    }
    if (m_selectedVPName.empty())
    {
        ORVANE_LOG(Info) << "Selected VP entry name is empty";
        return;
    }
    wxMenu menu;
    // The entries reuse the ids and texts of the buttons, so the same handlers serve both. New and
    // IPDS Settings are left out, as they do not act on the selected printer.
    for (const auto& [key, button] : m_toolButtons)
    {
        if (key != vpNew && key != vpIPDSSettings && button->IsEnabled())
            menu.Append(button->GetId(), button->GetText());
    }
    if (menu.GetMenuItemCount() > 0)
        RunPopupMenu(*m_pVPList, menu);
}

wxString VirtualPrintersView::SelectedRowName() const
{
    // Asks the list itself and not the remembered name; empty without a list or a selection.
    const wxVListBoxExtendedItem* row = m_pVPList ? m_pVPList->GetSelectedItem() : nullptr;
    return row ? row->GetColumnValue(1) : wxString();
}

bool VirtualPrintersView::IsToolEnabled(vpButtons tool) const
{
    const DCToolButton* button = ToolButton(tool);
    return button && button->IsEnabled();
}

void VirtualPrintersView::FocusList()
{
    if (m_pVPList)
        m_pVPList->SetFocus();
}

void VirtualPrintersView::ShowPrinterSettings(const VirtualPrinterData& printer)
{
    if (m_pPropertiesPanel)
        m_pPropertiesPanel->RefreshData(printer);
}

void VirtualPrintersView::OnListItemSelected(wxCommandEvent&)
{
    // Must come first: it sets the selected name by which UpdateButtons() finds the printer.
    RefreshSettingsUI();
    UpdateButtons();
}

void VirtualPrintersView::OnSize(wxSizeEvent& event)
{
    if (m_pToolBar)
    {
        m_pToolBar->SetMinSize(wxSize(GetClientSize().x, wxDefaultCoord));
        m_pToolBar->SetSize(wxSize(GetClientSize().x, wxDefaultCoord));
    }
    if (m_pVPList)
    {
        // Unscaled, a page 500 pixels wide gives the list 215, its share; at 800 the share would
        // be 344, so the list stays at 275.
        const int share = static_cast<int>(GetClientSize().x * ListShare);
        // The sizer gives the list no part of the spare width, so this minimum is the width it
        // gets at the next Layout().
        m_pVPList->SetMinSize(wxSize(std::min(FromDIP(ListWidth), share), wxDefaultCoord));
    }
    Layout();
    Refresh();
    // Leaves the event to the other size handlers as well.
    event.Skip();
}

void VirtualPrintersView::PrefChanged()
{
    if (m_pVPList)
        m_pVPList->SetToolTip(ShowsTooltips() ? _("Virtual printers of the server") : wxString());
}

void VirtualPrintersView::UpdateVPEvent()
{
    // Called from the server's thread and from the interface thread. The lock covers the check and
    // the making of the worker, so that two changes at once cannot make two.
    const std::lock_guard lock(m_eventMutex);
    // Set before the worker is woken, so that a worker in the middle of a pass finds the change
    // when it asks afterwards.
    m_bVPEventPending = true;
    if (m_pEventHandler)
    {
        m_pEventHandler->GetOutOfWaitByCreatorsRequest(0);
        return;
    }
    // The first change makes the worker; later ones wake it.
    m_pEventHandler.reset(new VirtualPrinterEventHandler(this));
    if (m_pEventHandler->Create(0) == wxTHREAD_NO_ERROR)
        m_pEventHandler->Run();
}

bool VirtualPrintersView::IsVPEventAvailable()
{
    const std::lock_guard lock(m_eventMutex);
    // Read and cleared in one step under the lock, so a change that arrives right after it sets
    // the flag anew and is not lost.
    return std::exchange(m_bVPEventPending, false);
}

void VirtualPrintersView::ProcessVPEvent()
{
    // Runs on the worker. The request is copied out and the lock released before the manager is
    // called, so that new changes need not wait for the server. Taking the request also clears it:
    // it holds for one pass.
    bool quietly = false;
    {
        const std::lock_guard lock(m_eventMutex);
        quietly = std::exchange(m_bRefreshQuietly, false);
    }
    // Whether the page is in sight is for the interface thread to judge, as it asks the windows.
    if (!quietly)
        QueueEvent(new wxCommandEvent(wxEVT_VIRTUALPRINTERSVIEW_REPOPULATE));
    else if (m_pVPManager)
        m_pVPManager->RefreshData();
}

bool VirtualPrintersView::IsOutOfSight() const
{
    // Goes by the nesting of the windows: the main view is two levels up and the window four. A
    // level that is missing counts as shown, so a page outside that frame is judged by its own
    // state.
    const wxWindow* mainView = GetParent() ? GetParent()->GetParent() : nullptr;
    const wxWindow* window = mainView && mainView->GetParent() ? mainView->GetParent()->GetParent() : nullptr;
    const bool hidden = !IsShown() || (mainView && !mainView->IsShown()) || (window && !window->IsShown());
    return hidden || isJobCenterShown(m_pVPManager);
}

void VirtualPrintersView::OnTimer(wxTimerEvent&)
{
    // Each IPDS change starts the wait afresh: changes at 0, 400 and 900 milliseconds bring one
    // pass at 1900.
    UpdateVPEvent();
}

void VirtualPrintersView::OnRePopulateData(wxCommandEvent&)
{
    if (!IsOutOfSight())
        return RefreshAll();
    // A page out of sight only has the manager's data brought up to date, on the worker.
    {
        // The request is set before the worker is woken, and the block ends first because
        // UpdateVPEvent() takes the same mutex.
        const std::lock_guard lock(m_eventMutex);
        m_bRefreshQuietly = true;
    }
    UpdateVPEvent();
}

void VirtualPrintersView::RefreshAll()
{
    const wxBusyCursor busy;
    const LockDraw frozen(this);
    // The fill reads what the manager holds, so the manager has to be brought up to date before
    // it.
    if (m_pVPManager)
        m_pVPManager->RefreshData();
    Populate();
}

void VirtualPrintersView::OnDefaultIPDSChange(wxCommandEvent&)
{
    // No refresh of the manager here: Populate() asks the IPDS helper for the default's name
    // itself, and the rows get their images by it.
    Populate();
}

void VirtualPrintersView::UpdateNotifications()
{
    // The icon is made together with the text, so the check of the text covers both.
    if (!m_pNotificationText || !m_pVPManager)
        return;
    const IPDSHelper& ipds = m_pVPManager->GetIPDSHelper();
    const bool trace = ipds.IsTraceStarted();
    const bool log = ipds.IsTraceLogEnabled();
    wxString text;
    // Tested first, since either of the single tests would be true here as well.
    if (trace && log)
        text = _("IPDS Logging and Trace are currently enabled. Performance may be impacted.");
    else if (log)
        text = _("IPDS Logging is currently enabled. Performance may be impacted.");
    else if (trace)
        text = _("IPDS Trace is currently enabled. Performance may be impacted.");
    m_pNotificationText->SetLabel(text);
    // With neither on, the text is empty and the icon goes too.
    m_pNotificationIcon->Show(!text.empty());
}
