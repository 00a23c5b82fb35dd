#pragma once

#include "UIPlugins/Logs/JobLog/Table/LogsColumnTable.h"

/// The media ranges of one mixed-media job, as the nested rows of its row in the job log: one row for each
/// range, one column for each range attribute. It reads the job's own ranges, so the job's entry must
/// outlive it. Nothing in it can be sorted, filtered or edited.
class MixedMediaDataTable : public LogsColumnTable
{
public:
    MixedMediaDataTable(AccountDataManager* manager, LogsList* list, wxImageList* rowImages,
                        const std::vector<MediaRangeAttributes>& ranges);

    long ListGetInfo(long& rowCount, wxString& sortKey, bool& ascending, wxImageList*& images) override;
    long RowGetText(long row, const wxString& key, wxString& text) override;
    long RowGetInfo(long row, const wxString& key, wxColour& text, wxColour& back, wxFont*& font, long& image,
                    enumZqListCtrlEditType& edit, wxString& extra) override;

    long HeaderGetInfo(long& count) override;
    using LogsColumnTable::HeaderGetColumnInfo;
    using LogsColumnTable::HeaderSetColumnInfo;
    long HeaderGetColumnInfo(long column, long& width, long& flags, long& position,
                             enumZqListCtrlFilterTypes& filterType, wxString& filterText, long& extra,
                             bool& exact) override;
    long HeaderSetColumnInfo(long column, long width, long flags, long position,
                             enumZqListCtrlFilterTypes filterType, const wxString& filterText, long extra,
                             bool exact) override;

    /// Builds the column table now, when it has none yet.
    void CreateColumnInfo();
    long GetColumnCount() const;

private:
    int MaxColumnTextWidth(const wxString& name) const;

    AccountDataManager* m_manager;
    const std::vector<MediaRangeAttributes>& m_ranges;
};
