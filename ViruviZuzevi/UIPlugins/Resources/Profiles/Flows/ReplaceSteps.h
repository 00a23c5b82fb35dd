#pragma once

// The steps that the flows putting one profile in the place of another share: import over a taken
// description, saving a copy over another profile, and a rename that takes another profile's label.

#include "UIPlugins/Resources/Profiles/Flows/ProfileRows.h"

#include <functional>

class Replacement;

/// Deletes `old` if `moveSettings` succeeds, and refreshes the rows. False when `old` is still there.
bool Replace(ProfileRows& rows, stProfile& old, const ListedProfile& successor,
             const std::function<bool(Replacement&)>& moveSettings);

/// Gives the successor the description of the profile that it has replaced. False after a message.
bool FinishReplacement(ProfileRows& rows, const ListedProfile& successor, const wxString& temporary,
                       const wxString& wanted);
