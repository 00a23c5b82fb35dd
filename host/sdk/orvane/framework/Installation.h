#pragma once

#include <filesystem>

/// Where the installed files and the user's own files are. Nothing depends on the current directory.
namespace Installation
{

std::filesystem::path ProgramDir(); ///< `orvane` and the companion programs
std::filesystem::path LibraryDir(); ///< the device center and the colour library
std::filesystem::path PluginDir();  ///< bundles that are loaded on demand; `$ORVANE_PLUGIN_DIR` overrides it
std::filesystem::path SiblingDir(); ///< plug-ins that are loaded at start
std::filesystem::path DataDir();    ///< pictures, help pages, samples, translations

/// The user's settings: "orvane" under `$XDG_CONFIG_HOME`. Not created here.
std::filesystem::path UserConfigDir();
/// The user's data: "orvane" under `$XDG_DATA_HOME`. Not created here.
std::filesystem::path UserDataDir();
/// What the program keeps only to be quicker: "orvane" under `$XDG_CACHE_HOME`. Not created here.
std::filesystem::path UserCacheDir();

} // namespace Installation
