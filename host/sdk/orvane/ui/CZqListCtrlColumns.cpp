/*
 * Works out which columns are shown, in what order, and which positions a move or a toggle
 * changes. Both changes build the order with ShownOrder(), edit that list of indexes and let
 * Renumber() write it back, so that the caller need only send the changed columns to the source.
 */
#include <orvane/ui/CZqListCtrlColumns.h>

#include <wx/defs.h>
#include <wx/listbase.h>

#include <algorithm>
#include <numeric>

int ZqListColumnInfo::Alignment() const
{
    switch (flags & ZqListColumn::FormatMask)
    {
    case wxLIST_FORMAT_RIGHT:
        return wxALIGN_RIGHT;
    case wxLIST_FORMAT_CENTRE:
        return wxALIGN_CENTRE_HORIZONTAL;
    default:
        return wxALIGN_LEFT;
    }
}

std::vector<int> ShownOrder(const ZqListColumns& columns)
{
    std::vector<int> order;
    for (int index = 0; index < std::ssize(columns); ++index)
    {
        if (columns[index].IsShown())
            order.push_back(index);
    }
    // Positions from the source may have gaps or repeat; the stable sort keeps equal ones in index
    // order.
    std::ranges::stable_sort(order, {}, [&](int index) { return columns[index].position; });
    return order;
}

namespace
{

/// Numbers the columns of `order` 0, 1, ... and gives those whose position changed.
std::vector<int> Renumber(ZqListColumns& columns, const std::vector<int>& order)
{
    std::vector<int> changed;
    for (int place = 0; place < std::ssize(order); ++place)
    {
        ZqListColumnInfo& column = columns[order[place]];
        if (column.position != place)
        {
            column.position = place;
            changed.push_back(order[place]);
        }
    }
    return changed;
}

} // namespace

std::vector<int> MoveShownColumn(ZqListColumns& columns, int from, int to)
{
    std::vector<int> order = ShownOrder(columns);
    // Nothing is moved, but gaps in the numbering are still closed and reported.
    if (from < 0 || from >= std::ssize(order))
        return Renumber(columns, order);
    to = std::clamp(to, 0, static_cast<int>(order.size()) - 1);
    const int moved = order[from];
    order.erase(order.begin() + from);
    // `to` is the place after removal: moving 0 to 2 in A B C D leaves B C D, then gives B C A D.
    order.insert(order.begin() + to, moved);
    return Renumber(columns, order);
}

std::vector<int> ToggleColumn(ZqListColumns& columns, int column)
{
    std::vector<int> order = ShownOrder(columns);
    if (column < 0 || column >= std::ssize(columns))
        return {};
    std::vector<int> changed;
    if (columns[column].IsShown())
    {
        if (order.size() <= 1)
            return {};
        std::erase(order, column);
        columns[column].position = ZqListColumn::Hidden;
        // A hidden column is no longer in `order`, so Renumber() cannot report it.
        changed.push_back(column);
    }
    else
    {
        order.push_back(column);
    }
    std::vector<int> renumbered = Renumber(columns, order);
    changed.insert(changed.end(), renumbered.begin(), renumbered.end());
    return changed;
}
