// Importing a file, as a new profile or in the place of an old one.

#include "UIPlugins/Resources/Profiles/ProfileList.h"
#include "UIPlugins/Resources/Profiles/Flows/SettingsFlow.h"
#include "UIPlugins/Resources/Profiles/ProfilesScrollPanel.h"
#include "UIPlugins/Resources/Profiles/Rules/Descriptions.h"
#include "UIPlugins/Resources/Profiles/Rules/ProfileFile.h"
#include "UIPlugins/Resources/Profiles/Rules/Replacement.h"
#include "util/Modal.h"

#include <wx/filename.h>

// Brings a profile file into the manager, either as a new profile or in the place of an existing
// one. ImportProfileWorkflow settles the description first, and the answer decides which way is
// taken. Both ways go through ImportProfile, which creates the record and its row. A replacement
// comes in under a temporary description, takes over settings and device links, has the old
// profile deleted, and gets the wanted description last. An ImportFile carries the data along, and
// its descriptions are rewritten before the import.
struct ProfilesScrollPanel::ImportFile
{
    enumProfileType kind;
    wxString path;
    /// Those to be stored for a file of version 4. Without any, the profile gets a plain description.
    LocaleDescriptions descriptions;
};

bool ProfilesScrollPanel::ImportProfileWorkflow(enumProfileType kind, const FileProfileData& read)
{
    ImportFile file{kind, read.path, read.descriptions};
    const auto local = file.descriptions.find(InterfaceLocale());
    // A description for the interface's language goes before the file's general one.
    const wxString wanted = local == file.descriptions.end() ? read.description : local->second;

    const DescriptionChoice choice = ResolveDescription({.parent = this,
                                                         .dialogId = DialogId::Level1,
                                                         .manager = *m_manager,
                                                         .kind = kind,
                                                         .nameCopyAfterHolder = true},
                                                        wanted);
    if (choice.answer != Answer::Accepted)
        return false;
    // This leaves before the descriptions are prepared, since ReplaceProfile prepares them for the
    // temporary description instead.
    if (choice.replaced)
        return ReplaceProfile(file, choice);

    // A description that the operator has typed must be the one shown, whatever locales the file has.
    const wxString locale = choice.description == wanted ? InterfaceLocale() : ShownLocale(file.descriptions);
    file.descriptions = PrepareDescriptions(*m_manager, file.descriptions, locale, choice.description);
    const ListedProfile imported{kind, ImportProfile(file, choice.description)};
    if (!imported.record)
        return false;

    if (kind == enumProfileType::Output || kind == enumProfileType::DeviceLink)
        SettingsFlow(*this).Run(imported, true);
    // The row is asked for only now, because rows may have moved while the settings were open.
    SelectOnly(kind, RowOf(imported));
    if (ProfilesListCtrl* list = GetListCtrl(kind))
        list->SetFocus();
    return true;
}

/// Gives the new record, which then has its row; null after a message.
stProfile* ProfilesScrollPanel::ImportProfile(const ImportFile& file, const wxString& description)
{
    if (!m_manager->IsProfileTypeSupported(file.kind))
    {
        ReportError(_("Profile Type Not Supported"));
        return nullptr;
    }

    // Only the name with its extension is kept, so "/jobs/a.icc" gives "a.icc".
    const wxString name = wxFileName(file.path).GetFullName();
    const DescriptionLists lists(file.descriptions);
    stProfile* record = nullptr;
    const long status = file.descriptions.empty()
                            ? m_manager->ImportProfile(file.kind, description, name, file.path, &record)
                            : m_manager->ImportICCv4Profile(file.kind, name, lists.locales,
                                                            lists.descriptions, file.path, &record);
    // A success without a record counts as a failure too, so callers need to test only the
    // pointer.
    if (status != 0 || !record)
    {
        ReportError(_("Profile Not Imported"));
        return nullptr;
    }

    // The row goes in before the record is handed back, because both callers go on to select it.
    AddProfileToList(file.kind, RowOf({file.kind, record}));
    return record;
}

/// The file comes in under a temporary description, so the old profile stays until the new one has all that
/// belonged to it.
bool ProfilesScrollPanel::ReplaceProfile(ImportFile file, const DescriptionChoice& choice)
{
    const wxString temporary = GetCopyDescription(*m_manager, choice.description);
    // The wanted description is exchanged for the temporary one in the file's descriptions, so
    // that old and new can be told apart while both exist.
    file.descriptions =
        PrepareDescriptions(*m_manager, Substituted(file.descriptions, choice.description, temporary),
                            ShownLocale(file.descriptions), temporary);
    const ListedProfile successor{file.kind, ImportProfile(file, temporary)};
    if (!successor.record)
        return false;

    // The links are moved only when the settings have been, and a failure in either keeps Replace
    // from deleting the old profile.
    const bool replaced = Replace(*choice.replaced, successor, [](Replacement& replacement) {
        return replacement.ModifySettings() && replacement.MoveDeviceLinks();
    });
    // Selected in both cases, so that after a failure the operator sees where the file has ended
    // up.
    SelectOnly(file.kind, RowOf(successor));
    if (replaced)
        return FinishReplacement(successor, temporary, choice.description);

    ReportError(wxString::Format(_("\"%s\" could not be replaced. The file was imported as \"%s\"."),
                                 choice.description, temporary));
    return false;
}

// The caller's function decides what passes to the successor. When it gives false, the old profile
// is not deleted, but links and rows are refreshed all the same, since part of the move may have
// been done.
bool ProfilesScrollPanel::Replace(stProfile& old, const ListedProfile& successor,
                                  const std::function<bool(Replacement&)>& moveSettings)
{
    const enumProfileType kind = successor.kind;
    // Looked up while the manager still has the old record. After the deletion its id would no
    // longer lead to a row.
    const long oldRow = RowOf({kind, &old});
    bool deleted = false;
    {
        // The inner scope ends the Replacement before the rows are written below, so they show the
        // state that it leaves behind.
        Replacement replacement(*m_manager, kind, old, *successor.record);
        deleted = moveSettings(replacement) && replacement.DeleteOld();
    }

    if (deleted)
        DeleteProfileFromList(kind, oldRow, old.id);
    // After a lost connection, some of what was moved may have stayed with the successor.
    UpdateDeviceLinkAfterRename(successor);
    RefreshRows(kind);
    return deleted;
}

bool ProfilesScrollPanel::FinishReplacement(const ListedProfile& successor, const wxString& temporary,
                                            const wxString& wanted)
{
    // This has to wait until the old profile is gone, since that one held the wanted description.
    // A failure here does not undo the replacement: the new profile stays, under its temporary
    // description.
    if (!RenameTemporary(*m_manager, successor.kind, *successor.record, temporary, wanted))
    {
        ReportError(wxString::Format(_("\"%s\" was replaced, but the new profile could not be given its "
                                       "description. It is listed as \"%s\"."),
                                     wanted, temporary));
        return false;
    }
    RefreshCell(successor.kind, RowOf(successor), ProfileColumn::Description);
    UpdateDeviceLinkAfterRename(successor);
    UpdateActions();
    return true;
}
