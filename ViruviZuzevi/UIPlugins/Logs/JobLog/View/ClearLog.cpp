#include "UIPlugins/Logs/JobLog/View/ClearLog.h"

#include "util/Modal.h"

#include <orvane/managers/AccountDataManager.h>

#include <wx/app.h>

bool ClearJobLog(wxWindow& parent, AccountDataManager& manager)
{
    const wxString question =
        _("This operation will clear the server job log.") + '\n' + _("Please confirm.");
    if (!Confirm(&parent, question, wxTheApp->GetAppDisplayName(), wxICON_WARNING | wxNO_DEFAULT))
        return false;
    if (manager.ClearServerJobLog() != AccountDataManager::Done)
    {
        ShowError(&parent, _("The server's job log could not be cleared."), wxTheApp->GetAppDisplayName());
        return false;
    }
    return true;
}
