#pragma once

#include "controls/CustomChoiceBox.h"

#include <orvane/managers/ProfilesManager.h>

/// A choice of profiles by display name. It keeps its own rows: the manager's lists may change meanwhile.
class ProfileChoice : public CustomChoiceBox
{
public:
    ProfileChoice(wxWindow* parent, wxWindowID id);

    /// Adds an entry, and selects it if it is the first. A null profile is "Unassigned".
    void AddProfile(stProfile* profile);
    /// `profiles` may be null.
    void AddProfiles(const ProfilesManager::ProfileList* profiles);
    /// Null for "Unassigned", and when there are no entries.
    stProfile* GetProfile() const;
};
