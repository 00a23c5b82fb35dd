/*
 * Waits out an optional delay, asks the server for its summary on a worker thread, and has
 * SetSummary() run on the interface thread if the answer is 0; a stop request during the delay
 * ends the thread before the server is asked.
 */
#include "main/Disconnected/CDisconnectViewThread.h"

#include "main/Disconnected/CDisconnectView.h"

#include <orvane/framework/DataSource.h>

CDisconnectViewThread::CDisconnectViewThread(ZAZE_DataSource* pDataSource, CDisconnectView* pView,
                                             int delayMs)
    : ZAZE_SavvyThread("JC:DisconnectView " + pDataSource->getNamestr()), m_dataSource(pDataSource),
      m_view(pView), m_delayMs(delayMs)
{
    Create();
}

wxThread::ExitCode CDisconnectViewThread::Entry()
{
    if (m_delayMs > 0 && WaitUntilTimeOutOrCreatorsRequest(m_delayMs) == StopRequested)
        return nullptr;

    ServerSummary summary;
    const APF_JOB_Wrap server(m_dataSource->getSession());
    // CallAfter() stores a copy of the summary, so the local one may go when Entry() returns.
    if (server.getInfo(m_dataSource, summary.packages, &summary.info, summary.memory, summary.modelPicture,
                       summary.logo) == 0)
        m_view->CallAfter(&CDisconnectView::SetSummary, summary);
    return nullptr;
}
