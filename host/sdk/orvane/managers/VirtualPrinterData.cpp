/*
 * Keeps a virtual printer's settings as ordered key and value pairs and converts them to and from
 * the parallel key and value lists that callers pass. Job properties are merged by key, while
 * imposition, output profiles and factory colours are replaced whole. Preset, Prelyn and Routa
 * options have no fields of their own: their accessors go through GetValue() and SetValue() to the
 * same property list, so a merge or a removal there changes them too. Property lookups by whole
 * key ignore letter case.
 */
#include <orvane/managers/VirtualPrinterData.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

namespace
{

using Texts = VirtualPrinterData::Texts;
using Settings = VirtualPrinterData::Settings;

void Unzip(const Settings& settings, Texts& keys, Texts& values)
{
    keys.clear();
    values.clear();
    keys.reserve(settings.size());
    values.reserve(settings.size());
    for (const auto& [key, value] : settings)
    {
        keys.push_back(key);
        values.push_back(value);
    }
}

// Pairs the lists by position. A key without a value gets an empty one, and values beyond the last
// key are dropped. Repeated keys stay as separate entries, unlike in MergeSettings().
Settings Zip(const Texts& keys, const Texts& values)
{
    Settings settings;
    settings.reserve(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        settings.emplace_back(keys[i], i < values.size() ? values[i] : wxString());
    return settings;
}

bool IsOneOf(const wxString& key, std::initializer_list<std::string_view> names)
{
    return std::ranges::any_of(names, [&](std::string_view name) {
        // The length is passed along because a string_view need not end in a null character.
        return key.IsSameAs(wxString::FromUTF8(name.data(), name.size()), false);
    });
}

Settings::iterator Find(Settings& settings, const wxString& key)
{
    return std::ranges::find_if(settings, [&](const auto& setting) { return setting.first.IsSameAs(key, false); });
}

} // namespace

void MergeSettings(Settings& settings, const Texts& keys, const Texts& values)
{
    // Maps each lower-case key to its position in `settings`, which spares a search of the list
    // for each incoming key. Positions stay valid while the vector grows, as iterators would not.
    std::unordered_map<std::wstring, size_t> index;
    index.reserve(settings.size() + keys.size());
    // try_emplace keeps the first position when a key occurs twice, the same entry that Find()
    // would give.
    for (size_t i = 0; i < settings.size(); ++i)
        index.try_emplace(settings[i].first.Lower().ToStdWstring(), i);
    for (size_t i = 0; i < keys.size(); ++i)
    {
        const wxString value = i < values.size() ? values[i] : wxString();
        // The size before appending is the position the new entry will take. With settings {A=1}
        // and incoming a=2, B=3, b=4, "a" overwrites entry 0, "B" becomes entry 1 and "b"
        // overwrites it: {A=2, B=4}. The spelling that came first stays.
        const auto [entry, added] = index.try_emplace(keys[i].Lower().ToStdWstring(), settings.size());
        if (added)
            settings.emplace_back(keys[i], value);
        else
            settings[entry->second].second = value;
    }
}

VirtualPrinterData::VirtualPrinterData(const wxString& name, Session*, enumJobQueue kind, bool)
    : m_name(name), m_kind(kind)
{
}

// The name stays empty and the kind VirtualPrinter, from the initialisers in the class.
VirtualPrinterData::VirtualPrinterData(Settings properties, Texts lockedKeys, Settings imposition)
    : m_properties(std::move(properties)), m_lockedKeys(std::move(lockedKeys)),
      m_imposition(std::move(imposition))
{
}

void VirtualPrinterData::GetProperties(Texts& keys, Texts& values, bool, bool) const
{
    Unzip(m_properties, keys, values);
}

void VirtualPrinterData::GetImposeData(Texts& keys, Texts& values) const
{
    Unzip(m_imposition, keys, values);
}

void VirtualPrinterData::SetSettings(const Texts& keys, const Texts& values, const Texts& lockedKeys, bool isNew)
{
    // Without this, keys absent from the new lists would survive, since the merge never removes
    // any.
    if (isNew)
        m_properties.clear();
    MergeSettings(m_properties, keys, values);
    m_lockedKeys = lockedKeys;
}

void VirtualPrinterData::SetImposeData(const Texts& keys, const Texts& values)
{
    m_imposition = Zip(keys, values);
}

void VirtualPrinterData::SetOutputProfiles(const Texts& keys, const Texts& values)
{
    m_outputProfiles = Zip(keys, values);
}

void VirtualPrinterData::SetFactoryColorKeysAndValues(const Texts& keys, const Texts& values)
{
    m_factoryColors = Zip(keys, values);
}

void VirtualPrinterData::PutDummyKeysIfPageSizeKeys()
{
    // A print size already present is kept, so a second call adds nothing.
    if (Find(m_properties, "PageSize") != m_properties.end() && Find(m_properties, "ZqPrintSize") == m_properties.end())
        m_properties.emplace_back("ZqPrintSize", "SameAsPageSize");
}

void VirtualPrinterData::RemoveDefaultQueueSettings()
{
    std::erase_if(m_properties, [](const auto& setting) { return setting.first.StartsWith("queue."); });
}

wxString VirtualPrinterData::GetValue(const wxString& key) const
{
    const auto found = std::ranges::find_if(m_properties,
                                            [&](const auto& setting) { return setting.first.IsSameAs(key, false); });
    return found == m_properties.end() ? wxString() : found->second;
}

void VirtualPrinterData::SetValue(const wxString& key, const wxString& value)
{
    if (const auto found = Find(m_properties, key); found != m_properties.end())
        found->second = value;
    else
        m_properties.emplace_back(key, value);
}

void VirtualPrinterData::RemoveValue(const wxString& key)
{
    // Erases each entry with this key, whereas SetValue() changes only the first.
    std::erase_if(m_properties, [&](const auto& setting) { return setting.first.IsSameAs(key, false); });
}

bool VirtualPrinterData::IsFixedKeys(const wxString& key)
{
    // The prefix needs the dot, so "queue number" has to be listed by name.
    return key.StartsWith("queue.") ||
           IsOneOf(key, {"PresetType", "PresetName", "PreflightStatus", "PreflightRuleFile", "preflight rules id",
                         "preflight action on error", "Norvo Template", "AnalyzeJob", "ZqPrelynRule", "routa",
                         "ZqRoutaWorkFlowID", "routaWorkflowName", "ZqPDFPreflightProfile", "PDFVelsor",
                         "device name", "device index", "queue number", "vpModifiedDate", "editable"});
}

bool VirtualPrinterData::IsColorKeys(const wxString& key)
{
    return IsOneOf(key, {"ZqRGBOverride", "ZqSimulation", "ZqOutProfile", "ZqRenderingIntent", "ZqBlackDetail",
                         "ZqSpotColorMatching", "ZqColorMode", "ZqPureBlack", "ZqBlackOverprint"});
}

bool VirtualPrinterData::IsSecretKey(const wxString& key)
{
    return IsOneOf(key, {"PASSWORD", "PSWD", "ZqDSPassword", "ZqPersUserPWD", "ZqEngAuthPwd"});
}

wxString VirtualPrinterData::GetPresetName() const
{
    return GetValue("PresetType").IsSameAs("SERVER", false) ? GetValue("PresetName") : wxString();
}

void VirtualPrinterData::SetPresetNameForVP(const wxString& name)
{
    if (name.empty())
    {
        // A preset of another type is left in place when the name is cleared.
        if (GetValue("PresetType").IsSameAs("SERVER", false))
        {
            RemoveValue("PresetType");
            RemoveValue("PresetName");
        }
        return;
    }
    SetValue("PresetType", "SERVER");
    SetValue("PresetName", name);
}

bool VirtualPrinterData::GetPrelynStatus() const
{
    // A missing key reads as empty and so counts as off.
    const wxString value = GetValue("AnalyzeJob");
    return value.IsSameAs("yes", false) || value.IsSameAs("true", false);
}

void VirtualPrinterData::SetRoutaInfo(bool enabled, const wxString& workflowId, const wxString& workflowName)
{
    SetValue("routa", enabled ? "true" : "false");
    SetValue("ZqRoutaWorkFlowID", workflowId);
    SetValue("routaWorkflowName", workflowName);
}
