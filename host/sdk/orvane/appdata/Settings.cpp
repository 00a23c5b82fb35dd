#include <orvane/appdata/Settings.h>

#include <orvane/appdata/JsonFile.h>
#include <orvane/framework/Installation.h>

#include <wx/base64.h>

#include <mutex>
#include <random>

namespace
{

constexpr size_t KeyLength = 16;

std::mutex fileMutex;

void ForEachField(auto& settings, const auto& visit)
{
    visit("encryptionKey", settings.encryptionKey);
    visit("barEditorCode", settings.barEditorCode);
    visit("helpHost", settings.helpHost);
    visit("helpRedirectHost", settings.helpRedirectHost);
    visit("localHelpPage", settings.localHelpPage);
    visit("dvtBaseUrl", settings.dvtBaseUrl);
    visit("prelynHelpUrl", settings.prelynHelpUrl);
    visit("routaHelpUrl", settings.routaHelpUrl);
    visit("updaterEnabled", settings.updaterEnabled);
    visit("zentracInstalled", settings.zentracInstalled);
    visit("profilingSuite", settings.profilingSuite);
    visit("profilingSuiteBridge", settings.profilingSuiteBridge);
    visit("profileOptimization", settings.profileOptimization);
}

wxString DrawKey()
{
    constexpr std::string_view Alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source("/dev/urandom");
    std::uniform_int_distribution<size_t> pick(0, Alphabet.size() - 1);
    wxString key;
    while (key.length() < KeyLength)
        key += Alphabet[pick(source)];
    return key;
}

wxString DrawEditorCode()
{
    constexpr size_t CodeBytes = 256;
    constexpr size_t LineLength = 76;
    std::random_device source("/dev/urandom");
    std::uniform_int_distribution<int> pick(0, 255);
    unsigned char bytes[CodeBytes];
    for (unsigned char& byte : bytes)
        byte = static_cast<unsigned char>(pick(source));
    const wxString encoded = wxBase64Encode(bytes, CodeBytes);
    wxString code;
    for (size_t start = 0; start < encoded.length(); start += LineLength)
        code += (start > 0 ? " " : "") + encoded.substr(start, LineLength);
    return code;
}

JsonFile Open()
{
    return JsonFile(Installation::UserConfigDir() / "settings.json");
}

HostSettings Load(const JsonFile& file)
{
    HostSettings settings;
    ForEachField(settings, [&](const char* key, auto& value) { file.Read(key, value); });
    return settings;
}

/// A damaged file is left for its author to mend: it may hold the only copy of the key.
bool Save(JsonFile& file, const HostSettings& settings)
{
    ForEachField(settings, [&](const char* key, const auto& value) { file.Write(key, value); });
    return !file.IsDamaged() && file.Save();
}

} // namespace

HostSettings Settings::Get()
{
    const std::lock_guard lock(fileMutex);
    JsonFile file = Open();
    HostSettings settings = Load(file);
    if (settings.encryptionKey.empty() || settings.barEditorCode.empty())
    {
        // A key that was not kept could never decrypt what it encrypted.
        const bool drawsKey = settings.encryptionKey.empty();
        const bool drawsCode = settings.barEditorCode.empty();
        if (drawsKey)
            settings.encryptionKey = DrawKey();
        if (drawsCode)
            settings.barEditorCode = DrawEditorCode();
        if (!Save(file, settings))
        {
            if (drawsKey)
                settings.encryptionKey.clear();
            if (drawsCode)
                settings.barEditorCode.clear();
        }
    }
    return settings;
}

bool Settings::Update(const std::function<void(HostSettings&)>& change)
{
    const std::lock_guard lock(fileMutex);
    JsonFile file = Open();
    HostSettings settings = Load(file);
    change(settings);
    return Save(file, settings);
}
