/*
 * Polls the server from a worker thread and hands the outcome to the receiver as a queued event,
 * which the receiver's own thread then handles.
 */
#include "UIPlugins/Resources/Profiles/ColorEdit/VevoVozo/ScanThread.h"

#include <orvane/managers/ProfilesManager.h>

wxDEFINE_EVENT(EVT_SCANSTATUS, wxCommandEvent);

ScanThread::ScanThread(wxEvtHandler& receiver, ProfilesManager& manager, int timeOut)
    : ZAZE_SavvyThread("ScanThread"), m_receiver(receiver), m_manager(manager), m_timeOut(timeOut)
{
}

void ScanThread::Start()
{
    if (Create() != wxTHREAD_NO_ERROR || Run() != wxTHREAD_NO_ERROR)
        Report(false);
}

wxThread::ExitCode ScanThread::Entry()
{
    constexpr int PollPeriod = 10;
    bool finished = false;
    // A time-out of 1000 ms allows up to 100 queries. The time that the queries themselves take is
    // not counted; a time-out of 0 reports failure without asking.
    for (int timeLeft = m_timeOut; timeLeft > 0; timeLeft -= PollPeriod)
    {
        finished = m_manager.CheckScanStatus() == 0;
        if (finished)
            break;
        if (WaitUntilTimeOutOrCreatorsRequest(PollPeriod) == StopRequested)
            return nullptr;
    }
    Report(finished);
    return nullptr;
}

void ScanThread::Report(bool finished)
{
    // wxQueueEvent() takes ownership of the event, so it must not be deleted or touched
    // afterwards.
    auto* event = new wxCommandEvent(EVT_SCANSTATUS);
    event->SetInt(finished);
    wxQueueEvent(&m_receiver, event);
}
