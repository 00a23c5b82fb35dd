// The external control-bar editor. It is started with "--cbbwx WIDTH --cbbwy HEIGHT --fileargs FILE", where FILE
// holds its settings in the host's encrypted form: the server's address and login, the access code, what to do.

#include "EditorDialog.h"

#include <orvane/appdata/Crypt.h>
#include <orvane/appdata/JsonUtil.h>
#include <orvane/appdata/Settings.h>
#include <orvane/framework/ServerPort.h>
#include <orvane/ui/Desktop.h>

#include <wx/app.h>
#include <wx/msgdlg.h>

#include <iostream>
#include <map>

namespace
{

constexpr auto Usage = "usage: bar-editor --cbbwx WIDTH --cbbwy HEIGHT --fileargs FILE\n";
constexpr int UsageError = 2;

wxString Setting(const Json::Value& settings, const char* key)
{
    return wxString::FromUTF8(settings[key].asString());
}

class EditorApp : public wxApp
{
public:
    EditorApp(Json::Value settings, wxSize size) : m_settings(std::move(settings)), m_size(size) {}

    bool OnInit() override
    {
        m_locale = MakeLocale();
        UseLightTheme();
        return true;
    }

    int OnRun() override
    {
        EditorDialog dialog(m_size, Setting(m_settings, "State"), Setting(m_settings, "LoadCB"),
                            Setting(m_settings, "LoadCBDupName"), [this](Json::Value request) {
                                request["Address"] = m_settings["URL"];
                                request["User"] = m_settings["User"];
                                request["Password"] = m_settings["Password"];
                                return ServerPort::CallWithWindowsAnswering(request);
                            });
        if (!dialog.IsReady())
        {
            if (dialog.WhyNotReady().empty())
            {
                std::cerr << "bar-editor: the server did not let us in.\n";
                return EXIT_FAILURE;
            }
            // The server took us in but could not read its bars, as while another operator holds its file: the
            // operator, who asked for the editor, is told why it does not open.
            wxMessageBox(_("The control bar could not be opened.") + ' ' + dialog.WhyNotReady(),
                         _("Control Bar Editor"), wxOK | wxICON_ERROR);
            return EXIT_FAILURE;
        }
        return dialog.ShowModal() == wxID_OK ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    const Json::Value m_settings;
    const wxSize m_size;
    std::unique_ptr<wxLocale> m_locale;
};

} // namespace

int main(int argc, char** argv)
{
    TakeThemeFromEnvironment(); // before any thread
    std::map<std::string, std::string> options;
    for (int option = 1; option + 1 < argc; option += 2)
        options[argv[option]] = argv[option + 1];
    if (!options.contains("--fileargs"))
    {
        std::cerr << Usage;
        return UsageError;
    }

    const auto text = Crypt::Read(wxString::FromUTF8(options["--fileargs"]));
    const auto settings = text ? JsonUtil::Parse(*text) : std::nullopt;
    if (!settings || !settings->isObject())
    {
        std::cerr << "bar-editor: the settings file cannot be read.\n";
        return EXIT_FAILURE;
    }
    const wxString code = Settings::Get().barEditorCode;
    if (code.empty() || Setting(*settings, "Code") != code)
    {
        std::cerr << "bar-editor: the access code is wrong.\n";
        return EXIT_FAILURE;
    }

    const wxSize size(std::atoi(options["--cbbwx"].c_str()), std::atoi(options["--cbbwy"].c_str()));
    wxApp::SetInstance(new EditorApp(*settings, size));
    int toolkitArgc = 1;
    return wxEntry(toolkitArgc, argv);
}
