#pragma once

// The settings of a preflight preset as the settings form shows them: one record for each key of the preset,
// and how a record's value is read from and written to the preset's rules.

#include <wx/string.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class wxControl;
class wxStaticBitmap;

namespace PreflightSettings
{

/// How a record's value is written.
enum ValueType
{
    Severity = 0,            ///< an index into comboStatusitems()
    ResolutionThreshold = 1, ///< an index into comboResThresholditems
    PresetName = 2,
    HairlineWidth = 3,       ///< points, with decimals
    StopOnFirstError = 4,    ///< 0 or 1
    VdpSwitch = 5,           ///< 0 or 1
    VdpRecordCount = 6
};

/// One setting of the form.
struct _t_ControlData
{
    std::int32_t value = 0; ///< the index of a choice, 0 or 1 of a switch, or the whole part of a number
    wxControl* control = nullptr;
    std::int32_t kind = 0; ///< 0 a choice or the name, 1 a switch, 3 a number
    wxString valueText;    ///< as the rules hold it: severities in English, numbers with a point
    wxString xmlKey;
    int type = Severity;
    bool severity = false;
    wxStaticBitmap* statusIcon = nullptr;
    bool shown = false;
};

struct KeyRow
{
    const char* xmlKey;
    int type;
    std::int32_t value; ///< the built-in default
    std::int32_t kind;
    bool severity;
};

constexpr std::size_t RecordCount = 15;
using Records = std::array<_t_ControlData, RecordCount>;

/// The keys of a preset, in the form's order, with their built-in defaults.
extern const std::array<KeyRow, RecordCount> pControlXMLKeys;

/// Translated, in severity order: "Critical", "Warning", "Information", "Ignore".
const std::vector<wxString>& comboStatusitems();
/// The image resolutions below which an image counts as low, in dpi.
inline constexpr std::array<const char*, 3> comboResThresholditems{"150", "200", "300"};
inline constexpr const char* DefaultPresetName = "qelPreset";
/// Room for the widest hairline width that the field takes.
inline constexpr int HairlineWidthLength = 5;

/// Fills the records with the built-in defaults.
void InitControlsData(_t_ControlData* records);

/// What a preset's rule file holds: the preset it names and its rules in order.
using RuleList = std::vector<std::pair<wxString, wxString>>;
struct RuleFile
{
    wxString preset;
    RuleList rules;
};
RuleFile ParseRuleFile(const std::string& text);
std::string RuleFileText(const RuleFile& file);

/// Takes what the rules hold for the records' keys, matched without regard to case; a value the form cannot
/// show leaves that record at its default.
void ReadRules(const RuleList& rules, Records& records);
/// The rules with the records that differ from `asRead` written in: existing keys keep their place, new ones
/// follow. What the form does not show, or did not change, is kept as it was.
RuleList WithChanges(RuleList rules, const Records& asRead, const Records& now);

/// Sets a record's value and its text.
void SetValue(_t_ControlData& record, std::int32_t value);
/// For a hairline width: false, and no change, for a text that is no number of points.
bool SetWidthText(_t_ControlData& record, const wxString& text, wxUniChar decimalSeparator);
/// A hairline width as the field shows it.
wxString WidthText(const _t_ControlData& record, wxUniChar decimalSeparator);

} // namespace PreflightSettings
