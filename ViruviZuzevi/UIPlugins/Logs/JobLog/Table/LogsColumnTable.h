#pragma once

#include "UIPlugins/Logs/JobLog/Table/LogsList.h"

#include <orvane/managers/AccountDataManager.h>
#include <orvane/ui/IDataZqListCtrl.h>

#include <mutex>
#include <vector>

/// What the job log's tables answer alike about their columns: each column's key, title, width, format and
/// place from one column table, no editing, and the list's window for dragging titles.
class LogsColumnTable : public IDataZqListCtrl
{
public:
    long RowEditGetInfo(long row, const wxString& key, enumZqListCtrlEditType& kind, long& choiceCount) override;

    long HeaderGetColumnText(long column, wxString& key, wxString& title) override;
    /// A column outside the table is hidden.
    long HeaderGetColumnInfo(long column, long& width, long& flags, long& position, long& extra) override;
    long HeaderSetColumnInfo(long column, long width, long flags, long position, long extra) override;
    using IDataZqListCtrl::HeaderGetColumnInfo;
    using IDataZqListCtrl::HeaderSetColumnInfo;
    long getColumnDragWindow(wxWindow** window) override;

protected:
    LogsColumnTable(LogsList* list, wxImageList* rowImages) : m_list(list), m_rowImages(rowImages) {}

    bool HasColumn(long column) const { return column >= 0 && column < std::ssize(m_columns); }

    LogsList* m_list;
    wxImageList* m_rowImages;
    std::vector<LogsColumnInfo> m_columns;
    mutable std::recursive_mutex m_mutex;
};
