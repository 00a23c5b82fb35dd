#include "UIPlugins/Resources/Profiles/Flows/SaveFlow.h"

#include "UIPlugins/Resources/Profiles/Flows/ReplaceSteps.h"
#include "UIPlugins/Resources/Profiles/Dialogs/OverwriteQuestion.h"
#include "UIPlugins/Resources/Profiles/Dialogs/SaveLockedProfileDlg.h"
#include "UIPlugins/Resources/Profiles/Rules/Descriptions.h"
#include "UIPlugins/Resources/Profiles/Rules/Replacement.h"
#include "util/Modal.h"

#include <tuple>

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

SaveFlow::SaveFlow(ProfileRows& rows) : m_rows(rows), m_manager(rows.Manager())
{
}

SaveResult SaveFlow::SaveEdits(stProfile* profile, const s_color_dataset* dataSet, stProfile** saved)
{
    const bool output = profile->strType == ProfileTypeText::Output;
    if (!output && profile->strType != ProfileTypeText::Simulation)
        return SaveResult::NotSaved;

    // The save drops what is pending too, and without it the pending set is the operator's own edit, so a
    // refusal here loses nothing.
    std::ignore = m_manager.UnSaveProfile(profile->id, profile->strType);
    stProfile* copy = nullptr;
    if (const SaveResult result = SaveAs(profile, copy); result != SaveResult::Saved)
        return result;

    const ListedProfile target = Listed(copy ? copy : profile);
    const wxString& id = target.record->id;
    const long status =
        output ? m_manager.SaveOutputProfile(id, dataSet) : m_manager.SaveSimulatonProfile(id, {}, dataSet);
    if (status != 0)
        return m_rows.ReportError(NotSavedMessage(target.record->GetDisplayName())) ? SaveResult::NotSaved
                                                                             : SaveResult::ServerGone;

    *saved = target.record;
    m_rows.SelectOnly(target.kind, m_rows.RowOf(target));
    return SaveResult::Saved;
}

SaveResult SaveFlow::SaveAs(stProfile* profile, stProfile*& copy)
{
    return SaveAsWorkflow(Listed(profile), DialogId::Level2, !profile->IsLocked(), copy);
}

SaveResult SaveFlow::SavePaperWhiteAs(stProfile* profile, stProfile*& copy)
{
    const SaveResult result = SaveAsWorkflow(Listed(profile), DialogId::Level4, false, copy);
    if (result == SaveResult::ServerGone)
        return result;
    return copy ? SaveResult::Saved : SaveResult::NotSaved;
}

SaveResult SaveFlow::SaveAsWorkflow(const ListedProfile& profile, int dialogId, bool allowInPlace,
                                        stProfile*& copy)
{
    copy = nullptr;
    const wxString name = profile.record->GetDisplayName();
    SaveLockedProfileDlg dialog(&m_rows.Window(), dialogId, _("Save"), m_manager);
    dialog.PopulateProfiles(profile.kind, m_rows.RowOf(profile));
    dialog.SetProfileDescription(allowInPlace ? name : GetCopyDescription(m_manager, name));
    dialog.Centre();

    const OverwriteQuestion question{.parent = &m_rows.Window(),
                                     .dialogId = DialogId::Level4,
                                     .manager = m_manager,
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
        if (!choice.replaced && !m_manager.IsProfileDescUnique(choice.description))
            return SaveResult::Saved; // it is the profile's own

        copy = choice.replaced ? OverwriteExistingProfileWorkflow(profile, choice)
                               : CreateNewProfile(profile, choice.description);
        if (copy)
            return ServerHasGone() ? SaveResult::ServerGone : SaveResult::Saved;
        if (!m_rows.ReportError(NotSavedMessage(choice.description)))
            return SaveResult::ServerGone;
        if (!choice.replaced)
            return SaveResult::NotSaved;
    }
    return answer == Answer::Aborted ? SaveResult::ServerGone : SaveResult::NotSaved;
}

stProfile* SaveFlow::CreateNewProfile(const ListedProfile& source, const wxString& description)
{
    const stProfile& record = *source.record;
    wxString id;
    const long status =
        record.IsVersion4()
            ? m_manager.CopyICC4Profile(
                  source.kind, description, record.id,
                  PrepareDescriptions(m_manager, record.icc4Descriptions, InterfaceLocale(), description),
                  id)
            : m_manager.CopyProfile(source.kind, description, description, record.id, id);
    if (status != 0)
        return nullptr;

    m_rows.AddRow(source.kind, m_manager.GetProfileIndexFromID(source.kind, id));
    return m_manager.GetProfileFromID(source.kind, id);
}

stProfile* SaveFlow::OverwriteExistingProfileWorkflow(const ListedProfile& source,
                                                                 const DescriptionChoice& choice)
{
    const wxString temporary = GetCopyDescription(m_manager, choice.description);
    const ListedProfile copy{source.kind, CreateNewProfile(source, temporary)};
    if (!copy.record)
        return nullptr;

    if (Replace(m_rows, *choice.replaced, copy, &Replacement::MoveLabel))
    {
        // Under whichever description, the copy is now the place for the operator's edits.
        FinishReplacement(m_rows, copy, temporary, choice.description);
        return copy.record;
    }

    // A copy that could not give back the label or the default has to stay.
    const long row = m_rows.RowOf(copy);
    if (copy.record->labelInDriver.empty() && !copy.record->isDefault &&
        m_manager.DeleteProfile(copy.kind, row) == 0)
        m_rows.DeleteRow(copy.kind, row, copy.record->id);
    return nullptr;
}
