/*
 * Exchanges presets with the server by way of files: the manager fills a file that is then read,
 * or a file is written here and handed to the manager. Each working copy lives as long as the call
 * that made it, so early returns remove it too.
 */
#include "UIPlugins/Workflows/JobPresets/Preflight/PreflightPresetSource.h"

#include <orvane/framework/Files.h>
#include <orvane/managers/VirtualPrinterManager.h>

#include <wx/filefn.h>

namespace
{

/// Rule files are small; anything larger is no rule file of the server's.
constexpr std::uintmax_t LargestRuleFile = 1 << 20;
// What Save() returns without having asked the manager: there is none, or the working copy could
// not be written.
constexpr long Failed = -1;

wxString WorkingFile(const char* name)
{
    return wxString::FromUTF8((PrivateTemporaryDir() / name).string());
}

/// Removes the working copy, so that nothing of it is left for the next reader.
class WorkingCopy
{
public:
    // Removing at the start as well keeps a file left by an earlier run from being taken for a
    // fresh answer.
    explicit WorkingCopy(const char* name) : m_path(WorkingFile(name)) { Remove(); }
    ~WorkingCopy() { Remove(); }
    WorkingCopy(const WorkingCopy&) = delete;
    WorkingCopy& operator=(const WorkingCopy&) = delete;

    const wxString& Path() const { return m_path; }
    std::optional<std::string> Read() const { return ReadWholeFile(m_path.utf8_string(), LargestRuleFile); }

private:
    void Remove() const
    {
        if (wxFileExists(m_path))
            wxRemoveFile(m_path);
    }

    wxString m_path;
};

} // namespace

std::optional<std::vector<wxString>> PreflightPresetSource::Names() const
{
    if (!m_manager)
        return std::nullopt;
    const WorkingCopy list("preflight-preset-list.xml");
    wxArrayString presets;
    wxString defaultPreset;
    // The first call fills the file that the second one reads, so their order matters.
    if (!m_manager->GetServerPreflightPresetList(list.Path()) ||
        !m_manager->GetPresetList(list.Path(), presets, defaultPreset))
        return std::nullopt;
    return std::vector<wxString>(presets.begin(), presets.end());
}

std::optional<PreflightSettings::RuleFile> PreflightPresetSource::Rules(const wxString& preset) const
{
    if (!m_manager)
        return std::nullopt;
    const WorkingCopy file("preflight-preset.rules");
    if (!m_manager->GetDefaultServerPreflightRuleFile(file.Path(), preset))
        return std::nullopt;
    const std::optional<std::string> text = file.Read();
    if (!text)
        return std::nullopt;
    PreflightSettings::RuleFile rules = PreflightSettings::ParseRuleFile(*text);
    // The server answers with another preset's rules when it has none of that name.
    if (!rules.preset.IsSameAs(preset, false))
        return std::nullopt;
    // The name check ignores case: asked for "draft", it accepts rules that name "Draft", and the
    // result keeps the file's spelling.
    return rules;
}

long PreflightPresetSource::Save(const PreflightSettings::RuleFile& rules) const
{
    if (!m_manager)
        return Failed;
    const WorkingCopy file("preflight-preset-changes.rules");
    // Mode 0600 lets the file's owner alone read and write it.
    if (!WriteScratchFile(file.Path().utf8_string(), PreflightSettings::RuleFileText(rules), 0600))
        return Failed;
    // The file is removed when this method returns, so the manager can use it during the call
    // only.
    return m_manager->UpdateServerPreflightPreset(file.Path());
}
