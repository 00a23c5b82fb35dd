// The hand-off of a group to the colour-profiling suite, which compares its gamut with the output profile.

#include "UIPlugins/Resources/SpotColors/View/SpotColorsView.h"

#include "UIPlugins/Resources/SpotColors/View/SpotColorsBottomPanel.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/framework/DataSource.h>
#include <orvane/managers/ProfilingSuite.h>

#include <wx/filefn.h>
#include <wx/filename.h>

// Yields the full path of the folder, made with its missing parents on first use, or an empty
// string when it cannot be made. KVRSInspectProfile takes the empty result as its sign to stop.
wxString SpotColorsView::CreateSpotColorDirectory() const
{
    const wxString folder = wxFileName(m_manager->GetTemporaryDirectory(), "SpotColorsTemp").GetFullPath();
    if (!wxDirExists(folder) && !wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL))
        return {};
    return folder;
}

void SpotColorsView::OnKVRSInspect(wxCommandEvent&)
{
    KVRSInspectProfile();
}

// Gets a file path for the selected group, exporting the group first if need be, and passes it to
// the suite's entry point. Without a group, a manager, the suite or a data source nothing happens.
void SpotColorsView::KVRSInspectProfile()
{
    stProfile* group = GetCurrentSelectedColorProfile();
    void* entry = AppsUtils::GetInstance()->GetKVRSSymbol("LaunchCompareProfileInspector");
    if (!group || !m_manager || !entry || m_manager->IsSuperImposeColorGroup(group))
        return;
    const ZAZE_DataSource* server = m_manager->GetAPFDataSource();
    if (!server)
        return;
    const wxString outputId = GetCurrentSelectedOutputProfileID();
    wxString path;
    if (group->isUploadable)
        path = group->description;
    else
    {
        // Only the file made for this very group under this output profile is used again.
        const auto key = std::pair(group->id, outputId);
        const auto made = m_inspectedFiles.find(key);
        // An entry whose file has gone from the disk falls through to a new export, which then
        // replaces the entry.
        if (made != m_inspectedFiles.end() && wxFileExists(made->second))
            path = made->second;
        else
        {
            const wxString folder = CreateSpotColorDirectory();
            if (folder.empty() || m_manager->ExportNonUploadableProfile(
                                      outputId, group->id, SelectedGroupRow(), folder, path) != 0)
                return;
            // Recorded only after an export that returned 0, so a failed one is tried again next
            // time.
            m_inspectedFiles[key] = path;
        }
    }
    reinterpret_cast<ProfilingSuite::LaunchCompareProfileInspector*>(entry)(
        server->getNamestr(), server->getIPstr(), outputId, path);
}
