// The preflight application. The device center hands it a parameter file and the server's credentials; it
// logs in with them, lets the operator edit the printer's rules with the server's presets, writes them back
// to the rule file it was given and ends. The host then tells the device center.

#include "HandOff.h"
#include "RulesDialog.h"

#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>
#include <orvane/framework/ServerPort.h>
#include <orvane/ui/Desktop.h>

#include <wx/app.h>
#include <wx/msgdlg.h>

#include <iostream>

namespace
{

constexpr auto Usage = "usage: preflight PARAMETER-FILE\n";
constexpr int UsageError = 2;
/// A rule file is a few dozen lines.
constexpr std::uintmax_t RuleFileLimit = 1024 * 1024;
constexpr int OwnerOnly = 0600;

std::vector<PreflightPreset> PresetsOf(const Json::Value& answer)
{
    std::vector<PreflightPreset> presets;
    for (const Json::Value& preset : answer["presets"])
    {
        if (preset.isObject() && preset["name"].isString())
            presets.push_back({preset["name"].asString(), RulesOfPreset(preset)});
    }
    return presets;
}

class PreflightApp : public wxApp
{
public:
    explicit PreflightApp(PreflightHandOff handOff) : m_handOff(std::move(handOff)) {}

    bool OnInit() override
    {
        m_locale = MakeLocale(m_handOff.language);
        UseLightTheme();
        return true;
    }

    int OnRun() override
    {
        const wxString title = _("Vuzizadav Preflight");
        Json::Value request;
        request["Action"] = PreflightAction::ReadPresets;
        request["Address"] = m_handOff.address;
        request["User"] = m_handOff.user;
        request["Password"] = m_handOff.password;
        const Json::Value answer = ServerPort::Call(request);
        if (answer.isNull())
            return Fail(_("The server did not accept the login that was handed over."), title);

        const std::filesystem::path ruleFile = std::filesystem::u8path(m_handOff.ruleFile);
        const std::string text = ReadWholeFile(ruleFile, RuleFileLimit).value_or(std::string());
        std::string preset = PresetOf(text);
        if (preset.empty())
            preset = answer["default"].isString() ? answer["default"].asString() : std::string();

        RulesDialog dialog(title, PresetsOf(answer), preset, RulesOf(text));
        if (dialog.ShowModal() != wxID_OK)
            return EXIT_SUCCESS;
        if (!WriteWholeFile(ruleFile, RuleFileText(dialog.Preset(), dialog.Rules()), OwnerOnly))
            return Fail(_("The preflight rules could not be saved."), title);
        return EXIT_SUCCESS;
    }

private:
    static int Fail(const wxString& text, const wxString& title)
    {
        wxMessageBox(text, title, wxOK | wxICON_ERROR);
        return EXIT_FAILURE;
    }

    const PreflightHandOff m_handOff;
    std::unique_ptr<wxLocale> m_locale;
};

} // namespace

int main(int argc, char** argv)
{
    TakeThemeFromEnvironment(); // before any thread
    if (argc != 2)
    {
        std::cerr << Usage;
        return UsageError;
    }
    std::optional<PreflightHandOff> handOff = ReadHandOff(argv[1], Installation::UserConfigDir());
    if (!handOff)
    {
        std::cerr << "preflight: the files handed over are missing or damaged.\n";
        return EXIT_FAILURE;
    }
    wxApp::SetInstance(new PreflightApp(std::move(*handOff)));
    int toolkitArgc = 1;
    return wxEntry(toolkitArgc, argv);
}
