#pragma once

#include "UIPlugins/Logs/JobLog/Table/LogsDataTable.h"

#include <functional>
#include <optional>
#include <string>

class WorkProgress;

/// The rows that the job log shows, as the text of an export file: in the layout of
/// GetColumnInfoCurrentView(), formatted straight into one buffer. It is taken from the table at once and
/// can then be written on any thread, as it holds the entries alive whatever the table does meanwhile.
class ViewText
{
public:
    ViewText(LogsDataTable& table, AccountDataManager& manager, bool withMixedMedia);

    std::size_t RowCount() const { return m_entries.size(); }
    /// UTF-8 text, one line for the titles and one for each row, the fields parted by `separator` and quoted
    /// where they hold it, a quote or a line break. Nothing once `progress` says that the operator cancelled.
    std::optional<std::string> Text(wchar_t separator, WorkProgress* progress = nullptr) const;

private:
    std::string TitleLine(wchar_t separator) const;
    /// The lines of the entries from `first` to before `end`. `going(rows)` is told of the rows written now and
    /// then; when it answers false, the lines end there.
    std::string Lines(std::size_t first, std::size_t end, wchar_t separator,
                      const std::function<bool(std::size_t)>& going) const;

    /// A range attribute's column in the lines of a mixed-media job's ranges.
    struct RangeColumn
    {
        wxString name;
        std::size_t place;
    };

    JobLogRows m_held;
    std::vector<const JobLogInfo*> m_entries;
    std::vector<wxString> m_titles;
    std::vector<ColumnReader> m_readers;
    bool m_withRanges = false;
    std::vector<RangeColumn> m_rangeColumns;
    std::size_t m_rangeWidth = 0; ///< the fields of a range's line
};
