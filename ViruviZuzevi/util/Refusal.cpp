#include "util/Refusal.h"

#include "util/Modal.h"

void TellRefusal(wxWindow* parent, const wxString& notDone, const wxString& caption, const ServerRefusal& refusal)
{
    // The reason is the read's own, not that of a change refused before it.
    TakeLastChangeFailure();
    ShowError(parent, notDone + ' ' + refusal.Reason(), caption);
}

bool DoneUnlessRefused(wxWindow* parent, const wxString& notDone, const wxString& caption,
                       const std::function<void()>& work)
{
    try
    {
        work();
        return true;
    }
    catch (const ServerRefusal& refusal)
    {
        TellRefusal(parent, notDone, caption, refusal);
        return false;
    }
}
