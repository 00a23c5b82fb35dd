#pragma once

#include "UIPlugins/Logs/JobLog/Table/LogsList.h"
#include "main/AbstractFeatureView.h"
#include "util/ManagerListener.h"

#include <orvane/managers/AccountDataColumn.h>
#include <orvane/ui/IEventsZqListCtrl.h>

#include <memory>
#include <vector>

class AccountDataManager;
class CZqListCtrl;
class ListHeaderBar;
class LogsDataTable;
class ReportToolBar;
class wxImageList;
class wxNotifyEvent;
class wxStatusBar;
class JobLogLayout;
struct ViewTexts;

/// The job log: its entries in a list with a filter field above each column, the server's name, the
/// commands of the log (export, clear, print, details) and a count of the entries shown. The same page serves
/// the Logs tab and the job log's own dialog; it follows the log as the server prints.
class JobLogView : public AbstractFeatureView, public IEventsZqListCtrl, public LogsTableOwner
{
public:
    JobLogView(enumViewState state, Session* session, wxWindow* parent, int id);
    ~JobLogView() override;

    void Initialize() override;
    long Populate() override;
    bool OnLeaving() override;
    void CreateDefaultView() override;
    long OnUIEvent(enumZqListCtrlUIEventTypes type, long value) override;

    /// Offers the commands that the login, the log and the selection allow.
    void UpdateButtons() override;
    /// "N Items", or "M of N Items" while a filter hides some.
    void SetStatusBar() override;
    /// Keeps the layout and order of the columns, for this session and on disk.
    void SaveLogColumnInfo();

    /// The visible columns' titles in display order and the texts of the rows shown (or of one row).
    ViewTexts CurrentView(bool withMixedMedia, long row = -1) const;

    CZqListCtrl* List() const { return m_list; }
    ReportToolBar* ToolBar() const { return m_toolBar; }
    ListHeaderBar* HeaderBar() const { return m_headerBar; }
    wxStatusBar* StatusBar() const { return m_statusBar; }
    LogsDataTable* Table() const { return m_table.get(); }

private:
    AccountDataManager* Manager();
    void SetLogsDataTable();

    /// Shows all rows in the order that the session keeps.
    void ApplySavedSettings();
    /// Without a stored layout, each shown column takes the width of its title or its widest first text,
    /// within the page. Until the log has rows the titles alone decide, and the fit waits for them.
    void FitFirstLayout();
    void ShowAllLogs();

    void UpdateToolBar();
    /// The manager's notice that the log changed.
    void OnUpdateJob(int change);
    void OnRefreshList();
    /// The lowest selected row; -1 when none is.
    long FirstSelectedRow() const;
    /// When a dialog that this page opened ended because the server went, ends the dialog that holds it.
    void PassAbortOn();

    void OnListSel();
    void OnColumnLClick(long column);
    void LaunchJobLogDetails();

    void OnExportClicked(wxNotifyEvent& event);
    void DeleteAllLogs(wxCommandEvent& event);
    void ShowLogDetails(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void SortColumn(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);
    void ClearFilters(wxCommandEvent& event);

    AccountDataManager* m_manager = nullptr;
    ListHeaderBar* m_headerBar = nullptr;
    ReportToolBar* m_toolBar = nullptr;
    wxStatusBar* m_statusBar = nullptr;
    int m_userLevel = 1;
    CZqListCtrl* m_list = nullptr;
    std::unique_ptr<LogsList> m_listSide;
    std::unique_ptr<LogsDataTable> m_table;
    std::unique_ptr<wxImageList> m_rowImages;
    bool m_firstFill = true;
    bool m_fitPending = false;
    std::unique_ptr<JobLogLayout> m_layout;
    wxString m_sessionName;
    wxString m_preferencePath = "AccountDataPreferences/";
    ManagerListener<int> m_changes;
};
