#pragma once

#include "server/managers/profiles/ProfileCatalog.h"

#include <orvane/managers/ProfilesManager.h>

/// What a notice reports, whatever the kind of profile.
enum class ProfileEvent
{
    Added,
    Deleted,
    Renamed,
    DefaultChanged,
    LabelChanged,
    CalibrationChanged,
    PressColorModeChanged,
    SourceChanged,
    OutputChanged
};

/// Nothing for a code that is not about one profile.
std::optional<ProfileEvent> EventOf(const ProfileChangeNotice& notice);

/// The notices that take a client from `before` to `after`. Grayscale profiles come, go and are renamed
/// without one.
std::vector<ProfileChangeNotice> NoticesBetween(const ProfileCatalog& before, const ProfileCatalog& after);
