#pragma once

#include <orvane/framework/Files.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

/// One of the client's own places that a backup holds, as the wizard lists them.
struct ClientFolder
{
    std::string label;          ///< under which its files lie in the backup
    std::filesystem::path path; ///< where it is on this client
    bool isFile = false;        ///< a single file rather than a folder
};

/// The labels of the paths that the preferences callback lists, in its order, then the imposition templates'.
const std::vector<std::string>& ClientFolderLabels();

/// The places as the client has them now, for a restore: the host's and the device center's preferences,
/// the current-language file, the job-properties presets of `server` and the imposition templates at
/// `impositionTemplates` (the device center's own when empty).
std::vector<ClientFolder> CurrentClientFolders(const std::string& server, const std::string& impositionTemplates);

/// A client file of a backup: where it lies in the backup, and its bytes.
struct ClientFile
{
    std::string path;
    std::string bytes;
};

/// Reads the files of the places, without following links, and leaves out the drafts of the runs recorded in
/// `records`; a folder that lies inside another is read once, as its own place. False when a regular file
/// cannot be read.
bool ReadClientFiles(const std::vector<ClientFolder>& folders, std::vector<ClientFile>& files,
                     const std::filesystem::path& records);

/// The folders that a restore made on its way to the client's files, so that one that puts none of its files
/// in place leaves the client's folders as they were.
class MadeFolders
{
public:
    void Add(std::filesystem::path folder) { m_folders.push_back(std::move(folder)); }
    /// Removes those that are still empty, the last made first.
    void RemoveEmpty();

private:
    std::vector<std::filesystem::path> m_folders;
};

/// Where a client file of a backup belongs on this client, with the folders up to it made and noted in `made`.
/// Nothing for a path that names no place or leaves it, or for a target that is a folder; links on the way are
/// not followed.
std::optional<std::filesystem::path> ClientTarget(const std::vector<ClientFolder>& folders, const std::string& path,
                                                  MadeFolders& made);

/// A client file written beside its target, put in its place only by Place(): until then the target stays as
/// it was, and a draft that is never placed is removed.
class ClientDraft
{
public:
    explicit ClientDraft(std::filesystem::path target);
    /// The same under the draft's name `draft`, which lies beside `target`.
    ClientDraft(std::filesystem::path target, std::filesystem::path draft);
    ~ClientDraft();
    ClientDraft(const ClientDraft&) = delete;
    ClientDraft& operator=(const ClientDraft&) = delete;

    [[nodiscard]] bool Write(std::string_view bytes);
    /// Closes the draft once it is on the disk.
    [[nodiscard]] bool Finish();
    /// Renames the finished draft over its target.
    [[nodiscard]] bool Place();
    const std::filesystem::path& Target() const { return m_target; }
    const std::filesystem::path& Draft() const { return m_draft; }

private:
    const std::filesystem::path m_target;
    const std::filesystem::path m_draft;
    int m_fd = -1;
    bool m_placed = false;
};

/// Puts every finished draft in its place, or none: when one cannot be placed, those placed before it get back
/// what their targets held, which is kept meanwhile under a draft's name from `nameBeside`. Nothing when all are
/// placed; otherwise the target that could not take its draft.
std::optional<std::filesystem::path> PlaceTogether(const std::vector<std::unique_ptr<ClientDraft>>& drafts,
                                                   const DraftNamer& nameBeside);
