/*
 * Holds the built-in defaults of a preflight preset and turns them into the form's records.
 * InitControlsData() copies each row of the key table to the record of the same index, then
 * derives the display text from type and value. FieldText() works on a copy of that text and
 * leaves the record as it is.
 */
#include "UIPlugins/Workflows/JobPresets/Preflight/PreflightSettings.h"

#include <wx/intl.h>

namespace PreflightSettings
{

namespace
{

// A severity record's value is an index into this list, so the order must stay.
constexpr std::array<const char*, 4> SeverityNames{"Critical", "Warning", "Information", "Ignore"};

wxString TextOf(const _t_ControlData& record)
{
    switch (record.type)
    {
    case Severity:
        // A value outside the list gives an empty text instead of a read past its end: 2 gives
        // "Information", 4 gives nothing.
        return record.value >= 0 && record.value < std::ssize(comboStatusitems()) ? comboStatusitems()[record.value]
                                                                                  : wxString();
    case ResolutionThreshold:
        return record.value >= 0 && record.value < std::ssize(comboResThresholditems)
                   ? wxString(comboResThresholditems[record.value])
                   : wxString();
    case PresetName:
        return DefaultPresetName;
    default:
        return wxString::Format("%d", record.value);
    }
}

} // namespace

// A row's position is its record's index, and the settings panel addresses the records by
// position, so a row added or moved here needs the same change there.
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
    // Translated on the first call and then kept, so a language chosen later does not change the
    // items.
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
        // Comes after the type and the value, which TextOf() reads.
        record.valueText = TextOf(record);
    }
}

wxString FieldText(const _t_ControlData& record, wxUniChar decimalSeparator)
{
    wxString text = record.valueText;
    // Both marks are replaced, so "0.5" and "0,5" alike become "0,5" when the separator is a
    // comma.
    text.Replace(",", wxString(decimalSeparator));
    text.Replace(".", wxString(decimalSeparator));
    return text;
}

} // namespace PreflightSettings
