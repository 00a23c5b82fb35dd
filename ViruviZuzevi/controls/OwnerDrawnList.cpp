/*
 * Answers a list control's row queries from the list box's own selection, current row and visible
 * range.
 */
#include "controls/OwnerDrawnList.h"

bool OwnerDrawnList::GetItemRect(long row, wxRect& rect, int) const
{
    if (!HasRow(row) || !IsRowVisible(row))
        return false;
    rect = GetItemRect(row);
    return true;
}

bool OwnerDrawnList::GetSubItemRect(long row, long, wxRect& rect, int code) const
{
    return GetItemRect(row, rect, code);
}

long OwnerDrawnList::GetItemState(long row, long) const
{
    if (!HasRow(row))
        return 0;
    return (IsCurrent(row) ? wxLIST_STATE_FOCUSED : 0) | (IsSelected(row) ? wxLIST_STATE_SELECTED : 0);
}

long OwnerDrawnList::GetNextItem(long row, int geometry, int state) const
{
    // The search starts beside `row`, so -1 finds the first match going forwards. With rows 2 and
    // 5 selected, repeated calls give 2, 5 and wxNOT_FOUND.
    const bool forwards =
        geometry == wxLIST_NEXT_ALL || geometry == wxLIST_NEXT_BELOW || geometry == wxLIST_NEXT_RIGHT;
    do
        row += forwards ? 1 : -1;
    while (HasRow(row) && (state & wxLIST_STATE_SELECTED) && !IsSelected(row));
    return HasRow(row) ? row : wxNOT_FOUND;
}
