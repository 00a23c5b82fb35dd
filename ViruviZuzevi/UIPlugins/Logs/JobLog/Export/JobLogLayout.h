#pragma once

// The operator's column layout and sort order of the job log, for each server: in the manager for the
// session, and on disk for the next one.

#include "UIPlugins/Logs/JobLog/Table/LogsDataTable.h"

/// The 14 columns of a server whose layout was never stored, in their order.
const std::vector<LogsColumnInfo>& DefaultJobLogColumns();

/// A stored layout as the table takes it: one that lacks the time a job was printed gets that column in
/// front, and every other shown column moves one place on. Hidden columns stay hidden.
std::vector<LogsColumnInfo> WithPrintedTimeFirst(std::vector<LogsColumnInfo> stored);

/// Orders columns for display: true when the first comes before the second.
bool vectorSortFunc(const LogsColumnInfo& first, const LogsColumnInfo& second);

/// The layout of one page's job log.
class JobLogLayout
{
public:
    /// `preferencePath` names the server, as "AccountDataPreferences/" and its address.
    JobLogLayout(AccountDataManager* manager, const wxString& sessionName, const wxString& preferencePath);

    /// The session's layout if the manager holds one, else the stored or the default one; a copy of the
    /// columns that the page started with.
    std::vector<LogsColumnInfo> LoadColumnInfo();
    /// The columns the page started with: loaded from disk, or the default ones, the first time.
    std::vector<LogsColumnInfo>& GetVisibleColumns();
    /// Sorts the table by the order that the session keeps, when it keeps one and the table shows another.
    void ApplySavedSort(LogsDataTable& table) const;
    /// Gives the manager the table's layout and order, and stores the layout, while the server is there.
    void SaveLogColumnInfo(const LogsDataTable* table, bool serverConnected);
    /// Replaces the stored layout with these columns.
    bool SaveVisibleColumns(const std::vector<LogsColumnInfo>& columns);
    /// True when neither the session nor the disk held a layout for the server, and the page started with
    /// the default columns.
    bool IsFirst() const { return m_first; }

private:
    AccountDataManager* m_manager;
    wxString m_sessionName;
    wxString m_preferencePath;
    std::vector<LogsColumnInfo> m_savedColumns;
    bool m_first = false;
};
