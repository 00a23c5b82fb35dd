#pragma once

#include "util/ZAZE_SavvyThread.h"

#include <wx/event.h>

class ProfilesManager;

/// A scan is over. The integer is 1 if it finished, 0 for a time-out.
wxDECLARE_EVENT(EVT_SCANSTATUS, wxCommandEvent);

/// Asks the server about a scan until that has finished or the time is up, and queues one EVT_SCANSTATUS.
/// Once it has been stopped it sends nothing.
class ScanThread : public ZAZE_SavvyThread
{
public:
    /// `timeOut` is in milliseconds.
    ScanThread(wxEvtHandler& receiver, ProfilesManager& manager, int timeOut);

    /// A thread that cannot be started reports a time-out.
    void Start();

private:
    wxThread::ExitCode Entry() override;
    void Report(bool finished);

    wxEvtHandler& m_receiver;
    ProfilesManager& m_manager;
    const int m_timeOut;
};
