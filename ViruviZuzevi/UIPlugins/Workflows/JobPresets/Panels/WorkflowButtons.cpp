/*
 * Turns a button entry into a live control, sized for the strip's display scale, and switches
 * windows on or off by an id that is searched for in the whole application.
 */
#include "UIPlugins/Workflows/JobPresets/Panels/WorkflowButtons.h"

#include "controls/ImageTextButton.h"

#include <wx/window.h>

ImageTextButton* WorkflowButton::Make(wxWindow* strip, wxSize buttonSize, wxSize separatorSize) const
{
    auto* button = new ImageTextButton(strip, id, wxDefaultPosition,
                                       strip->FromDIP(IsSeparator() ? separatorSize : buttonSize), wxTAB_TRAVERSAL,
                                       "ImageTextButton");
    if (IsSeparator())
        button->SetAsSeparator();
    else
        button->SetText(label);
    return button;
}

void EnableWindowAnywhere(int id, bool enable)
{
    // wxID_ANY names no particular window, so it is ignored.
    if (id == wxID_ANY)
        return;
    if (wxWindow* window = wxWindow::FindWindowById(id))
        window->Enable(enable);
}
