#include "util/ProgressWork.h"

#include "controls/CustomProgressDialog.h"
#include "util/Modal.h"

#include <orvane/framework/ChangeFailure.h>
#include <orvane/framework/ServerWait.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

#include <exception>
#include <thread>

bool WorkProgress::Reached(std::size_t done, std::size_t total)
{
    const int percent = total ? static_cast<int>(std::min(done, total) * 100 / total) : 100;
    // The interface thread shows each new percent as it wakes for it.
    if (m_percent.exchange(percent) != percent)
        wxWakeUpIdle();
    return !Cancelled();
}

bool RunWithProgress(wxWindow* parent, const wxString& title, const wxString& message,
                     const std::function<void(WorkProgress&)>& work)
{
    // The page under the dialog stays, as under any dialog, even if the server goes meanwhile.
    const ModalScope modal;
    const wxEventLoopGuarantor loop;
    CustomProgressDialog dialog(title, parent);
    dialog.Update(0, message);
    dialog.CentreOnParent();
    dialog.Show();
    const wxWindowDisabler noInput(&dialog);

    WorkProgress progress(dialog.GetCancelFlag());
    std::atomic<bool> done = false;
    std::exception_ptr failure;
    ChangeFailure refusal = ChangeFailure::None;
    std::thread worker([&] {
        // What the work reads and changes waits no longer in all for another operator than one change would.
        const ServerWait::SharedBudget budget;
        try
        {
            work(progress);
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        // The reason of a change that the work had refused is told here.
        refusal = TakeLastChangeFailure();
        done = true;
        wxWakeUpIdle();
    });
    int shown = 0;
    while (!done)
    {
        wxEventLoopBase::GetActive()->Dispatch();
        if (const int percent = progress.Percent(); percent != shown)
            dialog.Update(shown = percent, message);
    }
    worker.join();
    SetLastChangeFailure(refusal);
    dialog.Hide();
    if (failure)
        std::rethrow_exception(failure);
    return !progress.Cancelled();
}
