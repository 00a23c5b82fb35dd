// Files that are dropped on the lists, and profiles that are dragged out of them.

#include "UIPlugins/Resources/Profiles/ProfilesScrollPanel.h"
#include "UIPlugins/Resources/Profiles/Rules/ImportRules.h"
#include "util/Modal.h"

#include <orvane/framework/Files.h>

namespace
{

/// Exports a profile into the manager's temporary folder. Gives the file, or nothing on failure.
wxString ExportTemporary(ProfilesManager& manager, const stProfile& profile)
{
    const wxString folder = manager.GetTemporaryDirectory();
    const wxString name = manager.GetProfileNameWithExt(&profile);
    // A plain name goes to the manager's own export, where a status of 0 means success. The path
    // given back is then built from the same folder and name.
    if (IsPlainFileName(name))
        return manager.ExportProfile(&profile, folder) == 0 ? folder + '/' + name : wxString();

    // The manager would write the file wherever its name leads.
    const wxString path = folder + '/' + PlainFileName(name);
    const std::string* bytes = nullptr;
    const bool read = manager.GetProfileBuffer(&profile, &bytes) == 0 && bytes;
    // When PlainFileName leaves nothing of the name, no file is written, because the path would
    // then be the folder itself.
    const bool written = read && !PlainFileName(name).empty() && WriteWholeFile(path.utf8_string(), *bytes);
    // The buffer goes back only after the write has read it, and also when the read or the write
    // has failed.
    manager.ReleaseProfileBuffer(&bytes);
    return written ? path : wxString();
}

} // namespace

// The import runs later, from the event loop, and not inside the caller. The queue takes ownership
// of the event.
void ProfilesScrollPanel::SendImportEvent(const ProfileDragData& drop)
{
    auto* event = new wxThreadEvent(wxEVT_PROFILE_DROP, 0);
    event->SetPayload(drop);
    wxQueueEvent(GetEventHandler(), event);
}

void ProfilesScrollPanel::OnProfileDrop(wxThreadEvent& event)
{
    wxGetTopLevelParent(this)->Raise();

    const auto drop = event.GetPayload<ProfileDragData>();
    // The panel's own position is subtracted, so a panel that stands at y = -100 adds 100 to the
    // height of the drop. A negative result means that no group lies there, and the kind is then
    // None.
    const int group =
        GroupAt(ComputeListCtrlSize(), drop.y + ProfileDragData::HeaderAllowance - GetPosition().y);
    const enumProfileType kind = group < 0 ? enumProfileType::None : m_groups[group].kind;
    const DropFeatures server{.pressRGB = m_session->GetServerFeatureList()->IsPressRGBServer(),
                              .nColorants = m_features.nColorants,
                              .isColorantSupported = [this](const wxString& names) {
                                  return m_manager->IsColorantSupported(names);
                              }};

    for (const wxString& path : drop.files)
    {
        // Asked again before each file, since the one before may have kept dialogs open for a long
        // time.
        if (ServerHasGone())
            return;
        const FileProfileData file = GetFileProfileData(path, InterfaceLocale());
        wxString message = file.error;
        // The check gets `message` to fill in, so an unreadable file and a refused one end in the
        // same report. The loop then goes on with the next file.
        if (message.empty() && IsProfileImportable(file, kind, server, message))
            ImportProfileWorkflow(kind, file);
        else
            ReportError(message);
    }
}

wxArrayString ProfilesScrollPanel::ExportForDrag()
{
    // Files of an earlier drag go now and not at the end of that drag, so a target that reads them
    // late still finds them.
    RemoveDragFiles();
    for (const ListedProfile& profile : GetSelectedProfiles())
    {
        if (const wxString path = ExportTemporary(*m_manager, *profile.record); !path.empty())
            m_dragFiles.push_back(path);
    }
    return m_dragFiles;
}

void ProfilesScrollPanel::OnListItemBeginDrag(wxListEvent&)
{
    wxFileDataObject files;
    for (const wxString& path : ExportForDrag())
        files.AddFile(path);
    if (files.GetFilenames().empty())
        return;

    // The drag has a loop of its own, and the panel is not to import what it hands out.
    const ModalScope modal;
    // Setting a drop target deletes the one before, which is why a new ProfileDrop is made
    // afterwards.
    SetDropTarget(nullptr);
    wxDropSource(files, this).DoDragDrop(wxDrag_DefaultMove);
    SetDropTarget(new ProfileDrop(*this));
}

void ProfilesScrollPanel::RemoveDragFiles()
{
    for (const wxString& path : m_dragFiles)
        RemoveTemporaryFile(path);
    m_dragFiles.clear();
}
