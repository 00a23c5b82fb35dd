/*
 * Formats the shown rows as delimited text in two stages. The constructor takes the entries,
 * titles and column readers from the table and works out where range attributes go. Text() then
 * only reads those members, splitting the rows among a few threads, and joins the parts in row
 * order behind the title line. Lines() does the formatting for each part and reports its progress
 * through a callback, which is also how a cancellation or a failure elsewhere stops it.
 */
#include "UIPlugins/Logs/JobLog/Export/ViewText.h"

#include "UIPlugins/Logs/JobLog/Export/JobLogLayout.h"
#include "util/ProgressWork.h"

#include <orvane/framework/DelimitedText.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace
{

/// How many rows are written between two looks at the operator's progress dialog.
constexpr std::size_t ProgressStep = 2048;
/// Rows enough to be worth a thread of their own, and the most threads that write.
constexpr std::size_t RowsForAnotherThread = 20'000;
// An upper limit only; Text() uses fewer threads on a machine with fewer cores or for fewer rows.
constexpr unsigned MostThreads = 4;

/// Appends a line of `count` fields, the field `i` being `field(i)`.
template <class Field>
void AppendLine(std::string& out, wchar_t separator, std::size_t count, const Field& field)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        if (i)
            AppendUtf8(out, static_cast<char32_t>(separator));
        const wxString& text = field(i);
        AppendDelimitedField(out, {text.wc_str(), text.length()}, separator);
    }
    out += '\n';
}

} // namespace

ViewText::ViewText(LogsDataTable& table, AccountDataManager& manager, bool withMixedMedia)
{
    std::vector<LogsColumnInfo> columns = table.GetVisibleColumns();
    std::ranges::stable_sort(columns, vectorSortFunc);
    for (const LogsColumnInfo& column : columns)
    {
        m_titles.push_back(column.title);
        m_readers.emplace_back(column.name);
    }
    // m_entries holds bare pointers, and m_held is what keeps the entries alive, so the two must
    // stay together.
    m_held = table.ShownEntries(m_entries);

    // Without a mixed-media entry among the shown rows, no extra titles are added, even if mixed
    // media was asked for.
    m_withRanges = withMixedMedia && table.OpensMixedMedia() &&
                   std::ranges::any_of(m_entries, [](const JobLogInfo* entry) { return entry->IsMixedMedia(); });
    if (!m_withRanges)
        return;
    // A range's attribute goes under the shown column of the same title, or into a column of its own after
    // the shown ones, as the mixed-media sub-table lists them.
    const std::size_t shown = m_titles.size();
    std::vector<wxString> extraTitles;
    std::size_t nextFree = shown;
    std::size_t rangeAttributes = 0;
    for (const auto& [name, attribute] : manager.GetHeaderAttributes())
    {
        // Attributes of the job itself already have their shown columns; only the others can occur
        // in a range.
        if (attribute.kind == JobAttributeKind::Job)
            continue;
        ++rangeAttributes;
        const auto same = std::find(m_titles.begin(), m_titles.begin() + static_cast<long>(shown), attribute.title);
        if (same != m_titles.begin() + static_cast<long>(shown))
        {
            m_rangeColumns.push_back({name, static_cast<std::size_t>(same - m_titles.begin())});
            continue;
        }
        if (std::ranges::find(extraTitles, attribute.title) == extraTitles.end())
            extraTitles.push_back(attribute.title);
        m_rangeColumns.push_back({name, nextFree++});
    }
    // Wide enough if no title matches. With 5 shown columns and 3 range attributes, one of them
    // matching, places go up to 6 while the line has 8 fields, the last one empty.
    m_rangeWidth = shown + rangeAttributes;
    m_titles.insert(m_titles.end(), extraTitles.begin(), extraTitles.end());
}

std::optional<std::string> ViewText::Text(wchar_t separator, WorkProgress* progress) const
{
    // A large view is written in parts, one for each of a few threads, that are joined in their order.
    const std::size_t rows = m_entries.size();
    // 70,000 rows on four cores give 3 parts: rows 0 to 23,332, 23,333 to 46,665 and 46,666 to
    // 69,999. Below 40,000 rows there is one part and no helper thread. hardware_concurrency() may
    // answer 0, hence the inner lower limit of 1.
    const std::size_t parts =
        std::clamp<std::size_t>(rows / RowsForAnotherThread, 1, std::max(1u, std::min(MostThreads, std::thread::hardware_concurrency())));
    std::vector<std::string> texts(parts);
    std::atomic<std::size_t> done = 0;
    std::atomic<bool> stopped = false;
    const auto write = [&](std::size_t part) {
        const std::size_t first = rows * part / parts;
        const std::size_t end = rows * (part + 1) / parts;
        texts[part] = Lines(first, end, separator, [&](std::size_t more) {
            if (stopped)
                return false;
            // `done` adds up the rows of all parts, and the atomic sum gives each thread its own
            // new total. One refusal sets `stopped`, which the other parts see at their next step.
            if (progress && !progress->Reached(done += more, rows))
                stopped = true;
            return !stopped;
        });
    };

    std::vector<std::thread> helpers;
    std::vector<std::exception_ptr> failures(parts);
    for (std::size_t part = 1; part < parts; ++part)
        helpers.emplace_back([&, part] {
            // An exception that left a thread's function would end the program, so it is kept for
            // the calling thread and the other parts are told to stop.
            try
            {
                write(part);
            }
            catch (...)
            {
                failures[part] = std::current_exception();
                stopped = true;
            }
        });
    try
    {
        // The calling thread writes the first part itself, so 3 parts need only 2 helpers.
        write(0);
    }
    catch (...)
    {
        failures[0] = std::current_exception();
        stopped = true;
    }
    // Joined before anything is rethrown: the helpers use local variables of this call, and
    // destroying a joinable thread ends the program.
    for (std::thread& helper : helpers)
        helper.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
    // Tested after the failures, because a failure sets `stopped` too and would otherwise pass for
    // a cancellation.
    if (stopped)
        return std::nullopt;

    std::string out = TitleLine(separator);
    std::size_t size = out.size();
    for (const std::string& text : texts)
        size += text.size();
    out.reserve(size);
    for (std::string& text : texts)
    {
        out += text;
        // Swapping with an empty string frees the part's memory at once, which clear() need not
        // do.
        std::string().swap(text);
    }
    return out;
}

std::string ViewText::TitleLine(wchar_t separator) const
{
    std::string out;
    AppendLine(out, separator, m_titles.size(), [&](std::size_t i) -> const wxString& { return m_titles[i]; });
    return out;
}

std::string ViewText::Lines(std::size_t first, std::size_t end, wchar_t separator,
                            const std::function<bool(std::size_t)>& going) const
{
    std::string out;
    // An estimate of 12 bytes for each field with its separator, plus the line break; longer text
    // just makes the string grow.
    out.reserve((end - first) * (m_readers.size() * 12 + 1));
    std::vector<ColumnReader> readers = m_readers; // each thread reads with readers of its own
    wxString scratch;
    const wxString empty;
    std::vector<const wxString*> rangeFields;
    for (std::size_t row = first; row < end; ++row)
    {
        // For 5,000 rows it reports 2,048 at rows 2,047 and 4,095, and the call after the loop
        // adds the remaining 904, so the total is exact.
        if ((row - first) % ProgressStep == ProgressStep - 1 && !going(ProgressStep))
            return out;
        const JobLogInfo& entry = *m_entries[row];
        // One scratch string serves all fields, as AppendLine() writes each field out before it
        // asks for the next.
        AppendLine(out, separator, readers.size(),
                   [&](std::size_t i) -> const wxString& { return readers[i].Shown(entry, scratch); });
        if (!m_withRanges || !entry.IsMixedMedia())
            continue;
        for (const MediaRangeAttributes& range : entry.GetMixedMediaAttributes())
        {
            // Fields that the range lacks point to the empty string, so every range line has the
            // same number of fields.
            rangeFields.assign(m_rangeWidth, &empty);
            for (const RangeColumn& column : m_rangeColumns)
                if (const auto found = range.find(column.name); found != range.end())
                    rangeFields[column.place] = &found->second;
            AppendLine(out, separator, rangeFields.size(),
                       [&](std::size_t i) -> const wxString& { return *rangeFields[i]; });
        }
    }
    going((end - first) % ProgressStep);
    return out;
}
