#include "UIPlugins/Logs/JobLog/View/JobLogView.h"

#include "UIPlugins/Logs/JobLog/Details/JobLogDetails.h"
#include "UIPlugins/Logs/JobLog/Export/CurrentView.h"
#include "UIPlugins/Logs/JobLog/Export/JobLogExport.h"
#include "UIPlugins/Logs/JobLog/Export/JobLogLayout.h"
#include "UIPlugins/Logs/JobLog/Print/LogPrinting.h"
#include "UIPlugins/Logs/JobLog/Table/LogsDataTable.h"
#include "UIPlugins/Logs/JobLog/View/ClearLog.h"
#include "UIPlugins/Logs/JobLog/View/JobLogRules.h"
#include "controls/ReportToolBar/ListHeaderBar.h"
#include "controls/ReportToolBar/ReportToolBar.h"
#include "util/Modal.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/framework/HostSession.h>
#include <orvane/managers/AccountDataManager.h>
#include <orvane/ui/CZqListCtrl.h>

#include <wx/app.h>
#include <wx/imaglist.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <limits>

wxDEFINE_EVENT(wxEVT_SORT_LOGS, wxCommandEvent);

namespace
{

constexpr int RowImageSize = 16;

int LanguageOfLocale()
{
    const wxLocale* locale = wxGetLocale();
    return locale ? locale->GetLanguage() : wxLANGUAGE_UNKNOWN;
}

} // namespace

JobLogView::JobLogView(enumViewState state, Session* session, wxWindow* parent, int id)
    : AbstractFeatureView(state, session, parent, id)
{
    const ZAZE_DataSource* source = session ? session->GetApfDataSource() : nullptr;
    if (source && source->getSession())
        source->getSession()->GetSessionName(m_sessionName);

    Bind(wxEVT_EXPORT_FILE_CLICKED, &JobLogView::OnExportClicked, this);
    Bind(wxEVT_DELETE_LOGS, &JobLogView::DeleteAllLogs, this);
    Bind(wxEVT_SHOW_LOGDETAILS, &JobLogView::ShowLogDetails, this);
    Bind(wxEVT_PRINT_LOGS, &JobLogView::OnPrint, this);
    Bind(wxEVT_SORT_LOGS, &JobLogView::SortColumn, this);
    Bind(wxEVT_VIEW_CLEAR_FILTER, &JobLogView::ClearFilters, this);
    Bind(wxEVT_SIZE, &JobLogView::OnSize, this);
}

JobLogView::~JobLogView()
{
    m_changes.Withdraw();
    if (m_table)
    {
        // A table that the list never asked for its columns has none to keep.
        const std::vector<LogsColumnInfo> columns = m_table->GetVisibleColumns();
        if (!columns.empty() && m_layout)
            m_layout->SaveVisibleColumns(columns);
    }
    // The list asks its source for as long as it lives, so it goes before the table.
    if (m_list)
    {
        m_list->Initialize(nullptr, nullptr);
        delete m_list;
    }
}

AccountDataManager* JobLogView::Manager()
{
    if (!m_manager && m_session)
        m_manager = m_session->Get<AccountDataManager>();
    return m_manager;
}

// Building

void JobLogView::Initialize()
{
    if (IsInitialized())
        return;
    const Building building(*this);
    const ServerFeatureList* features = m_session ? m_session->GetServerFeatureList() : nullptr;
    m_userLevel = features ? features->GetUserLevel() : UserLevel::Administrator;
    CreateDefaultView();
    m_toolBar->Enable(false);
    Layout();
}

void JobLogView::CreateDefaultView()
{
    m_toolBar = new ReportToolBar(this, m_session);
    m_headerBar = new ListHeaderBar(this, wxID_ANY, wxPoint(0, m_toolBar->GetSize().y));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_toolBar, wxSizerFlags().Expand());
    sizer->Add(m_headerBar, wxSizerFlags().Expand());
    m_toolBar->Realize();

    ResourceService& pictures = *ResourceService::GetResourceService();
    const Theme& listTheme = GetTheme("ListControl");
    const CZqListCtrlHeaderInfo header{.background = pictures.GetBitmapResource("listctrl_header_bg"),
                                       .divider = pictures.GetBitmapResource("listctrl_header_divider"),
                                       .font = {},
                                       .textColour = listTheme.headerText};
    m_list = new CZqListCtrl(this, wxID_ANY, &header, nullptr, false, wxDefaultPosition, wxDefaultSize,
                             wxLC_REPORT | wxLC_VIRTUAL | wxBORDER_NONE | wxCLIP_CHILDREN, true);
    m_list->SetName(_("Job Log"));
    m_list->SetCustomColor(ZqListColors::FromTheme(listTheme));
    m_list->ChangeListHzRulerColor(true);
    sizer->Add(m_list, wxSizerFlags(1).Expand());

    const wxSize imageSize = FromDIP(wxSize(RowImageSize, RowImageSize));
    m_rowImages = std::make_unique<wxImageList>(imageSize.x, imageSize.y, true);
    wxBitmap media = pictures.GetBitmapResource("tool_paper");
    if (media.IsOk())
    {
        wxImage image = media.ConvertToImage();
        m_rowImages->Add(wxBitmap(image.Rescale(imageSize.x, imageSize.y, wxIMAGE_QUALITY_HIGH)));
    }

    m_statusBar = new wxStatusBar(this, wxID_ANY, wxSTB_SHOW_TIPS);
    m_statusBar->SetBackgroundColour(GetTheme("FooterView").background);
    sizer->Add(m_statusBar, wxSizerFlags().Expand());

    SetSizer(sizer);
    sizer->SetSizeHints(this);
    SetMinSize(wxSize(0, 0));
}

// Filling

long JobLogView::Populate()
{
    AccountDataManager* manager = Manager();
    if (!manager || manager->GetState() != FeatureManagerAbstract::Ready || !m_list)
        return NotFilled;

    if (std::exchange(m_firstFill, false))
    {
        m_preferencePath += manager->GetServerAddress();
        SetLogsDataTable();
        m_headerBar->SetText(manager->GetServerName());
        m_changes.Listen(
            manager, *this, [this](int change) { OnUpdateJob(change); },
            [](void* data) { return data ? *static_cast<const int*>(data) : -1; });
    }
    else
    {
        std::vector<const JobLogInfo*> rows;
        JobLogRows held = manager->GetJobLogInfo(rows);
        m_table->UpdateJobNoSort(std::move(held), std::move(rows));
        SetLogsDataTable();
    }
    UpdateToolBar();
    SetStatusBar();
    Layout();
    return Filled;
}

void JobLogView::SetLogsDataTable()
{
    if (m_table)
    {
        m_table->UpdateColumnInfo();
        ApplySavedSettings();
        SaveLogColumnInfo();
        m_list->Invalidate(ZqListInvalidate::Columns);
        return;
    }
    m_layout = std::make_unique<JobLogLayout>(m_manager, m_sessionName, m_preferencePath);
    const std::vector<LogsColumnInfo> columns = m_layout->LoadColumnInfo();
    m_listSide = std::make_unique<LogsListOf<CZqListCtrl>>(*m_list);
    m_table = std::make_unique<LogsDataTable>(this, m_manager, m_listSide.get(), m_rowImages.get(), columns,
                                              m_userLevel);
    m_list->Initialize(m_table.get(), this, 0);
    ApplySavedSettings();
    m_fitPending = m_layout->IsFirst();
    FitFirstLayout();
    SaveLogColumnInfo();
}

void JobLogView::FitFirstLayout()
{
    if (!m_fitPending || !m_table || !m_list)
        return;
    m_fitPending = m_list->GetItemCount() == 0;
    // A page that is not laid out yet has the room of its window.
    const wxWindow* window = wxGetTopLevelParent(this);
    int room = std::max(m_list->GetClientSize().x, GetClientSize().x);
    if (room <= 1 && window)
        room = window->GetClientSize().x;
    if (room <= 1)
        room = std::numeric_limits<int>::max();
    const std::vector<int> shown = m_list->GetShownColumns();
    for (int at = 0; at < std::ssize(shown); ++at)
    {
        long width = 0;
        long flags = 0;
        long position = 0;
        long extra = 0;
        m_table->HeaderGetColumnInfo(shown[at], width, flags, position, extra);
        m_table->HeaderSetColumnInfo(shown[at], m_list->GetFirstLayoutWidth(at, room), flags, position, extra);
    }
    m_list->Invalidate(ZqListInvalidate::Columns);
}

void JobLogView::OnUpdateJob(int change)
{
    if (!m_table || !m_manager)
        return;
    if (change == JobLogCleared)
        m_manager->ClearJobLogInfo();
    else if (change != JobLogAdded && change != JobLogReloaded)
        return;
    std::vector<const JobLogInfo*> rows;
    JobLogRows held = m_manager->GetJobLogInfo(rows);
    m_table->UpdateJob(std::move(held), std::move(rows));
    if (m_fitPending)
    {
        FitFirstLayout();
        SaveLogColumnInfo();
    }
    UpdateButtons();
    SetStatusBar();
}

bool JobLogView::OnLeaving()
{
    SaveLogColumnInfo();
    return true;
}

// The tool bar and the status line

void JobLogView::UpdateToolBar()
{
    if (!m_toolBar)
        return;
    const bool allowed = m_manager && m_manager->IsJobLogCommandsEnabled();
    m_toolBar->Enable(allowed);
    if (allowed)
        UpdateButtons();
}

void JobLogView::UpdateButtons()
{
    if (!m_toolBar || !m_manager)
        return;
    const JobLogButtons buttons = ButtonsFor(m_userLevel, m_manager->IsJobLogCommandsEnabled(),
                                             m_manager->GetJobLogSize() != 0,
                                             m_list && m_list->GetSelectedItemCount() > 0);
    m_toolBar->UpdateButtons(buttons.exportOn, buttons.exportAndClearOn, buttons.clearOn, buttons.printOn,
                             buttons.detailsOn);
}

void JobLogView::SetStatusBar()
{
    if (!m_statusBar || !m_table || !m_manager)
        return;
    m_statusBar->SetStatusText(ItemsText(m_table->GetCount(), m_manager->GetJobLogSize(), LanguageOfLocale()));
}

void JobLogView::OnSize(wxSizeEvent&)
{
    if (m_toolBar)
        m_toolBar->SetMinSize(wxSize(GetClientSize().x, -1));
    Layout();
    CallAfter(&JobLogView::OnRefreshList);
}

void JobLogView::OnRefreshList()
{
    if (m_list)
        m_list->Invalidate(ZqListInvalidate::Repaint);
}

// The list

long JobLogView::OnUIEvent(enumZqListCtrlUIEventTypes type, long value)
{
    switch (type)
    {
    case ZqListEvent_SelectionChanged:
        OnListSel();
        return Handled;
    case ZqListEvent_Activated:
        LaunchJobLogDetails();
        return Handled;
    case ZqListEvent_HeaderClick:
        OnColumnLClick(value);
        return Handled;
    case ZqListEvent_HeaderRightClick:
        return Handled;
    default:
        return NotHandled;
    }
}

void JobLogView::OnListSel()
{
    const bool allowed = m_manager && m_manager->IsJobLogCommandsEnabled();
    m_toolBar->UpdateDetailsButton(allowed && m_list->GetSelectedItemCount() == 1);
}

void JobLogView::OnColumnLClick(long column)
{
    auto* event = new wxCommandEvent(wxEVT_SORT_LOGS, 0);
    event->SetInt(static_cast<int>(column));
    wxQueueEvent(GetEventHandler(), event);
}

void JobLogView::SortColumn(wxCommandEvent& event)
{
    if (!m_table || !m_manager)
        return;
    wxString name, title;
    m_table->HeaderGetColumnText(event.GetInt(), name, title);
    if (name.empty())
        return;
    wxString sorted;
    bool ascending = true;
    long rows = 0;
    wxImageList* images = nullptr;
    m_table->ListGetInfo(rows, sorted, ascending, images);
    const bool newAscending = SortAscendingAfterClick(name, sorted, ascending);
    m_manager->SetSortInfo(name, newAscending);
    m_table->ListSort(name, newAscending);
}

void JobLogView::ClearFilters(wxCommandEvent&)
{
    if (!m_table)
        return;
    m_table->ClearFilters();
    UpdateButtons();
    SetStatusBar();
}

long JobLogView::FirstSelectedRow() const
{
    return m_list ? m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) : -1;
}

// The layout

void JobLogView::ApplySavedSettings()
{
    if (!m_table || !m_layout)
        return;
    ShowAllLogs();
    m_layout->ApplySavedSort(*m_table);
}

void JobLogView::SaveLogColumnInfo()
{
    const ZAZE_DataSource* source = m_session ? m_session->GetApfDataSource() : nullptr;
    if (m_layout)
        m_layout->SaveLogColumnInfo(m_table.get(), source && (source->getState() & DataSourceState::Connected));
}

void JobLogView::ShowAllLogs()
{
    if (!m_table)
        return;
    m_table->SetShowAll();
    m_table->UpdateView();
    SetStatusBar();
    m_toolBar->SetCurrentView(true);
}

ViewTexts JobLogView::CurrentView(bool withMixedMedia, long row) const
{
    return m_table ? GetColumnInfoCurrentView(*m_table, withMixedMedia, row) : ViewTexts{};
}

// Commands

void JobLogView::OnExportClicked(wxNotifyEvent& event)
{
    if (!m_manager || !m_table)
        return event.Veto();
    const bool currentView = event.GetExtraLong() == static_cast<long>(ExportScope::CurrentView);
    const long result = ExportJobLog(*m_manager, *m_table, event.GetInt(), currentView, event.GetString(), this);
    if (result == ExportCancelled)
        return event.Veto();
    if (result != AccountDataManager::Done)
    {
        ShowError(this, wxString::Format(_("The job log could not be exported to %s."), event.GetString()),
                  _("Export"));
        event.Veto();
    }
}

void JobLogView::DeleteAllLogs(wxCommandEvent&)
{
    if (Manager())
        ClearJobLog(*this, *m_manager);
}

void JobLogView::ShowLogDetails(wxCommandEvent&)
{
    LaunchJobLogDetails();
}

void JobLogView::LaunchJobLogDetails()
{
    const long row = FirstSelectedRow();
    if (row < 0 || !m_table)
        return;
    const ViewTexts view = CurrentView(false, row);
    JobLogDetails details(this, DialogId::Level2, _("Job Log Entry Details"), m_session, m_manager, view.titles,
                          view.rows.empty() ? wxArrayString() : view.rows.front());
    details.Centre(wxBOTH);
    if (RunModal(details) == wxID_ABORT)
        PassAbortOn();
}

void JobLogView::OnPrint(wxCommandEvent&)
{
    if (!m_table || !Manager())
        return;
    LogPrinting printing(*this, *m_session, *m_manager, LogPrinting::Subject::View);
    if (printing.Print(CurrentView(false)) == Answer::Aborted)
        PassAbortOn();
}

void JobLogView::PassAbortOn()
{
    if (auto* dialog = dynamic_cast<wxDialog*>(GetParent()))
        AbortModal(*dialog);
}
