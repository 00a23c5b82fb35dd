/*
 * Finds the columns a job log page starts with and saves what the operator made of them. A layout
 * held by the manager wins over the one on disk, and the default columns are the last resort. The
 * result is cached in m_savedColumns, which LoadColumnInfo() and GetVisibleColumns() share. Sort
 * order is kept by the manager alone; only columns go to the preferences.
 */
#include "UIPlugins/Logs/JobLog/Export/JobLogLayout.h"

#include <orvane/managers/AccountDataPreferences.h>

#include <algorithm>

namespace
{

// Also the name by which a stored layout is searched, so the default column and the search must
// agree on it.
constexpr auto PrintedTime = "timestamp done printing";

LogsColumnInfo Column(const char* name, int width, int position)
{
    LogsColumnInfo column;
    column.name = name;
    column.width = width;
    column.position = position;
    return column;
}

} // namespace

// Built once and shared by all callers. The printed time must stay the first element, as
// WithPrintedTimeFirst() takes front() as the column to add.
const std::vector<LogsColumnInfo>& DefaultJobLogColumns()
{
    static const std::vector<LogsColumnInfo> columns = {
        Column(PrintedTime, 246, 0),
        Column("time", 246, 1),
        Column("title", 161, 2),
        Column("print status", 73, 3),
        Column("ipds_status", 150, 4),
        Column("ipds_exception_list", 150, 5),
        Column("username", 100, 6),
        Column("total pages printed", 100, 7),
        Column("total bw pages printed", 100, 8),
        Column("total color pages printed", 100, 9),
        Column("copies printed", 100, 10),
        Column("num pages", 100, 11),
        Column("media size", 100, 12),
        Column("media type", 130, 13),
    };
    return columns;
}

// Stored positions time 0, title -1 and username 1 become printed time 0, time 1, title -1 and
// username 2.
std::vector<LogsColumnInfo> WithPrintedTimeFirst(std::vector<LogsColumnInfo> stored)
{
    // A printed time that is present but hidden counts too, so the operator's choice to hide it is
    // kept.
    if (std::ranges::any_of(stored, [](const LogsColumnInfo& column) { return column.name == PrintedTime; }))
        return stored;
    for (LogsColumnInfo& column : stored)
    {
        // Position -1 marks a hidden column; raising it to 0 would make the column appear.
        if (column.position != -1)
            ++column.position;
    }
    stored.insert(stored.begin(), DefaultJobLogColumns().front());
    return stored;
}

bool vectorSortFunc(const LogsColumnInfo& first, const LogsColumnInfo& second)
{
    return first.position < second.position;
}

JobLogLayout::JobLogLayout(AccountDataManager* manager, const wxString& sessionName,
                           const wxString& preferencePath)
    : m_manager(manager), m_sessionName(sessionName), m_preferencePath(preferencePath)
{
}

std::vector<LogsColumnInfo> JobLogLayout::LoadColumnInfo()
{
    // The manager's layout replaces the cached one at each call, whereas the disk is read only
    // while the cache is empty.
    if (m_manager && m_manager->IsColumnLoaded())
        m_savedColumns = m_manager->GetDisplayColumnInfo();
    else
        GetVisibleColumns();
    return m_savedColumns;
}

std::vector<LogsColumnInfo>& JobLogLayout::GetVisibleColumns()
{
    if (!m_savedColumns.empty())
        return m_savedColumns;
    std::vector<LogsColumnInfo> stored;
    AccountDataPreferences(m_sessionName, m_preferencePath).LoadPreferences(stored);
    // Must be set before `stored` is moved from. It stays false when the layout came from the
    // manager, since this line is then not reached.
    m_first = stored.empty();
    m_savedColumns = m_first ? DefaultJobLogColumns() : WithPrintedTimeFirst(std::move(stored));
    return m_savedColumns;
}

void JobLogLayout::ApplySavedSort(LogsDataTable& table) const
{
    if (!m_manager)
        return;
    wxString column;
    bool ascending = true;
    m_manager->GetSavedSortInfo(column, ascending);
    if (column.empty())
        return;
    wxString current;
    bool currentAscending = true;
    table.GetSortInfo(current, currentAscending);
    // The table is sorted only if the column or the direction differs, which spares a needless
    // sort.
    if (current != column || currentAscending != ascending)
        table.ListSort(column, ascending);
}

void JobLogLayout::SaveLogColumnInfo(const LogsDataTable* table, bool serverConnected)
{
    // Nothing is saved unless the manager is Ready, so a table that is not backed by a working
    // manager cannot overwrite the stored layout.
    if (!serverConnected || !table || !m_manager || m_manager->GetState() != FeatureManagerAbstract::Ready)
        return;
    wxString column;
    bool ascending = false;
    table->GetSortInfo(column, ascending);
    const std::vector<LogsColumnInfo> visible = table->GetVisibleColumns();
    m_manager->SetDisplayColumnInfo(visible, column, ascending);
    SaveVisibleColumns(visible);
}

bool JobLogLayout::SaveVisibleColumns(const std::vector<LogsColumnInfo>& columns)
{
    // Saving replaces the whole stored layout, so the columns the page started with go with it.
    return AccountDataPreferences(m_sessionName, m_preferencePath).SavePreferences(columns);
}
