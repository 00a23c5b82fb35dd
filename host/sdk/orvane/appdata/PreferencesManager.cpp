#include <orvane/appdata/PreferencesManager.h>

#include <orvane/appdata/JsonFile.h>
#include <orvane/colour/MonitorProfile.h>
#include <orvane/framework/Installation.h>

namespace
{

void ForEachField(auto& preferences, const auto& visit)
{
    visit("showToolTips", preferences.showToolTips);
    visit("measurementUnit", preferences.measurementUnit);
    visit("monitorProfilePath", preferences.monitorProfilePath);
}

JsonFile Open()
{
    return JsonFile(Installation::UserConfigDir() / "preferences.json");
}

} // namespace

PreferencesManager* PreferencesManager::GetInstance()
{
    static PreferencesManager manager;
    return &manager;
}

Preferences PreferencesManager::GetCurrentPreferences() const
{
    const JsonFile file = Open();
    Preferences preferences;
    ForEachField(preferences, [&](const char* key, auto& value) { file.Read(key, value); });
    if (preferences.monitorProfilePath.empty())
        preferences.monitorProfilePath = wxString::FromUTF8(DefaultMonitorProfile().string());
    return preferences;
}

bool PreferencesManager::SetCurrentPreferences(const Preferences& preferences)
{
    JsonFile file = Open();
    ForEachField(preferences, [&](const char* key, const auto& value) { file.Write(key, value); });
    return file.Save();
}

Preferences CurrentPreferences()
{
    return PreferencesManager::GetInstance()->GetCurrentPreferences();
}
