// Editing a profile, and saving the edits into it, into a copy, or over another profile.

#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditDialog.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/F2ColorEditDialog.h"
#include "UIPlugins/Resources/Profiles/Dialogs/SaveLockedProfileDlg.h"
#include "UIPlugins/Resources/Profiles/ProfilesScrollPanel.h"
#include "UIPlugins/Resources/Profiles/Rules/Descriptions.h"
#include "UIPlugins/Resources/Profiles/Rules/Replacement.h"
#include "UIPlugins/Resources/Profiles/SuiteCalls.h"
#include "util/Modal.h"

#include <wx/utils.h>

namespace
{

/// A profile that has curves, in its list.
ListedProfile Listed(stProfile* profile)
{
    const bool simulation = profile->strType == ProfileTypeText::Simulation;
    return {simulation ? enumProfileType::CMYKSource : enumProfileType::Output, profile};
}

wxString NotSavedMessage(const wxString& description)
{
    return wxString::Format(_("The profile \"%s\" could not be saved."), description);
}

} // namespace

void ProfilesScrollPanel::EditProfile()
{
    const auto profile = FirstSelected();
    if (!profile)
        return;

    try
    {
        RunColorEditor(*profile);
    }
    catch (const std::exception&)
    {
        ReportError(wxString::Format(_("Profile \"%s\" is corrupted."), profile->record->description));
    }
}

/// Throws when the profile's curves cannot be loaded.
void ProfilesScrollPanel::RunColorEditor(const ListedProfile& profile)
{
    const auto run = [&](ColorEditDialogBase&& editor) {
        editor.ShowPaperSimulation(profile.record->strType == ProfileTypeText::Simulation &&
                                   m_manager->IsPaperSimulationEditSupported());
        RunModal(editor);
    };
    const wxString title = _("Color Editor");
    if (m_manager->IsNewCalibrator())
        run(ColorEditDialog(this, DialogId::Level1, title, m_manager, profile.kind, profile.record));
    else
        run(F2ColorEditDialog(this, DialogId::Level1, title, m_manager, profile.kind, profile.record));
}

void ProfilesScrollPanel::KVRSEditProfile()
{
    const wxBusyCursor busy;
    if (const auto profile = FirstSelected())
        CallSuiteForServer<ProfilingSuite::LaunchProfileEditor>("LaunchProfileEditor", *m_manager,
                                                                *profile->record);
}

SaveResult ProfilesScrollPanel::SaveColorEditor(stProfile* profile, const s_color_dataset* dataSet,
                                                stProfile** saved)
{
    const bool output = profile->strType == ProfileTypeText::Output;
    if (!output && profile->strType != ProfileTypeText::Simulation)
        return SaveResult::NotSaved;

    // The save drops what is pending too, and without it the pending set is the operator's own edit, so a
    // refusal here loses nothing.
    std::ignore = m_manager->UnSaveProfile(profile->id, profile->strType);
    stProfile* copy = nullptr;
    if (const SaveResult result = SaveLockedProfileWorkflow(profile, copy); result != SaveResult::Saved)
        return result;

    const ListedProfile target = Listed(copy ? copy : profile);
    const wxString& id = target.record->id;
    const long status =
        output ? m_manager->SaveOutputProfile(id, dataSet) : m_manager->SaveSimulatonProfile(id, {}, dataSet);
    if (status != 0)
        return ReportError(NotSavedMessage(target.record->GetDisplayName())) ? SaveResult::NotSaved
                                                                             : SaveResult::ServerGone;

    *saved = target.record;
    SelectOnly(target.kind, RowOf(target));
    return SaveResult::Saved;
}

SaveResult ProfilesScrollPanel::SaveLockedProfileWorkflow(stProfile* profile, stProfile*& copy)
{
    return SaveAsWorkflow(Listed(profile), DialogId::Level2, !profile->IsLocked(), copy);
}

SaveResult ProfilesScrollPanel::SaveLockedPaperSimProfileWorkflow(stProfile* profile, stProfile*& copy)
{
    const SaveResult result = SaveAsWorkflow(Listed(profile), DialogId::Level4, false, copy);
    if (result == SaveResult::ServerGone)
        return result;
    return copy ? SaveResult::Saved : SaveResult::NotSaved;
}

SaveResult ProfilesScrollPanel::SaveAsWorkflow(const ListedProfile& profile, int dialogId, bool allowInPlace,
                                        stProfile*& copy)
{
    copy = nullptr;
    const wxString name = profile.record->GetDisplayName();
    SaveLockedProfileDlg dialog(this, dialogId, _("Save"), *m_manager);
    dialog.PopulateProfiles(profile.kind, RowOf(profile));
    dialog.SetProfileDescription(allowInPlace ? name : GetCopyDescription(*m_manager, name));
    dialog.Centre();

    const OverwriteQuestion question{.parent = this,
                                     .dialogId = DialogId::Level4,
                                     .manager = *m_manager,
                                     .kind = profile.kind,
                                     .ownId = allowInPlace ? profile.record->id : wxString()};
    Answer answer;
    while ((answer = AnswerOf(RunModal(dialog))) == Answer::Accepted)
    {
        const DescriptionChoice choice = ResolveDescription(question, dialog.GetProfileDescription());
        if (choice.answer == Answer::Aborted)
            return SaveResult::ServerGone;
        if (choice.answer == Answer::Declined)
            continue;
        if (!choice.replaced && !m_manager->IsProfileDescUnique(choice.description))
            return SaveResult::Saved; // it is the profile's own

        copy = choice.replaced ? OverwriteExistingProfileWorkflow(profile, choice)
                               : CreateNewProfile(profile, choice.description);
        if (copy)
            return ServerHasGone() ? SaveResult::ServerGone : SaveResult::Saved;
        if (!ReportError(NotSavedMessage(choice.description)))
            return SaveResult::ServerGone;
        if (!choice.replaced)
            return SaveResult::NotSaved;
    }
    return answer == Answer::Aborted ? SaveResult::ServerGone : SaveResult::NotSaved;
}

/// Copies a profile on the server and lists the copy. Null on failure.
stProfile* ProfilesScrollPanel::CreateNewProfile(const ListedProfile& source, const wxString& description)
{
    const stProfile& record = *source.record;
    wxString id;
    const long status =
        record.IsVersion4()
            ? m_manager->CopyICC4Profile(
                  source.kind, description, record.id,
                  PrepareDescriptions(*m_manager, record.icc4Descriptions, InterfaceLocale(), description),
                  id)
            : m_manager->CopyProfile(source.kind, description, description, record.id, id);
    if (status != 0)
        return nullptr;

    AddProfileToList(source.kind, m_manager->GetProfileIndexFromID(source.kind, id));
    return m_manager->GetProfileFromID(source.kind, id);
}

/// Puts a copy of `source` in the place of the chosen profile, and gives it that profile's label. Null when
/// the chosen profile is still there.
stProfile* ProfilesScrollPanel::OverwriteExistingProfileWorkflow(const ListedProfile& source,
                                                                 const DescriptionChoice& choice)
{
    const wxString temporary = GetCopyDescription(*m_manager, choice.description);
    const ListedProfile copy{source.kind, CreateNewProfile(source, temporary)};
    if (!copy.record)
        return nullptr;

    if (Replace(*choice.replaced, copy, &Replacement::MoveLabel))
    {
        // Under whichever description, the copy is now the place for the operator's edits.
        FinishReplacement(copy, temporary, choice.description);
        return copy.record;
    }

    // A copy that could not give back the label or the default has to stay.
    const long row = RowOf(copy);
    if (copy.record->labelInDriver.empty() && !copy.record->isDefault &&
        m_manager->DeleteProfile(copy.kind, row) == 0)
        DeleteProfileFromList(copy.kind, row, copy.record->id);
    return nullptr;
}
