#pragma once

#include "controls/HelpButton.h"

/// The help button of the colour, substitute and two-colour dialogs: the spot-colour help, and an inspector
/// under those dialogs' own title. `page` is such as "Spot Colors/UsingSubstitute.html".
HelpButton* NewSpotColorsHelpButton(wxWindow* parent, const wxString& page);
