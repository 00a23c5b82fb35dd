#include "shell/GuardedApp.h"

#include "shell/MessageBox.h"

#include "server/Store.h"

#include <orvane/framework/ServerWait.h>

#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/toplevel.h>

#include <iostream>
#include <new>

namespace
{

/// What the operator is told of the exception that is being handled.
wxString TextOfCurrentException()
{
    try
    {
        throw;
    }
    catch (const StoreError& error)
    {
        if (error.Failure() == ChangeFailure::Busy)
            return ChangeFailureSentence(ChangeFailure::Busy);
        return wxString::FromUTF8(error.what());
    }
    catch (const std::bad_alloc&)
    {
        return _("There was not enough memory to finish the work.");
    }
    catch (const std::exception& error)
    {
        return wxString::Format(_("The work could not be finished: %s"), wxString::FromUTF8(error.what()));
    }
    catch (...)
    {
        return _("The work could not be finished.");
    }
}

/// The window that the operator works in: the modal dialog opened last, or else the active window. A box over
/// the main window alone could lie hidden under a dialog that is modal.
wxWindow* WindowOfTheOperator()
{
    for (auto window = wxTopLevelWindows.rbegin(); window != wxTopLevelWindows.rend(); ++window)
    {
        const auto* dialog = dynamic_cast<wxDialog*>(*window);
        if (dialog && dialog->IsModal() && dialog->IsShown())
            return *window;
    }
    if (wxWindow* active = wxGetActiveWindow(); active && active->IsShown())
        return wxGetTopLevelParent(active);
    return wxTheApp->GetTopWindow();
}

} // namespace

void GuardedApp::CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const
{
    // The events handled inside this one while it waits are part of its errand; a dialog that it opens runs
    // errands of its own.
    const ServerWait::SharedBudget budget(wxEventLoopBase::GetActive());
    try
    {
        wxApp::CallEventHandler(handler, functor, event);
    }
    catch (const StoreError&)
    {
        // Caught here, since the toolkit calls some handlers where no loop guards them, as in its idle time.
        // What the handler had done before the store refused it stays; the rest it leaves undone.
        Tell();
    }
}

void GuardedApp::ProcessPendingEvents()
{
    // A call queued by CallAfter() runs without a handler; the rest of the queue goes on after one that failed.
    for (;;)
    {
        try
        {
            const ServerWait::SharedBudget budget(wxEventLoopBase::GetActive());
            wxApp::ProcessPendingEvents();
            return;
        }
        catch (const StoreError&)
        {
            Tell();
        }
    }
}

bool GuardedApp::OnExceptionInMainLoop()
{
    Tell();
    return true;
}

void GuardedApp::Tell() const
{
    const wxString text = TextOfCurrentException();
    std::cerr << "orvane: " << text.utf8_string() << '\n';
    ShowShellError(WindowOfTheOperator(), text);
}
