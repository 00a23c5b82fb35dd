#include "UIPlugins/Resources/SpotColors/View/Flows/GroupInspectionFlow.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/framework/DataSource.h>
#include <orvane/managers/ProfilingSuite.h>

#include <wx/filefn.h>
#include <wx/filename.h>

#include <filesystem>

GroupInspectionFlow::GroupInspectionFlow(SpotGroupRows& rows) : m_rows(rows) {}

wxString GroupInspectionFlow::CreateSpotColorDirectory()
{
    if (!m_folder.empty())
        return m_folder;
    const wxString folder =
        wxFileName(m_rows.Manager()->GetTemporaryDirectory(), "SpotColorsTemp").GetFullPath();
    if (!wxDirExists(folder) && !wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL))
        return {};
    m_folder = folder;
    return m_folder;
}

void GroupInspectionFlow::EmptySpotColorsDirectory()
{
    m_inspectedFiles.clear();
    if (m_folder.empty())
        return;
    // Only the files go; a folder inside stays, and nothing is followed out of this one.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(m_folder.utf8_string(), error), end; !error && entry != end;
         entry.increment(error))
    {
        std::error_code ignored;
        if (!entry->is_directory(ignored))
            std::filesystem::remove(entry->path(), ignored);
    }
}

void GroupInspectionFlow::KVRSInspectProfile()
{
    SpotColorsManager* manager = m_rows.Manager();
    const stProfile* group = m_rows.GroupAt(m_rows.SelectedGroupRow());
    void* entry = AppsUtils::GetInstance()->GetKVRSSymbol("LaunchCompareProfileInspector");
    if (!group || !manager || !entry || manager->IsSuperImposeColorGroup(group))
        return;
    const ZAZE_DataSource* server = manager->GetAPFDataSource();
    if (!server)
        return;
    const wxString outputId = m_rows.OutputProfileId();
    wxString path;
    if (group->isUploadable)
        path = group->description;
    else
    {
        // Only the file made for this very group under this output profile is used again.
        const auto key = std::pair(group->id, outputId);
        const auto made = m_inspectedFiles.find(key);
        if (made != m_inspectedFiles.end() && wxFileExists(made->second))
            path = made->second;
        else
        {
            const wxString folder = CreateSpotColorDirectory();
            if (folder.empty() || manager->ExportNonUploadableProfile(
                                      outputId, group->id, m_rows.SelectedGroupRow(), folder, path) != 0)
                return;
            m_inspectedFiles[key] = path;
        }
    }
    reinterpret_cast<ProfilingSuite::LaunchCompareProfileInspector*>(entry)(
        server->getNamestr(), server->getIPstr(), outputId, path);
}
