/*
 * Writes the list of preflight presets as a small XML text and reads such a text back into names
 * and a default. The element names are spelled out in both functions and have to stay the same in
 * both.
 */
#include "server/managers/workflows/PreflightRules.h"

#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

namespace
{

std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text)
    {
        // Escaping these three is enough because the names are placed between tags and not in
        // attributes, so quotes may stay. The bytes of multi-byte UTF-8 characters match none of
        // them and pass unchanged.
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

std::string PresetListText(const Json::Value& preflight)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PREFLIGHTPRESET>\n<PRESETS>\n";
    for (const Json::Value& preset : preflight["presets"])
        text += "<PRESET>" + Escaped(preset["name"].asString()) + "</PRESET>\n";
    text += "</PRESETS>\n<DEFAULTPRESET>" + Escaped(preflight["default"].asString()) +
            "</DEFAULTPRESET>\n</PREFLIGHTPRESET>\n";
    return text;
}

// Names are added to what `presets` already holds, and `defaultPreset` keeps its value when the
// text has no such element. On false neither has been touched.
bool ReadPresetList(const wxString& text, wxArrayString& presets, wxString& defaultPreset)
{
    // Keeps wxWidgets from logging parse errors while this function runs; the caller learns of
    // them by the result.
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
