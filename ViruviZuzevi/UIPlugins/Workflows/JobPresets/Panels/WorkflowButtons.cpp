#include "UIPlugins/Workflows/JobPresets/Panels/WorkflowButtons.h"

#include <wx/window.h>

void EnableWindowAnywhere(int id, bool enable)
{
    if (id == wxID_ANY)
        return;
    if (wxWindow* window = wxWindow::FindWindowById(id))
        window->Enable(enable);
}
