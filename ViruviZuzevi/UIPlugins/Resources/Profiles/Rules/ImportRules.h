#pragma once

// Which files go into which list.

#include "UIPlugins/Resources/Profiles/Rules/ProfileFile.h"

#include <functional>

/// An entry of the Import menu.
struct ImportCommand
{
    enumProfileType kind;
    wxString label; ///< translated
};

/// The entries for a server with these kinds, in their order. Grayscale profiles cannot be imported.
std::vector<ImportCommand> ImportCommandsFor(const std::vector<enumProfileType>& kinds);

/// Whether the Import command of `kind` takes the file.
bool IsValidFile(const FileProfileData& file, enumProfileType kind, bool pressRGBServer);

/// What it is about a server that decides whether a dropped file is taken.
struct DropFeatures
{
    bool pressRGB = false;
    bool nColorants = false;
    std::function<bool(const wxString& extraColorants)> isColorantSupported;
};

/// Whether a file that is dropped on the group of `kind` is taken. If not, `message` says why.
bool IsProfileImportable(const FileProfileData& file, enumProfileType kind, const DropFeatures& server,
                         wxString& message);
