#include <orvane/appdata/AppsUtils.h>

#include <orvane/appdata/Analytics.h>
#include <orvane/appdata/Settings.h>
#include <orvane/appdata/WebPageArguments.h>
#include <orvane/framework/Installation.h>
#include <orvane/ui/Text.h>
#include <orvane/ui/WebPageWindow.h>

#include <wx/numformatter.h>

#include <orvane/framework/Files.h>

#include <orvane/appdata/JsonUtil.h>

#include <json/writer.h>

#include <wx/display.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cctype>
#include <dlfcn.h>
#include <netdb.h>

namespace
{

bool HelpHostResolves()
{
    addrinfo* addresses = nullptr;
    if (getaddrinfo(Settings::Get().helpRedirectHost.utf8_str(), "https", nullptr, &addresses) != 0)
        return false;
    freeaddrinfo(addresses);
    return true;
}

wxString PercentEncoded(const wxString& text)
{
    wxString encoded;
    for (const unsigned char c : text.utf8_string())
    {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            encoded += wxUniChar(c);
        else
            encoded += wxString::Format("%%%02X", c);
    }
    return encoded;
}

constexpr auto WindowStatesFile = "window-states.json";
constexpr std::uintmax_t LargestWindowStates = 1 << 20;

std::filesystem::path WindowStatesPath()
{
    return Installation::UserConfigDir() / WindowStatesFile;
}

Json::Value ReadWindowStates()
{
    const auto bytes = ReadWholeFile(WindowStatesPath(), LargestWindowStates);
    auto root = bytes ? JsonUtil::Parse(*bytes) : std::nullopt;
    if (!root || !root->isObject())
        return Json::objectValue;
    return std::move(*root);
}

} // namespace

void AppsUtils::SetWindowState(wxWindow* window, const wxString& key, const wxSize& defaultSize) const
{
    if (!window)
        return;
    // The file is the user's to edit: a member of another type is no size.
    const Json::Value state = ReadWindowStates()[key.utf8_string()];
    const auto number = [&](const char* name) { return JsonUtil::IntOf(JsonUtil::Member(state, name)); };
    const wxRect stored(number("X"), number("Y"), number("Width"), number("Height"));
    if (state.isObject() && stored.width > 0 && stored.height > 0 && wxDisplay::GetFromPoint(stored.GetTopLeft()) != wxNOT_FOUND)
    {
        window->SetSize(stored);
        return;
    }
    window->SetSize(window->FromDIP(defaultSize));
}

bool AppsUtils::SaveWindowState(wxWindow* window, const wxString& key) const
{
    if (!window)
        return false;
    Json::Value root = ReadWindowStates();
    const wxRect rect = window->GetRect();
    Json::Value& state = JsonUtil::ObjectMember(root, key.utf8_string().c_str());
    state["X"] = rect.x;
    state["Y"] = rect.y;
    state["Width"] = rect.width;
    state["Height"] = rect.height;
    std::error_code error;
    std::filesystem::create_directories(WindowStatesPath().parent_path(), error);
    return WriteWholeFile(WindowStatesPath(), Json::writeString(Json::StreamWriterBuilder(), root), 0600);
}

AppsUtils* AppsUtils::GetInstance()
{
    static AppsUtils utils;
    return &utils;
}

wxString AppsUtils::FormatDateTime(const wxDateTime& time)
{
    return time.IsValid() ? time.FormatDate() + ' ' + time.FormatTime() : wxString();
}

bool AppsUtils::IsHalvoUpdaterEnabled() const
{
    return Settings::Get().updaterEnabled;
}

bool AppsUtils::IsZentracInstall() const
{
    return Settings::Get().zentracInstalled;
}

wxString AppsUtils::GetDvtBaseURL() const
{
    return Settings::Get().dvtBaseUrl;
}

wxString AppsUtils::GetCalibrator3AppPath() const
{
    return wxString::FromUTF8((Installation::ProgramDir() / "calibrator").string());
}

wxString AppsUtils::GetPreflightAppPath() const
{
    return wxString::FromUTF8((Installation::ProgramDir() / "preflight").string());
}

bool AppsUtils::IsKVRSInstalled() const
{
    return wxFileExists(Settings::Get().profilingSuite);
}

bool AppsUtils::IsProfileOptimizationSupported() const
{
    return Settings::Get().profileOptimization;
}

void* AppsUtils::GetKVRSSymbol(const wxString& name) const
{
    if (!IsKVRSInstalled())
        return nullptr;
    void* library = dlopen(Settings::Get().profilingSuite.utf8_str(), RTLD_NOW);
    return library ? dlsym(library, name.utf8_str()) : nullptr;
}

wxString AppsUtils::GetSpectaroBridgePathApp() const
{
    if (!IsKVRSInstalled())
        return {};
    const HostSettings settings = Settings::Get();
    if (!settings.profilingSuiteBridge.empty())
        return settings.profilingSuiteBridge;
    return wxFileName(settings.profilingSuite).GetPath();
}

void AppsUtils::ApplicationLaunched(const wxString& application, bool launched)
{
    Analytics::Action("ApplicationLaunched", {{"application", application}, {"launched", launched ? "1" : "0"}});
}

void AppsUtils::SetHalvoUpdateInProgress(const wxString& server, bool running)
{
    const std::lock_guard lock(m_updatesMutex);
    int& count = m_updatesRunning[server];
    count = std::max(0, count + (running ? 1 : -1));
    if (count == 0)
        m_updatesRunning.erase(server);
}

bool AppsUtils::isHalvoUpdateInProgress(wxString& name) const
{
    const std::lock_guard lock(m_updatesMutex);
    if (m_updatesRunning.empty())
        return false;
    name = m_updatesRunning.begin()->first;
    return true;
}

wxString AppsUtils::GetVyrPreferenceDir() const
{
    return wxString::FromUTF8(Installation::UserConfigDir().string());
}

wxString AppsUtils::GetPreferenceDir(const wxString& name) const
{
    std::filesystem::path folder = Installation::UserConfigDir() / "DeviceCenter" / "Preferences";
    if (!name.empty())
        folder /= name.utf8_string();
    return wxString::FromUTF8(folder.string());
}

wxString AppsUtils::GetJobPropertiesPresetsDir(const wxString& serverName) const
{
    wxString folderName = serverName;
    folderName.Replace("/", "_");
    folderName.Replace(wxString(wxUniChar(0)), "_");
    if (folderName.empty() || folderName == "." || folderName == "..")
        folderName = "_" + folderName;
    const std::filesystem::path grandparent =
        std::filesystem::path(GetPreferenceDir({}).utf8_string()).parent_path().parent_path();
    return wxString::FromUTF8((grandparent / "Qel" / "JPData" / folderName.utf8_string() / "Presets").string());
}

wxString AppsUtils::GetBackupListPreferenceDir() const
{
    const std::filesystem::path folder = Installation::UserDataDir() / "DeviceCenter" / "Backups";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return wxString::FromUTF8(folder.string());
}

wxString AppsUtils::GetImposeTemplatePath() const
{
    return wxString::FromUTF8((Installation::UserDataDir() / "Imposition Templates").string());
}

wxString AppsUtils::HalvoApiDropDir(const wxString& preferenceDir)
{
    wxFileName folder = wxFileName::DirName(preferenceDir);
    folder.RemoveLastDir();
    for (const char* name : {"HalvoUpdater", "ipc_hu", "halvo_api"})
        folder.AppendDir(name);
    return folder.GetPath();
}

void AppsUtils::LaunchWebPage(const wxString& name, const wxString& arguments)
{
    constexpr int DefaultWidth = 800;
    constexpr int DefaultHeight = 600;
    wxString url;
    wxString query;
    long width = DefaultWidth;
    long height = DefaultHeight;
    for (const auto& [key, value] : ParseWebPageArguments(arguments))
    {
        if (key == "URL")
            url = value;
        else if (key == "WindowWidth")
            value.ToLong(&width);
        else if (key == "WindowHeight")
            value.ToLong(&height);
        else
            query += (query.empty() ? "?" : "&") + PercentEncoded(key) + "=" + PercentEncoded(value);
    }
    if (!url.empty())
        OpenWebPageWindow(name, url + query, static_cast<int>(width), static_cast<int>(height));
}

void AppsUtils::CloseWebPage(const wxString& name)
{
    for (wxWindow* window : wxTopLevelWindows)
    {
        if (window->GetName() == name)
        {
            window->Close(true);
            return;
        }
    }
}

bool AppsUtils::GetInternetConnectivityStatus() const
{
    std::unique_lock lock(m_probeMutex);
    const std::function<bool()> probe = m_probe;
    lock.unlock();
    return probe ? probe() : HelpHostResolves();
}

void AppsUtils::SetConnectivityProbe(std::function<bool()> probe)
{
    const std::lock_guard lock(m_probeMutex);
    m_probe = std::move(probe);
}

wxString AppsUtils::GetFormatPageSizeForUnit(double& width, double& height, const wxString& unit, bool) const
{
    const UNITS units = UnitsFromName(unit);
    const int decimals = units == UNITS::Inches ? 2 : 1;
    const auto format = [&](double points) {
        return wxNumberFormatter::ToString(PointsToUnits(points, units), decimals,
                                           wxNumberFormatter::Style_NoTrailingZeroes);
    };
    if (height == 0)
        return format(width) + " " + UnitsSuffix(units);
    return format(width) + " x " + format(height) + " " + UnitsSuffix(units);
}
