/*
 * Stores column layouts as JSON arrays, found by path and then by session name. A change reads the
 * whole document, alters one layout in memory and writes everything back, so the other layouts in
 * it are carried along. Loading shares the reading step and writes nothing.
 */
#include <orvane/managers/AccountDataPreferences.h>

#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>

#include <orvane/appdata/JsonUtil.h>

#include <json/writer.h>

#include <algorithm>

// All layouts live in one document of the settings folder, by path and then by session name, so that
// neither a server's address nor a session's name ever becomes part of a file's path.

namespace
{

constexpr auto FileName = "joblog-layouts.json";
constexpr std::uintmax_t LargestStore = 8 << 20;

std::filesystem::path StorePath()
{
    return Installation::UserConfigDir() / FileName;
}

// A document that cannot be read or parsed, or is no object, counts as an empty one, so callers
// can look up members without a check.
Json::Value ReadStore()
{
    const auto bytes = ReadWholeFile(StorePath(), LargestStore);
    auto root = bytes ? JsonUtil::Parse(*bytes) : std::nullopt;
    if (!root || !root->isObject())
        return Json::objectValue;
    return std::move(*root);
}

bool WriteStore(const Json::Value& root)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = " ";
    std::error_code error;
    // The error is not looked at: without the folder the write below fails, and its result is what
    // the caller gets.
    std::filesystem::create_directories(StorePath().parent_path(), error);
    return WriteWholeFile(StorePath(), Json::writeString(builder, root), 0600);
}

// The filter fields are not stored, so a loaded column has their defaults, such as a filterType of
// -1.
Json::Value EntryOf(const LogsColumnInfo& column)
{
    Json::Value entry;
    entry["Name"] = column.name.utf8_string();
    entry["Width"] = column.width;
    entry["Format"] = column.format;
    entry["Position"] = column.position;
    entry["Title"] = column.title.utf8_string();
    return entry;
}

LogsColumnInfo ColumnOf(const Json::Value& entry)
{
    LogsColumnInfo column;
    column.name = JsonUtil::TextOf(entry["Name"]);
    column.width = JsonUtil::IntOf(entry["Width"]);
    column.format = JsonUtil::IntOf(entry["Format"]);
    // An entry without a position comes back hidden; a default of 0 would put it first.
    column.position = JsonUtil::IntOf(entry["Position"], -1);
    column.title = JsonUtil::TextOf(entry["Title"]);
    return column;
}

} // namespace

AccountDataPreferences::AccountDataPreferences(const wxString& sessionName, const wxString& path)
    : m_sessionName(sessionName), m_path(path)
{
}

void AccountDataPreferences::LoadPreferences(std::vector<LogsColumnInfo>& columns) const
{
    columns.clear();
    // Held by value because the document from ReadStore() ends with this statement, while `layout`
    // may refer into `servers`.
    const Json::Value servers = JsonUtil::Member(ReadStore(), m_path.utf8_string().c_str());
    const Json::Value& layout = JsonUtil::Member(servers, m_sessionName.utf8_string().c_str());
    if (!layout.isArray())
        return;
    for (const Json::Value& entry : layout)
    {
        // isObject() has to come first, as jsoncpp does not allow a lookup by key in a number or a
        // text.
        if (entry.isObject() && entry["Name"].isString() && !entry["Name"].asString().empty())
            columns.push_back(ColumnOf(entry));
    }
}

bool AccountDataPreferences::DeletePreferences(const std::vector<LogsColumnInfo>& columns)
{
    Json::Value root = ReadStore();
    Json::Value& layout = JsonUtil::ObjectMember(root, m_path.utf8_string().c_str())[m_sessionName.utf8_string()];
    // Nothing stored counts as success, and the file is not written.
    if (!layout.isArray())
        return true;
    Json::Value kept(Json::arrayValue);
    for (const Json::Value& entry : layout)
    {
        const wxString name = JsonUtil::TextOf(JsonUtil::Member(entry, "Name"));
        // Only names are compared: with A, B and C stored, a given B leaves A and C in their
        // order, whatever its width or title.
        if (std::ranges::none_of(columns, [&](const LogsColumnInfo& column) { return column.name == name; }))
            kept.append(entry);
    }
    // `layout` refers into `root`, so this changes the document that is written next.
    layout = kept;
    return WriteStore(root);
}

bool AccountDataPreferences::SavePreferences(const std::vector<LogsColumnInfo>& columns)
{
    Json::Value root = ReadStore();
    Json::Value layout(Json::arrayValue);
    for (const LogsColumnInfo& column : columns)
        layout.append(EntryOf(column));
    JsonUtil::ObjectMember(root, m_path.utf8_string().c_str())[m_sessionName.utf8_string()] = layout;
    return WriteStore(root);
}
