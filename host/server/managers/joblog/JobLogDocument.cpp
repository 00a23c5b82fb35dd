#include "server/managers/joblog/JobLogDocument.h"

#include "server/HalvoServer.h"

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
    static const HeaderAttributes attributes = [] {
        HeaderAttributes made;
        for (const AttributeRow& row : AttributeRows)
            made.emplace(row.name, HeaderAttribute{row.title, row.kind, row.isLong});
        return made;
    }();
    return attributes;
}

bool IsTimeAttribute(const wxString& name)
{
    return name == "time" || name.StartsWith("timestamp ");
}

std::vector<JobLogInfo> ReadJobLog(const Json::Value& document, long adjustment)
{
    std::vector<wxString> names;
    for (const auto& [name, attribute] : JobLogAttributes())
    {
        if (attribute.kind != JobAttributeKind::MediaRange)
            names.push_back(name);
    }
    const auto shared = std::make_shared<const JobLogNames>(names);

    std::vector<JobLogInfo> rows;
    const Json::Value& entries = document[JobLogDocument::Entries];
    rows.reserve(entries.size());
    for (const Json::Value& entry : entries | std::views::reverse)
    {
        std::vector<JobAttribute> values;
        values.reserve(names.size());
        for (const wxString& name : names)
        {
            const Json::Value& raw = entry[JobLogDocument::Values][name.utf8_string()];
            JobAttribute value;
            value.rawValue = raw.isNumeric() ? wxString::Format("%lld", static_cast<long long>(raw.asInt64()))
                                             : TextOf(raw);
            value.displayValue = IsTimeAttribute(name) && !value.rawValue.empty()
                                     ? FormatVyrDate(value.rawValue, adjustment)
                                     : value.rawValue;
            values.push_back(std::move(value));
        }
        std::vector<MediaRangeAttributes> ranges;
        for (const Json::Value& range : entry[JobLogDocument::Ranges])
        {
            MediaRangeAttributes texts;
            for (const std::string& name : range.getMemberNames())
                texts[wxString::FromUTF8(name)] = TextOf(range[name]);
            ranges.push_back(std::move(texts));
        }
        rows.emplace_back(shared, std::move(values), std::move(ranges));
    }
    return rows;
}

void AppendEntry(Json::Value& document, Json::Value entry)
{
    if (!document.isObject())
        document = Json::objectValue;
    document[JobLogDocument::Entries].append(std::move(entry));
}
