#include "UIPlugins/Resources/SpotColors/View/Flows/GroupFilesFlow.h"

#include "UIPlugins/Resources/SpotColors/Dialogs/GroupNameDialogs.h"
#include "controls/DCToolButton.h"
#include "controls/ReportList/ProfilesListCtrl.h"
#include "util/Modal.h"
#include "util/OutsideFile.h"
#include "util/Refusal.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/Themer.h>
#include <orvane/colour/LmICC.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>

#include <wx/fileconf.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace
{

constexpr auto ExportWildcard = ".icc|*.icc|.icm|*.icm";
constexpr auto ImportWildcard = ".icc,.icm|*.icc;*.icm";
constexpr std::uintmax_t LargestProfile = 64 * 1024 * 1024;

/// The remembered folders of one server, on this computer.
class LocalSettings
{
public:
    explicit LocalSettings(const wxString& sessionName)
        : m_config(sessionName, "",
                   wxString::FromUTF8(
                       (Installation::UserConfigDir() / ("SpotColors_" + sessionName.utf8_string() + ".ini"))
                           .string()),
                   "", wxCONFIG_USE_LOCAL_FILE)
    {
    }

    wxString Read(const wxString& group, const wxString& key)
    {
        m_config.SetPath("/" + group);
        return m_config.Read(key, wxString());
    }
    /// A folder that differs from the remembered one only in letter case is not written again.
    void Remember(const wxString& group, const wxString& key, const wxString& folder)
    {
        if (folder.IsSameAs(Read(group, key), false))
            return;
        std::error_code error;
        std::filesystem::create_directories(Installation::UserConfigDir(), error);
        m_config.SetPath("/" + group);
        m_config.Write(key, folder);
        m_config.Flush();
    }

private:
    wxFileConfig m_config;
};

bool IsNamedColorProfile(const std::string& bytes)
{
    LmICCInstance* instance = LmICC_getInstanceFromBuffer(bytes);
    const bool named = instance && LmICC_getProfileClass(instance) == icSigNamedColorClass;
    LmICC_releaseInstance(&instance);
    return named;
}

} // namespace

GroupFilesFlow::GroupFilesFlow(SpotGroupRows& rows) : m_rows(rows) {}

wxString GroupFilesFlow::GetProfilesDir()
{
    const wxString folder =
        wxFileName(wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Cache), "").GetPath() +
        "/VyrSpotColors";
    if (!wxDirExists(folder))
        wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
    return folder;
}

wxString GroupFilesFlow::StartFolder(const wxString& remembered)
{
    // Linux has no folders that a program must be let into, so a remembered folder is offered while it
    // exists.
    return !remembered.empty() && wxDirExists(remembered) ? remembered : GetProfilesDir();
}

void GroupFilesFlow::OnExport()
{
    SpotColorsManager* manager = m_rows.Manager();
    const stProfile* group = m_rows.GroupAt(m_rows.SelectedGroupRow());
    if (!group || !manager || !group->isUploadable || manager->IsSuperImposeColorGroup(group))
        return;
    LocalSettings settings(m_rows.ServerKey());
    const wxString remembered = settings.Read("Export", "SpotExportPath");
    wxFileDialog dialog(&m_rows.Window(), _("Export"), StartFolder(remembered),
                        group->GetDisplayName() + ".icc", ExportWildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (RunModal(dialog) != wxID_OK || ServerHasGone())
        return;
    const wxString folder = dialog.GetDirectory();
    if (!VyrHelper::VyrIsDirWritable(folder))
    {
        ShowError(&m_rows.Window(), _("Access is denied."), wxTheApp->GetAppDisplayName());
        return;
    }
    wxString file = wxFileName(dialog.GetPath()).GetFullName();
    if (manager->ExportProfile(enumProfileType::SpotColorGroup, group->id, folder, file) != 0)
    {
        ShowError(&m_rows.Window(), _("Error occurred while exporting the profile."), _("Spot Colors"));
        if (ServerHasGone())
            return;
    }
    settings.Remember("Export", "SpotExportPath", folder);
}

void GroupFilesFlow::OnImport()
{
    SpotColorsManager* manager = m_rows.Manager();
    if (!manager || m_rows.ReadOnly())
        return;
    LocalSettings settings(m_rows.ServerKey());
    const wxString remembered = settings.Read("Import", "SpotImportPath");
    wxFileDialog dialog(&m_rows.Window(), _("Import"), StartFolder(remembered), "", ImportWildcard,
                        wxFD_OPEN);
    if (RunModal(dialog) != wxID_OK || ServerHasGone())
        return;
    const wxString folder = dialog.GetDirectory();
    const wxString file = wxFileName(dialog.GetPath()).GetFullName();

    const OutsideFile read = ReadOutsideFile(dialog.GetPath(), LargestProfile);
    if (!read.bytes || !IsNamedColorProfile(*read.bytes))
    {
        ShowError(&m_rows.Window(), read.bytes ? _("Not a valid named color profile.") : read.error,
                  _("Spot Colors"));
        return;
    }
    // The group takes its name from the file, by the rule that the group dialogs hold a typed name to.
    const wxString fromFile = GroupNameOfFile(file);
    if (fromFile.empty())
    {
        ShowError(&m_rows.Window(),
                  wxString::Format(_("The file \"%s\" gives the group no name: its name is empty or blank before "
                                     "its first dot."),
                                   file),
                  _("Spot Colors"));
        return;
    }
    // What the import reads of the server may be refused, as while another operator holds its file.
    bool imported = false;
    const long row = m_rows.SelectedGroupRow();
    if (!DoneUnlessRefused(&m_rows.Window(), wxString::Format(_("The file \"%s\" was not imported."), file),
                           _("Spot Colors"), [&] { imported = Import(*read.bytes, fromFile, file, row); }))
        return;
    if (ServerHasGone())
        return;
    if (imported)
        m_rows.RefreshGroups(row < 0 ? 0 : row);
    settings.Remember("Import", "SpotImportPath", folder);
}

bool GroupFilesFlow::Import(const std::string& bytes, const wxString& fromFile, const wxString& file, long row)
{
    SpotColorsManager* manager = m_rows.Manager();
    const wxString name = GetUniqueFileDescription(fromFile);
    if (name.empty())
        return false;
    // The manager reads the copy that was checked, not the file that may have changed since. Another operator
    // may hold the server's file, so the window goes on answering while the import waits for it.
    const std::filesystem::path copy =
        std::filesystem::path(manager->GetTemporaryDirectory().utf8_string()) / "SpotColorsImport.icc";
    const wxString copyPath = wxString::FromUTF8(copy.string());
    const long managerRow = row < 0 ? -1 : m_rows.ManagerRow(row);
    bool imported = false;
    RunOffTheInterfaceThread([&] {
        const struct Removal
        {
            const std::filesystem::path& copy;
            ~Removal()
            {
                std::error_code ignored;
                std::filesystem::remove(copy, ignored);
            }
        } removal{copy};
        wxString newId;
        imported = WriteWholeFile(copy, bytes, 0600) &&
                   manager->ImportProfile(enumProfileType::SpotColorGroup, name, file, copyPath, managerRow,
                                          newId) == 0;
    });
    if (!imported)
        ShowError(&m_rows.Window(), _("Error occurred while importing the profile."), _("Spot Colors"));
    return imported;
}

wxString GroupFilesFlow::GetUniqueFileDescription(const wxString& name)
{
    SpotColorsManager* manager = m_rows.Manager();
    if (manager->IsProfileNameUnique(name) == 0)
        return name;
    wxString proposal;
    manager->GetUniqueProfileName(name, proposal);
    SpotColorsImportGroupDialog dialog(
        &m_rows.Window(), DialogId::Level1, _("Choose New File Description"),
        [manager](const wxString& entered) { return manager->IsProfileNameUnique(entered) != 0; });
    dialog.SetBackgroundColour(GetTheme().background);
    dialog.SetGroupName(proposal);
    dialog.CentreOnParent();
    if (RunModal(dialog) != wxID_OK)
        return {};
    wxString entered;
    dialog.GetGroupName(entered);
    return entered;
}
