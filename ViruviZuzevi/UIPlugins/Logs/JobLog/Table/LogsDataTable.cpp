#include "UIPlugins/Logs/JobLog/Table/LogsDataTable.h"

#include "util/DCData.h"

#include <orvane/appdata/Logger.h>
#include <orvane/appdata/Themer.h>
#include <orvane/framework/DataSource.h>
#include <orvane/framework/ServerFeatureList.h>
#include <orvane/ui/Text.h>

#include <wx/intl.h>

#include <algorithm>
#include <set>
#include <variant>

namespace
{

constexpr auto TimeColumn = "time";

bool IsValid()
{
    return DCData::Instance().IsValidDataSource();
}

/// The leading digits of a text, as a number; 0 when it has none.
long long LeadingNumber(const wxString& text)
{
    return std::wcstoll(text.wc_str(), nullptr, 10);
}

wxString LowerCased(const wxString& text)
{
    return text.Lower();
}

/// Finds one attribute in many rows, looking its place up once for each reading of the log.
class AttributeFinder
{
public:
    explicit AttributeFinder(const wxString& name) : m_name(name) {}

    const JobAttribute* operator()(const JobLogInfo& row)
    {
        if (&row.Names() != m_names)
        {
            m_names = &row.Names();
            m_index = m_names->IndexOf(m_name);
        }
        return row.GetJobAttribute(m_index);
    }

private:
    wxString m_name;
    const JobLogNames* m_names = nullptr;
    int m_index = -1;
};

/// Whether the list shows an attribute's display value as it is, so a filter may read it in place.
bool ShowsDisplayValue(const wxString& name)
{
    return name != "size" && name != "media type" && name != "input slot";
}

/// One filter, ready to test many rows.
class CompiledFilter
{
public:
    CompiledFilter(const wxString& name, const FilterStringAndMatch& filter)
        : m_name(name), m_find(name), m_date(ColumnFilterType(name) == ZqListFilter_Date),
          m_test(m_date ? std::variant<TextFilter, DateFilter>(DateFilter(filter.text))
                        : std::variant<TextFilter, DateFilter>(TextFilter(filter)))
    {
    }

    bool Matches(const JobLogInfo& row, long long offset)
    {
        const JobAttribute* attribute = m_find(row);
        if (m_date)
            return attribute && std::get<DateFilter>(m_test).Matches(attribute->rawValue, offset);
        if (ShowsDisplayValue(m_name))
            return attribute && std::get<TextFilter>(m_test).Matches(attribute->displayValue);
        return std::get<TextFilter>(m_test).Matches(LogsDataTable::RowText(row, m_name));
    }

private:
    wxString m_name;
    AttributeFinder m_find;
    bool m_date;
    std::variant<TextFilter, DateFilter> m_test;
};

} // namespace

LogsDataTable::LogsDataTable(LogsTableOwner* owner, AccountDataManager* manager, LogsList* list,
                             wxImageList* rowImages, const std::vector<LogsColumnInfo>& givenColumns,
                             int userLevel)
    : m_owner(owner), m_manager(manager), m_list(list), m_rowImages(rowImages), m_userLevel(userLevel),
      m_givenColumns(givenColumns), m_nextPosition(static_cast<int>(givenColumns.size()) - 1)
{
    if (m_manager)
        m_held = m_manager->GetJobLogInfo(m_allRows);
    m_filteredRows = m_allRows;
}

LogsDataTable::~LogsDataTable() = default;

wxString LogsDataTable::RowText(const JobLogInfo& row, const wxString& name)
{
    if ((name == "media type" || name == "input slot") && row.IsMixedMedia())
        return _("Mixed");
    const wxString text = row.GetDisplayValueString(name);
    if (name == "size")
    {
        double bytes = 0;
        return FormatMBSize(text.ToCDouble(&bytes) ? bytes : 0);
    }
    return text;
}

const JobLogInfo* LogsDataTable::RowAt(long row) const
{
    if (row < 0 || row >= std::ssize(m_display))
        return nullptr;
    const int index = m_display[row].index;
    return index >= 0 && index < std::ssize(m_filteredRows) ? m_filteredRows[index] : nullptr;
}

// The list's questions

long LogsDataTable::ListSort(const wxString& key, bool ascending)
{
    if (!IsValid())
        return 0;
    m_ascending = ascending;
    m_sortColumn = key;

    const bool numbers = m_manager && m_manager->IsHeaderAttributeLong(key);
    AttributeFinder find(key);
    m_display.assign(m_filteredRows.size(), {});
    for (size_t i = 0; i < m_filteredRows.size(); ++i)
    {
        TempRowValueMap& shown = m_display[i];
        shown.index = static_cast<int>(i);
        const JobAttribute* attribute = find(*m_filteredRows[i]);
        if (!attribute)
            continue;
        if (numbers)
            shown.number = LeadingNumber(attribute->rawValue);
        else
            shown.key = LowerCased(attribute->rawValue);
    }
    // Rows of equal keys keep the log's order, so a re-sort does not shuffle them.
    if (numbers)
        std::ranges::stable_sort(m_display, [&](const TempRowValueMap& a, const TempRowValueMap& b) {
            return ascending ? a.number < b.number : a.number > b.number;
        });
    else
        std::ranges::stable_sort(m_display, [&](const TempRowValueMap& a, const TempRowValueMap& b) {
            const int order = a.key.compare(b.key);
            return ascending ? order < 0 : order > 0;
        });

    m_subTables.clear();
    if (m_list)
        m_list->Invalidate(LogsList::Reordered);
    return 0;
}

long LogsDataTable::ListGetInfo(long& rowCount, wxString& sortKey, bool& ascending, wxImageList*& images)
{
    const std::lock_guard lock(m_mutex);
    if (!IsValid())
        return 0;
    rowCount = GetCount();
    sortKey = m_sortColumn;
    ascending = m_ascending;
    images = m_rowImages;
    return 0;
}

long LogsDataTable::RowGetText(long row, const wxString& key, wxString& text)
{
    if (!IsValid())
        return 0;
    text.clear();
    if (const JobLogInfo* entry = RowAt(row))
        text = RowText(*entry, key);
    return 0;
}

long LogsDataTable::RowGetInfo(long row, const wxString&, wxColour&, wxColour& back, wxFont*&, long& image,
                               enumZqListCtrlEditType& edit, wxString&)
{
    if (!IsValid())
        return 0;
    image = -1;
    edit = ZqListEdit_None;
    if (row % 2 == 1)
        back = GetTheme("ListControl").band;
    return 0;
}

long LogsDataTable::RowEditGetInfo(long, const wxString&, enumZqListCtrlEditType& kind, long&)
{
    const std::lock_guard lock(m_mutex);
    kind = ZqListEdit_None;
    return 0;
}

long LogsDataTable::RowGetSubTable(long row, IDataZqListCtrl*& table)
{
    const std::lock_guard lock(m_mutex);
    if (!IsValid() || m_userLevel == UserLevel::Guest)
        return 0;
    const JobLogInfo* entry = RowAt(row);
    if (!entry || !entry->IsMixedMedia())
        return 0;
    auto& cached = m_subTables[row];
    if (!cached)
        cached = std::make_unique<MixedMediaDataTable>(m_manager, m_list, m_rowImages,
                                                       entry->GetMixedMediaAttributes());
    table = cached.get();
    return 0;
}

// Columns

bool LogsDataTable::IsDefault(const wxString& name, int& position)
{
    const auto given = std::ranges::find(m_givenColumns, name, &LogsColumnInfo::name);
    if (given != m_givenColumns.end())
    {
        position = given->position;
        return true;
    }
    if (name == "print status" || name == _("media type") || name == _("title") || name == _(TimeColumn))
    {
        position = ++m_nextPosition;
        return true;
    }
    return false;
}

void LogsDataTable::CreateColumnInfo()
{
    if (!m_manager)
        return;
    for (const auto& [name, attribute] : m_manager->GetHeaderAttributes())
    {
        if (attribute.kind == JobAttributeKind::MediaRange)
            continue;
        LogsColumnInfo column;
        column.name = name;
        column.title = attribute.title;
        column.format = m_manager->IsHeaderAttributeLong(name) && name != TimeColumn ? 1 : 0;
        const auto given = std::ranges::find(m_givenColumns, name, &LogsColumnInfo::name);
        column.width = given != m_givenColumns.end() && given->width != 0 ? given->width : DefaultColumnWidth(name);
        if (!IsDefault(name, column.position))
            column.position = -1;
        m_columns.push_back(column);
    }
}

long LogsDataTable::HeaderGetInfo(long& count)
{
    const std::lock_guard lock(m_mutex);
    if (!IsValid())
        return 0;
    if (m_columns.empty())
        CreateColumnInfo();
    for (LogsColumnInfo& column : m_columns)
        column.filterType = ColumnFilterType(column.name);
    std::ranges::stable_sort(m_columns, [](const LogsColumnInfo& a, const LogsColumnInfo& b) {
        return a.title.compare(b.title) < 0;
    });
    count = static_cast<long>(m_columns.size());
    return 0;
}

long LogsDataTable::HeaderGetColumnText(long column, wxString& key, wxString& title)
{
    const std::lock_guard lock(m_mutex);
    key.clear();
    title.clear();
    if (HasColumn(column))
    {
        key = m_columns[column].name;
        title = m_columns[column].title;
    }
    return 0;
}

long LogsDataTable::HeaderGetColumnInfo(long column, long& width, long& flags, long& position, long& extra)
{
    const std::lock_guard lock(m_mutex);
    extra = -1;
    if (!HasColumn(column))
    {
        flags = position = -1;
        return 0;
    }
    width = m_columns[column].width;
    flags = m_columns[column].format;
    position = m_columns[column].position;
    return 0;
}

long LogsDataTable::HeaderGetColumnInfo(long column, long& width, long& flags, long& position,
                                        enumZqListCtrlFilterTypes& filterType, wxString& filterText, long& extra,
                                        bool& exact)
{
    const std::lock_guard lock(m_mutex);
    HeaderGetColumnInfo(column, width, flags, position, extra);
    if (!HasColumn(column))
    {
        filterType = ZqListFilter_None;
        filterText.clear();
        return 0;
    }
    filterType = static_cast<enumZqListCtrlFilterTypes>(m_columns[column].filterType);
    filterText = m_columns[column].filterText;
    exact = m_columns[column].exact;
    return 0;
}

long LogsDataTable::HeaderSetColumnInfo(long column, long width, long flags, long position, long)
{
    const std::lock_guard lock(m_mutex);
    if (!HasColumn(column))
        return 0;
    m_columns[column].width = static_cast<int>(width);
    m_columns[column].format = static_cast<int>(flags & ZqListColumn::FormatMask);
    m_columns[column].position = static_cast<int>(position);
    return 0;
}

long LogsDataTable::HeaderSetColumnInfo(long column, long width, long flags, long position,
                                        enumZqListCtrlFilterTypes filterType, const wxString& filterText, long,
                                        bool exact)
{
    const std::lock_guard lock(m_mutex);
    if (!HasColumn(column))
        return 0;
    HeaderSetColumnInfo(column, width, flags, position, 0);
    LogsColumnInfo& info = m_columns[column];
    info.filterType = filterType;
    if (info.filterText != filterText || info.exact != exact)
    {
        info.filterText = filterText;
        info.exact = exact;
        FilterByKeyValue(info.name, filterText, exact);
    }
    return 0;
}

long LogsDataTable::getColumnDragWindow(wxWindow** window)
{
    if (window && m_list)
        *window = m_list->Window();
    return 0;
}

long LogsDataTable::initColSortParm(wxString& key, bool& ascending, void*)
{
    key = m_sortColumn;
    ascending = m_ascending;
    return ListSort(key, ascending);
}

long LogsDataTable::GetFilterChoices(const wxString& key, wxArrayString& choices)
{
    const std::lock_guard lock(m_mutex);
    std::set<wxString> seen(choices.begin(), choices.end());
    for (const JobLogInfo* row : m_allRows)
    {
        const wxString text = RowText(*row, key);
        if (!text.empty() && seen.insert(text).second)
            choices.push_back(text);
    }
    return 0;
}

// Filtering

void LogsDataTable::FilterByKeyValue(const wxString& column, const wxString& text, bool exact)
{
    const std::lock_guard lock(m_mutex);
    bool fromAllRows = true;
    const FilterStringAndMatch filter{text, exact};
    const auto found = m_filters.find(column);
    if (text.empty())
        m_filters.erase(column);
    else if (found == m_filters.end())
        m_filters.emplace(column, filter);
    else
    {
        fromAllRows = !FilterNarrows(found->second, filter, ColumnFilterType(column));
        found->second = filter;
    }
    SetColumnFilter(fromAllRows);
    ListSort(m_sortColumn, m_ascending);
    if (m_owner)
    {
        m_owner->UpdateButtons();
        m_owner->SetStatusBar();
    }
}

void LogsDataTable::SetColumnFilter(bool fromAllRows)
{
    const std::lock_guard lock(m_mutex);
    if (fromAllRows)
        m_filteredRows = m_allRows;
    if (m_filters.empty())
        return;

    {
        auto log = ORVANE_LOG(Info);
        log << "Applying Filters : ";
        for (const auto& [name, filter] : m_filters)
            log << wxString::Format("%s = %s , ", name, filter.text);
    }
    std::vector<CompiledFilter> filters;
    filters.reserve(m_filters.size());
    for (const auto& [name, filter] : m_filters)
        filters.emplace_back(name, filter);
    const ZAZE_DataSource* source = m_manager ? m_manager->GetAPFDataSource() : nullptr;
    const long long offset = source ? source->getTimeAdjustment() : 0;

    std::erase_if(m_filteredRows, [&](const JobLogInfo* row) {
        return !std::ranges::all_of(filters, [&](CompiledFilter& filter) { return filter.Matches(*row, offset); });
    });
}

// The page's calls

std::vector<LogsColumnInfo> LogsDataTable::GetVisibleColumns() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<LogsColumnInfo> visible;
    std::ranges::copy_if(m_columns, std::back_inserter(visible),
                         [](const LogsColumnInfo& column) { return column.position != -1; });
    return visible;
}

void LogsDataTable::GetSortInfo(wxString& column, bool& ascending) const
{
    column = m_sortColumn;
    ascending = m_ascending;
}

void LogsDataTable::UpdateView()
{
    ListSort(m_sortColumn, m_ascending);
}

void LogsDataTable::TakeRows(JobLogRows held, std::vector<const JobLogInfo*> rows)
{
    const std::lock_guard lock(m_mutex);
    // The sub-tables read the old entries' ranges, so they go before the old reading does.
    m_subTables.clear();
    m_allRows = std::move(rows);
    m_held = std::move(held);
}

void LogsDataTable::UpdateJob(JobLogRows held, std::vector<const JobLogInfo*> rows)
{
    TakeRows(std::move(held), std::move(rows));
    SetColumnFilter(true);
    ListSort(m_sortColumn, m_ascending);
}

void LogsDataTable::UpdateJobNoSort(JobLogRows held, std::vector<const JobLogInfo*> rows)
{
    TakeRows(std::move(held), std::move(rows));
    SetColumnFilter(true);
}

void LogsDataTable::UpdateColumnInfo()
{
    if (!m_manager)
        return;
    const std::vector<LogsColumnInfo> layout = m_manager->GetDisplayColumnInfo();
    for (LogsColumnInfo& column : m_columns)
    {
        const auto found = std::ranges::find(layout, column.name, &LogsColumnInfo::name);
        if (found == layout.end())
        {
            column.position = -1;
            continue;
        }
        column.position = found->position;
        column.width = found->width;
        column.title = found->title;
        column.format = found->format;
    }
}

void LogsDataTable::ClearFilters()
{
    const std::lock_guard lock(m_mutex);
    m_filters.clear();
    for (LogsColumnInfo& column : m_columns)
    {
        column.filterText.clear();
        column.exact = false;
    }
    if (m_list)
        m_list->ClearFilters();
    // All rows come back whether or not the list reports its emptied fields.
    SetColumnFilter(true);
    ListSort(m_sortColumn, m_ascending);
}

bool LogsDataTable::IsJobMixedMedia(long row) const
{
    const JobLogInfo* entry = RowAt(row);
    return entry && entry->IsMixedMedia();
}

const std::vector<MediaRangeAttributes>& LogsDataTable::GetMixedMediaAttributes(
    long row, const std::vector<MediaRangeAttributes>& fallback) const
{
    const JobLogInfo* entry = RowAt(row);
    return entry && entry->IsMixedMedia() ? entry->GetMixedMediaAttributes() : fallback;
}

long LogsDataTable::RowGetMixedMediaTable(long row, MixedMediaDataTable*& table)
{
    const std::lock_guard lock(m_mutex);
    IDataZqListCtrl* sub = nullptr;
    RowGetSubTable(row, sub);
    if (auto* mixed = dynamic_cast<MixedMediaDataTable*>(sub))
    {
        mixed->CreateColumnInfo();
        table = mixed;
    }
    return 0;
}
