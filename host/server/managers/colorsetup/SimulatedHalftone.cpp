/*
 * Serves the halftone screens and collects the operator's changes to them. The getters look into
 * Current() or Factory() through ScreenOf(), while the setters go through Stage(), whose result
 * GetPSFunctionForDotShape() also reads. Callers count screens and colorants from 1, the JSON
 * lists from 0. A screen out of range reads as null in the getters and makes the setters do
 * nothing.
 */
#include "server/managers/colorsetup/SimulatedHalftone.h"

#include "server/managers/colorsetup/SpotFunction.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr int Screens = 3;
constexpr int Colorants = 4;

/// The templates of the standard shapes. A custom shape starts from the round dot.
constexpr std::pair<const char*, const char*> Templates[] = {
    {"LINE", "{ exch pop abs 1 exch sub }"},
    {"ELLIPSE", "{ dup mul 0.6 mul exch dup mul add 1 exch sub }"},
    {"ROUND", "{ dup mul exch dup mul add 1 exch sub }"},
    {"SQUARE", "{ abs exch abs 2 copy lt { exch } if pop 1 exch sub }"},
};
constexpr auto DefaultCustom = "{ dup mul exch dup mul add 1 exch sub }";

// The reference points into `document`, which must outlive its use, or to a static null. Members
// of that null are null too, so screen 0 or 4 gives NumbersOf() an empty list.
const Json::Value& ScreenOf(const Json::Value& document, int screen)
{
    static const Json::Value none;
    if (screen < 1 || screen > Screens)
        return none;
    return document["screens"][screen - 1];
}

void NumbersOf(const Json::Value& list, std::vector<int>& numbers)
{
    numbers.clear();
    for (const Json::Value& number : list)
        numbers.push_back(number.asInt());
}

} // namespace

SimulatedHalftone::SimulatedHalftone(HalvoServer& server)
    : SimulatedSettings(server, "halftone", "Halftone", ScreensChanged)
{
}

void SimulatedHalftone::Load()
{
    ReadCurrent();
    ReadFactory();
}

void SimulatedHalftone::GetCurrentColorantAngles(int screen, std::vector<int>& angles) const
{
    NumbersOf(ScreenOf(Current(), screen)["angles"], angles);
}

void SimulatedHalftone::GetDefaultColorantAngles(int screen, std::vector<int>& angles) const
{
    NumbersOf(ScreenOf(Factory(), screen)["angles"], angles);
}

void SimulatedHalftone::GetCurrentColorantFreqs(int screen, std::vector<int>& frequencies) const
{
    NumbersOf(ScreenOf(Current(), screen)["frequencies"], frequencies);
}

void SimulatedHalftone::GetDefaultColorantFreqs(int screen, std::vector<int>& frequencies) const
{
    NumbersOf(ScreenOf(Factory(), screen)["frequencies"], frequencies);
}

void SimulatedHalftone::GetCurrentDotShape(int screen, wxString& key) const
{
    key = TextOf(ScreenOf(Current(), screen)["dotShape"]);
}

void SimulatedHalftone::GetDefaultDotShape(int screen, wxString& key) const
{
    key = TextOf(ScreenOf(Factory(), screen)["dotShape"]);
}

void SimulatedHalftone::GetCurrentLinkState(int screen, wxString& state) const
{
    state = TextOf(ScreenOf(Current(), screen)["link"]);
}

void SimulatedHalftone::GetDefaultLinkState(int screen, wxString& state) const
{
    state = TextOf(ScreenOf(Factory(), screen)["link"]);
}

void SimulatedHalftone::GetColorantFreqRange(int colorant, int& minimum, int& maximum) const
{
    // The colorant is clamped and not refused: 0 gets the first range and 9 the fourth.
    const Json::Value range = m_server.Capability("HalftoneFrequencyRanges")[std::clamp(colorant, 1, Colorants) - 1];
    // Null reads as 0, so a range that is absent comes out as 0 to 0.
    minimum = range[0].asInt();
    maximum = range[1].asInt();
}

void SimulatedHalftone::GetAngleRange(int& minimum, int& maximum) const
{
    const Json::Value range = m_server.Capability("HalftoneAngleRange");
    minimum = range[0].asInt();
    maximum = range[1].asInt();
}

bool SimulatedHalftone::IsGA2HalfToneSupported() const
{
    return m_server.Has("GA2_HALFTONE");
}

// Refuses a merge that mixes the frequencies of a linked screen from two sides. With [133, 100]
// staged and [100, 120] stored, a merged [133, 120] equals neither and answers false; either list
// taken whole passes. Screens whose link is not "YES" may mix.
bool SimulatedHalftone::Goes(const Json::Value& merged, const Json::Value& staged, const Json::Value& stored) const
{
    const Json::Value& screens = merged["screens"];
    for (Json::ArrayIndex i = 0; i < screens.size(); ++i)
    {
        const Json::Value& frequencies = screens[i]["frequencies"];
        if (TextOf(screens[i]["link"]) == "YES" && frequencies != staged["screens"][i]["frequencies"] &&
            frequencies != stored["screens"][i]["frequencies"])
            return false;
    }
    return true;
}

void SimulatedHalftone::StageColorant(int screen, int colorant, const char* field, int value)
{
    // Has to come before the write, because a JSON list grows when it is written past its end.
    // Screen 2 and colorant 4 write to index 3 of the field in screens[1].
    if (screen < 1 || screen > Screens || colorant < 1 || colorant > Colorants)
        return;
    Stage([&](Json::Value& document) { document["screens"][screen - 1][field][colorant - 1] = value; });
}

void SimulatedHalftone::SetHTColFreqData(int screen, int colorant, int frequency)
{
    StageColorant(screen, colorant, "frequencies", frequency);
}

void SimulatedHalftone::SetHTColAngleData(int screen, int colorant, int angle)
{
    StageColorant(screen, colorant, "angles", angle);
}

void SimulatedHalftone::SetDotShape(int screen, const wxString& key)
{
    if (screen >= 1 && screen <= Screens)
        Stage([&](Json::Value& document) { document["screens"][screen - 1]["dotShape"] = JsonOf(key); });
}

void SimulatedHalftone::SetLinkState(int screen, const wxString& state)
{
    if (screen >= 1 && screen <= Screens)
        Stage([&](Json::Value& document) { document["screens"][screen - 1]["link"] = JsonOf(state); });
}

void SimulatedHalftone::GetPSFunctionForDotShape(int screen, const wxString& key, wxString& function) const
{
    for (const auto& [name, text] : Templates)
    {
        // A standard shape answers with its template, whatever function the screen holds; only
        // other keys reach the staged text below.
        if (key == name)
        {
            function = text;
            return;
        }
    }
    // The screen's own function, as it will be saved.
    function = TextOf(ScreenOf(Staged(), screen)["function"]);
    // A custom shape without a function yet gets a starting text; it is only handed out here, not
    // staged.
    if (function.empty())
        function = DefaultCustom;
}

// Checks in two steps, reading the text and then computing a tile from it, and answers with the
// SpotError of the step that failed as a number.
int SimulatedHalftone::ValidateHalftoneSpotFunction(const wxString& text, unsigned char* thresholds) const
{
    SpotError error = SpotError::None;
    const std::optional<SpotFunction> function = SpotFunction::Read(text.utf8_string(), error);
    if (!function)
        return static_cast<int>(error);
    std::vector<uint8_t> tile;
    error = FillThresholds(*function, TileSide, tile);
    // The caller's buffer is written only after both steps succeeded and must hold the whole tile.
    // Null asks for the check alone.
    if (error == SpotError::None && thresholds)
        std::memcpy(thresholds, tile.data(), tile.size());
    return static_cast<int>(error);
}

void SimulatedHalftone::SetPSFunctionForDotShape(int screen, const wxString& function)
{
    if (screen >= 1 && screen <= Screens)
        Stage([&](Json::Value& document) { document["screens"][screen - 1]["function"] = JsonOf(function); });
}
