// The calibrator as a program. It logs in to the server with the password from an encrypted file.
// "-workflow Connect" is the current calibrator, "-workflow Legacy" that of older servers.

#include "CalibratorDialogs.h"

#include <orvane/appdata/Crypt.h>
#include <orvane/framework/ServerPort.h>
#include <orvane/ui/Desktop.h>

#include <wx/app.h>

#include <iostream>
#include <map>

namespace
{

constexpr auto Usage = "usage: calibrator -ip ADDRESS -name SERVER -username USER -password FILE "
                       "-workflow Connect|Legacy [-isadmin YES|NO] [-appname NAME] [-loc LOCALE]\n";
constexpr int UsageError = 2;

using Options = std::map<std::string, std::string>;

// Holds the options and the password for as long as the program runs, and shows a single dialog in
// place of a main loop.
class CalibratorApp : public wxApp
{
public:
    CalibratorApp(Options options, std::string password)
        : m_options(std::move(options)), m_password(std::move(password))
    {
    }

    bool OnInit() override
    {
        const wxLanguageInfo* language = wxLocale::FindLanguageInfo(m_options["-loc"]);
        // A locale that the toolkit does not know falls back to the default language.
        m_locale = MakeLocale(language ? language->Language : wxLANGUAGE_DEFAULT);
        UseLightTheme();
        return true;
    }

    int OnRun() override
    {
        const CalibratorLink link{wxString::FromUTF8(m_options["-name"]),
                                  [this](Json::Value request) { return Ask(std::move(request)); }};
        const bool isLegacy = m_options["-workflow"] == "Legacy";
        // ShowModal() runs its own event loop. Its result is dropped, so the exit code is the same
        // after Cancel as after a calibration. The legacy workflow differs here only in the title.
        CalibrateDialog(nullptr, isLegacy ? _("Legacy Calibrator") : _("Calibrator"), link).ShowModal();
        return EXIT_SUCCESS;
    }

private:
    // Adds the address and the login to each request, so the dialogs never handle them.
    Json::Value Ask(Json::Value request)
    {
        request["Address"] = m_options["-ip"];
        request["User"] = m_options["-username"];
        request["Password"] = m_password;
        return ServerPort::Call(request);
    }

    Options m_options;
    const std::string m_password;
    std::unique_ptr<wxLocale> m_locale;
};

} // namespace

int main(int argc, char** argv)
{
    TakeThemeFromEnvironment(); // before any thread
    Options options;
    // Takes the arguments in pairs: a last one without a value is ignored, and a repeated option
    // keeps its last value.
    for (int option = 1; option + 1 < argc; option += 2)
        options[argv[option]] = argv[option + 1];
    const std::string workflow = options["-workflow"];
    if (workflow != "Connect" && workflow != "Legacy")
    {
        std::cerr << Usage;
        return UsageError;
    }

    const auto password = Crypt::Read(wxString::FromUTF8(options["-password"]));
    if (!password)
    {
        std::cerr << "calibrator: the password file cannot be read.\n";
        return EXIT_FAILURE;
    }
    // The password is in memory by now, so the legacy workflow can delete its file; the other one
    // leaves it. This must come before the options are moved away.
    if (workflow == "Legacy")
        std::remove(options["-password"].c_str());

    wxApp::SetInstance(new CalibratorApp(std::move(options), *password));
    // The toolkit is given only the program's name, so it does not see the options parsed above.
    int toolkitArgc = 1;
    return wxEntry(toolkitArgc, argv);
}
