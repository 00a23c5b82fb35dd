#include "server/managers/workflows/PreflightRules.h"

#include "server/HalvoServer.h"

#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <sstream>

namespace
{

constexpr auto PresetKey = "preset";

std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text)
    {
        switch (c)
        {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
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
    for (const Json::Value& rule : preset["rules"])
        rules.emplace_back(rule[0].asString(), rule[1].asString());
    return rules;
}

std::string PresetListText(const Json::Value& preflight)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PREFLIGHTPRESET>\n<PRESETS>\n";
    for (const Json::Value& preset : preflight["presets"])
        text += "<PRESET>" + Escaped(preset["name"].asString()) + "</PRESET>\n";
    text += "</PRESETS>\n<DEFAULTPRESET>" + Escaped(preflight["default"].asString()) +
            "</DEFAULTPRESET>\n</PREFLIGHTPRESET>\n";
    return text;
}

bool ReadPresetList(const wxString& text, wxArrayString& presets, wxString& defaultPreset)
{
    const wxLogNull quiet;
    wxStringInputStream stream(text);
    wxXmlDocument document;
    if (!document.Load(stream, "UTF-8") || !document.GetRoot() || document.GetRoot()->GetName() != "PREFLIGHTPRESET")
        return false;
    for (const wxXmlNode* child = document.GetRoot()->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetName() == "PRESETS")
        {
            for (const wxXmlNode* preset = child->GetChildren(); preset; preset = preset->GetNext())
            {
                if (preset->GetName() == "PRESET")
                    presets.push_back(preset->GetNodeContent().Strip(wxString::both));
            }
        }
        else if (child->GetName() == "DEFAULTPRESET")
            defaultPreset = child->GetNodeContent();
    }
    return true;
}
