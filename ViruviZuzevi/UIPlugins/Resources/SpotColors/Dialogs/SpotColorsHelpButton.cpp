/*
 * Makes a help button for one page of the "spotcolor" help and titles its inspector.
 */
#include "UIPlugins/Resources/SpotColors/Dialogs/SpotColorsHelpButton.h"

#include <wx/translation.h>

HelpButton* NewSpotColorsHelpButton(wxWindow* parent, const wxString& page)
{
    auto* button = new HelpButton(parent, "spotcolor", page);
    button->SetInspectorTitle(_("QEL Contextual Help Tool"));
    return button;
}
