#pragma once

#include <wx/string.h>

struct Preferences
{
    bool showToolTips = true;
    wxString measurementUnit = "Inches"; ///< or "Millimeters" or "Points"
    wxString monitorProfilePath;         ///< an sRGB profile until the user picks another
};

/// The user's preferences, in "preferences.json" in the settings folder.
class PreferencesManager
{
public:
    static PreferencesManager* GetInstance();

    Preferences GetCurrentPreferences() const;
    /// False when they cannot be saved; the old ones stay then.
    bool SetCurrentPreferences(const Preferences& preferences);
};

/// Short for `PreferencesManager::GetInstance()->GetCurrentPreferences()`.
Preferences CurrentPreferences();
