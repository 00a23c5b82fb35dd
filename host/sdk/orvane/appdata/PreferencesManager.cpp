#include <orvane/appdata/PreferencesManager.h>

#include <orvane/appdata/JsonFile.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>

#include <lcms2.h>

#include <memory>

namespace fs = std::filesystem;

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

std::string StandardProfileBytes()
{
    const std::unique_ptr<void, decltype(&cmsCloseProfile)> profile(cmsCreate_sRGBProfile(), cmsCloseProfile);
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile.get(), nullptr, &size);
    std::string bytes(size, '\0');
    cmsSaveProfileToMem(profile.get(), bytes.data(), &size);
    return bytes;
}

/// The file is made when it is first asked for.
wxString StandardMonitorProfile()
{
    const fs::path path = Installation::UserDataDir() / "sRGB.icc";
    if (std::error_code error; !fs::exists(path, error))
    {
        fs::create_directories(path.parent_path(), error);
        WriteWholeFile(path, StandardProfileBytes());
    }
    return wxString::FromUTF8(path.string());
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
        preferences.monitorProfilePath = StandardMonitorProfile();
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
