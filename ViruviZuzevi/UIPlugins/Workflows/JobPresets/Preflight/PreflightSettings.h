#pragma once

// The settings of a preflight preset as the settings form shows them: one record for each key of the preset,
// filled with the built-in defaults.

#include <wx/string.h>

#include <array>
#include <cstdint>
#include <vector>

class wxControl;
class wxStaticBitmap;

namespace PreflightSettings
{

/// How a record's value text is formed.
enum ValueType
{
    Severity = 0,            ///< an item of comboStatusitems()
    ResolutionThreshold = 1, ///< an item of comboResThresholditems
    PresetName = 2,
    HairlineWidth = 3,       ///< points
    StopOnFirstError = 4,    ///< 0 or 1
    VdpSwitch = 5,           ///< 0 or 1
    VdpRecordCount = 6
};

/// One setting of the form.
struct _t_ControlData
{
    std::int32_t value = 0; ///< the index of a choice, 0 or 1 of a switch, or the number of a field
    wxControl* control = nullptr;
    std::int32_t kind = 0; ///< 0 a choice or the name, 1 a switch, 3 a number
    wxString valueText;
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
/// The longest hairline width that the field takes.
inline constexpr int HairlineWidthLength = 5;

/// Fills the records with the built-in defaults.
void InitControlsData(_t_ControlData* records);

/// A record's value text as a field shows it: with the given decimal separator in place of "," or ".".
wxString FieldText(const _t_ControlData& record, wxUniChar decimalSeparator);

} // namespace PreflightSettings
