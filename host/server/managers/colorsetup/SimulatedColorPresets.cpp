#include "server/managers/colorsetup/SimulatedColorPresets.h"

#include <orvane/framework/Utf8.h>

#include <array>

namespace
{

/// The setting behind each control key, in the keys' order.
constexpr std::array<const char*, 20> KeyNames{
    "RGBSource",    "CMYKSource",         "GraySource",         "OutputProfile", "RenderingIntent",
    "DeviceLink",   "SpotColors",         "Simulation",         "PaperSimulation", "SeparateRGB",
    "PureBlack",    "BlackOverprint",     "CompositeOverprint", "Calibration",   "Brightness",
    "Trapping",     "Halftone",           "ImageSmoothing",     "TextAndGraphics", "ColorMode"};

} // namespace

bool SimulatedColorPresets::IsPrivilegeAllowed(const wxString& right) const
{
    if (m_server.UserLevel() == UserLevel::Administrator)
        return true;
    for (const Json::Value& granted : m_server.Capability("OperatorRights"))
    {
        if (TextOf(granted) == right)
            return true;
    }
    return false;
}

void SimulatedColorPresets::GetColorPresetData(ColorPresetData* data, bool serverDefaults) const
{
    if (!data)
        return;
    data->settings.clear();
    const Json::Value document = Document();
    for (const Json::Value& pair : document[serverDefaults ? "defaults" : "current"])
        data->settings.emplace_back(TextOf(pair[0]), TextOf(pair[1]));
}

bool SimulatedColorPresets::SaveColorPresetData(const ColorPresetData* data)
{
    if (!data || !CanEdit())
        return false;
    Json::Value settings(Json::arrayValue);
    for (const auto& [key, value] : data->settings)
    {
        Json::Value pair(Json::arrayValue);
        pair.append(JsonOf(key));
        pair.append(JsonOf(value));
        settings.append(pair);
    }
    return m_server.Change("ColorPresets", [&](Store& store) {
        Json::Value document = store.Get("colorSetup");
        document["current"] = settings;
        store.Put("colorSetup", document);
        return true;
    });
}

void SimulatedColorPresets::GetColorContainer(ColorContainer* container) const
{
    if (!container)
        return;
    container->choices.clear();
    const Json::Value choices = Document()["choices"];
    for (const std::string& key : choices.getMemberNames())
    {
        wxArrayString values;
        for (const Json::Value& value : choices[key])
            values.push_back(TextOf(value));
        container->choices.emplace_back(TextOfUtf8(key), values);
    }
}

bool SimulatedColorPresets::IsKeyExists(COLORCONTROLKEYS key) const
{
    if (key < 0 || static_cast<size_t>(key) >= KeyNames.size())
        return false;
    return Document()["choices"].isMember(KeyNames[static_cast<size_t>(key)]);
}

void SimulatedColorPresets::GetCalibrationNameTimeFromProfileDesc(const wxString& description, wxString& name,
                                                                 wxString& time) const
{
    name.clear();
    time.clear();
    const Json::Value document = Document();
    for (const Json::Value& profile : document["outputProfiles"])
    {
        if (TextOf(profile["description"]) == description)
        {
            name = TextOf(profile["calibration"]);
            time = TextOf(profile["calibrated"]);
            return;
        }
    }
}

long SimulatedColorPresets::ListOf(const char* list, int field, wxArrayString& texts) const
{
    texts.clear();
    const Json::Value document = Document();
    for (const Json::Value& entry : document[list])
        texts.push_back(TextOf(entry[field]));
    return static_cast<long>(texts.size());
}

long SimulatedColorPresets::GetOutputProfilesList(std::vector<OutputProfilesEx>& profiles) const
{
    profiles.clear();
    const Json::Value document = Document();
    for (const Json::Value& profile : document["outputProfiles"])
        profiles.push_back({TextOf(profile["key"]), TextOf(profile["description"]), TextOf(profile["calibration"]),
                            TextOf(profile["calibrated"])});
    return static_cast<long>(profiles.size());
}

long SimulatedColorPresets::GetDLProfilesList(std::vector<DeviceLinkProfiles>& profiles) const
{
    profiles.clear();
    const Json::Value document = Document();
    for (const Json::Value& link : document["deviceLinks"])
        profiles.push_back({TextOf(link["key"]), TextOf(link["description"]), TextOf(link["source"]),
                            TextOf(link["output"])});
    return static_cast<long>(profiles.size());
}
