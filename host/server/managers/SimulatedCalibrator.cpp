/*
 * Starts the calibrator as a program of its own, with the server's address, name and login as
 * arguments, and passes the requests it is asked to answer on to the free function
 * AnswerCalibrator().
 */
#include "server/managers/SimulatedCalibrator.h"

#include "server/Calibration.h"

#include <orvane/appdata/Crypt.h>
#include <orvane/framework/Installation.h>
#include <orvane/framework/Programs.h>

#include <wx/filefn.h>
#include <wx/process.h>

bool SimulatedCalibrator::LaunchLegacyCalibrator(const wxFileName& applicationPath, long& handle)
{
    if (!m_server.IsConnected() || !m_server.Features().IsCalibrateSupported())
        return false;
    // A calibrator that still runs is not started twice and counts as launched. A handle of 0 or
    // less stands for no process.
    if (handle > 0 && wxProcess::Exists(static_cast<int>(handle)))
        return true;

    // Nobody waits for the program, so it removes the file itself.
    const ZAZE_DataSource& source = m_server.DataSource();
    // Other processes can list a program's arguments, so the command line carries only the path of
    // a file with the password.
    const wxString passwordFile = wxString::FromUTF8(DraftPathBeside(PrivateTemporaryDir() / "password"));
    if (!Crypt::Write(passwordFile, source.getLoginPassword().utf8_string()))
        return false;

    handle = StartProgram(wxString::FromUTF8(Installation::ProgramDir() / "calibrator"),
                          {{"-ip", source.getIPstr()},
                           {"-name", source.getNamestr()},
                           {"-username", source.getLoginUserName()},
                           {"-password", passwordFile},
                           {"-appname", applicationPath.GetName()},
                           {"-workflow", "Legacy"}});
    // Without a program nobody else would remove the file.
    if (handle == 0)
        wxRemoveFile(passwordFile);
    return handle != 0;
}

bool SimulatedCalibrator::MayCalibrate() const
{
    return m_server.Features().IsCalibrateUserLevelSupported();
}

Json::Value SimulatedCalibrator::AnswerCalibrator(const Json::Value& request)
{
    // The leading :: picks the free function; the bare name would find this member, which takes
    // one argument.
    return ::AnswerCalibrator(m_server, request);
}
