/*
 * Builds the JSON settings text for the editor and translates locale and unit names into the codes
 * it takes. SettingsText drives CreateJSONStream through opening, pairs and closing, with all
 * pieces appended to one string. The three code functions share Lookup and differ in what they
 * give for a name outside their table.
 */
#include "UIPlugins/ColorSetup/ControlBar/Editor/EditorSettings.h"

#include <map>

namespace
{

/// A JSON string's content.
wxString Escaped(const wxString& text)
{
    wxString escaped;
    for (const wxUniChar character : text)
    {
        const wxUint32 code = character.GetValue();
        if (character == '"' || character == '\\')
            escaped << '\\' << character;
        else if (code < 0x20)
            escaped << wxString::Format("\\u%04x", code);
        else
            escaped << character;
    }
    return escaped;
}

wxString Lookup(const std::map<wxString, wxString>& table, const wxString& key, const wxString& otherwise)
{
    const auto found = table.find(key);
    return found == table.end() ? otherwise : found->second;
}

} // namespace

void CreateJSONStream(int kind, const wxString& key, const wxString& value, wxString& text)
{
    switch (kind)
    {
    case 0:
        text << " { ";
        break;
    case 1:
        text << '"' << Escaped(key) << '"' << " : " << '"' << Escaped(value) << '"' << " ,";
        break;
    case 2:
        // A pair leaves a comma behind it, which JSON does not allow before the closing brace.
        // Without pairs the text ends in a space and nothing is removed.
        if (text.EndsWith(","))
            text.RemoveLast();
        text << " } ";
        break;
    default:
        break;
    }
}

wxString SettingsText(const std::vector<std::pair<wxString, wxString>>& pairs)
{
    wxString text;
    CreateJSONStream(0, {}, {}, text);
    for (const auto& [key, value] : pairs)
        CreateJSONStream(1, key, value, text);
    CreateJSONStream(2, {}, {}, text);
    return text;
}

wxString ClientLanguageCode(const wxString& canonicalName)
{
    static const std::map<wxString, wxString> codes = {
        {"en_GB", "en-GB"}, {"en_US", "en-US"}, {"fr_FR", "fr"},    {"it_IT", "it"},    {"de_DE", "de"},
        {"es_ES", "es"},    {"nl_NL", "nl"},    {"pt_BR", "pt-br"}, {"zh_CN", "zh-cn"}, {"zh_TW", "zh-tw"},
        {"tr_TR", "tr"},    {"ja_JP", "jp"},    {"ru_RU", "ru"},    {"pl_PL", "pl"},    {"ko_KR", "ko"},
        {"cs_CZ", "cz"}};
    // An unlisted locale falls back to English.
    return Lookup(codes, canonicalName, "en");
}

wxString ServerLanguageCode(const wxString& serverLocale)
{
    static const std::map<wxString, wxString> codes = {{"en_GB", "en-GB"}, {"pt", "pt-br"}, {"zh_CN", "zh-cn"},
                                                       {"zh_TW", "zh-tw"}, {"ja", "jp"},    {"ko_KR", "ko"},
                                                       {"cs_CZ", "cz"}};
    // An unlisted server locale passes through unchanged, so "fr" stays "fr".
    return Lookup(codes, serverLocale, serverLocale);
}

wxString UnitCode(const wxString& preferredUnit)
{
    static const std::map<wxString, wxString> codes = {{"Inches", "in"}, {"Millimeters", "mm"}, {"Points", "Pts"}};
    return Lookup(codes, preferredUnit, preferredUnit);
}
