#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// A file's bytes; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

/// Writes beside `path` and renames, so that a failure leaves the old file as it was.
[[nodiscard]] bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes, int mode = 0666);

/// A name in the folder of `path` that no other process or call uses.
std::filesystem::path DraftPathBeside(const std::filesystem::path& path);

/// A new folder that only this user can enter. It is removed, with its content, at the end of the scope.
class TemporaryFolder
{
public:
    /// Throws std::system_error when the folder cannot be made.
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

/// The process's own TemporaryFolder, for files whose names are fixed.
const std::filesystem::path& PrivateTemporaryDir();
