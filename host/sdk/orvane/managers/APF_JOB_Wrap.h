#pragma once

#include <wx/string.h>

#include <vector>

class ZAZE_DataSource;
class ZAZE_Session;

/// What a server tells of itself without a login. Disk figures are in kilobytes.
struct server_info
{
    wxString system;
    wxString model;
    long long diskSpaceAvail = 0;
    long long diskSpaceTotal = 0;
};

/// Reaches a server that need not be connected, with the host request "JOB_GetInfo". For any thread.
class APF_JOB_Wrap
{
public:
    explicit APF_JOB_Wrap(ZAZE_Session* session) : m_session(session) {}

    /// Gives 0 for success. `memory` is in kilobytes; a picture's path is empty when the server has none.
    long getInfo(ZAZE_DataSource* source, std::vector<wxString>& packages, server_info* info, long& memory,
                 wxString& modelPicture, wxString& logo) const;
    /// Has the connected server start again, with the host request "JOB_RestartServer". Gives 0 for success.
    long restartServer(ZAZE_DataSource* source) const;

private:
    ZAZE_Session* const m_session;
};
