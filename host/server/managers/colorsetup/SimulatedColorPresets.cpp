/*
 * Answers the colour setup page out of the document "colorSetup", which is fetched for each call,
 * so no settings are kept here in between. Reading turns its [key, value] pairs into texts. Saving
 * is a merge: SettingsObject() makes objects of what the operator read, what he edited and what
 * the store holds now, the changes go into the last of these, and SettingsList() turns the result
 * back into pairs. The caller therefore has to hand back the data as first read along with the
 * edited data.
 */
#include "server/managers/colorsetup/SimulatedColorPresets.h"

#include "server/managers/ChangeMerge.h"

#include <orvane/framework/Utf8.h>

#include <array>
#include <set>

namespace
{

/// The setting behind each control key, in the keys' order.
constexpr std::array<const char*, 20> KeyNames{
    "RGBSource",    "CMYKSource",         "GraySource",         "OutputProfile", "RenderingIntent",
    "DeviceLink",   "SpotColors",         "Simulation",         "PaperSimulation", "SeparateRGB",
    "PureBlack",    "BlackOverprint",     "CompositeOverprint", "Calibration",   "Brightness",
    "Trapping",     "Halftone",           "ImageSmoothing",     "TextAndGraphics", "ColorMode"};

// What SaveColorPresetData() answers when nothing was saved for a reason other than a conflict.
constexpr long Refused = -1;

/// The settings by their keys, each key's first value, as texts: as the operator is given them.
Json::Value SettingsObject(const Json::Value& pairs)
{
    Json::Value settings(Json::objectValue);
    for (const Json::Value& pair : pairs)
    {
        const std::string key = TextOf(pair[0]).utf8_string();
        if (!settings.isMember(key))
            settings[key] = JsonOf(TextOf(pair[1]));
    }
    return settings;
}

// Follows the same rules as the overload above, first value and text form included, so that
// settings nobody touched compare equal in the merge.
Json::Value SettingsObject(const ColorPresetData& data)
{
    Json::Value settings(Json::objectValue);
    for (const auto& [key, value] : data.settings)
    {
        const std::string name = key.utf8_string();
        if (!settings.isMember(name))
            settings[name] = JsonOf(value);
    }
    return settings;
}

/// The settings as the server lists them: in the order that they had, then those that are new in the order
/// of the operator's.
Json::Value SettingsList(const Json::Value& settings, const Json::Value& before, const ColorPresetData& edited)
{
    Json::Value pairs(Json::arrayValue);
    std::set<std::string> listed;
    const auto add = [&](const std::string& key) {
        // Skips a key that the merge took out, and one already listed. insert() does the marking
        // as well as the test, so a key found in both lists is written once, at its old place.
        if (!settings.isMember(key) || !listed.insert(key).second)
            return;
        Json::Value& pair = pairs.append(Json::arrayValue);
        pair.append(key);
        pair.append(settings[key]);
    };
    for (const Json::Value& pair : before)
        add(TextOf(pair[0]).utf8_string());
    // With B, A before and A, C, B edited, the list becomes B, A, C.
    for (const auto& [key, value] : edited.settings)
        add(key.utf8_string());
    return pairs;
}

} // namespace

void SimulatedColorPresets::Load()
{
    // The page's flow reads the settings as its dialogs ask for them, but the page says at each filling whether
    // their document is damaged.
    (void)Document();
}

bool SimulatedColorPresets::IsPrivilegeAllowed(const wxString& right) const
{
    // An administrator holds each right without a look at the list; other levels need it among
    // "OperatorRights".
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

long SimulatedColorPresets::SaveColorPresetData(const ColorPresetData* read, const ColorPresetData* edited)
{
    if (!read || !edited || !CanEdit())
        return Refused;
    // The callback can only answer false, so this flag tells a conflict from a damaged document or
    // a change that failed.
    bool conflict = false;
    const bool saved = m_server.Change("ColorPresets", [&](Store& store) {
        // Read inside the change, so that the merge starts from the settings at the moment of
        // saving and not from those that the page was filled with.
        Json::Value document = store.Get("colorSetup");
        if (!document.isObject())
            return false;
        // Only what the operator changed, over the settings as they are now.
        Json::Value current = SettingsObject(document["current"]);
        if (!MergeChanges(SettingsObject(*read), SettingsObject(*edited), current))
        {
            conflict = true;
            return false;
        }
        // Only "current" is replaced; the defaults, the choices and the profile lists go back as
        // they were read.
        document["current"] = SettingsList(current, document["current"], *edited);
        // The only write, and the last step, so the returns above leave the stored document as it
        // was.
        store.Put("colorSetup", document);
        return true;
    });
    if (conflict)
        return ChangedByAnotherOperator;
    return saved ? 0 : Refused;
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
    // The key serves as an index, so KeyNames must keep the order of the enumeration; values
    // outside 0 to 19 answer false.
    if (key < 0 || static_cast<size_t>(key) >= KeyNames.size())
        return false;
    return Document()["choices"].isMember(KeyNames[static_cast<size_t>(key)]);
}

void SimulatedColorPresets::GetCalibrationNameTimeFromProfileDesc(const wxString& description, wxString& name,
                                                                 wxString& time) const
{
    // Cleared first, so that a description found in no profile leaves both empty. If several
    // profiles share it, the first one counts.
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
    // No entry is skipped, so the keys and the names of one list, asked for in two calls, match by
    // position as long as the document stays the same.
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
