// Writing profiles to files.

#include "UIPlugins/Resources/Profiles/ProfilesScrollPanel.h"
#include "UIPlugins/Resources/Profiles/Rules/ProfileFile.h"
#include "util/Modal.h"
#include "util/VyrHelper.h"

#include <wx/app.h>
#include <wx/dirdlg.h>
#include <wx/filefn.h>
#include <wx/utils.h>

#include <algorithm>
#include <filesystem>

namespace
{

/// The bytes of an exported file's path must be fewer.
constexpr size_t PathLimit = 255;

int ShowApplicationError(wxWindow* parent, const wxString& message)
{
    return ShowMessage(parent, message, wxTheApp->GetAppDisplayName(), wxOK | wxICON_ERROR);
}

} // namespace

void ProfilesScrollPanel::ExportWorkflow(const wxString& message)
{
    wxDirDialog dialog(this, message);
    if (RunModal(dialog) != wxID_OK)
        return;

    if (VyrHelper::VyrIsDirWritable(dialog.GetPath()))
        ExportSelectedProfile(dialog.GetPath());
    else
        ShowApplicationError(this, _("Access is denied."));
}

bool ProfilesScrollPanel::ExportSelectedProfile(const wxString& folder)
{
    return std::ranges::all_of(GetSelectedProfiles(), [&](const ListedProfile& profile) {
        return RowOf(profile) < 0 || ExportOne(*profile.record, folder);
    });
}

/// False when the server has gone.
bool ProfilesScrollPanel::ExportOne(const stProfile& profile, const wxString& folder)
{
    const wxString name = m_manager->GetProfileNameWithExt(&profile);
    const wxString path = folder + wxFILE_SEP_PATH + name;
    if (!IsPlainFileName(name) || path.utf8_string().size() >= PathLimit)
        return ShowApplicationError(this, _("Invalid File Name")) != wxID_ABORT;

    if (wxFileExists(path))
    {
        const int answer =
            ShowMessage(this,
                        _("This folder already contains a file with the same name.\n\n"
                          "Would you like to replace the existing file with this one?"),
                        _("Confirm File Replace"), wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION);
        if (answer != wxID_YES)
            return answer != wxID_ABORT;
    }

    return m_manager->ExportProfile(&profile, folder) == 0 ||
           ReportError(wxString::Format(_("Error occurred while exporting the profile '%s'."),
                                        profile.GetDisplayName()));
}

wxString ProfilesScrollPanel::GetKVRSExportedProfileViewPath()
{
    RemoveTemporaryFile(m_suiteViewFile);
    m_suiteViewFile.clear();

    const wxBusyCursor busy;
    const auto profile = FirstSelected();
    if (!profile)
        return {};
    const wxString folder = m_manager->GetTemporaryDirectory();
    const wxString name = m_manager->GetProfileNameWithExt(profile->record);
    if (IsPlainFileName(name) && m_manager->ExportProfile(profile->record, folder) == 0)
        m_suiteViewFile = folder + wxFILE_SEP_PATH + name;
    return m_suiteViewFile;
}

void ProfilesScrollPanel::RemoveTemporaryFile(const wxString& path)
{
    std::error_code ignored;
    std::filesystem::remove(path.utf8_string(), ignored);
}
