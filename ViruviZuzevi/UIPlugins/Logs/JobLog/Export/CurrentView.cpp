/*
 * Copies the table's shown texts into plain arrays that no longer depend on the table. Columns are
 * put in display order first, then each row is read with one reader per column. Mixed-media rows
 * are followed by their range rows, whose unmatched columns lie to the right of the shown ones.
 */
#include "UIPlugins/Logs/JobLog/Export/CurrentView.h"

#include "UIPlugins/Logs/JobLog/Export/JobLogLayout.h"

#include <algorithm>

namespace
{

/// Appends the rows of a mixed-media row's ranges.
void AppendRanges(LogsDataTable& table, long row, ViewTexts& view, wxArrayString& extraTitles)
{
    MixedMediaDataTable* sub = nullptr;
    table.RowGetMixedMediaTable(row, sub);
    if (!sub)
        return;
    // Each sub-table column gets a fixed place. With 5 shown titles and 3 sub-columns, of which
    // the first matches title 2, the places are 2, 5 and 6.
    const long columns = sub->GetColumnCount();
    std::vector<wxString> keys(columns);
    std::vector<int> places(columns);
    int nextFree = static_cast<int>(view.titles.size());
    for (long c = 0; c < columns; ++c)
    {
        wxString title;
        sub->HeaderGetColumnText(c, keys[c], title);
        const int shown = view.titles.Index(title);
        if (shown != wxNOT_FOUND)
        {
            places[c] = shown;
            continue;
        }
        if (extraTitles.Index(title) == wxNOT_FOUND)
            extraTitles.push_back(title);
        places[c] = nextFree++;
    }
    const std::vector<MediaRangeAttributes> none;
    const auto& ranges = table.GetMixedMediaAttributes(row, none);
    for (long range = 0; range < std::ssize(ranges); ++range)
    {
        // Room for the case that no title matches: 5 titles and 3 sub-columns give 8 cells, so the
        // highest possible place, 7, still fits.
        wxArrayString& cells = view.rows.emplace_back(view.titles.size() + columns, wxString());
        for (long c = 0; c < columns; ++c)
            sub->RowGetText(range, keys[c], cells[places[c]]);
    }
}

} // namespace

ViewTexts GetColumnInfoCurrentView(LogsDataTable& table, bool withMixedMedia, long row)
{
    std::vector<LogsColumnInfo> columns = table.GetVisibleColumns();
    std::ranges::stable_sort(columns, vectorSortFunc);
    ViewTexts view;
    std::vector<ColumnReader> readers;
    for (const LogsColumnInfo& column : columns)
    {
        view.titles.push_back(column.title);
        readers.emplace_back(column.name);
    }

    // A row past the end gives no rows: row 7 of 5 makes `first` 7 and `end` 5, and the reserve is
    // held at 0.
    const long first = row == -1 ? 0 : row;
    const long end = row == -1 ? table.GetCount() : std::min(row + 1, table.GetCount());
    wxArrayString extraTitles;
    view.rows.reserve(std::max(0L, end - first));
    for (long r = first; r < end; ++r)
    {
        table.RowGetTexts(r, readers, view.rows.emplace_back());
        if (withMixedMedia && table.IsJobMixedMedia(r))
            AppendRanges(table, r, view, extraTitles);
    }
    // Added only after the loop, because AppendRanges() takes view.titles as the shown columns
    // alone. Added earlier, they would shift the places of later mixed-media rows.
    for (const wxString& title : extraTitles)
        view.titles.push_back(title);
    return view;
}
