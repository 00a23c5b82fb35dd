/*
 * Turns each call into a request under the session's ID, sent by name, and reports how it went as
 * a result code. Nothing is kept between calls.
 */
#include <orvane/managers/APF_JOB_Wrap.h>

#include <orvane/framework/HostSession.h>

long APF_JOB_Wrap::getInfo(ZAZE_DataSource* source, std::vector<wxString>& packages, server_info* info,
                           long& memory, wxString& modelPicture, wxString& logo) const
{
    ZAZE_ReqObj request = ZAZE_ReqObj::ZAZE_ReqObj_CallerEx(m_session->getSessionID(), ZAZE_ReqObj::Request);
    request.SetInputParam("APFDataSource", source);
    request.SetInputParam("Packages", &packages);
    request.SetInputParam("Info", info);
    // A failure leaves `memory`, `modelPicture` and `logo` as the caller had them, since the
    // outputs are read only after a 0.
    if (const long result = request.SendRequest("JOB_GetInfo", "1"); result != 0)
        return result;

    memory = request.Output<long>("Memory");
    modelPicture = request.Output<wxString>("Picture");
    logo = request.Output<wxString>("Logo");
    return 0;
}

long APF_JOB_Wrap::restartServer(ZAZE_DataSource* source) const
{
    ZAZE_ReqObj request = ZAZE_ReqObj::ZAZE_ReqObj_CallerEx(m_session->getSessionID(), ZAZE_ReqObj::Request);
    request.SetInputParam("APFDataSource", source);
    return request.SendRequest("JOB_RestartServer", "1");
}
