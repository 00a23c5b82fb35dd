#pragma once

#include "server/managers/spotcolors/SpotColorDocuments.h"

#include <optional>
#include <string>

/// ICC named-colour profiles of spot-colour groups.
namespace NamedColorFile
{

/// The bytes of a version 2 named-colour profile described by `description`, with each colour's Lab and its
/// first `channels` colorants.
std::optional<std::string> Write(const wxString& description, const SpotDocuments::Colours& colours,
                                 const std::vector<SpotDocuments::Inks>& inks, int channels);

/// The colours of a named-colour profile, under names that the colour dialogs take; nothing when the bytes
/// are not one.
std::optional<SpotDocuments::Colours> Read(std::string_view bytes);

} // namespace NamedColorFile
