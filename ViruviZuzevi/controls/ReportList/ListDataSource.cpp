#include "controls/ReportList/ListDataSource.h"

#include <algorithm>
#include <tuple>

namespace
{

constexpr long TrailingPosition = 10000;

struct COLINFOORDER
{
    long column;
    long position;
    bool leading;

    static bool SortByPosition(const COLINFOORDER& a, const COLINFOORDER& b)
    {
        return std::tuple(!a.leading, a.position, b.column) < std::tuple(!b.leading, b.position, a.column);
    }
};

} // namespace

long SourceListInfo::Read(IDataZqListCtrl& source)
{
    return source.ListGetInfo(rowCount, sortKey, ascending, images);
}

long SourceColumn::Read(IDataZqListCtrl& source, long column)
{
    RETURN_ON_ERROR(source.HeaderGetColumnText(column, key, title));
    return source.HeaderGetColumnInfo(column, width, flags, position, extra);
}

long SourceCellLook::Read(IDataZqListCtrl& source, long row, const wxString& key)
{
    enumZqListCtrlEditType edit = ZqListEdit_None;
    wxString extra;
    return source.RowGetInfo(row, key, text, back, font, image, edit, extra);
}

long GetColumnOrderArray(IDataZqListCtrl* source, std::vector<long>& order)
{
    order.clear();
    long count = 0;
    RETURN_ON_ERROR(source->HeaderGetInfo(count));

    std::vector<COLINFOORDER> shown;
    for (long index = 0; index < count; ++index)
    {
        SourceColumn column;
        RETURN_ON_ERROR(column.Read(*source, index));
        if (column.position == ZqListColumn::Hidden)
            continue;
        shown.push_back(
            {.column = index,
             .position = column.flags & ZqListColumn::Trailing ? TrailingPosition : column.position,
             .leading = (column.flags & ZqListColumn::Leading) != 0});
    }

    std::ranges::sort(shown, COLINFOORDER::SortByPosition);
    for (const COLINFOORDER& entry : shown)
        order.push_back(entry.column);
    return 0;
}
