/*
 * Turns the stored job log into rows for display, newest first, and appends new entries to it. One
 * static table of attributes decides which values a row carries and which of them count as
 * numbers. ReadJobLog draws a list of names from it, and the position in that list ties together a
 * row's values, the tracking of their order and the names object given to the rows. AppendEntry
 * and the backward walk in ReadJobLog rely on the same rule: the last element is the newest.
 */
#include "server/managers/joblog/JobLogDocument.h"

#include "server/HalvoServer.h"

#include <orvane/framework/Utf8.h>
#include <orvane/ui/Text.h>

#include <ranges>

namespace
{

constexpr auto Job = JobAttributeKind::Job;
constexpr auto Range = JobAttributeKind::MediaRange;
constexpr auto Both = JobAttributeKind::JobAndMediaRange;

struct AttributeRow
{
    const char* name;
    const char* title;
    JobAttributeKind kind;
    bool isLong;
};

constexpr AttributeRow AttributeRows[] = {
    {"timestamp done printing", "Printed", Job, true},
    {"time", "Time", Job, true},
    {"title", "Title", Job, false},
    {"print status", "Status", Job, false},
    {"ipds_status", "IPDS Status", Job, false},
    {"ipds_exception_list", "IPDS Exceptions", Job, false},
    {"username", "User", Job, false},
    {"total pages printed", "Pages Printed", Job, true},
    {"total bw pages printed", "B/W Pages", Job, true},
    {"total color pages printed", "Color Pages", Job, true},
    {"copies printed", "Copies", Job, true},
    {"num pages", "Pages", Job, true},
    {"media size", "Media Size", Both, false},
    {"media type", "Media Type", Both, false},
    {"size", "Size", Job, true},
    {"input slot", "Input Slot", Both, false},
    {"page range", "Page Range", Range, false},
};

} // namespace

const HeaderAttributes& JobLogAttributes()
{
    // Built on the first call and kept from then on, so the returned reference stays valid.
    static const HeaderAttributes attributes = [] {
        HeaderAttributes made;
        for (const AttributeRow& row : AttributeRows)
            made.emplace(row.name, HeaderAttribute{row.title, row.kind, row.isLong});
        return made;
    }();
    return attributes;
}

// The space belongs to the prefix: "timestamp done printing" matches, and "time" matches only as
// the whole name.
bool IsTimeAttribute(const wxString& name)
{
    return name == "time" || name.StartsWith("timestamp ");
}

std::vector<JobLogInfo> ReadJobLog(const Json::Value& document, long adjustment)
{
    std::vector<wxString> names;
    for (const auto& [name, attribute] : JobLogAttributes())
    {
        // An attribute of media ranges alone, such as "page range", gets no value in the row
        // itself; its text comes with the ranges read further down.
        if (attribute.kind != JobAttributeKind::MediaRange)
            names.push_back(name);
    }
    const auto shared = std::make_shared<JobLogNames>(names);

    // The order of the entries by each whole-number attribute, found on the way, so that a list need not
    // read every entry again to learn that the log is already in the order of its times.
    struct Walk
    {
        bool known = false; ///< every entry's value is a number or missing
        JobLogNames::NumberOrder order{true, true, true};
        long long last = 0;
    };
    std::vector<Walk> walks(names.size());
    for (size_t i = 0; i < names.size(); ++i)
        walks[i].known = JobLogAttributes().at(names[i]).isLong;

    std::vector<JobLogInfo> rows;
    const Json::Value& entries = document[JobLogDocument::Entries];
    rows.reserve(entries.size());
    for (const Json::Value& entry : entries | std::views::reverse)
    {
        std::vector<JobAttribute> values;
        values.reserve(names.size());
        for (size_t i = 0; i < names.size(); ++i)
        {
            const wxString& name = names[i];
            const Json::Value& raw = entry[JobLogDocument::Values][name.utf8_string()];
            JobAttribute value;
            long long number = 0;
            if (raw.isNumeric())
            {
                // A real number loses its fraction here: 12.7 becomes 12.
                number = static_cast<long long>(raw.asInt64());
                value.rawValue = wxString::Format("%lld", number);
            }
            else
                value.rawValue = TextOf(raw);
            // The raw value stays as stored; the adjustment goes only into the displayed text.
            value.displayValue = IsTimeAttribute(name) && !value.rawValue.empty()
                                     ? FormatVyrDate(value.rawValue, adjustment)
                                     : value.rawValue;
            values.push_back(std::move(value));

            Walk& walk = walks[i];
            if (!walk.known)
                continue;
            // A missing value passes and counts as 0 in the comparisons. Anything else that is no
            // number, even a string of digits, ends the tracking for this attribute.
            if (!raw.isNumeric() && !raw.isNull())
            {
                walk.known = false;
                continue;
            }
            // A row is added only after its whole entry is read, so the first entry is compared
            // with nothing. Times stored as 100, 200, 200 are met as 200, 200, 100: falling holds,
            // rising and distinct do not. Distinct compares neighbours only, so it rules out
            // repeats in the whole log just where rising or falling holds too.
            if (!rows.empty())
            {
                walk.order.rising = walk.order.rising && number >= walk.last;
                walk.order.falling = walk.order.falling && number <= walk.last;
                walk.order.distinct = walk.order.distinct && number != walk.last;
            }
            walk.last = number;
        }
        std::vector<MediaRangeAttributes> ranges;
        for (const Json::Value& range : entry[JobLogDocument::Ranges])
        {
            MediaRangeAttributes texts;
            for (const std::string& name : range.getMemberNames())
                texts[TextOfUtf8(name)] = TextOf(range[name]);
            ranges.push_back(std::move(texts));
        }
        rows.emplace_back(shared, std::move(values), std::move(ranges));
    }
    // An order is settled only after the last entry, so it is set on the shared names once the
    // rows are built.
    for (size_t i = 0; i < names.size(); ++i)
    {
        if (walks[i].known)
            shared->SetOrderOf(static_cast<int>(i), walks[i].order);
    }
    return rows;
}

void AppendEntry(Json::Value& document, Json::Value entry)
{
    // A document that is no object, such as null before the first entry, is replaced by an empty
    // one; append then turns the missing list into an array.
    if (!document.isObject())
        document = Json::objectValue;
    document[JobLogDocument::Entries].append(std::move(entry));
}
