#include "UIPlugins/ColorSetup/ControlBar/Editor/BarEditorHandOff.h"

#include "UIPlugins/ColorSetup/ControlBar/BarRows.h"
#include "UIPlugins/ColorSetup/ControlBar/Rules/BarRules.h"
#include "util/Modal.h"

#include <orvane/appdata/Crypt.h>
#include <orvane/appdata/PreferencesManager.h>
#include <orvane/appdata/Settings.h>
#include <orvane/framework/DataSource.h>
#include <orvane/framework/Installation.h>
#include <orvane/framework/Programs.h>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <sys/stat.h>

namespace
{

constexpr auto EditorFolder = "VyrControlBar";
constexpr auto SettingsFile = "ControlBarSettings.dat";
constexpr auto WorkingFolder = "WorkingDir";
constexpr auto WindowWidth = "800";
constexpr auto WindowHeight = "600";
constexpr mode_t PrivateFolder = 0700;

/// A folder of this user's alone: made so, or made so again.
bool MakePrivateFolder(const wxString& path)
{
    const std::string narrow = path.utf8_string();
    struct stat status{};
    if (lstat(narrow.c_str(), &status) != 0)
        return mkdir(narrow.c_str(), PrivateFolder) == 0;
    return S_ISDIR(status.st_mode) && status.st_uid == geteuid() && chmod(narrow.c_str(), PrivateFolder) == 0;
}

/// The centre of the application's window, or of the display when there is none.
wxPoint WindowCentre(wxWindow& view)
{
    const wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (!top)
        top = wxGetTopLevelParent(&view);
    const wxRect area = top ? top->GetRect() : wxDisplay().GetGeometry();
    return {area.x + area.width / 2, area.y + area.height / 2};
}

} // namespace

std::optional<wxString> BarEditorHandOff::GetConfiFilePath()
{
    wxFileName folder = wxFileName::DirName(wxString::FromUTF8(Installation::UserConfigDir().string()));
    if (folder.GetDirCount() > 0 && folder.GetDirs().Last() == wxTheApp->GetAppName())
        folder.RemoveLastDir();
    folder.Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    folder.AppendDir(EditorFolder);
    const wxString path = folder.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
    if (!MakePrivateFolder(folder.GetPath()))
        return std::nullopt;
    return path;
}

std::optional<wxString> BarEditorHandOff::GetServerDetailsJSONStream(const wxString& workingFolder,
                                                                      BarEditorAction action,
                                                                      const wxString& barName,
                                                                      const wxString& duplicateName) const
{
    const FeatureManagerAbstract& manager = m_rows.Manager();
    const ZAZE_DataSource* source = manager.GetAPFDataSource();
    if (!source)
        return std::nullopt;

    const wxLocale* locale = wxGetLocale();
    const wxPoint centre = WindowCentre(m_rows.Window());
    wxString working = workingFolder;
    working.Replace("\\", "/");
    std::vector<std::pair<wxString, wxString>> pairs = {
        {"User", source->getLoginUserName()},
        {"Password", source->getLoginPassword()},
        {"URL", source->getIPstr()},
        {"ClientLanguage", ClientLanguageCode(locale ? locale->GetCanonicalName() : wxString())},
        {"ServerLanguage", ServerLanguageCode(manager.GetHalvoValue("Locale"))},
        {"WindowWidth", WindowWidth},
        {"WindowHeight", WindowHeight},
        {"CenterX", wxString::Format("%d", centre.x)},
        {"CenterY", wxString::Format("%d", centre.y)},
        {"Units", UnitCode(CurrentPreferences().measurementUnit)},
        {"Code", Settings::Get().barEditorCode},
        {"WorkingDir", working}};
    if (action == BarEditorAction::Edit)
        pairs.insert(pairs.end(), {{"State", "Edit"}, {"LoadCB", barName}});
    else if (action == BarEditorAction::Duplicate)
        pairs.insert(pairs.end(), {{"State", "Duplicate"}, {"LoadCB", barName}, {"LoadCBDupName", duplicateName}});
    return SettingsText(pairs);
}

bool BarEditorHandOff::GetControlBarConfigFile_CBB(wxString& path, BarEditorAction action, const wxString& barName,
                                                   const wxString& duplicateName) const
{
    const auto folder = GetConfiFilePath();
    if (!folder)
        return false;
    path = *folder + SettingsFile;
    if (wxFileName::Exists(path))
        wxRemoveFile(path);
    const wxString working = *folder + WorkingFolder;
    if (!MakePrivateFolder(working))
        return false;
    const auto text = GetServerDetailsJSONStream(working, action, barName, duplicateName);
    return text && Crypt::Write(path, text->utf8_string());
}

void BarEditorHandOff::InvokeControBarExecutable(const wxString& path) const
{
    bool started = false;
    {
        const ModalScope modal;
        // How the editor ended is its own business; it tells the server, and the server tells us.
        started = RunProgram(m_rows.Manager().GetControlBarExecutablePath(),
                             {{"--cbbwx", WindowWidth}, {"--cbbwy", WindowHeight}, {"--fileargs", path}});
    }
    if (!started)
        ShowError(&m_rows.Window(), _("The control bar editor could not be started."), _("Control Bar"));
}

void BarEditorHandOff::Run(BarEditorAction action)
{
    wxString barName;
    wxString duplicateName;
    if (action != BarEditorAction::New)
    {
        const wxArrayString names = m_rows.SelectedBars();
        if (names.size() != 1)
        {
            m_rows.RefreshToolBar();
            return;
        }
        barName = names[0];
        m_rows.SelectAfterRefill(barName);
        if (action == BarEditorAction::Duplicate)
        {
            duplicateName = UniqueBarName(barName, m_rows.BarNames());
            // The refill after the editor's change then selects the copy.
            m_rows.SelectAfterRefill(duplicateName);
        }
    }
    wxString path;
    if (GetControlBarConfigFile_CBB(path, action, barName, duplicateName))
        InvokeControBarExecutable(path);
    // The file holds the password: it goes as soon as the editor has read it and gone.
    if (!path.empty() && wxFileName::Exists(path))
        wxRemoveFile(path);
    m_rows.RefreshToolBar();
}
