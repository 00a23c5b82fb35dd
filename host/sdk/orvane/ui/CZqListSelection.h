#pragma once

#include <vector>

/// A snapshot of a list's selection.
struct CZqListSelection
{
    /// One flag for each row up to the last selected one.
    std::vector<bool> selectedRows;
    /// -1 when no row has the focus.
    long focusedRow = -1;

    /// `row` alone, selected and focused.
    static CZqListSelection Only(long row)
    {
        CZqListSelection selection;
        selection.Select(row);
        selection.focusedRow = row;
        return selection;
    }

    /// Marks a row; -1 marks none.
    void Select(long row)
    {
        if (row < 0)
            return;
        if (row >= std::ssize(selectedRows))
            selectedRows.resize(row + 1);
        selectedRows[row] = true;
    }

    bool operator==(const CZqListSelection&) const = default;
};
