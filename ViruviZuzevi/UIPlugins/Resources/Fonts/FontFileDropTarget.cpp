/*
 * Passes drags and drops over the Fonts view on to the view, which decides whether the shown page
 * takes them.
 */
#include "UIPlugins/Resources/Fonts/FontFileDropTarget.h"

#include "UIPlugins/Resources/Fonts/FontsView.h"

wxDragResult FontFileDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult)
{
    return m_view->CanDropFiles(x, y) ? wxDragCopy : wxDragNone;
}

bool FontFileDropTarget::OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files)
{
    return !files.empty() && m_view->OnDropFiles(x, y, files);
}
