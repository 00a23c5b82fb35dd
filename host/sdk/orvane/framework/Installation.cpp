#include <orvane/framework/Installation.h>

#include <wx/utils.h>

#include <cstdlib>
#include <optional>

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

fs::path UserDir(const char* variable, const char* belowHome)
{
    if (const auto folder = FolderFromEnvironment(variable))
        return *folder / "orvane";
    return fs::path(wxGetHomeDir().utf8_string()) / belowHome / "orvane";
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

fs::path Installation::UserConfigDir()
{
    return UserDir("XDG_CONFIG_HOME", ".config");
}

fs::path Installation::UserDataDir()
{
    return UserDir("XDG_DATA_HOME", ".local/share");
}

fs::path Installation::UserCacheDir()
{
    return UserDir("XDG_CACHE_HOME", ".cache");
}
