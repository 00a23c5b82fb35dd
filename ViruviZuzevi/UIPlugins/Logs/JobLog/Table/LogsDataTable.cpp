/*
 * Turns a reading of the job log into the filtered and sorted rows of a list. Rows are handled as
 * indexes in three layers: m_allRows holds the entries, m_filtered the places that pass the
 * filters, and m_display the order shown, as places in m_filtered. New rows go through TakeRows(),
 * then SetColumnFilter(), then ListSort(), and each step needs the result of the one before.
 * Texts, days and sort orders are cached by column and dropped with the rows they came from. The
 * mutex is recursive because locked methods call one another.
 */
#include "UIPlugins/Logs/JobLog/Table/LogsDataTable.h"

#include "UIPlugins/Logs/JobLog/Table/TextOrder.h"
#include "util/DCData.h"

#include <orvane/appdata/Logger.h>
#include <orvane/appdata/Themer.h>
#include <orvane/framework/DataSource.h>
#include <orvane/framework/ServerFeatureList.h>
#include <orvane/ui/Text.h>

#include <wx/intl.h>

#include <algorithm>
#include <array>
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
    // Stored numbers are mostly plain digits, read here without the C library's care for signs, spaces and
    // overflow.
    constexpr size_t SafeDigits = 18;
    const wchar_t* const characters = text.wc_str();
    const size_t length = text.length();
    // Eighteen digits come to at most 999,999,999,999,999,999, which fits a long long, so the loop
    // needs no overflow check.
    if (length > 0 && length <= SafeDigits)
    {
        long long value = 0;
        size_t i = 0;
        for (; i < length && characters[i] >= L'0' && characters[i] <= L'9'; ++i)
            value = value * 10 + (characters[i] - L'0');
        // Another character ends the loop early and the C library reads the text afresh: "12 MB"
        // stops at i = 2, and wcstoll() then gives 12.
        if (i == length)
            return value;
    }
    return std::wcstoll(characters, nullptr, 10);
}

/// What a text of the log mostly holds at most, as room to make for them all.
constexpr size_t TypicalTextLength = 40;

/// Local days change at most on the quarter hour, in every time zone and at every change of the clocks.
constexpr long long DayChangeStep = 15 * 60;

/// Reads one attribute of every row in turn, `read(i, attribute)` with null for none. A large log lies far
/// beyond the caches, and each value is three steps away from its row (the entry, its values, the text), so
/// the walk asks the memory for each step of the rows a little ahead of the one it reads.
template <class Read>
void ReadAttributes(ColumnReader& reader, const std::vector<const JobLogInfo*>& rows, const Read& read)
{
    // Distances in rows, which must fall in this order so that a step's address has been fetched
    // before it is followed. Row 24 has its entry requested at i = 0, its attribute looked up at i
    // = 8 and its text requested at i = 16, and is read at i = 24.
    constexpr size_t Entry = 24, Value = 16, Text = 8;
    const size_t count = rows.size();
    // The attributes of the rows from `i` to `i + Value`, by row modulo Value + 1.
    std::array<const JobAttribute*, Value + 1> ahead{};
    // The main loop looks up attributes from row 16 on, so the first sixteen are filled in here.
    for (size_t i = 0; i < std::min(count, Value); ++i)
        ahead[i] = reader.Attribute(*rows[i]);
    for (size_t i = 0; i < count; ++i)
    {
        if (i + Entry < count)
            __builtin_prefetch(rows[i + Entry]);
        if (i + Value < count)
        {
            const JobAttribute* attribute = reader.Attribute(*rows[i + Value]);
            // The slot is free by now: at i = 5, row 21 goes to slot 21 % 17 = 4, and row 4 was
            // read one turn earlier.
            ahead[(i + Value) % ahead.size()] = attribute;
            if (attribute)
                __builtin_prefetch(attribute);
        }
        if (i + Text < count)
            if (const JobAttribute* attribute = ahead[(i + Text) % ahead.size()])
                __builtin_prefetch(attribute->rawValue.wc_str());
        read(i, ahead[i % ahead.size()]);
    }
}

/// One filter, ready to test many rows by their place.
class CompiledFilter
{
public:
    // One of `lower` and `days` is null, and the other decides which test is built. Both are kept
    // as pointers, so the cached vectors must outlive the filter and stay unchanged while it is in
    // use.
    CompiledFilter(const std::vector<std::string>* lower, const std::vector<long>* days,
                   const FilterStringAndMatch& filter)
        : m_lower(lower), m_days(days),
          m_test(days ? std::variant<TextFilter, DateFilter>(DateFilter(filter.text))
                      : std::variant<TextFilter, DateFilter>(TextFilter(filter)))
    {
    }

    // `row` is a place in m_allRows, not a row of the list.
    bool Matches(int row) const
    {
        if (m_days)
            return std::get<DateFilter>(m_test).MatchesDay((*m_days)[row]);
        return std::get<TextFilter>(m_test).MatchesLower((*m_lower)[row]);
    }

private:
    const std::vector<std::string>* m_lower;
    const std::vector<long>* m_days;
    std::variant<TextFilter, DateFilter> m_test;
};

} // namespace

// The next free position starts one below the number of given columns, as IsDefault() raises it
// before use: with 5 given columns it starts at 4, and the first further default column gets 5.
// The rows are filtered here but not sorted, so GetCount() is 0 until ListSort() has run.
LogsDataTable::LogsDataTable(LogsTableOwner* owner, AccountDataManager* manager, LogsList* list,
                             wxImageList* rowImages, const std::vector<LogsColumnInfo>& givenColumns,
                             int userLevel)
    : LogsColumnTable(list, rowImages), m_owner(owner), m_manager(manager), m_userLevel(userLevel),
      m_givenColumns(givenColumns), m_nextPosition(static_cast<int>(givenColumns.size()) - 1)
{
    std::vector<const JobLogInfo*> rows;
    JobLogRows held = m_manager ? m_manager->GetJobLogInfo(rows) : nullptr;
    TakeRows(std::move(held), std::move(rows));
    SetColumnFilter(true);
}

LogsDataTable::~LogsDataTable() = default;

ColumnReader::ColumnReader(const wxString& name) : m_name(name), m_kind(Kind::Plain)
{
    // The kind, the translated word and the locale's number marks are settled once here, so that
    // reading a row does not look them up again.
    if (name == "media type" || name == "input slot")
    {
        m_kind = Kind::MediaOfRange;
        m_mixed = _("Mixed");
    }
    else if (name == "size")
    {
        m_kind = Kind::Size;
        m_marks = NumberMarks::OfLocale();
    }
}

const JobAttribute* ColumnReader::Attribute(const JobLogInfo& row)
{
    // Names are compared by address. Rows that share one names object cost a single lookup, while
    // a row with another object causes a new one.
    if (&row.Names() != m_names)
    {
        m_names = &row.Names();
        m_index = m_names->IndexOf(m_name);
    }
    return row.GetJobAttribute(m_index);
}

wxString ColumnReader::Text(const JobLogInfo& row)
{
    wxString scratch;
    return Shown(row, scratch);
}

const wxString& ColumnReader::Shown(const JobLogInfo& row, wxString& scratch)
{
    static const wxString none;
    // Tested before the attribute is read, so a mixed-media job shows this word whatever value is
    // stored for it.
    if (m_kind == Kind::MediaOfRange && row.IsMixedMedia())
        return m_mixed;
    const JobAttribute* attribute = Attribute(row);
    if (m_kind != Kind::Size)
        return attribute ? attribute->displayValue : none;
    double bytes = 0;
    // A missing or unreadable size is formatted as 0 rather than left empty. ToCDouble() expects a
    // decimal point in every locale. The result refers to `scratch`, so it lasts until the caller
    // reuses or drops that string.
    scratch = FormatMBSize(attribute && attribute->displayValue.ToCDouble(&bytes) ? bytes : 0, m_marks);
    return scratch;
}

void ColumnReader::AppendText(const JobLogInfo& row, wxArrayString& texts)
{
    if (m_kind != Kind::Plain)
    {
        texts.push_back(Text(row));
        return;
    }
    const JobAttribute* attribute = Attribute(row);
    texts.push_back(attribute ? attribute->displayValue : wxString());
}

wxString LogsDataTable::RowText(const JobLogInfo& row, const wxString& name)
{
    return ColumnReader(name).Text(row);
}

// Follows the layers from the list to the entry. With m_filtered = {1, 3} and m_display = {1, 0},
// row 0 leads to place 1 and so to m_allRows[3].
const JobLogInfo* LogsDataTable::RowAt(long row) const
{
    if (row < 0 || row >= std::ssize(m_display))
        return nullptr;
    const int index = m_display[row];
    // m_display can outlast the rows it was made for, as after UpdateJobNoSort(), so its value is
    // checked against the filtered rows as well.
    return index >= 0 && index < std::ssize(m_filtered) ? m_allRows[m_filtered[index]] : nullptr;
}

JobLogRows LogsDataTable::ShownEntries(std::vector<const JobLogInfo*>& entries) const
{
    // The pointers and m_held are taken under one lock, so they belong to the same reading. The
    // caller must keep the returned value for as long as it uses the pointers.
    const std::lock_guard lock(m_mutex);
    entries.clear();
    entries.reserve(m_display.size());
    for (long row = 0; row < std::ssize(m_display); ++row)
        if (const JobLogInfo* entry = RowAt(row))
            entries.push_back(entry);
    return m_held;
}

void LogsDataTable::RowGetTexts(long row, std::vector<ColumnReader>& readers, wxArrayString& texts) const
{
    texts.clear();
    const JobLogInfo* entry = RowAt(row);
    if (!entry)
    {
        // One empty text for each reader keeps the places in `texts` matched to the columns.
        texts.assign(readers.size(), wxString());
        return;
    }
    texts.reserve(readers.size());
    for (ColumnReader& reader : readers)
        reader.AppendText(*entry, texts);
}

// The list's questions

long LogsDataTable::ListSort(const wxString& key, bool ascending)
{
    // Without a valid data source the former column and direction stay in force, and the rows
    // shown do not change.
    if (!IsValid())
        return 0;
    m_ascending = ascending;
    m_sortColumn = key;
    // A change of filter alone leaves the order valid, so it costs one walk over the rows and no
    // sorting.
    if (!m_sorted.valid || m_sorted.column != key || m_sorted.ascending != ascending)
        SortAllRows(key, ascending);

    // The filtered rows in the order of all rows: the same as sorting them, as the sort keeps the order of
    // rows with equal keys.
    m_display.clear();
    m_display.reserve(m_filtered.size());
    for (const int row : m_sorted.order)
    {
        // Rows that were filtered out have -1 here. With order {3, 2, 1, 0} and m_filteredAt {-1,
        // 0, -1, 1}, the display becomes {1, 0}.
        if (const int place = m_filteredAt[row]; place >= 0)
            m_display.push_back(place);
    }

    // Sub-tables are kept by display row, and a row number may now stand for another entry.
    // Pointers that RowGetSubTable() gave out earlier end here.
    m_subTables.clear();
    if (m_list)
        m_list->Invalidate(LogsList::Reordered);
    return 0;
}

void LogsDataTable::SortAllRows(const wxString& column, bool ascending)
{
    const size_t count = m_allRows.size();
    std::vector<int>& order = m_sorted.order;
    order.resize(count);
    if (m_manager && m_manager->IsHeaderAttributeLong(column))
    {
        // On success the order and its description are already stored in m_sorted.
        if (SortByKnownOrder(column, ascending))
            return;
        ColumnReader reader(column);
        std::vector<std::pair<long long, int>> keys(count);
        ReadAttributes(reader, m_allRows, [&](size_t i, const JobAttribute* attribute) {
            // A row without the attribute sorts as 0, together with the rows that store 0.
            keys[i] = {attribute ? LeadingNumber(attribute->rawValue) : 0, static_cast<int>(i)};
        });
        // Rows of equal keys keep the log's order, so a re-sort does not shuffle them. The log comes in the
        // order of its times, which then need no sorting.
        const auto before = [&](const auto& a, const auto& b) {
            // Descending is a comparison of its own, not the ascending order reversed: keys 5, 5,
            // 3 give rows 0, 1, 2, whereas reversing the ascending 2, 0, 1 would give 1, 0, 2 and
            // swap the equal rows.
            return ascending ? a.first < b.first : a.first > b.first;
        };
        if (!std::ranges::is_sorted(keys, before))
            std::ranges::stable_sort(keys, before);
        for (size_t i = 0; i < count; ++i)
            order[i] = keys[i].second;
    }
    else
    {
        SortedByText(column).Order(ascending, order);
    }
    m_sorted.column = column;
    m_sorted.ascending = ascending;
    m_sorted.valid = true;
}

// Keeps the order of one column, so asking for another replaces it and ends references returned
// before. It compares stored values, not the texts shown.
const SortedTexts& LogsDataTable::SortedByText(const wxString& column)
{
    if (m_sortedTexts && m_sortedTextsColumn == column)
        return *m_sortedTexts;
    const size_t count = m_allRows.size();
    ColumnReader reader(column);
    RowTexts texts;
    texts.Reserve(count, count * TypicalTextLength);
    ReadAttributes(reader, m_allRows, [&](size_t, const JobAttribute* attribute) {
        if (attribute)
            texts.AddLower({attribute->rawValue.wc_str(), attribute->rawValue.length()});
        else
            texts.AddEmpty();
    });
    m_sortedTexts.emplace(std::move(texts));
    m_sortedTextsColumn = column;
    return *m_sortedTexts;
}

bool LogsDataTable::SortByKnownOrder(const wxString& column, bool ascending)
{
    // Only a whole reading, in the order in which the reader gave it, has the order that it found.
    const size_t count = m_allRows.size();
    if (!m_held || m_held->size() != count || count == 0)
        return false;
    const JobLogInfo* const first = m_held->data();
    for (size_t i = 0; i < count; ++i)
    {
        // The entries must lie one after another in the held array, since the known order speaks
        // of places in that array.
        if (m_allRows[i] != first + i)
            return false;
    }
    const JobLogNames& names = first->Names();
    const JobLogNames::NumberOrder order = names.OrderOf(names.IndexOf(column));
    // Rows of equal keys keep the log's order, so the reading reverses only where no two keys are equal.
    const bool asGiven = ascending ? order.rising : order.falling;
    const bool reversed = order.distinct && (ascending ? order.falling : order.rising);
    if (!asGiven && !reversed)
        return false;
    std::vector<int>& sorted = m_sorted.order;
    sorted.resize(count);
    // Reversed, four rows give 3, 2, 1, 0.
    for (size_t i = 0; i < count; ++i)
        sorted[i] = static_cast<int>(asGiven ? i : count - 1 - i);
    m_sorted.column = column;
    m_sorted.ascending = ascending;
    m_sorted.valid = true;
    return true;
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
    // The stripe follows the place in the list and not the entry, so the bands still alternate
    // after sorting and filtering. Other rows keep the colour that the caller passed in.
    if (row % 2 == 1)
        back = GetTheme("ListControl").band;
    return 0;
}

long LogsDataTable::RowGetSubTable(long row, IDataZqListCtrl*& table)
{
    const std::lock_guard lock(m_mutex);
    // On this and the next early return `table` is left as the caller set it, so the caller should
    // start with null.
    if (!IsValid() || m_userLevel == UserLevel::Guest)
        return 0;
    const JobLogInfo* entry = RowAt(row);
    if (!entry || !entry->IsMixedMedia())
        return 0;
    // Made at the first request and reused until the next sort or reading. This table stays the
    // owner.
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
    // A column of the given layout keeps its position there. The further defaults below are placed
    // in the order in which they are asked for, and each such call uses up a position, so a column
    // must be asked for once. For other names `position` is left alone.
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
        // The time column keeps format 0 even where the manager counts it among the numbers.
        column.format = m_manager->IsHeaderAttributeLong(name) && name != TimeColumn ? 1 : 0;
        const auto given = std::ranges::find(m_givenColumns, name, &LogsColumnInfo::name);
        // A stored width of 0 counts as no width and falls back to the default.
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
    // The columns are built at the first request, once a valid data source is there.
    if (m_columns.empty())
        CreateColumnInfo();
    // The type is set anew at each call and replaces whatever HeaderSetColumnInfo() stored.
    for (LogsColumnInfo& column : m_columns)
        column.filterType = ColumnFilterType(column.name);
    // Column numbers are places in this vector, so sorting by title decides what they mean. After
    // titles change, the next call can give a column another number.
    std::ranges::stable_sort(m_columns, [](const LogsColumnInfo& a, const LogsColumnInfo& b) {
        return a.title.compare(b.title) < 0;
    });
    count = static_cast<long>(m_columns.size());
    return 0;
}

long LogsDataTable::HeaderGetColumnInfo(long column, long& width, long& flags, long& position,
                                        enumZqListCtrlFilterTypes& filterType, wxString& filterText, long& extra,
                                        bool& exact)
{
    const std::lock_guard lock(m_mutex);
    // The shorter overload takes the same mutex again, which works because it is recursive.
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
    // The list also reports mere changes of width or position here; comparing first spares them a
    // new filtering and sorting.
    if (info.filterText != filterText || info.exact != exact)
    {
        info.filterText = filterText;
        info.exact = exact;
        FilterByKeyValue(info.name, filterText, exact);
    }
    return 0;
}

long LogsDataTable::initColSortParm(wxString& key, bool& ascending, void*)
{
    key = m_sortColumn;
    ascending = m_ascending;
    // Besides naming the sort column this carries out the sort, which fills the display rows that
    // the constructor left empty.
    return ListSort(key, ascending);
}

long LogsDataTable::GetFilterChoices(const wxString& key, wxArrayString& choices)
{
    const std::lock_guard lock(m_mutex);
    // Starts from the choices that the caller already has, so these are not repeated. With "A4"
    // given and rows A4, A3, A3, one "A3" is added. The texts come from all rows, filtered out or
    // not, in the log's order.
    std::set<wxString> seen(choices.begin(), choices.end());
    ColumnReader reader(key);
    for (const JobLogInfo* row : m_allRows)
    {
        const wxString text = reader.Text(*row);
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
        // Starting from the rows that are left is right only if no row that the old filter dropped
        // could pass the new one. A first filter on a column, or the removal of one, starts from
        // all rows.
        fromAllRows = !FilterNarrows(found->second, filter, ColumnFilterType(column));
        // Replaced after the comparison above, which needs the old filter.
        found->second = filter;
    }
    // Filtering comes first, as ListSort() picks the rows to show from m_filteredAt.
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
    // Otherwise m_filtered is narrowed further, and so must already belong to the present rows.
    if (fromAllRows)
    {
        m_filtered.resize(m_allRows.size());
        for (size_t i = 0; i < m_filtered.size(); ++i)
            m_filtered[i] = static_cast<int>(i);
    }
    if (!m_filters.empty())
    {
        auto log = ORVANE_LOG(Info);
        log << "Applying Filters : ";
        for (const auto& [name, filter] : m_filters)
            log << wxString::Format("%s = %s , ", name, filter.text);
    }
    if (!m_filters.empty())
    {
        const ZAZE_DataSource* source = m_manager ? m_manager->GetAPFDataSource() : nullptr;
        const long long offset = source ? source->getTimeAdjustment() : 0;
        std::vector<CompiledFilter> filters;
        filters.reserve(m_filters.size());
        for (const auto& [name, filter] : m_filters)
        {
            // A date column is tested by local day, the others by lower-cased text. The addresses
            // taken stay good while later columns are added, as a std::map does not move its
            // elements.
            if (ColumnFilterType(name) == ZqListFilter_Date)
                filters.emplace_back(nullptr, &Days(name, offset), filter);
            else
                filters.emplace_back(&LowerTexts(name), nullptr, filter);
        }
        // A row has to pass the filters of all columns. Erasing keeps the others in order, so
        // m_filtered stays in the log's order.
        std::erase_if(m_filtered, [&](int row) {
            return !std::ranges::all_of(filters, [&](const CompiledFilter& filter) { return filter.Matches(row); });
        });
    }
    // The inverse of m_filtered: for five rows with {1, 3} left it holds {-1, 0, -1, 1, -1}.
    m_filteredAt.assign(m_allRows.size(), -1);
    for (size_t place = 0; place < m_filtered.size(); ++place)
        m_filteredAt[m_filtered[place]] = static_cast<int>(place);
}

const std::vector<std::string>& LogsDataTable::LowerTexts(const wxString& column)
{
    auto& texts = m_lowerTexts[column];
    // TakeRows() empties the map, so a matching size means that the texts belong to the present
    // rows.
    if (texts.size() != m_allRows.size())
    {
        ColumnReader reader(column);
        texts.resize(m_allRows.size());
        // Takes the text as shown, not as stored, so a filter finds what the user sees, such as
        // the word for mixed media.
        for (size_t i = 0; i < m_allRows.size(); ++i)
            texts[i] = LowerText(reader.Text(*m_allRows[i]));
    }
    return texts;
}

const std::vector<long>& LogsDataTable::Days(const wxString& column, long long offset)
{
    RowDays& cached = m_days[column];
    std::vector<long>& days = cached.days;
    if (days.size() != m_allRows.size() || cached.offset != offset)
    {
        cached.offset = offset;
        ColumnReader reader(column);
        days.resize(m_allRows.size());
        long long lastStep = -1;
        long lastDay = 0;
        for (size_t i = 0; i < m_allRows.size(); ++i)
        {
            const JobAttribute* attribute = reader.Attribute(*m_allRows[i]);
            if (!attribute || attribute->rawValue.empty())
            {
                days[i] = 0;
                continue;
            }
            const long long seconds = LeadingNumber(attribute->rawValue) + offset;
            // Neighbouring entries were mostly printed in the same quarter hour, and so on the same day.
            const long long step = seconds >= 0 ? seconds / DayChangeStep : -1;
            if (step < 0 || step != lastStep)
            {
                // Gets the stored text and the offset separately, not the sum in `seconds`.
                lastDay = StoredDayOf(attribute->rawValue, offset);
                lastStep = step;
            }
            days[i] = lastDay;
        }
    }
    return days;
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

// Drops whatever was derived from the old rows but keeps the filters, which then apply to the new
// ones. m_filtered still holds old places afterwards, so SetColumnFilter(true) has to follow
// before rows are looked up.
void LogsDataTable::TakeRows(JobLogRows held, std::vector<const JobLogInfo*> rows)
{
    const std::lock_guard lock(m_mutex);
    // The sub-tables read the old entries' ranges, so they go before the old reading does.
    m_subTables.clear();
    // The old pointers go before the reading that keeps their entries alive is released.
    m_allRows = std::move(rows);
    m_held = std::move(held);
    m_sorted.valid = false;
    m_sortedTexts.reset();
    m_lowerTexts.clear();
    m_days.clear();
    m_filteredAt.assign(m_allRows.size(), -1);
}

void LogsDataTable::UpdateJob(JobLogRows held, std::vector<const JobLogInfo*> rows)
{
    TakeRows(std::move(held), std::move(rows));
    SetColumnFilter(true);
    ListSort(m_sortColumn, m_ascending);
}

void LogsDataTable::UpdateJobNoSort(JobLogRows held, std::vector<const JobLogInfo*> rows)
{
    // m_display is not rebuilt here, so GetCount() gives the former number until ListSort() runs.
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
            // The column keeps its width, title and format, and a filter on it stays in force
            // while it is hidden.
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
    // The stored filters and the columns' texts are emptied before the list is told. If the list
    // then reports an emptied field, HeaderSetColumnInfo() finds no change and does not filter
    // again.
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

// The reference belongs either to the entry, and lasts as long as its reading, or to the caller's
// own `fallback`, which therefore must not be a temporary that ends before the result is used.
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
    // A guest, a row outside the list or a job without mixed media leaves `sub` null; the cast
    // then fails and `table` is not touched.
    if (auto* mixed = dynamic_cast<MixedMediaDataTable*>(sub))
    {
        mixed->CreateColumnInfo();
        table = mixed;
    }
    return 0;
}
