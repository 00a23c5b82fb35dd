#include "UIPlugins/General/ToolsAndUtilities/CalibratorApplication.h"

#include "util/LocaleUtils.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/Crypt.h>
#include <orvane/appdata/Logger.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/Programs.h>
#include <orvane/framework/Session.h>
#include <orvane/managers/ToolsnUtilitiesManager.h>

#include <wx/filefn.h>

std::optional<wxString> CreateEncryptedPasswordFile(const wxString& password)
{
    const wxString path = wxString::FromUTF8(PrivateTemporaryDir() / "vyr-calibrator3-password");
    return Crypt::Write(path, password.utf8_string()) ? std::optional(path) : std::nullopt;
}

bool LaunchCalibrator3(const Session& session)
{
    const ZAZE_DataSource* source = session.GetApfDataSource();
    const auto passwordFile = source ? CreateEncryptedPasswordFile(source->getLoginPassword()) : std::nullopt;
    if (!passwordFile)
    {
        ORVANE_LOG(Error) << "The login cannot be handed to the calibrator";
        return false;
    }

    const auto* tools = session.Get<ToolsnUtilitiesManager>();
    const bool isAdministrator = session.GetServerFeatureList()->GetUserLevel() == UserLevel::Administrator;
    const bool started = RunProgram(AppsUtils::GetInstance()->GetCalibrator3AppPath(),
                                    {{"-ip", tools ? tools->GetServerAddress() : wxString()},
                                     {"-name", tools ? tools->GetServerName() : wxString()},
                                     {"-username", source->getLoginUserName()},
                                     {"-password", *passwordFile},
                                     {"-isadmin", isAdministrator ? "YES" : "NO"},
                                     {"-appname", "vyr"},
                                     {"-loc", CurrentLocaleName()},
                                     {"-workflow", "Connect"}});
    wxRemoveFile(*passwordFile);
    if (!started)
        ORVANE_LOG(Error) << "The calibrator cannot be started";
    return started;
}
