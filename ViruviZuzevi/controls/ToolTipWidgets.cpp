/*
 * Sets, changes or removes a window's tool tip, with the user's preference read anew at each offer
 * rather than kept.
 */
#include "controls/ToolTipWidgets.h"

#include <orvane/appdata/PreferencesManager.h>

void UpdateToolTip(wxWindow& window, const wxString& text)
{
    if (text.empty())
        window.UnsetToolTip();
    else if (window.GetToolTipText() != text)
        window.SetToolTip(text);
}

void OfferToolTip(wxWindow& window, const wxString& text)
{
    UpdateToolTip(window, CurrentPreferences().showToolTips ? text : wxString());
}
