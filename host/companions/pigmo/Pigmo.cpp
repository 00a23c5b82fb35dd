// Pigmo, the spot-colour tool. It logs in to the server with the password from an encrypted file, records
// its start there, and shows whom it serves until the operator closes it.

#include <orvane/appdata/Crypt.h>
#include <orvane/appdata/Themer.h>
#include <orvane/framework/ServerPort.h>
#include <orvane/managers/PigmoManager.h>
#include <orvane/ui/Desktop.h>

#include <wx/wx.h>

#include <iostream>
#include <map>

namespace
{

constexpr auto Usage = "usage: pigmo -ip ADDRESS -name SERVER -username USER -password FILE\n";
constexpr int UsageError = 2;
constexpr int Margin = 16;

using Options = std::map<std::string, std::string>;

// OnRun shows one modal dialog in place of the main loop, so the program ends when that dialog
// closes.
class PigmoApp : public wxApp
{
public:
    PigmoApp(Options options, std::string password)
        : m_options(std::move(options)), m_password(std::move(password))
    {
    }

    bool OnInit() override
    {
        // Kept in a member because translations last only as long as the wxLocale object does.
        m_locale = MakeLocale();
        UseLightTheme();
        return true;
    }

    int OnRun() override
    {
        Json::Value request;
        request["Action"] = PigmoAction::Launched;
        request["Address"] = m_options["-ip"];
        request["User"] = m_options["-username"];
        request["Password"] = m_password;
        const Json::Value answer = ServerPort::Call(request);
        // There are three outcomes: a null answer means the login failed, an object with the
        // Refused member carries a reason to show, and any other answer counts as logged in.
        // isMember needs an object, hence the check before it.
        const bool refused = answer.isObject() && answer.isMember(PigmoAction::Refused);
        const bool loggedIn = !answer.isNull() && !refused;

        const wxString server = wxString::FromUTF8(m_options["-name"]);
        wxString text = wxString::Format(_("Pigmo cannot log in to %s."), server);
        if (loggedIn)
            text = wxString::Format(_("Pigmo works with the spot colours of %s (%s)."), server,
                                    wxString::FromUTF8(m_options["-ip"]));
        else if (refused)
            text = wxString::Format(_("Pigmo cannot start its work with %s."), server) + ' ' +
                   wxString::FromUTF8(answer[PigmoAction::Refused].asString());

        wxDialog dialog(nullptr, wxID_ANY, _("Pigmo"));
        dialog.SetBackgroundColour(GetTheme("Dialog").background);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(new wxStaticText(&dialog, wxID_ANY, text), wxSizerFlags().Border(wxALL, Margin));
        auto* close = new wxButton(&dialog, wxID_OK, _("Close"));
        close->SetDefault();
        sizer->Add(close, wxSizerFlags().Right().Border(wxLEFT | wxRIGHT | wxBOTTOM, Margin));
        dialog.SetSizerAndFit(sizer);
        dialog.ShowModal();
        // The exit status reports the login, not how the dialog was closed.
        return loggedIn ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    Options m_options;
    const std::string m_password;
    std::unique_ptr<wxLocale> m_locale;
};

} // namespace

int main(int argc, char** argv)
{
    TakeThemeFromEnvironment(); // before any thread
    Options options;
    // Arguments are read in pairs. A last option without a value is dropped, so "-ip A -name"
    // stores only -ip, and a repeated option keeps its last value.
    for (int option = 1; option + 1 < argc; option += 2)
        options[argv[option]] = argv[option + 1];
    // Only these two are required; a missing -name or -username is passed on as empty text.
    if (options["-ip"].empty() || options["-password"].empty())
    {
        std::cerr << Usage;
        return UsageError;
    }

    // The option names a file, not the password itself. Reading it before the toolkit starts lets
    // a failure go to stderr without a window.
    const auto password = Crypt::Read(wxString::FromUTF8(options["-password"]));
    if (!password)
    {
        std::cerr << "pigmo: the password file cannot be read.\n";
        return EXIT_FAILURE;
    }

    wxApp::SetInstance(new PigmoApp(std::move(options), *password));
    // With a count of 1 the toolkit sees just the program's name and none of the options above.
    // wxEntry takes over the app object set before it and returns OnRun's status.
    int toolkitArgc = 1;
    return wxEntry(toolkitArgc, argv);
}
