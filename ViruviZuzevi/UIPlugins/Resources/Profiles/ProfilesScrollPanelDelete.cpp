// Deleting the selected profiles, and renaming one in place.

#include "UIPlugins/Resources/Profiles/Dialogs/DeleteDefaultProfileDlg.h"
#include "UIPlugins/Resources/Profiles/ProfileList.h"
#include "UIPlugins/Resources/Profiles/ProfilesScrollPanel.h"
#include "UIPlugins/Resources/Profiles/Rules/Descriptions.h"
#include "util/Modal.h"
#include "util/VyrHelper.h"

#include <algorithm>

namespace
{

// Deletes the selected profiles after one confirmation, and handles the events for renaming in
// place. Each selected profile goes to DeleteOne, either directly or through
// DeleteWithCalibration, which also removes a calibration that no other profile uses. DeleteOne
// has a default handed on before it deletes. Dialogs can let other changes in, so rows are looked
// up again after them, and ServerGone passes up through the steps and ends the run without a new
// selection.
constexpr int MessageWidth = 250;

/// Keeps the calibration tool reserved for a scope.
class CalibratorSession
{
public:
    explicit CalibratorSession(ProfilesManager& manager)
        : m_manager(manager), m_open(manager.OpenCalibratorSession())
    {
    }

    ~CalibratorSession()
    {
        // A session that could not be opened is not closed here.
        if (m_open)
            m_manager.CloseCalibratorSession();
    }

    // A copy would close the same session a second time.
    CalibratorSession(const CalibratorSession&) = delete;
    CalibratorSession& operator=(const CalibratorSession&) = delete;

    bool IsOpen() const { return m_open; }

private:
    ProfilesManager& m_manager;
    const bool m_open;
};

bool HasOwnCalibration(const ProfilesManager& manager, const ListedProfile& profile)
{
    return profile.kind == enumProfileType::Output && manager.IsNewCalibrator() &&
           !manager.IsOtherProfilesUseCalibration(profile.record);
}

wxString Wrapped(const wxWindow* window, const wxString& text)
{
    return VyrHelper::WrapString(text, window, window->FromDIP(MessageWidth));
}

} // namespace

void ProfilesScrollPanel::DeleteSelectedProfile()
{
    // This list holds records, not row numbers, because each deletion moves the rows below it.
    const std::vector<ListedProfile> selection = GetSelectedProfiles();
    if (selection.empty())
        return;

    const enumProfileType firstKind = selection.front().kind;
    const int answer = ShowMessage(this,
                                   selection.size() == 1 ? _("Do you want to delete the selected profile?")
                                                         : _("Do you want to delete the selected profiles?"),
                                   ProfileManagerCaption(), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    if (answer != wxID_YES)
    {
        // After an abort the list is left alone, as the server has gone.
        if (ProfilesListCtrl* list = GetListCtrl(firstKind); list && answer != wxID_ABORT)
            list->SetFocus();
        return;
    }

    long lastRow = 0;
    for (const ListedProfile& profile : selection)
    {
        // The profile may have gone while the question or a dialog for an earlier profile was
        // open.
        if (RowOf(profile) < 0)
            continue;
        // Taken before the deletion, so that afterwards the number names the row that moved up.
        // With rows 1 and 3 of five selected, the second profile is found at row 2, and the last
        // of the three remaining rows gets selected.
        lastRow = RowOf(profile);
        // Asked for each profile in turn, since an earlier deletion can leave this one as the sole
        // user of a calibration.
        const bool withCalibration = HasOwnCalibration(*m_manager, profile);
        const DeleteOutcome outcome = withCalibration ? DeleteWithCalibration(profile) : DeleteOne(profile);
        // A profile that the server keeps has been reported; the others are still deleted.
        if (outcome == DeleteOutcome::ServerGone)
            return;
    }
    // The selection is ordered by group, so equal kinds at both ends mean that it lies in one
    // list. If it spans several, no list is named.
    SelectAfterDelete(selection.back().kind == firstKind ? firstKind : enumProfileType::None, lastRow);
}

/// Selects what has taken the place of a list's row; without such a list, the very first row.
void ProfilesScrollPanel::SelectAfterDelete(enumProfileType kind, long row)
{
    const ProfilesListCtrl* list = GetListCtrl(kind);
    // After the last of four rows is deleted, row 3 is limited to 2, the new last row.
    if (list && list->GetItemCount() > 0)
        SelectOnly(kind, std::min<long>(row, list->GetItemCount() - 1));
    else if (!m_groups.empty())
        SelectOnly(m_groups.front().kind, 0);
}

ProfilesScrollPanel::DeleteOutcome ProfilesScrollPanel::DeleteWithCalibration(const ListedProfile& profile)
{
    // Name and calibration are read up front because the messages and the second deletion use them
    // after the profile has gone.
    const wxString name = profile.record->GetDisplayName();
    const wxString calibration = profile.record->calibration;
    // Held until the method returns, so it covers the question and both deletions.
    const CalibratorSession session(*m_manager);
    if (!session.IsOpen())
    {
        const wxString message =
            Wrapped(this, wxString::Format(_("\"%s\" cannot be deleted at this time."), name)) + "\n\n" +
            Wrapped(this, _("Calibration tool must be closed before deleting the selected profile."));
        return ReportError(message) ? DeleteOutcome::Kept : DeleteOutcome::ServerGone;
    }

    if (!m_manager->IsNonHalvoCalibration())
    {
        const wxString question = wxString::Format(
            _("Deleting the profile \"%s\" will also delete it's associated calibration setting:\"%s\"."),
            name, CellText(*profile.record, ProfileColumn::Calibration));
        const Answer answer = AnswerOf(ShowMessage(this, Wrapped(this, question), ProfileManagerCaption(),
                                                   wxOK | wxCANCEL | wxICON_WARNING));
        if (answer != Answer::Accepted)
            return answer == Answer::Aborted ? DeleteOutcome::ServerGone : DeleteOutcome::Kept;
    }

    const DeleteOutcome deleted = DeleteOne(profile);
    // The calibration goes second, so a profile that stays also keeps its calibration.
    if (deleted != DeleteOutcome::Deleted || calibration.empty() || m_manager->DeleteCalibration(calibration) == 0)
        return deleted;
    const wxString message = wxString::Format(
        _("\"%s\" was deleted, but the server kept its calibration setting \"%s\"."), name, calibration);
    // The profile has gone even so; the loop treats Refused like Deleted and goes on.
    return ReportError(Wrapped(this, message)) ? DeleteOutcome::Refused : DeleteOutcome::ServerGone;
}

ProfilesScrollPanel::DeleteOutcome ProfilesScrollPanel::DeleteOne(const ListedProfile& profile)
{
    if (m_manager->GetDefaultProfile(profile.kind, profile.record->GetColorants()) == profile.record->id)
    {
        // Unless another default was set, the profile stays and the outcome goes to the caller.
        if (const DeleteOutcome handedOn = DeleteDefaultProfileWorkflow(profile);
            handedOn != DeleteOutcome::Deleted)
            return handedOn;
    }

    // Looked up only now, after the dialog: the manager deletes by row, and an outdated number
    // would hit another profile.
    const long row = RowOf(profile);
    if (row < 0)
        return DeleteOutcome::Kept;
    if (m_manager->DeleteProfile(profile.kind, row) != 0)
        return ReportFailedDelete();
    // The row goes only after the manager's success, which keeps row i matched to profile i.
    DeleteProfileFromList(profile.kind, row, profile.record->id);
    return DeleteOutcome::Deleted;
}

/// Has the operator choose the default that takes this one's place. `Deleted` when it has been handed on.
ProfilesScrollPanel::DeleteOutcome ProfilesScrollPanel::DeleteDefaultProfileWorkflow(const ListedProfile& profile)
{
    DeleteDefaultProfileDlg dialog(this, DialogId::Level1, ProfileManagerCaption(), *m_manager,
                                   profile.record->GetDisplayName(), GetTitleFromProfileType(profile.kind));
    dialog.PopulateProfiles(profile.kind, profile.record->GetColorants());
    dialog.Centre();
    if (const Answer answer = AnswerOf(RunModal(dialog)); answer != Answer::Accepted)
        return answer == Answer::Aborted ? DeleteOutcome::ServerGone : DeleteOutcome::Kept;

    if (!dialog.GetProfile() || m_manager->SetDefaultProfile(profile.kind, dialog.GetProfile()) != 0)
        return ReportFailedDelete();
    // Two rows change, the old default and the new one, so the whole column is refreshed.
    RefreshColumn(profile.kind, ProfileColumn::Icon);
    return DeleteOutcome::Deleted;
}

ProfilesScrollPanel::DeleteOutcome ProfilesScrollPanel::ReportFailedDelete()
{
    // ReportError returns false when the server went while the message was open.
    return ReportError(_("Error in Deleting Profile")) ? DeleteOutcome::Refused : DeleteOutcome::ServerGone;
}

void ProfilesScrollPanel::OnStartLabelEdit(wxListEvent& event)
{
    const auto profile = FirstSelected();
    // A veto here stops editing before it starts.
    if (!profile || profile->record->IsLocked() || event.GetColumn() != 1)
        event.Veto();
}

void ProfilesScrollPanel::OnEndLabelEdit(wxListEvent& event)
{
    const auto profile = FirstSelected();
    const wxString& text = event.GetText();
    if (!profile || text.empty() || text == profile->record->GetDisplayName())
        return;

    // Edited as a copy, so a failed rename leaves the record's descriptions as they were.
    LocaleDescriptions descriptions = profile->record->icc4Descriptions;
    if (descriptions.contains(InterfaceLocale()))
        descriptions[InterfaceLocale()] = text;
    const DescriptionLists lists(descriptions);
    const long row = RowOf(*profile);
    // Version 4 profiles are sent the descriptions of all their locales, others just the new text.
    const long status = profile->record->IsVersion4()
                            ? m_manager->RenameProfile2(profile->kind, row, lists.locales, lists.descriptions)
                            : m_manager->RenameProfile(profile->kind, row, text);
    if (status == 0)
        return UpdateDetailsPanel(profile->record);
    // The veto makes the list keep the old label.
    event.Veto();
    ReportError(wxString::Format(_("\"%s\" could not be renamed."), profile->record->GetDisplayName()));
}
