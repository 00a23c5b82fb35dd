/*
 * Turns dropped files into imports and dragged profiles into temporary files. A dropped file is
 * read and checked before ImportFlow gets it, and its error is reported otherwise. Paths of
 * exported files are kept in m_dragFiles, from which the next drag or the destructor removes them.
 */
#include "UIPlugins/Resources/Profiles/Flows/DragDropFlow.h"

#include "UIPlugins/Resources/Profiles/Flows/ImportFlow.h"
#include "UIPlugins/Resources/Profiles/Rules/ImportRules.h"
#include "UIPlugins/Resources/Profiles/Rules/ProfileFile.h"
#include "util/Modal.h"

#include <orvane/framework/Files.h>

#include <filesystem>

namespace
{

/// Exports a profile into the manager's temporary folder. Gives the file, or nothing on failure.
wxString ExportTemporary(ProfilesManager& manager, const stProfile& profile)
{
    const wxString folder = manager.GetTemporaryDirectory();
    const wxString name = manager.GetProfileNameWithExt(&profile);
    if (IsPlainFileName(name))
        return manager.ExportProfile(&profile, folder) == 0 ? folder + '/' + name : wxString();

    // The manager would write the file wherever its name leads.
    const wxString path = folder + '/' + PlainFileName(name);
    const std::string* bytes = nullptr;
    const bool read = manager.GetProfileBuffer(&profile, &bytes) == 0 && bytes;
    const bool written = read && !PlainFileName(name).empty() && WriteWholeFile(path.utf8_string(), *bytes);
    // Runs whether or not the read succeeded, and after the write, which still needs the bytes.
    manager.ReleaseProfileBuffer(&bytes);
    return written ? path : wxString();
}

} // namespace

void RemoveTemporaryFile(const wxString& path)
{
    // With an error code the removal reports failure instead of throwing, which matters because
    // the destructor of DragDropFlow gets here.
    std::error_code ignored;
    std::filesystem::remove(path.utf8_string(), ignored);
}

DragDropFlow::~DragDropFlow()
{
    RemoveDragFiles();
}

void DragDropFlow::ImportDropped(enumProfileType kind, const wxArrayString& files, const DropFeatures& server)
{
    for (const wxString& path : files)
    {
        // Asked before each file, since the server may go during the import or message before it.
        if (ServerHasGone())
            return;
        const FileProfileData file = GetFileProfileData(path, InterfaceLocale());
        wxString message = file.error;
        // A reading error skips the check; otherwise the check supplies the message for a refusal.
        if (message.empty() && IsProfileImportable(file, kind, server, message))
            ImportFlow(m_rows).Run(kind, file);
        else
            m_rows.ReportError(message);
    }
}

wxArrayString DragDropFlow::ExportForDrag()
{
    RemoveDragFiles();
    for (const ListedProfile& profile : m_rows.Selected())
    {
        // A profile that cannot be exported is left out of the drag without a message.
        if (const wxString path = ExportTemporary(m_rows.Manager(), *profile.record); !path.empty())
            m_dragFiles.push_back(path);
    }
    return m_dragFiles;
}

void DragDropFlow::RemoveDragFiles()
{
    for (const wxString& path : m_dragFiles)
        RemoveTemporaryFile(path);
    m_dragFiles.clear();
}
