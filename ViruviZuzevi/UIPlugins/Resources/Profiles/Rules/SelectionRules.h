#pragma once

// What can be done with the selected profiles.

#include <orvane/managers/ProfilesManager.h>

#include <span>

/// A profile of one of the lists. The record stays the manager's, and outlives the profile.
struct ListedProfile
{
    enumProfileType kind;
    stProfile* record;
};

struct SelectionActions
{
    /// None for a selection across kinds.
    enumProfileType kind = enumProfileType::None;
    bool settings = false;
    bool colorEditor = false;
    bool exporting = false;
    bool deleting = false;

    // The profiling suite's

    bool offersProfileEditor = false;
    bool profileEditor = false;
    bool inspect = false;
    bool compare = false;
};

SelectionActions ActionsFor(const ProfilesManager& manager, std::span<const ListedProfile> selection);

/// Whether the header offers the curve editor for this profile.
bool OffersCurveEditor(const stProfile& profile, bool pressRGBServer);
