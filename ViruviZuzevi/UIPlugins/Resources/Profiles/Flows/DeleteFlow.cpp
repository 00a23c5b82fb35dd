// Deleting the selected profiles.

#include "UIPlugins/Resources/Profiles/Flows/DeleteFlow.h"

#include "UIPlugins/Resources/Profiles/Dialogs/DeleteDefaultProfileDlg.h"
#include "UIPlugins/Resources/Profiles/Rules/Descriptions.h"
#include "util/CalibratorSession.h"
#include "util/Modal.h"
#include "util/VyrHelper.h"

#include <algorithm>

DeleteFlow::DeleteFlow(ProfileRows& rows) : m_rows(rows), m_manager(rows.Manager())
{
}

namespace
{

constexpr int MessageWidth = 250;

// Decides whether the calibration goes along with the profile. One that other profiles use has to
// stay, so such a profile takes the plain path through DeleteOne.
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

// Asks once for the whole selection, then deletes profile by profile and finally moves the
// selection.
void DeleteFlow::Run()
{
    // A copy of the selection, because deleting rows changes the lists while the loop runs.
    const std::vector<ListedProfile> selection = m_rows.Selected();
    if (selection.empty())
        return;

    const enumProfileType firstKind = selection.front().kind;
    const int answer = ShowMessage(&m_rows.Window(),
                                   selection.size() == 1 ? _("Do you want to delete the selected profile?")
                                                         : _("Do you want to delete the selected profiles?"),
                                   ProfileManagerCaption(), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    if (answer != wxID_YES)
    {
        // An abort means that the server has gone, so the lists are left alone then; after a plain
        // no the focus returns to the list.
        if (answer != wxID_ABORT)
            m_rows.FocusList(firstKind);
        return;
    }

    long lastRow = 0;
    for (const ListedProfile& profile : selection)
    {
        // A profile may have left the lists while an earlier one's dialogs were open. Its record
        // must not be read then.
        if (m_rows.RowOf(profile) < 0)
            continue;
        // Looked up afresh because earlier deletions move the later rows up. With rows 2 and 3
        // selected, row 3 has become row 2 by its turn, so lastRow ends as 2, where the next
        // profile now stands.
        lastRow = m_rows.RowOf(profile);
        const bool withCalibration = HasOwnCalibration(m_manager, profile);
        const Outcome outcome = withCalibration ? DeleteWithCalibration(profile) : DeleteOne(profile);
        // A profile that the server keeps has been reported; the others are still deleted.
        if (outcome == Outcome::ServerGone)
            return;
    }
    // lastRow belongs to the list of the last profile. If the selection ran across lists, it says
    // nothing about the first one, and None is passed instead.
    SelectAfterDelete(selection.back().kind == firstKind ? firstKind : enumProfileType::None, lastRow);
}

void DeleteFlow::SelectAfterDelete(enumProfileType kind, long row)
{
    if (const long rows = m_rows.RowCount(kind); rows > 0)
        m_rows.SelectOnly(kind, std::min(row, rows - 1));
    else if (m_rows.FirstKind() != enumProfileType::None)
        m_rows.SelectOnly(m_rows.FirstKind(), 0);
}

DeleteFlow::Outcome DeleteFlow::DeleteWithCalibration(const ListedProfile& profile)
{
    // Name and calibration are copied now because the final message and the deletion of the
    // calibration need them after the profile has been deleted.
    const wxString name = profile.record->GetDisplayName();
    const wxString calibration = profile.record->calibration;
    // Lasts until the method returns, so it spans the question, the deletion of the profile and
    // that of its calibration.
    const CalibratorSession session(m_manager);
    if (!session.IsOpen())
    {
        const wxString message =
            Wrapped(&m_rows.Window(), wxString::Format(_("\"%s\" cannot be deleted at this time."), name)) + "\n\n" +
            Wrapped(&m_rows.Window(), _("Calibration tool must be closed before deleting the selected profile."));
        return m_rows.ReportError(message) ? Outcome::Kept : Outcome::ServerGone;
    }

    if (!m_manager.IsNonHalvoCalibration())
    {
        const wxString question = wxString::Format(
            _("Deleting the profile \"%s\" will also delete it's associated calibration setting:\"%s\"."),
            name, m_rows.CellText(*profile.record, ProfileColumn::Calibration));
        const Answer answer = AnswerOf(ShowMessage(&m_rows.Window(), Wrapped(&m_rows.Window(), question), ProfileManagerCaption(),
                                                   wxOK | wxCANCEL | wxICON_WARNING));
        // A cancel keeps this one profile and lets Run go on with the next; an abort ends the
        // whole run.
        if (answer != Answer::Accepted)
            return answer == Answer::Aborted ? Outcome::ServerGone : Outcome::Kept;
    }

    // The profile goes first, so a refusal there leaves its calibration in place. An empty
    // calibration name means there is nothing more to delete.
    const Outcome deleted = DeleteOne(profile);
    if (deleted != Outcome::Deleted || calibration.empty() || m_manager.DeleteCalibration(calibration) == 0)
        return deleted;
    const wxString message = wxString::Format(
        _("\"%s\" was deleted, but the server kept its calibration setting \"%s\"."), name, calibration);
    // The profile itself is gone at this point, but its calibration is not, hence Refused. Run
    // treats that like the other outcomes that let it continue.
    return m_rows.ReportError(Wrapped(&m_rows.Window(), message)) ? Outcome::Refused : Outcome::ServerGone;
}

DeleteFlow::Outcome DeleteFlow::DeleteOne(const ListedProfile& profile)
{
    // A default is handed on before it is deleted. Deleted from the work flow means just that the
    // handover succeeded; the profile still stands and is deleted below.
    if (m_manager.GetDefaultProfile(profile.kind, profile.record->GetColorants()) == profile.record->id)
    {
        if (const Outcome handedOn = DeleteDefaultProfileWorkflow(profile);
            handedOn != Outcome::Deleted)
            return handedOn;
    }

    // The manager deletes by row, and the lists may have changed while the dialog was open, so an
    // older row number could hit another profile.
    const long row = m_rows.RowOf(profile);
    if (row < 0)
        return Outcome::Kept;
    if (m_manager.DeleteProfile(profile.kind, row) != 0)
        return ReportFailedDelete();
    m_rows.DeleteRow(profile.kind, row, profile.record->id);
    return Outcome::Deleted;
}

DeleteFlow::Outcome DeleteFlow::DeleteDefaultProfileWorkflow(const ListedProfile& profile)
{
    DeleteDefaultProfileDlg dialog(&m_rows.Window(), DialogId::Level1, ProfileManagerCaption(), m_manager,
                                   profile.record->GetDisplayName(), GetTitleFromProfileType(profile.kind));
    dialog.PopulateProfiles(profile.kind, profile.record->GetColorants());
    dialog.Centre();
    if (const Answer answer = AnswerOf(RunModal(dialog)); answer != Answer::Accepted)
        return answer == Answer::Aborted ? Outcome::ServerGone : Outcome::Kept;

    // Without a chosen successor, or if the server refuses it, the old default stays and the
    // failure is reported.
    if (!dialog.GetProfile() || m_manager.SetDefaultProfile(profile.kind, dialog.GetProfile()) != 0)
        return ReportFailedDelete();
    m_rows.RefreshColumn(profile.kind, ProfileColumn::Icon);
    return Outcome::Deleted;
}

DeleteFlow::Outcome DeleteFlow::ReportFailedDelete()
{
    // ReportError answers false when the server has gone, which is what separates the two
    // outcomes.
    return m_rows.ReportError(_("Error in Deleting Profile")) ? Outcome::Refused : Outcome::ServerGone;
}

