#pragma once

// A printer's preflight rules, as the server hands them out and the preflight application edits them: a line
// "preset=<name>" for the preset they were made from, then one "<rule>=<value>" line for each rule. Both ends
// read and write this text, so it lives here and holds no state of either.

#include <json/value.h>

#include <string>
#include <utility>
#include <vector>

/// The action of the preflight application's request through the server port (<orvane/framework/ServerPort.h>):
/// the presets of the server it logs in to.
namespace PreflightAction
{
constexpr auto ReadPresets = "ReadPreflightPresets";
} // namespace PreflightAction

using PreflightRuleList = std::vector<std::pair<std::string, std::string>>;

std::string RuleFileText(const std::string& preset, const PreflightRuleList& rules);
/// Nothing is lost: what is not a rule line is left out.
PreflightRuleList RulesOf(const std::string& text);
/// Empty when the file names no preset.
std::string PresetOf(const std::string& text);
/// The rules of a preset, {"name", "rules": [[rule, value]...]}. What is not a pair of texts or numbers reads as
/// empty, a rule that is no list is left out, and a preset that is no object has none.
PreflightRuleList RulesOfPreset(const Json::Value& preset);
