// The commands of the tool bar.

#include "UIPlugins/Resources/Profiles/ProfilesScrollPanel.h"
#include "UIPlugins/Resources/Profiles/ProfilesView.h"
#include "UIPlugins/Resources/Profiles/Settings/SelectProfileForWPDlg.h"
#include "UIPlugins/Resources/Profiles/SuiteCalls.h"
#include "controls/DCToolButton.h"
#include "controls/LinkTexts.h"
#include "main/ViruviZuzeviView.h"
#include "util/Modal.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/utils.h>

namespace
{

// In device-independent pixels; OnImport converts it, so the gap keeps its apparent size on a
// dense display.
constexpr int MenuGap = 6;
// The text before the bar is what the dialog shows, and the patterns after it do the matching.
// Both cases are listed because file names may be case sensitive.
constexpr auto ProfileWildcard = ".icc,.icm|*.icc;*.icm;*.ICC;*.ICM";

} // namespace

void ProfilesView::BindCommands()
{
    Bind(wxEVT_MENU, &ProfilesView::OnSettings, this, SettingsId);
    Bind(wxEVT_MENU, &ProfilesView::OnExport, this, ExportId);
    Bind(wxEVT_MENU, &ProfilesView::OnDelete, this, DeleteId);
    // This is the id that the Delete key's accelerator sends.
    Bind(wxEVT_MENU, &ProfilesView::OnDelete, this, wxID_DELETE);
    Bind(wxEVT_MENU, &ProfilesView::OnImport, this, ImportId);
    // One handler serves the whole range from 211 to 215 and works out the entry from the id.
    Bind(wxEVT_MENU, &ProfilesView::OnMenuImport, this, FirstImportId, LastImportId);
    Bind(wxEVT_MENU, &ProfilesView::OnPaperSimulation, this, PaperSimulationId);
    Bind(wxEVT_MENU, &ProfilesView::OnNew, this, NewId);
    Bind(wxEVT_MENU, &ProfilesView::OnOutputProfile, this, OutputProfileId);
    Bind(wxEVT_MENU, &ProfilesView::OnDeviceLink, this, DeviceLinkId);

    // For controls that the profiling suite may put into the footer.
    Bind(wxEVT_BUTTON, &ProfilesView::OnEdit, this, LaunchSuiteId);
    Bind(wxEVT_BUTTON, &ProfilesView::OnEditColorPreset, this, ColorPresetButtonId);
    Bind(wxEVT_CUSTOMSTATICTEXT, &ProfilesView::OnEditColorPreset, this, ColorPresetLinkId);
    Bind(wxEVT_CUSTOMSTATICTEXT, &ProfilesView::OnEditSpotColor, this, SpotColorLinkId);
}

// Follows the XDG rule that an empty XDG_DATA_HOME counts as unset. With a home of /home/op and no
// variable, it looks for /home/op/.local/share/icc. The system folder is returned without a test
// of whether it exists.
wxString ProfilesView::Os_GetColorDirectory()
{
    wxString dataHome;
    if (!wxGetEnv("XDG_DATA_HOME", &dataHome) || dataHome.empty())
        dataHome = wxGetHomeDir() + "/.local/share";
    const wxString own = dataHome + "/icc";
    return wxDirExists(own) ? own : wxString("/usr/share/color/icc");
}

// The menu and its handler both build the list here, so an entry's place means the same to each. A
// null list of kinds gives no commands.
std::vector<ImportCommand> ProfilesView::GetImportCommands() const
{
    const std::vector<enumProfileType>* kinds = m_manager->GetProfileTypes();
    return kinds ? ImportCommandsFor(*kinds) : std::vector<ImportCommand>();
}

bool ProfilesView::FillImportMenu(wxMenu& menu) const
{
    // Ids follow the order of the commands: 211 for the first, 212 for the second. ImportLabel
    // names four kinds, so the range is wide enough as long as no kind is repeated.
    int id = FirstImportId;
    for (const ImportCommand& command : GetImportCommands())
        menu.Append(id++, command.label);
    // Tells whether the server has a list of kinds, not whether an entry was added: a list with
    // nothing importable gives true and an empty menu.
    return m_manager->GetProfileTypes() != nullptr;
}

void ProfilesView::OnImport(wxCommandEvent&)
{
    wxMenu menu;
    // The position is relative to the button, so its height plus the gap puts the menu just below
    // it.
    if (FillImportMenu(menu))
        RunPopupMenu(*m_importButton, menu, {0, m_importButton->GetSize().y + FromDIP(MenuGap)});
}

void ProfilesView::OnMenuImport(wxCommandEvent& event)
{
    const std::vector<ImportCommand> commands = GetImportCommands();
    // Id 213 gives index 2, the third entry. The index is unsigned, so an id below the first would
    // wrap to a huge value and fail the same test as one past the end, as could happen if the
    // server's kinds changed while the menu was open.
    const size_t index = event.GetId() - FirstImportId;
    if (index >= commands.size())
        return;
    const enumProfileType kind = commands[index].kind;

    wxFileDialog dialog(this, _("Open"), Os_GetColorDirectory(), {}, ProfileWildcard,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE);
    if (RunModal(dialog) != wxID_OK)
        return;
    wxArrayString paths;
    dialog.GetPaths(paths);

    // All files are checked before the first is imported, so an Abort in any message ends the
    // command with nothing imported. Any other answer leaves out just the file in question.
    std::vector<FileProfileData> files;
    for (const wxString& path : paths)
    {
        const FileProfileData file = GetFileProfileData(path);
        if (!file.error.empty())
        {
            const wxString caption = wxTheApp->GetAppDisplayName();
            if (ShowMessage(this, file.error, caption, wxOK | wxICON_ERROR) == wxID_ABORT)
                return;
        }
        else if (IsValidFile(file, kind, m_session->GetServerFeatureList()->IsPressRGBServer()))
            files.push_back(file);
        else if (ShowMessage(this,
                             _("Could not import your profile(s) because you selected the wrong device class "
                               "or type."),
                             wxTheApp->GetAppDisplayName()) == wxID_ABORT)
            return;
    }
    // The server may be lost during one import, so this is asked again before each file and the
    // rest are dropped.
    for (auto file = files.begin(); file != files.end() && !ServerHasGone(); ++file)
        m_lists->ImportProfileWorkflow(kind, *file);
}

void ProfilesView::OnSettings(wxCommandEvent&)
{
    m_lists->OnSettings();
}

void ProfilesView::OnExport(wxCommandEvent&)
{
    m_lists->ExportWorkflow(_("Select a destination"));
}

void ProfilesView::OnDelete(wxCommandEvent&)
{
    // The Delete key gets here even while the button is disabled, so the button's state decides
    // for both.
    if (m_deleteButton->IsEnabled())
        m_lists->DeleteSelectedProfile();
}

void ProfilesView::OnNew(wxCommandEvent&)
{
    const bool optimization = AppsUtils::GetInstance()->IsProfileOptimizationSupported();
    wxMenu menu;
    menu.Append(OutputProfileId, _("Output Profile..."));
    // Only the wording depends on the feature. Both labels carry DeviceLinkId and so end in
    // OnDeviceLink.
    menu.Append(DeviceLinkId, optimization ? _("Profile Optimization...") : _("Device link..."));
    RunPopupMenu(*this, menu);
}

void ProfilesView::OnOutputProfile(wxCommandEvent&)
{
    CallSuiteForServer<ProfilingSuite::LaunchPrinterProfile>("LaunchPrinterProfile", *m_manager);
}

void ProfilesView::OnDeviceLink(wxCommandEvent&)
{
    CallSuiteForServer<ProfilingSuite::LaunchDeviceLinker>("LaunchDeviceLinker", *m_manager);
}

void ProfilesView::OnPaperSimulation(wxCommandEvent&)
{
    SelectProfileForWPDlg dialog(this, DialogId::Level2, _("Select Profile"), m_manager,
                                 m_lists->GetListSelection(enumProfileType::CMYKSource), true);
    dialog.Centre();
    if (RunModal(dialog) != wxID_OK)
        return;

    // The workflow needs somewhere to put this result, but nothing here depends on it.
    bool created = false;
    // Whatever became of it has been reported; a lost server is the window's to handle.
    std::ignore = m_lists->PaperSimulationWorkflow(dialog.GetSourceProfile(), dialog.GetOutputProfile(), created);
}

void ProfilesView::SwitchTo(int subTab)
{
    // The event is sent only if there is a window to take it; SelectFeatureView is called either
    // way.
    if (ViruviZuzeviView* window = ViruviZuzeviView::Current())
        QueueFrameEvent(window, wxEVT_DCSWITCHTOCHILD, subTab);
    SelectFeatureView(subTab);
}

void ProfilesView::OnEdit(wxCommandEvent&)
{
    // Any result but 0 is taken as a failure to start and is shown to the operator.
    if (m_manager->LaunchPralt() != 0)
        ShowError(this, _("The profiling suite could not be started."), ProfileManagerCaption());
}

void ProfilesView::OnEditColorPreset(wxCommandEvent&)
{
    SwitchTo(SubTab::ColorManagement);
}

void ProfilesView::OnEditSpotColor(wxCommandEvent&)
{
    SwitchTo(SubTab::SpotColors);
}
