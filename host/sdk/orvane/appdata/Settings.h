#pragma once

#include <wx/string.h>

#include <functional>

/// What an administrator sets up for the installation, in "settings.json" in the user's settings folder.
struct HostSettings
{
    /// 16 lower-case letters and digits, shared with the companion programs. Drawn at the first start.
    wxString encryptionKey;
    /// What the control-bar editor asks of whoever starts it: 256 random bytes in base64, in lines of 76
    /// characters joined by blanks. Drawn at the first start.
    wxString barEditorCode;

    wxString helpHost = "help.orvane.example";
    wxString helpRedirectHost = "go.orvane.example";
    wxString localHelpPage; ///< empty for the installed page
    /// The server's system-restore page: "server-ip" stands for its address, and the locale is appended.
    wxString dvtBaseUrl = "http://server-ip/dvt/?locale=";
    /// The online help of the job-analysis and workflow-automation products; the locale tag is appended.
    wxString prelynHelpUrl = "https://help.halvo.example/prelyn/";
    wxString routaHelpUrl = "https://help.halvo.example/routa/";

    bool updaterEnabled = true;
    bool zentracInstalled = false;
    wxString profilingSuite; ///< the suite's shared library; empty when it is not installed
    /// The suite's bridge to the servers, whose path names the suite's release; empty for the suite's folder.
    wxString profilingSuiteBridge;
    bool profileOptimization = false;
};

/// The settings are read from the file each time, so all programs agree. Only the user can read it.
namespace Settings
{

HostSettings Get();
/// False when the file cannot be written.
bool Update(const std::function<void(HostSettings&)>& change);

} // namespace Settings
