#include "server/managers/backup/ClientFolders.h"

#include "server/managers/backup/BackupArchive.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/framework/Files.h>

#include <algorithm>

namespace fs = std::filesystem;

namespace
{

constexpr auto LanguageFile = "current.lang";
/// The host's own settings hold the installation's key: never put into a backup, nor taken from one.
constexpr auto HostSettingsPath = "Vyr Preferences/settings.json";

bool IsInside(const fs::path& inner, const fs::path& outer)
{
    const auto [end, unused] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return end == outer.end() && inner != outer;
}

bool ReadFile(const fs::path& file, const std::string& path, std::vector<ClientFile>& files)
{
    const FileRead read = ReadRegularFile(file, BackupFormat::LargestEntry);
    if (!read)
        return false;
    files.push_back({path, std::move(*read.bytes)});
    return true;
}

/// The folders of the other places that lie inside this one.
std::vector<fs::path> NestedPlaces(const std::vector<ClientFolder>& folders, const ClientFolder& place)
{
    std::vector<fs::path> nested;
    for (const ClientFolder& other : folders)
    {
        if (IsInside(other.path.lexically_normal(), place.path.lexically_normal()))
            nested.push_back(other.path.lexically_normal());
    }
    return nested;
}

bool ReadFolder(const std::vector<ClientFolder>& folders, const ClientFolder& place, std::vector<ClientFile>& files)
{
    const std::vector<fs::path> nested = NestedPlaces(folders, place);
    std::error_code error;
    fs::recursive_directory_iterator walk(place.path, fs::directory_options::skip_permission_denied, error);
    if (error)
        return true; // nothing there to keep
    std::vector<std::pair<std::string, fs::path>> found;
    for (auto entry = walk; entry != fs::recursive_directory_iterator(); entry.increment(error))
    {
        if (error)
            return false;
        const fs::path& file = entry->path();
        const fs::file_status status = entry->symlink_status(error);
        if (fs::is_directory(status) &&
            std::ranges::find(nested, file.lexically_normal()) != nested.end())
        {
            entry.disable_recursion_pending();
            continue;
        }
        std::string path = place.label + '/' + file.lexically_relative(place.path).generic_string();
        if (fs::is_regular_file(status) && path != HostSettingsPath)
            found.emplace_back(std::move(path), file);
    }
    // In a fixed order, so that two backups of the same files are the same.
    std::ranges::sort(found);
    return std::ranges::all_of(found, [&](const auto& item) { return ReadFile(item.second, item.first, files); });
}

/// Makes the folders from `root` down to `folder`, refusing links on the way.
bool MakeFolders(const fs::path& root, const fs::path& relative)
{
    std::error_code error;
    fs::create_directories(root, error);
    if (!fs::is_directory(fs::symlink_status(root, error)))
        return false;
    fs::path folder = root;
    for (const fs::path& part : relative)
    {
        folder /= part;
        const fs::file_status status = fs::symlink_status(folder, error);
        if (!fs::exists(status) && !fs::create_directory(folder, error) && error)
            return false;
        if (!fs::is_directory(fs::symlink_status(folder, error)))
            return false;
    }
    return true;
}

} // namespace

const std::vector<std::string>& ClientFolderLabels()
{
    static const std::vector<std::string> labels{"Vyr Preferences", "Device Center Preferences",
                                                 "Vyr Current language", "JP Presets", "Imposition Templates"};
    return labels;
}

std::vector<ClientFolder> CurrentClientFolders(const std::string& server, const std::string& impositionTemplates)
{
    const AppsUtils& apps = *AppsUtils::GetInstance();
    const fs::path preferences = apps.GetPreferenceDir({}).utf8_string();
    const auto& labels = ClientFolderLabels();
    return {
        {labels[0], apps.GetVyrPreferenceDir().utf8_string(), false},
        {labels[1], preferences, false},
        {labels[2], preferences.parent_path() / LanguageFile, true},
        {labels[3], apps.GetJobPropertiesPresetsDir(wxString::FromUTF8(server)).utf8_string(), false},
        {labels[4],
         impositionTemplates.empty() ? fs::path(apps.GetImposeTemplatePath().utf8_string())
                                     : fs::path(impositionTemplates),
         false},
    };
}

bool ReadClientFiles(const std::vector<ClientFolder>& folders, std::vector<ClientFile>& files)
{
    for (const ClientFolder& place : folders)
    {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(place.path, error);
        if (fs::is_regular_file(status))
        {
            if (!ReadFile(place.path, place.label, files))
                return false;
        }
        else if (fs::is_directory(status) && !ReadFolder(folders, place, files))
        {
            return false;
        }
    }
    return true;
}

bool WriteClientFile(const std::vector<ClientFolder>& folders, const std::string& path, const std::string& bytes)
{
    if (!IsContainedPath(path) || path == HostSettingsPath)
        return false;
    const std::size_t slash = path.find('/');
    const std::string label = path.substr(0, slash);
    const auto place = std::ranges::find(folders, label, &ClientFolder::label);
    if (place == folders.end() || place->path.empty())
        return false;

    fs::path target = place->path;
    if (slash == std::string::npos)
    {
        if (!place->isFile || !MakeFolders(target.parent_path(), {}))
            return false;
    }
    else
    {
        const fs::path relative = path.substr(slash + 1);
        if (place->isFile || !MakeFolders(target, relative.parent_path()))
            return false;
        target /= relative;
    }
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(target, error)))
        return false;
    // Written beside the file and renamed over it: a link in its place is replaced, never followed.
    return WriteWholeFile(target, bytes, 0600);
}
