/*
 * Turns a file drop into a queued event for the panel, with the pointer measured in the client
 * area of the panel's parent.
 */
#include "UIPlugins/Resources/Profiles/ProfileDrop.h"

#include "UIPlugins/Resources/Profiles/ProfilesScrollPanel.h"

#include <wx/utils.h>

wxDEFINE_EVENT(wxEVT_PROFILE_DROP, wxThreadEvent);

bool ProfileDrop::OnDropFiles(wxCoord, wxCoord, const wxArrayString& files)
{
    const wxPoint pointer = m_panel.GetParent()->ScreenToClient(wxGetMousePosition());
    m_panel.SendImportEvent({pointer.x, pointer.y - ProfileDragData::HeaderAllowance, files});
    return false;
}
