#pragma once

#include "UIPlugins/Logs/JobLog/Table/LogsColumnTable.h"
#include "UIPlugins/Logs/JobLog/Table/LogsFilterRules.h"
#include "UIPlugins/Logs/JobLog/Table/LogsList.h"
#include "UIPlugins/Logs/JobLog/Table/MixedMediaDataTable.h"
#include "UIPlugins/Logs/JobLog/Table/TextOrder.h"

#include <orvane/framework/ServerFeatureList.h>
#include <orvane/ui/Text.h>

#include <map>
#include <memory>
#include <optional>

/// Reads one attribute's texts, as the list shows them, from many rows: the attribute's place is looked up
/// once for each reading of the log.
class ColumnReader
{
public:
    explicit ColumnReader(const wxString& name);
    wxString Text(const JobLogInfo& row);
    /// The same without a copy where the row holds the text; `scratch` holds it otherwise. Safe on any thread
    /// for a reader of its own, made on the interface thread.
    const wxString& Shown(const JobLogInfo& row, wxString& scratch);
    /// Appends the text to `texts`, copying it once.
    void AppendText(const JobLogInfo& row, wxArrayString& texts);
    /// The stored value; null when the row has none.
    const JobAttribute* Attribute(const JobLogInfo& row);
    const wxString& Name() const { return m_name; }

private:
    enum class Kind
    {
        Plain,
        MediaOfRange, ///< "Mixed" for a mixed-media job
        Size          ///< bytes, shown in megabytes
    };

    wxString m_name;
    Kind m_kind;
    wxString m_mixed; ///< what a mixed-media job shows
    NumberMarks m_marks; ///< of the locale, for a size
    const JobLogNames* m_names = nullptr;
    int m_index = -1;
};

/// The rows behind the job log's list: the manager's entries, filtered by the columns' filter fields and
/// sorted by one column; a mixed-media entry opens into its media ranges. The entries stay the manager's;
/// the table holds them alive until it takes a later reading.
class LogsDataTable : public LogsColumnTable
{
public:
    /// `givenColumns` is the layout that the page loaded, or the default one.
    LogsDataTable(LogsTableOwner* owner, AccountDataManager* manager, LogsList* list, wxImageList* rowImages,
                  const std::vector<LogsColumnInfo>& givenColumns, int userLevel);
    ~LogsDataTable() override;

    // For the list

    long ListSort(const wxString& key, bool ascending) override;
    long ListGetInfo(long& rowCount, wxString& sortKey, bool& ascending, wxImageList*& images) override;
    long RowGetText(long row, const wxString& key, wxString& text) override;
    long RowGetInfo(long row, const wxString& key, wxColour& text, wxColour& back, wxFont*& font, long& image,
                    enumZqListCtrlEditType& edit, wxString& extra) override;
    long RowGetSubTable(long row, IDataZqListCtrl*& table) override;

    long HeaderGetInfo(long& count) override;
    using LogsColumnTable::HeaderGetColumnInfo;
    using LogsColumnTable::HeaderSetColumnInfo;
    long HeaderGetColumnInfo(long column, long& width, long& flags, long& position,
                             enumZqListCtrlFilterTypes& filterType, wxString& filterText, long& extra,
                             bool& exact) override;
    long HeaderSetColumnInfo(long column, long width, long flags, long position,
                             enumZqListCtrlFilterTypes filterType, const wxString& filterText, long extra,
                             bool exact) override;
    long initColSortParm(wxString& key, bool& ascending, void* param) override;
    long GetFilterChoices(const wxString& key, wxArrayString& choices) override;

    // For the page

    /// The columns that are shown, in the order of the column table.
    std::vector<LogsColumnInfo> GetVisibleColumns() const;
    /// The rows shown.
    long GetCount() const { return static_cast<long>(m_display.size()); }
    void GetSortInfo(wxString& column, bool& ascending) const;
    /// Sorts again, and has the list show it.
    void UpdateView();
    /// Takes a new reading of the log, filters it, sorts it and has the list show it.
    void UpdateJob(JobLogRows held, std::vector<const JobLogInfo*> rows);
    /// The same, without sorting or telling the list: the page sorts later.
    void UpdateJobNoSort(JobLogRows held, std::vector<const JobLogInfo*> rows);
    /// Takes the positions, widths, titles and formats of the manager's layout; a column it lacks is hidden.
    void UpdateColumnInfo();
    /// Empties every filter; the list reports the emptied fields back, and that shows all rows.
    void ClearFilters();
    void SetShowAll() { ClearFilters(); }

    bool IsJobMixedMedia(long row) const;
    /// The media ranges of a mixed-media row; `fallback` for any other row.
    const std::vector<MediaRangeAttributes>& GetMixedMediaAttributes(
        long row, const std::vector<MediaRangeAttributes>& fallback) const;
    /// As RowGetSubTable(), with the sub-table's columns built at once.
    long RowGetMixedMediaTable(long row, MixedMediaDataTable*& table);

    /// The entries of the rows shown, in their order, and what keeps them alive: for work on another thread
    /// that must not see later changes of the table.
    JobLogRows ShownEntries(std::vector<const JobLogInfo*>& entries) const;
    /// Whether a mixed-media row opens into its ranges for this login.
    bool OpensMixedMedia() const { return m_userLevel != UserLevel::Guest; }

    /// The texts of a shown row, one for each reader; empty ones outside the rows.
    void RowGetTexts(long row, std::vector<ColumnReader>& readers, wxArrayString& texts) const;

    /// The text that the list shows for a row's attribute.
    static wxString RowText(const JobLogInfo& row, const wxString& name);

private:
    /// The order of all rows by one column, kept until the rows or the order change: filtering then takes
    /// the shown rows from it without sorting again.
    struct SortedRows
    {
        wxString column;
        bool ascending = false;
        bool valid = false;
        std::vector<int> order; ///< places in the rows
    };

    void CreateColumnInfo();
    bool IsDefault(const wxString& name, int& position);
    void FilterByKeyValue(const wxString& column, const wxString& text, bool exact);
    void SetColumnFilter(bool fromAllRows);
    void TakeRows(JobLogRows held, std::vector<const JobLogInfo*> rows);
    void SortAllRows(const wxString& column, bool ascending);
    /// Takes the order from the reader, which found it while reading the log; false where it did not.
    bool SortByKnownOrder(const wxString& column, bool ascending);
    /// The order of a column's texts, found at its first sort and kept for the last column sorted by its texts
    /// until the rows change: sorting it the other way round, or again after a column of numbers, reads no row
    /// and compares no text.
    const SortedTexts& SortedByText(const wxString& column);
    /// Every row's text of a column, lower-cased; made at the first filter on it.
    const std::vector<std::string>& LowerTexts(const wxString& column);
    /// Every row's local day of a time column, `offset` seconds later, as yyyymmdd; 0 for none. Made again
    /// when the rows or the server's time offset change.
    const std::vector<long>& Days(const wxString& column, long long offset);
    /// The filtered row of a display row; null outside them.
    const JobLogInfo* RowAt(long row) const;

    LogsTableOwner* m_owner;
    AccountDataManager* m_manager;
    int m_userLevel;

    std::vector<int> m_display; ///< for each row shown, its place among the filtered rows
    wxString m_sortColumn = "timestamp done printing";
    bool m_ascending = false;
    std::vector<LogsColumnInfo> m_givenColumns;
    int m_nextPosition;

    JobLogRows m_held;
    std::vector<const JobLogInfo*> m_allRows;
    std::vector<int> m_filtered;    ///< the places of the rows that pass every filter, in the log's order
    std::vector<int> m_filteredAt;  ///< for each row, its place among the filtered rows, or -1
    SortedRows m_sorted;
    wxString m_sortedTextsColumn;
    std::optional<SortedTexts> m_sortedTexts;
    std::map<wxString, std::vector<std::string>> m_lowerTexts;
    struct RowDays
    {
        long long offset = 0;
        std::vector<long> days;
    };
    std::map<wxString, RowDays> m_days;
    std::map<wxString, FilterStringAndMatch> m_filters;
    std::map<long, std::unique_ptr<MixedMediaDataTable>> m_subTables;
};
