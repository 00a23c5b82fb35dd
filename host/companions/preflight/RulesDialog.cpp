/*
 * Shows a printer's rules as labelled text fields under a choice of presets. The constructor fills
 * both from its arguments; picking a preset then writes that preset's values into the fields
 * through OnPreset. The list of name and field pairs ties this together: AddRule extends it,
 * OnPreset searches it, and Rules reads the result back from it after the dialog has ended.
 */
#include "RulesDialog.h"

#include <orvane/appdata/Themer.h>
#include <orvane/ui/ButtonRow.h>

#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{

constexpr int Margin = 16;
constexpr int Gap = 8;
constexpr int FieldWidth = 160;

} // namespace

RulesDialog::RulesDialog(const wxString& title, std::vector<PreflightPreset> presets, const std::string& preset,
                         const PreflightRuleList& rules)
    : wxDialog(nullptr, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "Preflight"),
      m_presets(std::move(presets))
{
    SetBackgroundColour(GetTheme("Dialog").background);
    m_preset = new wxChoice(this, wxID_ANY);
    m_preset->SetName("Preset");
    for (const PreflightPreset& known : m_presets)
        m_preset->Append(wxString::FromUTF8(known.name));
    // A preset that the server does not list is still offered, so that Preset() returns its name
    // unchanged. OnPreset finds no rules for it and leaves the fields alone.
    if (m_preset->FindString(wxString::FromUTF8(preset)) == wxNOT_FOUND && !preset.empty())
        m_preset->Append(wxString::FromUTF8(preset));
    // Selecting from code sends no wxEVT_CHOICE, so the rules passed in are not overwritten by the
    // preset's own.
    m_preset->SetStringSelection(wxString::FromUTF8(preset));
    m_preset->Bind(wxEVT_CHOICE, &RulesDialog::OnPreset, this);

    auto* presetRow = new wxBoxSizer(wxHORIZONTAL);
    presetRow->Add(new wxStaticText(this, wxID_ANY, _("Preset:")),
                   wxSizerFlags().CentreVertical().Border(wxRIGHT, FromDIP(Gap)));
    presetRow->Add(m_preset, wxSizerFlags(1));

    m_grid = new wxFlexGridSizer(2, FromDIP(wxSize(Gap, Gap)));
    for (const auto& [rule, value] : rules)
        AddRule(rule, value);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(presetRow, wxSizerFlags().Expand().Border(wxALL, FromDIP(Margin)));
    column->Add(m_grid, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, FromDIP(Margin)));
    column->Add(OkCancelRow(*this), wxSizerFlags().Right().Border(wxALL, FromDIP(Margin)));
    SetSizerAndFit(column);
    Centre();

    // Typing goes straight into the first rule.
    if (!m_rules.empty())
    {
        m_rules.front().second->SetFocus();
        m_rules.front().second->SelectAll();
    }
}

// Needs m_grid, so the constructor makes the grid first. The dialog owns the controls as their
// parent; m_rules only points to them.
void RulesDialog::AddRule(const std::string& rule, const std::string& value)
{
    m_grid->Add(new wxStaticText(this, wxID_ANY, wxControl::EscapeMnemonics(wxString::FromUTF8(rule)) + ':'),
                wxSizerFlags().Right().CentreVertical());
    auto* field = new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(value));
    field->SetName(wxString::FromUTF8(rule));
    field->SetMinSize({FromDIP(FieldWidth), wxDefaultCoord});
    m_grid->Add(field, wxSizerFlags().Expand());
    m_rules.emplace_back(rule, field);
}

void RulesDialog::OnPreset(wxCommandEvent&)
{
    const std::string name = m_preset->GetStringSelection().utf8_string();
    const auto preset = std::ranges::find_if(m_presets, [&](const PreflightPreset& p) { return p.name == name; });
    if (preset == m_presets.end())
        return;
    // Merges and never removes: with copies=1 and duplex=off shown, a preset of duplex=on and
    // tray=2 gives copies=1, duplex=on and a new last row, tray=2.
    for (const auto& [rule, value] : preset->rules)
    {
        const auto field = std::ranges::find_if(m_rules, [&](const auto& shown) { return shown.first == rule; });
        if (field != m_rules.end())
            field->second->ChangeValue(wxString::FromUTF8(value));
        else
            AddRule(rule, value);
    }
    // Rows may have been added, so the dialog is laid out again and grows to hold them.
    Layout();
    Fit();
}

std::string RulesDialog::Preset() const
{
    return m_preset->GetStringSelection().utf8_string();
}

PreflightRuleList RulesDialog::Rules() const
{
    PreflightRuleList rules;
    for (const auto& [rule, field] : m_rules)
        rules.emplace_back(rule, field->GetValue().utf8_string());
    return rules;
}
