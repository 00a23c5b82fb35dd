/*
 * Passes dropped paths to the page and returns its answer.
 */
#include "UIPlugins/Resources/SizeCatalog/SizeDropTarget.h"

#include "UIPlugins/Resources/SizeCatalog/SubstrateSizeView.h"

bool SizeDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& paths)
{
    return m_view.OnDropFiles(paths);
}
