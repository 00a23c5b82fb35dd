#pragma once

// The server's preflight rule files: a line "preset=<name>" for the preset they were made from, then one
// "<rule>=<value>" line for each rule.

#include <json/value.h>

#include <wx/arrstr.h>
#include <wx/string.h>

#include <string>
#include <utility>
#include <vector>

using PreflightRuleList = std::vector<std::pair<std::string, std::string>>;

std::string RuleFileText(const std::string& preset, const PreflightRuleList& rules);
/// Nothing is lost: what is not a rule line is left out.
PreflightRuleList RulesOf(const std::string& text);
/// Empty when the file names no preset.
std::string PresetOf(const std::string& text);
PreflightRuleList RulesOfPreset(const Json::Value& preset);

/// The preset list that the preflight application and the dialog read.
std::string PresetListText(const Json::Value& preflight);
/// False when the text is no preset list.
bool ReadPresetList(const wxString& text, wxArrayString& presets, wxString& defaultPreset);
