/*
 * Converts preflight rules between name and value pairs and line-based text, and takes them from a
 * preset's JSON. RulesOf() and PresetOf() each scan the text on their own for their part of what
 * RuleFileText() writes.
 */
#include <orvane/managers/PreflightRuleFile.h>

#include <sstream>

namespace
{

constexpr auto PresetKey = "preset";

std::string StringOf(const Json::Value& value)
{
    // asString() throws for an array or object, so those become empty text here.
    return value.isConvertibleTo(Json::stringValue) ? value.asString() : std::string();
}

} // namespace

std::string RuleFileText(const std::string& preset, const PreflightRuleList& rules)
{
    std::string text = std::string(PresetKey) + "=" + preset + "\n";
    for (const auto& [rule, value] : rules)
        text += rule + "=" + value + "\n";
    return text;
}

PreflightRuleList RulesOf(const std::string& text)
{
    PreflightRuleList rules;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t equals = line.find('=');
        // The first '=' splits, so "a=b=c" gives rule "a" with value "b=c". The compare covers the
        // whole name: "preset=x" is skipped, "presets=1" stays a rule.
        if (equals == std::string::npos || equals == 0 || line.compare(0, equals, PresetKey) == 0)
            continue;
        rules.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    return rules;
}

std::string PresetOf(const std::string& text)
{
    std::istringstream lines(text);
    const std::string prefix = std::string(PresetKey) + "=";
    for (std::string line; std::getline(lines, line);)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with(prefix))
            return line.substr(prefix.size());
    }
    return {};
}

PreflightRuleList RulesOfPreset(const Json::Value& preset)
{
    PreflightRuleList rules;
    if (!preset.isObject())
        return rules;
    for (const Json::Value& rule : preset["rules"])
    {
        // An index past the end reads as null, so ["a"] gives "a" with an empty value.
        if (rule.isArray())
            rules.emplace_back(StringOf(rule[0]), StringOf(rule[1]));
    }
    return rules;
}
