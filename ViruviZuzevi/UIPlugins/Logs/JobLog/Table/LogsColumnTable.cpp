/*
 * Answers the list's questions about columns from m_columns, under the table's mutex, and stores
 * what the list reports back about width, format and position. Column numbers are places in that
 * vector, checked by HasColumn() before use.
 */
#include "UIPlugins/Logs/JobLog/Table/LogsColumnTable.h"

long LogsColumnTable::RowEditGetInfo(long, const wxString&, enumZqListCtrlEditType& kind, long&)
{
    kind = ZqListEdit_None;
    return 0;
}

long LogsColumnTable::HeaderGetColumnText(long column, wxString& key, wxString& title)
{
    const std::lock_guard lock(m_mutex);
    key.clear();
    title.clear();
    if (HasColumn(column))
    {
        key = m_columns[column].name;
        title = m_columns[column].title;
    }
    return 0;
}

long LogsColumnTable::HeaderGetColumnInfo(long column, long& width, long& flags, long& position, long& extra)
{
    const std::lock_guard lock(m_mutex);
    extra = -1;
    // The width stays as the caller passed it.
    if (!HasColumn(column))
    {
        flags = -1;
        position = ZqListColumn::Hidden;
        return 0;
    }
    width = m_columns[column].width;
    flags = m_columns[column].format;
    position = m_columns[column].position;
    return 0;
}

long LogsColumnTable::HeaderSetColumnInfo(long column, long width, long flags, long position, long)
{
    const std::lock_guard lock(m_mutex);
    if (!HasColumn(column))
        return 0;
    m_columns[column].width = static_cast<int>(width);
    // Flags outside the mask are dropped, so a later HeaderGetColumnInfo() does not return them.
    m_columns[column].format = static_cast<int>(flags & ZqListColumn::FormatMask);
    m_columns[column].position = static_cast<int>(position);
    return 0;
}

long LogsColumnTable::getColumnDragWindow(wxWindow** window)
{
    // Without a list the caller's pointer is left untouched.
    if (window && m_list)
        *window = m_list->Window();
    return 0;
}
