/*
 * Converts between rows and the lines they occupy, both counted from 0. m_lines equals m_rows plus
 * the lines added by every entry of m_open, so opening and closing must change both together;
 * lookups walk the open rows in ascending order.
 */
#include <orvane/ui/CZqListCtrlLines.h>

void ZqListLines::Reset(long rows)
{
    m_rows = rows < 0 ? 0 : rows;
    m_lines = m_rows;
    m_open.clear();
}

void ZqListLines::Open(long row, long subRows)
{
    if (row < 0 || row >= m_rows)
        return;
    // Opening an open row again replaces its lines instead of adding them twice.
    Close(row);
    const long added = 1 + (subRows < 0 ? 0 : subRows);
    m_open[row] = added;
    m_lines += added;
}

void ZqListLines::Close(long row)
{
    const auto open = m_open.find(row);
    if (open == m_open.end())
        return;
    m_lines -= open->second;
    m_open.erase(open);
}

ZqListLines::Place ZqListLines::Locate(long line) const
{
    if (line < 0 || line >= m_lines)
        return {};
    // Each open row above moves the rows below it down by its lines.
    long before = 0;
    for (const auto& [row, added] : m_open)
    {
        const long rowLine = row + before;
        if (line <= rowLine)
            break;
        if (line <= rowLine + added)
            return {row, line - rowLine - 2}; // the title line gives -1
        before += added;
    }
    return {line - before, RowLine};
}

long ZqListLines::LineOf(long row) const
{
    if (row < 0 || row >= m_rows)
        return -1;
    long before = 0;
    for (const auto& [open, added] : m_open)
    {
        // A row's own sub-table lies below it and does not move it.
        if (open >= row)
            break;
        before += added;
    }
    return row + before;
}
