#pragma once

#include <map>

/// The lines that a CZqListCtrl shows: one for each row, and below a row that is open the title line of its
/// sub-table and one line for each of the sub-table's rows.
class ZqListLines
{
public:
    static constexpr long RowLine = -2;   ///< `sub` of the line of a row itself
    static constexpr long TitleLine = -1; ///< `sub` of the title line of a sub-table

    struct Place
    {
        long row = -1;
        long sub = RowLine;
    };

    /// Closes every row.
    void Reset(long rows);
    long RowCount() const { return m_rows; }
    long LineCount() const { return m_lines; }

    /// Opens a row over `subRows` rows of its sub-table.
    void Open(long row, long subRows);
    void Close(long row);
    bool IsOpen(long row) const { return m_open.contains(row); }

    /// The row of a line; a line outside gives row -1.
    Place Locate(long line) const;
    long LineOf(long row) const;

private:
    long m_rows = 0;
    long m_lines = 0;
    /// The rows that are open, with the number of lines each adds.
    std::map<long, long> m_open;
};
