/*
 * Carries the client's files both ways between their places on disk and the labelled paths of a
 * backup. Reading walks the places and gathers paths and bytes in memory. Restoring goes the other
 * way: ClientTarget() turns a backup path into a target and makes its folders, a ClientDraft takes
 * the bytes beside that target through Write() and then Finish(), and PlaceTogether() renames the
 * drafts over their targets, undoing earlier renames when one fails. The label, the first
 * component of a backup path, ties both directions together.
 */
#include "server/managers/backup/ClientFolders.h"

#include "server/managers/backup/BackupArchive.h"
#include "server/managers/RunDrafts.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/framework/Files.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

constexpr auto LanguageFile = "current.lang";
/// The host's own settings hold the installation's key: never put into a backup, nor taken from one.
constexpr auto HostSettingsPath = "Vyr Preferences/settings.json";

// Compares whole path components, not characters: "/a/bc" is not inside "/a/b", while "/a/b/c" is.
// It does not resolve "..", so both paths must already be normalized. A path is not inside itself,
// which keeps a place from counting as nested in itself.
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

bool ReadFolder(const std::vector<ClientFolder>& folders, const ClientFolder& place, std::vector<ClientFile>& files,
                const fs::path& records)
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
        // The status is that of the entry itself, so a link is neither a folder nor a regular file
        // here and is left out.
        const fs::file_status status = entry->symlink_status(error);
        if (fs::is_directory(status) &&
            std::ranges::find(nested, file.lexically_normal()) != nested.end())
        {
            // Without this the files of the nested place would be read twice, under this label and
            // under their own.
            entry.disable_recursion_pending();
            continue;
        }
        // With the label "JP Presets" at /p/jp, the file /p/jp/a/b.json becomes "JP
        // Presets/a/b.json". ClientTarget() splits at the first slash, so a label must not contain
        // one.
        std::string path = place.label + '/' + file.lexically_relative(place.path).generic_string();
        if (fs::is_regular_file(status) && path != HostSettingsPath && !IsDraftOfARun(file, records))
            found.emplace_back(std::move(path), file);
    }
    // In a fixed order, so that two backups of the same files are the same.
    std::ranges::sort(found);
    return std::ranges::all_of(found, [&](const auto& item) { return ReadFile(item.second, item.first, files); });
}

/// Makes `folder` if it is missing, and notes it in `made`; false when it cannot be made.
bool MakeFolder(const fs::path& folder, MadeFolders& made)
{
    std::error_code error;
    // For a folder that already exists this answers false without an error, so only folders made
    // here are noted, and RemoveEmpty() leaves alone an empty one that was there before.
    if (fs::create_directory(folder, error))
        made.Add(folder);
    return !error;
}

/// Makes the folders from `root` down to `relative` under it, noting each in `made`; links are followed up to
/// `root`, and refused from it on.
bool MakeFolders(const fs::path& root, const fs::path& relative, MadeFolders& made)
{
    std::error_code error;
    std::vector<fs::path> missing;
    // Climbs to the nearest ancestor that exists. If only /a exists of /a/b/c, `missing` holds
    // /a/b/c and then /a/b, and the loop below makes them in reverse, parent first.
    for (fs::path folder = root; !folder.empty() && !fs::exists(folder, error); folder = folder.parent_path())
    {
        missing.push_back(folder);
        if (folder == folder.parent_path())
            break;
    }
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder)
    {
        if (!MakeFolder(*folder, made))
            return false;
    }
    if (!fs::is_directory(fs::symlink_status(root, error)))
        return false;
    fs::path folder = root;
    // Goes down one component at a time and checks each before stepping into it, whether it was
    // found or just made. An empty `relative` leaves just `root` to be made.
    for (const fs::path& part : relative)
    {
        folder /= part;
        if (!fs::exists(fs::symlink_status(folder, error)) && !MakeFolder(folder, made))
            return false;
        if (!fs::is_directory(fs::symlink_status(folder, error)))
            return false;
    }
    return true;
}

} // namespace

const std::vector<std::string>& ClientFolderLabels()
{
    // The order counts, as CurrentClientFolders() pairs labels with paths by index. The texts
    // count too: a backup path whose label is not among the places gets no target.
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

bool ReadClientFiles(const std::vector<ClientFolder>& folders, std::vector<ClientFile>& files,
                     const fs::path& records)
{
    for (const ClientFolder& place : folders)
    {
        std::error_code error;
        // What lies at the path decides here, not `isFile`. A place that is missing or is a link
        // matches neither branch and is passed over without failing the read.
        const fs::file_status status = fs::symlink_status(place.path, error);
        if (fs::is_regular_file(status))
        {
            if (!ReadFile(place.path, place.label, files))
                return false;
        }
        else if (fs::is_directory(status) && !ReadFolder(folders, place, files, records))
        {
            return false;
        }
    }
    return true;
}

// A parent is noted before its child, so going backwards empties /a of /a/b before /a itself is
// tried.
void MadeFolders::RemoveEmpty()
{
    // rmdir() leaves a folder that something has been put in since.
    for (auto folder = m_folders.rbegin(); folder != m_folders.rend(); ++folder)
        (void)rmdir(folder->c_str());
    m_folders.clear();
}

std::optional<fs::path> ClientTarget(const std::vector<ClientFolder>& folders, const std::string& path,
                                     MadeFolders& made)
{
    if (!IsContainedPath(path) || path == HostSettingsPath)
        return std::nullopt;
    // Without a slash the whole path is the label, and it must name a single-file place. With one,
    // the place must be a folder. A mismatch gives no target.
    const std::size_t slash = path.find('/');
    const std::string label = path.substr(0, slash);
    const auto place = std::ranges::find(folders, label, &ClientFolder::label);
    if (place == folders.end() || place->path.empty())
        return std::nullopt;

    fs::path target = place->path;
    if (slash == std::string::npos)
    {
        if (!place->isFile || !MakeFolders(target.parent_path(), {}, made))
            return std::nullopt;
    }
    else
    {
        const fs::path relative = path.substr(slash + 1);
        if (place->isFile || !MakeFolders(target, relative.parent_path(), made))
            return std::nullopt;
        target /= relative;
    }
    // A link at the target passes this check, since Place() replaces the link itself. Folders made
    // before a refusal stay noted in `made` for the caller to remove.
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(target, error)))
        return std::nullopt;
    return target;
}

// `target` is copied rather than moved, because the order in which the two arguments are evaluated
// is not fixed and the second still reads it.
ClientDraft::ClientDraft(fs::path target) : ClientDraft(target, DraftPathBeside(target)) {}

ClientDraft::ClientDraft(fs::path target, fs::path draft) : m_target(std::move(target)), m_draft(std::move(draft))
{
    // O_EXCL refuses a name that is already taken. A failure shows only as a negative descriptor,
    // which makes Write() and Finish() answer false.
    m_fd = open(m_draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
}

ClientDraft::~ClientDraft()
{
    if (m_fd >= 0)
        close(m_fd);
    if (!m_placed)
        unlink(m_draft.c_str());
}

bool ClientDraft::Write(std::string_view bytes)
{
    // write() may take fewer bytes than asked, so the loop goes on with the rest. A count of zero
    // is a failure, as retrying it could loop forever.
    while (m_fd >= 0 && !bytes.empty())
    {
        const ssize_t written = write(m_fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return m_fd >= 0;
}

bool ClientDraft::Finish()
{
    if (m_fd < 0)
        return false;
    // The data is synced before any rename can give it the target's name. The descriptor is closed
    // even if the sync fails, and -1 then keeps the destructor from closing it again.
    const bool synced = fsync(m_fd) == 0;
    const bool closed = close(m_fd) == 0;
    m_fd = -1;
    return synced && closed;
}

// Refuses while the draft is still open, so Finish() must come first. Once placed, the draft's
// name is gone and the destructor has nothing to unlink.
bool ClientDraft::Place()
{
    // A link in the target's place is replaced, never followed.
    m_placed = m_fd < 0 && rename(m_draft.c_str(), m_target.c_str()) == 0;
    return m_placed;
}

std::optional<fs::path> PlaceTogether(const std::vector<std::unique_ptr<ClientDraft>>& drafts,
                                      const DraftNamer& nameBeside)
{
    // What each target held is kept under a second name, a link to the same file, so that the target is never
    // missing; a process killed meanwhile leaves the link as a draft of its run, which the next start removes.
    struct Placed
    {
        // Points into the draft, so the drafts must outlive this list.
        const fs::path* target;
        fs::path former; ///< a link to what it held; empty when it held nothing
        bool kept;       ///< false when what it held could not be kept, on a disk that takes no links
    };
    std::vector<Placed> placed;
    // Runs backwards so that a target named twice ends with its first content: the second entry
    // gives back the first draft's bytes, then the first entry gives back the original. A target
    // that held nothing is removed.
    const auto giveBack = [&] {
        for (auto one = placed.rbegin(); one != placed.rend(); ++one)
        {
            if (!one->former.empty())
                (void)rename(one->former.c_str(), one->target->c_str());
            else if (one->kept)
                (void)unlink(one->target->c_str());
        }
    };
    for (const auto& draft : drafts)
    {
        Placed one{&draft->Target(), nameBeside(draft->Target()), true};
        if (link(one.target->c_str(), one.former.c_str()) != 0)
        {
            // ENOENT means that the target held nothing, which giveBack() can undo by removing the
            // new file. EPERM and EOPNOTSUPP let the placing go on without a second name; any
            // other error ends it.
            one.kept = errno == ENOENT;
            if (!one.kept && errno != EPERM && errno != EOPNOTSUPP)
            {
                giveBack();
                return draft->Target();
            }
            one.former.clear();
        }
        if (!draft->Place())
        {
            // The target still is its old file here, so the second name is just dropped. Renaming
            // one link over another of the same file does nothing and would leave that name
            // behind.
            if (!one.former.empty())
                (void)unlink(one.former.c_str());
            giveBack();
            return draft->Target();
        }
        // Noted only after the rename succeeded, so giveBack() touches no target that was left
        // unchanged.
        placed.push_back(std::move(one));
    }
    // The former contents are let go only now, since until the last draft was placed a failure
    // could still need them.
    for (const Placed& one : placed)
    {
        if (!one.former.empty())
            (void)unlink(one.former.c_str());
    }
    return std::nullopt;
}
