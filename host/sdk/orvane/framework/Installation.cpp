#include <orvane/framework/Installation.h>

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{

/// Every program lies in a folder directly below the installation's root.
const fs::path& Root()
{
    static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return root;
}

/// A relative path counts as none.
std::optional<fs::path> FolderFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? std::optional<fs::path>(value) : std::nullopt;
}

/// `$HOME`, or the account's home where it is not set. Read with the C library alone: the toolkit's lookup
/// keeps what it read in one buffer for every thread.
fs::path HomeDir()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd account{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &account, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir)
        return found->pw_dir;
    return "/";
}

fs::path UserDir(const char* variable, const char* belowHome)
{
    if (const auto folder = FolderFromEnvironment(variable))
        return *folder / "orvane";
    return HomeDir() / belowHome / "orvane";
}

struct UserFolders
{
    fs::path config, data, cache;
};

UserFolders FromEnvironment()
{
    return {UserDir("XDG_CONFIG_HOME", ".config"), UserDir("XDG_DATA_HOME", ".local/share"),
            UserDir("XDG_CACHE_HOME", ".cache")};
}

UserFolders& Found()
{
    static UserFolders folders = FromEnvironment();
    return folders;
}

} // namespace

fs::path Installation::ProgramDir()
{
    return Root() / "bin";
}

fs::path Installation::LibraryDir()
{
    return Root() / "lib";
}

fs::path Installation::PluginDir()
{
    return FolderFromEnvironment("ORVANE_PLUGIN_DIR").value_or(LibraryDir() / "orvane");
}

fs::path Installation::SiblingDir()
{
    return PluginDir() / "siblings";
}

fs::path Installation::DataDir()
{
    return Root() / "share" / "orvane";
}

void Installation::FindUserFolders()
{
    Found() = FromEnvironment();
}

fs::path Installation::UserConfigDir()
{
    return Found().config;
}

fs::path Installation::UserDataDir()
{
    return Found().data;
}

fs::path Installation::UserCacheDir()
{
    return Found().cache;
}
