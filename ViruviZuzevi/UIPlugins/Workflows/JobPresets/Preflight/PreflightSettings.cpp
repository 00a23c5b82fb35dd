#include "UIPlugins/Workflows/JobPresets/Preflight/PreflightSettings.h"

#include <wx/intl.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace PreflightSettings
{

namespace
{

/// As the rules hold them, whatever the language.
constexpr std::array<const char*, 4> SeverityNames{"Critical", "Warning", "Information", "Ignore"};
constexpr auto PresetLine = "preset=";
/// More points than any hairline has.
constexpr double WidestHairline = 99999;

template <std::size_t N>
int IndexOf(const std::array<const char*, N>& names, const wxString& text)
{
    for (std::size_t i = 0; i < N; ++i)
    {
        if (text.IsSameAs(names[i], false))
            return static_cast<int>(i);
    }
    return wxNOT_FOUND;
}

wxString TextOf(const _t_ControlData& record)
{
    switch (record.type)
    {
    case Severity:
        return record.value >= 0 && record.value < std::ssize(SeverityNames) ? SeverityNames[record.value] : "";
    case ResolutionThreshold:
        return record.value >= 0 && record.value < std::ssize(comboResThresholditems)
                   ? comboResThresholditems[record.value]
                   : "";
    case PresetName:
        return DefaultPresetName;
    default:
        return wxString::Format("%d", record.value);
    }
}

std::string Line(std::string line)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace

const std::array<KeyRow, RecordCount> pControlXMLKeys{{
    {"PRESETS", PresetName, 3, 0, false},
    {"FONTMISSING", Severity, 0, 0, true},
    {"FONTSUBSTITUTED", Severity, 0, 0, true},
    {"SPOTCOLORMISSING", Severity, 0, 0, true},
    {"RESTHRESHOLD", ResolutionThreshold, 0, 0, false},
    {"LOWRESFILES", Severity, 0, 0, true},
    {"VDPRESOURCEMISSINGFROMSERVER", Severity, 0, 0, true},
    {"VDPINDIVIDUALRESOURCES", VdpSwitch, 0, 1, false},
    {"VDPBOOLSETRECORDS", VdpSwitch, 0, 1, false},
    {"VDPSETRECORDS", VdpRecordCount, 10, 3, false},
    {"HAIRLINETHRESHOLD", HairlineWidth, 0, 3, false},
    {"HAIRLINE", Severity, 0, 0, true},
    {"OVERPRINT", Severity, 1, 0, true},
    {"POSTSCRIPTERROR", Severity, 0, 0, true},
    {"HALTONFIRSTERROR", StopOnFirstError, 0, 1, false},
}};

const std::vector<wxString>& comboStatusitems()
{
    static const std::vector<wxString> items = [] {
        std::vector<wxString> texts;
        for (const char* name : SeverityNames)
            texts.push_back(wxGetTranslation(name));
        return texts;
    }();
    return items;
}

void InitControlsData(_t_ControlData* records)
{
    for (std::size_t i = 0; i < RecordCount; ++i)
    {
        const KeyRow& row = pControlXMLKeys[i];
        _t_ControlData& record = records[i];
        record.xmlKey = row.xmlKey;
        record.type = row.type;
        record.value = row.value;
        record.kind = row.kind;
        record.severity = row.severity;
        record.statusIcon = nullptr;
        record.shown = false;
        record.valueText = TextOf(record);
    }
}

RuleFile ParseRuleFile(const std::string& text)
{
    RuleFile file;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        line = Line(std::move(line));
        const std::size_t equals = line.find('=');
        if (line.starts_with(PresetLine))
            file.preset = wxString::FromUTF8(line.substr(std::char_traits<char>::length(PresetLine)));
        else if (equals != std::string::npos && equals > 0)
            file.rules.emplace_back(wxString::FromUTF8(line.substr(0, equals)),
                                    wxString::FromUTF8(line.substr(equals + 1)));
    }
    return file;
}

std::string RuleFileText(const RuleFile& file)
{
    // A line break inside a value would start a rule of its own.
    const auto oneLine = [](const wxString& text) {
        wxString line = text;
        line.Replace("\r", " ");
        line.Replace("\n", " ");
        return line.utf8_string();
    };
    std::string text = PresetLine + oneLine(file.preset) + "\n";
    for (const auto& [rule, value] : file.rules)
        text += oneLine(rule) + "=" + oneLine(value) + "\n";
    return text;
}

void SetValue(_t_ControlData& record, std::int32_t value)
{
    record.value = value;
    record.valueText = TextOf(record);
}

bool SetWidthText(_t_ControlData& record, const wxString& text, wxUniChar decimalSeparator)
{
    wxString plain = text.Strip(wxString::both);
    plain.Replace(wxString(decimalSeparator), ".");
    double points = 0;
    if (plain.empty())
        plain = "0";
    if (!plain.ToCDouble(&points) || !std::isfinite(points) || points < 0 || points > WidestHairline)
        return false;
    record.value = static_cast<std::int32_t>(points);
    record.valueText = wxString::FromCDouble(points);
    return true;
}

wxString WidthText(const _t_ControlData& record, wxUniChar decimalSeparator)
{
    wxString text = record.valueText;
    text.Replace(".", wxString(decimalSeparator));
    return text;
}

void ReadRules(const RuleList& rules, Records& records)
{
    for (_t_ControlData& record : records)
    {
        const auto rule = std::ranges::find_if(rules, [&](const auto& r) { return r.first.IsSameAs(record.xmlKey, false); });
        if (rule == rules.end())
            continue;
        const wxString& text = rule->second;
        long number = 0;
        switch (record.type)
        {
        case Severity:
            if (const int index = IndexOf(SeverityNames, text); index != wxNOT_FOUND)
                SetValue(record, index);
            break;
        case ResolutionThreshold:
            if (const int index = IndexOf(comboResThresholditems, text); index != wxNOT_FOUND)
                SetValue(record, index);
            break;
        case PresetName:
            break;
        case HairlineWidth:
            SetWidthText(record, text, '.');
            break;
        case StopOnFirstError:
        case VdpSwitch:
            if (text == "0" || text == "1")
                SetValue(record, text == "1");
            break;
        default:
            if (text.ToLong(&number) && number >= 0 && number <= INT32_MAX)
                SetValue(record, static_cast<std::int32_t>(number));
        }
    }
}

RuleList WithChanges(RuleList rules, const Records& asRead, const Records& now)
{
    for (std::size_t i = 0; i < RecordCount; ++i)
    {
        if (now[i].type == PresetName || now[i].valueText == asRead[i].valueText)
            continue;
        const auto rule = std::ranges::find_if(rules, [&](const auto& r) { return r.first.IsSameAs(now[i].xmlKey, false); });
        if (rule != rules.end())
            rule->second = now[i].valueText;
        else
            rules.emplace_back(now[i].xmlKey, now[i].valueText);
    }
    return rules;
}

} // namespace PreflightSettings
