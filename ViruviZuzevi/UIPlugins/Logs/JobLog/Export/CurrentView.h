#pragma once

#include "UIPlugins/Logs/JobLog/Table/LogsDataTable.h"

/// The texts of what the job log shows: the titles of the shown columns in display order, and a row of texts
/// for each row. Rows may be longer than the titles.
struct ViewTexts
{
    wxArrayString titles;
    std::vector<wxArrayString> rows;
};

/// Every shown row (`row` -1) or one. With mixed media, each mixed-media row is followed by a row for each of
/// its media ranges: a range's text goes under the column of the same title, or into a column of its own
/// after the shown ones, whose titles come last.
ViewTexts GetColumnInfoCurrentView(LogsDataTable& table, bool withMixedMedia, long row = -1);
