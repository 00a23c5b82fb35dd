#include "UIPlugins/Backup/Wizard/Rules/RecentBackups.h"

#include <orvane/appdata/JsonUtil.h>
#include <orvane/appdata/Logger.h>
#include <orvane/framework/Files.h>

#include <wx/filename.h>
#include <wx/ffile.h>

#include <algorithm>

namespace
{

std::string MemberName(size_t index)
{
    return "Location" + std::to_string(index);
}

wxArrayString PathsOf(const Json::Value& document)
{
    wxArrayString paths;
    if (!document.isObject())
        return paths;
    for (size_t i = 0;; ++i)
    {
        const Json::Value& value = document[MemberName(i)];
        if (!value.isString() || value.asString().empty())
            break;
        paths.push_back(wxString::FromUTF8(value.asString()));
    }
    return paths;
}

/// A few paths, and what an older, longer list kept beyond them: far less than this.
constexpr std::uintmax_t LargestList = 1 << 20;

/// The list as a document; nothing, and a line in the log, when a file is there but cannot be taken.
std::optional<Json::Value> ReadList(const wxString& file)
{
    const FileRead read = ReadRegularFile(file.utf8_string(), LargestList);
    std::optional<Json::Value> document = read ? JsonUtil::Parse(*read.bytes) : std::nullopt;
    if (!document && read.failure != ReadFailure::Missing)
    {
        const wxString reason =
            read ? wxString("It is not a list.") : DescribeReadFailure(read, file.utf8_string(), LargestList);
        ORVANE_LOG(Warning) << "The list of recent backups was not read. " << reason;
    }
    return document;
}

bool CreateEmpty(const wxString& file)
{
    return JsonUtil::WriteJson(file, Json::Value(Json::objectValue)) == 0;
}

} // namespace

namespace RecentBackups
{

wxArrayString Read(const wxString& file)
{
    const std::optional<Json::Value> document = ReadList(file);
    return document ? PathsOf(*document) : wxArrayString();
}

void Record(const wxString& file, const wxString& path)
{
    wxArrayString paths = Read(file);
    if (const int found = paths.Index(path, true); found != wxNOT_FOUND)
        paths.RemoveAt(found);
    paths.push_back(path);
    if (paths.size() > Capacity)
        paths.RemoveAt(0, paths.size() - Capacity);

    if (!wxFileName::FileExists(file) && !CreateEmpty(file))
        return;
    std::optional<Json::Value> read = ReadList(file);
    if (!read)
        return;
    Json::Value& document = *read;
    if (!document.isObject())
        document = Json::Value(Json::objectValue);
    for (size_t i = 0; i < paths.size(); ++i)
        document[MemberName(i)] = paths[i].utf8_string();
    // What a longer list held beyond the kept ones would come back once an entry is missing.
    for (size_t i = paths.size(); document.isMember(MemberName(i)); ++i)
        document.removeMember(MemberName(i));
    JsonUtil::WriteJson(file, document);
}

} // namespace RecentBackups
