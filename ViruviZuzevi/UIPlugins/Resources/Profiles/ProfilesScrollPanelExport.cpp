// Writing profiles to files: the export flow, and the copy that the profiling suite is shown.

#include "UIPlugins/Resources/Profiles/Flows/ExportFlow.h"
#include "UIPlugins/Resources/Profiles/ProfilesScrollPanel.h"
#include "UIPlugins/Resources/Profiles/Rules/ProfileFile.h"

#include <wx/filefn.h>
#include <wx/utils.h>

#include <filesystem>

// Hands exports chosen by the operator to an ExportFlow, and keeps one temporary copy of the first
// selected profile for viewing. The path of that copy stays in m_suiteViewFile, and each request
// deletes the old copy before it makes another, so an empty path means that there is none.
void ProfilesScrollPanel::ExportWorkflow(const wxString& message)
{
    ExportFlow(*this).Run(message);
}

bool ProfilesScrollPanel::ExportSelectedProfile(const wxString& folder)
{
    return ExportFlow(*this).ExportSelected(folder);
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
    // With an error code, remove does not throw when the file is missing, still in use, or the
    // path is empty.
    std::error_code ignored;
    std::filesystem::remove(path.utf8_string(), ignored);
}
