#pragma once

#include <orvane/ui/IDataZqListCtrl.h>

#include <vector>

/// One column of a CZqListCtrl, as its data source describes it.
struct ZqListColumnInfo
{
    wxString key;
    wxString title;
    long width = 0;
    long flags = 0;
    long position = ZqListColumn::Hidden;
    long extra = -1;
    enumZqListCtrlFilterTypes filterType = ZqListFilter_None;
    wxString filterText;
    bool exact = false;

    bool IsShown() const { return position != ZqListColumn::Hidden; }
    /// A wxALIGN_ value for the cells.
    int Alignment() const;
};

using ZqListColumns = std::vector<ZqListColumnInfo>;

/// The indexes of the shown columns, from left to right: by position, then by index.
std::vector<int> ShownOrder(const ZqListColumns& columns);

/// Moves the shown column at `from` (counted from the left) to `to`, and numbers the shown columns 0, 1, ...
/// anew. Gives the indexes of the columns whose position changed.
std::vector<int> MoveShownColumn(ZqListColumns& columns, int from, int to);

/// Shows a hidden column after the shown ones, or hides a shown one; the rest are numbered 0, 1, ... anew.
/// The last shown column stays. Gives the indexes of the columns whose position changed.
std::vector<int> ToggleColumn(ZqListColumns& columns, int column);
