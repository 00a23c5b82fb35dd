#pragma once

#include <wx/app.h>

/// The application object of the program and of its tests. Each event that the interface thread handles is
/// one errand: what it reads and changes waits no longer in all for another operator's hold on the server's
/// file than one change would. An error of the store that leaves a handler, and any other error that reaches
/// the event loop, is logged and told over the window that the operator works in, and the program goes on.
class GuardedApp : public wxApp
{
public:
    void CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const override;
    void ProcessPendingEvents() override;
    bool OnExceptionInMainLoop() override;

private:
    /// Logs the exception that is being handled, and tells it.
    void Tell() const;
};
