#pragma once

#include <filesystem>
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

/// Reads the files of the places, without following links; a folder that lies inside another is read
/// once, as its own place. False when a regular file cannot be read.
bool ReadClientFiles(const std::vector<ClientFolder>& folders, std::vector<ClientFile>& files);

/// Writes a client file of a backup to where it belongs on this client. False for a path that names no
/// place or leaves it, and when the file cannot be written; links on the way are not followed.
bool WriteClientFile(const std::vector<ClientFolder>& folders, const std::string& path, const std::string& bytes);
