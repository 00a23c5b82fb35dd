/*
 * Keeps column layouts in a JSON file whose root object holds one array for each key. Loading and
 * saving both go through ReadRoot() and cache nothing, so a save starts from the file's present
 * content and replaces its own key's array only. The default columns are built without the file.
 */
#include <orvane/managers/SpotColorsRegConfig.h>

#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>

#include <orvane/appdata/JsonUtil.h>

#include <json/writer.h>
#include <wx/intl.h>

namespace
{

constexpr int PatchWidth = 28;
constexpr int ColumnWidth = 0; // none stored: the list fits it

// A file that is missing, unparsable or not an object at its root gives an empty object, so
// callers can index the result by key.
Json::Value ReadRoot(const std::filesystem::path& file)
{
    Json::Value root(Json::objectValue);
    const std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes)
        return root;
    auto parsed = JsonUtil::Parse(*bytes);
    if (parsed && parsed->isObject())
        root = std::move(*parsed);
    return root;
}

} // namespace

SpotColorsRegConfig::SpotColorsRegConfig(const wxString& fileName, const wxString& key)
    : m_file(std::filesystem::path(fileName.utf8_string())), m_key(key.utf8_string())
{
    // An absolute path is kept as it is.
    if (m_file.is_relative())
        m_file = Installation::UserConfigDir() / m_file;
}

std::optional<std::vector<SCColumnInfo>> SpotColorsRegConfig::LoadColumnInfo() const
{
    // A missing key yields null, which the array test turns into nullopt, as it does an empty
    // array.
    const Json::Value layout = ReadRoot(m_file)[m_key];
    if (!layout.isArray() || layout.empty())
        return std::nullopt;
    std::vector<SCColumnInfo> columns;
    for (const Json::Value& column : layout)
    {
        // One entry that is not an object discards the whole layout, never just that column.
        if (!column.isObject())
            return std::nullopt;
        columns.push_back({JsonUtil::TextOf(column["title"]), JsonUtil::IntOf(column["width"]),
                           JsonUtil::IntOf(column["format"])});
    }
    return columns;
}

bool SpotColorsRegConfig::SaveColumnInfo(const std::vector<SCColumnInfo>& columns) const
{
    Json::Value root = ReadRoot(m_file);
    // Assigning an array first drops the old entries and makes an empty `columns` store [] instead
    // of null.
    Json::Value& layout = root[m_key] = Json::arrayValue;
    for (const SCColumnInfo& column : columns)
    {
        Json::Value entry;
        entry["title"] = column.name.utf8_string();
        entry["width"] = column.width;
        entry["format"] = column.format;
        layout.append(entry);
    }
    std::error_code error;
    // The error_code overload keeps a failure from throwing; the result comes from the write
    // alone.
    std::filesystem::create_directories(m_file.parent_path(), error);
    Json::StreamWriterBuilder builder;
    builder["indentation"] = " ";
    return WriteWholeFile(m_file, Json::writeString(builder, root), 0600);
}

wxString SpotColorsRegConfig::GetLocalizedColumnString(const wxString& name)
{
    return wxGetTranslation(name);
}

std::vector<SCColumnInfo> SpotColorsRegConfig::DefaultColumns(bool pressRgb)
{
    // With `pressRgb` the list has three columns: patch, Name and Lab Original; without it, five.
    std::vector<SCColumnInfo> columns = {{"", PatchWidth, 0},
                                         {GetLocalizedColumnString("Name"), ColumnWidth, 0}};
    if (!pressRgb)
        columns.push_back({GetLocalizedColumnString("CMYK"), ColumnWidth, 0});
    columns.push_back({GetLocalizedColumnString("Lab Original"), ColumnWidth, 0});
    if (!pressRgb)
        columns.push_back({GetLocalizedColumnString("Lab Converted"), ColumnWidth, 0});
    return columns;
}
