#pragma once

#include "UIPlugins/Logs/JobLog/Table/LogsList.h"

#include <orvane/managers/AccountDataManager.h>
#include <orvane/ui/IDataZqListCtrl.h>

#include <mutex>

/// The media ranges of one mixed-media job, as the nested rows of its row in the job log: one row for each
/// range, one column for each range attribute. It reads the job's own ranges, so the job's entry must
/// outlive it. Nothing in it can be sorted, filtered or edited.
class MixedMediaDataTable : public IDataZqListCtrl
{
public:
    MixedMediaDataTable(AccountDataManager* manager, LogsList* list, wxImageList* rowImages,
                        const std::vector<MediaRangeAttributes>& ranges);

    long ListGetInfo(long& rowCount, wxString& sortKey, bool& ascending, wxImageList*& images) override;
    long RowGetText(long row, const wxString& key, wxString& text) override;
    long RowGetInfo(long row, const wxString& key, wxColour& text, wxColour& back, wxFont*& font, long& image,
                    enumZqListCtrlEditType& edit, wxString& extra) override;
    long RowEditGetInfo(long row, const wxString& key, enumZqListCtrlEditType& kind, long& choiceCount) override;

    long HeaderGetInfo(long& count) override;
    long HeaderGetColumnText(long column, wxString& key, wxString& title) override;
    long HeaderGetColumnInfo(long column, long& width, long& flags, long& position, long& extra) override;
    long HeaderSetColumnInfo(long column, long width, long flags, long position, long extra) override;
    long HeaderGetColumnInfo(long column, long& width, long& flags, long& position,
                             enumZqListCtrlFilterTypes& filterType, wxString& filterText, long& extra,
                             bool& exact) override;
    long HeaderSetColumnInfo(long column, long width, long flags, long position,
                             enumZqListCtrlFilterTypes filterType, const wxString& filterText, long extra,
                             bool exact) override;
    long getColumnDragWindow(wxWindow** window) override;

    /// Builds the column table now, when it has none yet.
    void CreateColumnInfo();
    long GetColumnCount() const;

private:
    bool HasColumn(long column) const { return column >= 0 && column < std::ssize(m_columns); }
    int MaxColumnTextWidth(const wxString& name) const;

    AccountDataManager* m_manager;
    LogsList* m_list;
    wxImageList* m_rowImages;
    const std::vector<MediaRangeAttributes>& m_ranges;
    std::vector<LogsColumnInfo> m_columns;
    mutable std::recursive_mutex m_mutex;
};
