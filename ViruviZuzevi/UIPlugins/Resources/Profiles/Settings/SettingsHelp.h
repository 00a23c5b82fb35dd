#pragma once

#include "controls/HelpButton.h"

/// The help button of the dialogs that change a profile's settings.
inline HelpButton* NewSettingsHelpButton(wxWindow* dialog)
{
    return new HelpButton(dialog, "profiles", "Manage Color/EditSettings.html");
}
