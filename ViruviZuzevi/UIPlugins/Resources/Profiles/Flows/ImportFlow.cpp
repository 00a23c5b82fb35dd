/*
 * Brings a file that has been read into the manager as a profile. Run settles the description
 * first: a free one leads straight to Import and then, for some kinds, to the settings, while one
 * whose holder is to be replaced leads to ReplaceOld. That path imports under a temporary
 * description, moves the old profile's belongings across and then has the replacement finished
 * under the chosen one. The File value carries the descriptions through these steps, and they must
 * be prepared before Import reads them.
 */
#include "UIPlugins/Resources/Profiles/Flows/ImportFlow.h"

#include "UIPlugins/Resources/Profiles/Dialogs/OverwriteQuestion.h"
#include "UIPlugins/Resources/Profiles/Flows/ReplaceSteps.h"
#include "UIPlugins/Resources/Profiles/Flows/SettingsFlow.h"
#include "UIPlugins/Resources/Profiles/Rules/Descriptions.h"
#include "UIPlugins/Resources/Profiles/Rules/ProfileFile.h"
#include "UIPlugins/Resources/Profiles/Rules/Replacement.h"
#include "util/Modal.h"
#include "util/OutsideFile.h"

#include <wx/filename.h>

struct ImportFlow::File
{
    enumProfileType kind;
    wxString path;
    /// Those to be stored for a file of version 4. Without any, the profile gets a plain description.
    LocaleDescriptions descriptions;
};

bool ImportFlow::Run(enumProfileType kind, const FileProfileData& read)
{
    File file{kind, read.path, read.descriptions};
    const auto local = file.descriptions.find(InterfaceLocale());
    // The file's description in the interface's language goes before its general one.
    const wxString wanted = local == file.descriptions.end() ? read.description : local->second;

    ProfilesManager& manager = m_rows.Manager();
    const DescriptionChoice choice = ResolveDescription({.parent = &m_rows.Window(),
                                                         .dialogId = DialogId::Level1,
                                                         .manager = manager,
                                                         .kind = kind,
                                                         .nameCopyAfterHolder = true},
                                                        wanted);
    // A cancel and a lost server both end here, before anything has been imported.
    if (choice.answer != Answer::Accepted)
        return false;
    if (choice.replaced)
        return ReplaceOld(file, choice);

    // A description that the operator has typed must be the one shown, whatever locales the file has.
    const wxString locale = choice.description == wanted ? InterfaceLocale() : ShownLocale(file.descriptions);
    file.descriptions = PrepareDescriptions(manager, file.descriptions, locale, choice.description);
    const ListedProfile imported{kind, Import(file, choice.description)};
    if (!imported.record)
        return false;

    // These kinds go through the settings right after the import. A replacement does not come this
    // way, because its settings are taken over from the old profile.
    if (kind == enumProfileType::Output || kind == enumProfileType::DeviceLink)
        SettingsFlow(m_rows).Run(imported, true);
    m_rows.SelectOnly(kind, m_rows.RowOf(imported));
    m_rows.FocusList(kind);
    return true;
}

stProfile* ImportFlow::Import(const File& file, const wxString& description)
{
    ProfilesManager& manager = m_rows.Manager();
    if (!manager.IsProfileTypeSupported(file.kind))
    {
        m_rows.ReportError(_("Profile Type Not Supported"));
        return nullptr;
    }

    const wxString name = wxFileName(file.path).GetFullName();
    const DescriptionLists lists(file.descriptions);
    stProfile* record = nullptr;
    long status = 0;
    // The manager reads the file and writes the server's, which another operator may hold: the window goes on
    // answering meanwhile.
    RunOffTheInterfaceThread([&] {
        // With descriptions by locale, the single description argument goes unused, so the callers
        // must already have put the chosen text into file.descriptions.
        status = file.descriptions.empty()
                     ? manager.ImportProfile(file.kind, description, name, file.path, &record)
                     : manager.ImportICCv4Profile(file.kind, name, lists.locales, lists.descriptions, file.path,
                                                  &record);
    });
    // A success without a record counts as a failure too, since the row and the callers need the
    // record.
    if (status != 0 || !record)
    {
        m_rows.ReportError(_("Profile Not Imported"));
        return nullptr;
    }

    m_rows.AddRow(file.kind, m_rows.RowOf({file.kind, record}));
    return record;
}

// Takes the file by value because its descriptions are rewritten for the temporary name.
bool ImportFlow::ReplaceOld(File file, const DescriptionChoice& choice)
{
    ProfilesManager& manager = m_rows.Manager();
    // The old profile still holds the chosen description, so the newcomer needs another one for
    // now.
    const wxString temporary = GetCopyDescription(manager, choice.description);
    file.descriptions = PrepareDescriptions(manager, Substituted(file.descriptions, choice.description, temporary),
                                            ShownLocale(file.descriptions), temporary);
    const ListedProfile successor{file.kind, Import(file, temporary)};
    if (!successor.record)
        return false;

    // The device links are moved just when the settings have been taken over; a failure of either
    // step makes the replacement fail.
    const bool replaced = Replace(m_rows, *choice.replaced, successor, [](Replacement& replacement) {
        return replacement.ModifySettings() && replacement.MoveDeviceLinks();
    });
    // Done before the result is looked at, so the new profile is selected even if it could not
    // replace the old one.
    m_rows.SelectOnly(file.kind, m_rows.RowOf(successor));
    if (replaced)
        return FinishReplacement(m_rows, successor, temporary, choice.description);

    m_rows.ReportError(wxString::Format(_("\"%s\" could not be replaced. The file was imported as \"%s\"."),
                                        choice.description, temporary));
    return false;
}
