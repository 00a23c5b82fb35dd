#pragma once

#include "util/ZAZE_SavvyThread.h"

#include <orvane/managers/APF_JOB_Wrap.h>

class CDisconnectView;

/// What a server that is not connected tells of itself.
struct ServerSummary
{
    server_info info;
    long memory = 0; ///< in kilobytes
    std::vector<wxString> packages;
    wxString modelPicture;
    wxString logo;
};

/// Fetches a server's summary and hands it to the page on the interface thread. A failure is not reported.
class CDisconnectViewThread : public ZAZE_SavvyThread
{
public:
    CDisconnectViewThread(ZAZE_DataSource* pDataSource, CDisconnectView* pView, int delayMs);

    wxThread::ExitCode Entry() override;

private:
    ZAZE_DataSource* const m_dataSource;
    CDisconnectView* const m_view;
    const int m_delayMs;
};
