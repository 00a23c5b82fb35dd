#pragma once

#include <orvane/managers/PreflightRuleFile.h>

#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

/// A preset of the server: its name and its rules.
struct PreflightPreset
{
    std::string name;
    PreflightRuleList rules;
};

/// The rules of one printer, with the preset they were made from. Taking a preset shows its rules; what the
/// operator then changes keeps the preset's name, so that the device center can tell the rules are its own.
class RulesDialog : public wxDialog
{
public:
    RulesDialog(const wxString& title, std::vector<PreflightPreset> presets, const std::string& preset,
                const PreflightRuleList& rules);

    std::string Preset() const;
    PreflightRuleList Rules() const;

private:
    void AddRule(const std::string& rule, const std::string& value);
    void OnPreset(wxCommandEvent&);

    const std::vector<PreflightPreset> m_presets;
    wxChoice* m_preset;
    wxSizer* m_grid;
    std::vector<std::pair<std::string, wxTextCtrl*>> m_rules;
};
