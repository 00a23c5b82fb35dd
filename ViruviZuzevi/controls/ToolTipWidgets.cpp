#include "controls/ToolTipWidgets.h"

#include <orvane/appdata/PreferencesManager.h>

void OfferToolTip(wxWindow& window, const wxString& text)
{
    if (text.empty() || !CurrentPreferences().showToolTips)
        window.UnsetToolTip();
    else if (window.GetToolTipText() != text)
        window.SetToolTip(text);
}
