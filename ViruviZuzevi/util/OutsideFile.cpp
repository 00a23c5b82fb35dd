#include "util/OutsideFile.h"

#include "util/Modal.h"

#include <orvane/framework/ChangeFailure.h>
#include <orvane/framework/ServerWait.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

#include <atomic>
#include <exception>
#include <thread>

void RunOffTheInterfaceThread(const std::function<void()>& work)
{
    // The page under the wait stays, as under a dialog, even if the server goes meanwhile.
    const ModalScope modal;
    const wxBusyCursor busy;
    const wxWindowDisabler noInput;
    const wxEventLoopGuarantor loop;

    std::atomic<bool> done = false;
    std::exception_ptr failure;
    ChangeFailure refusal = ChangeFailure::None;
    std::thread worker([&] {
        // What the work reads and changes waits no longer in all for another operator than one change would.
        const ServerWait::SharedBudget budget;
        try
        {
            work();
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        // The reason of a change that the work had refused is told here.
        refusal = TakeLastChangeFailure();
        done = true;
        // A loop that waits for its next event is woken.
        wxWakeUpIdle();
    });
    while (!done)
        wxEventLoopBase::GetActive()->Dispatch();
    worker.join();
    SetLastChangeFailure(refusal);
    if (failure)
        std::rethrow_exception(failure);
}

OutsideFile ReadOutsideFile(const wxString& path, std::uintmax_t limit)
{
    const std::filesystem::path file = path.utf8_string();
    FileRead read;
    RunOffTheInterfaceThread([&] { read = ReadRegularFile(file, limit); });
    const wxString error = DescribeReadFailure(read, file, limit);
    return {.bytes = std::move(read.bytes), .error = error};
}
