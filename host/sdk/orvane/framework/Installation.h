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

/// Finds the user's folders below from the environment: `$XDG_…` where it is set to an absolute path, the
/// home's usual folder where not. A program calls it first, before it starts any thread or the toolkit; the
/// folders are then values that any thread may read. Called again only while no other thread reads them,
/// as a test that changes the environment does. Until it is first called, the first reader finds them.
void FindUserFolders();

/// The user's settings: "orvane" under `$XDG_CONFIG_HOME`. Not created here.
std::filesystem::path UserConfigDir();
/// The user's data: "orvane" under `$XDG_DATA_HOME`. Not created here.
std::filesystem::path UserDataDir();
/// What the program keeps only to be quicker: "orvane" under `$XDG_CACHE_HOME`. Not created here.
std::filesystem::path UserCacheDir();

} // namespace Installation
