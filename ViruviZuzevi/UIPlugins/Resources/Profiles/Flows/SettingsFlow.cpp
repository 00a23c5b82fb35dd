// The settings dialogs: checking their entries against the other profiles, and applying them.
// The settings are saved one after another; the first that the server refuses ends it, and the operator is told.

#include "UIPlugins/Resources/Profiles/Flows/SettingsFlow.h"

#include "UIPlugins/Resources/Profiles/Flows/ReplaceSteps.h"
#include "UIPlugins/Resources/Profiles/Rules/Descriptions.h"
#include "UIPlugins/Resources/Profiles/Rules/Replacement.h"
#include "UIPlugins/Resources/Profiles/Settings/DeviceLinkErrorDlg.h"
#include "UIPlugins/Resources/Profiles/Settings/DeviceLinkProfileSettingsDialog.h"
#include "UIPlugins/Resources/Profiles/Settings/ProfileSettingsDialog.h"
#include "util/ChangeSteps.h"
#include "util/Modal.h"

/// What was entered for a source or output profile.
struct SettingsFlow::ProfileSettings
{
    ProfileSettings(ProfileSettingsDialog& dialog, const stProfile& profile);

    /// As typed; for version 4, that of the interface's locale.
    wxString description;
    LocaleDescriptions descriptions;
    wxString label;
    wxArrayString calibrations;
    wxString pressColorMode;
    wxArrayString mediaTypes;
    DescriptionChoice choice;
    /// For version 4, the descriptions as the dialog was given them.
    LocaleDescriptions shown;
};

/// What was entered for a device link.
struct SettingsFlow::LinkSettings
{
    LinkPair pair;
    DescriptionChoice choice;
};

SettingsFlow::SettingsFlow(ProfileRows& rows) : m_rows(rows), m_manager(rows.Manager())
{
}

namespace
{

const wxSize OutputDialogSize(500, 500);

/// Shows a dialog, with its entries kept, until `check` accepts them. False when it is given up.
bool RunUntilAccepted(wxDialog& dialog, const std::function<Answer()>& check)
{
    dialog.Centre();
    while (RunModal(dialog) == wxID_OK)
    {
        if (const Answer answer = check(); answer != Answer::Declined)
            return answer == Answer::Accepted;
    }
    return false;
}

/// The first profile of the kind, other than this one, that `matches`.
stProfile* FindOther(const ProfilesManager& manager, const ListedProfile& profile,
                     const std::function<bool(const stProfile&)>& matches)
{
    for (long row = 0; stProfile* other = manager.GetProfileFromIndex(profile.kind, row); ++row)
    {
        if (other->id != profile.record->id && matches(*other))
            return other;
    }
    return nullptr;
}

/// Whether `replaced` may be deleted for the sake of `edited`, which is to get `label`.
bool CanTakePlaceOf(const ProfilesManager& manager, const ListedProfile& edited, const stProfile& replaced,
                    const wxString& label)
{
    // The descriptions of a locked version 4 profile can be typed over, but the server will not store them.
    if (edited.record->IsLocked())
        return false;
    // A label that must have a holder can go with its profile only if the edited one takes it.
    return manager.IsSetAssocToNoneAllowedForProfId(edited.kind, replaced.id) ||
           replaced.labelInDriver.IsSameAs(label, false);
}

} // namespace

SettingsFlow::ProfileSettings::ProfileSettings(ProfileSettingsDialog& dialog, const stProfile& profile)
    : label(dialog.GetLabelSelection()), calibrations(dialog.GetCalibrationSelection()),
      pressColorMode(dialog.GetPressColorModeSelection())
{
    dialog.GetMediaSettings(mediaTypes);
    if (!profile.IsVersion4())
    {
        description = dialog.GetProfileDescription();
        return;
    }

    dialog.GetMapDescriptions(descriptions);
    if (const auto local = descriptions.find(InterfaceLocale()); local != descriptions.end())
        description = local->second;
    descriptions = Substituted(descriptions, {}, description);
}

void SettingsFlow::Run()
{
    for (const ListedProfile& profile : m_rows.Selected())
    {
        if (!GetTitleFromProfileType(profile.kind).empty())
            return Run(profile, false);
    }
}

void SettingsFlow::Run(const ListedProfile& profile, bool justImported)
{
    if (profile.kind == enumProfileType::DeviceLink)
        DeviceLinkSettingsWorkflow(profile, justImported);
    else
        ProfileSettingsWorkflow(profile);
}

/// For source and output profiles of every version.
void SettingsFlow::ProfileSettingsWorkflow(const ListedProfile& profile)
{
    const bool output = profile.kind == enumProfileType::Output;
    ProfileSettingsDialog dialog(
        &m_manager, profile.record, profile.kind, &m_rows.Window(), DialogId::Level1,
        output ? _("Output Profile Settings") : _("Profile Settings"), wxDefaultPosition,
        output && !profile.record->IsVersion4() ? m_rows.Window().FromDIP(OutputDialogSize) : wxDefaultSize);

    // What the operator is shown: the save changes only the locales that they change of it.
    const LocaleDescriptions shown = profile.record->icc4Descriptions;
    std::optional<ProfileSettings> settings;
    const bool accepted = RunUntilAccepted(dialog, [&] {
        if (m_rows.RowOf(profile) < 0)
            return Answer::Aborted;
        settings.emplace(dialog, *profile.record);
        settings->shown = shown;
        Answer answer = CheckDescription(profile, *settings);
        if (answer == Answer::Accepted)
            answer = CheckLabel(profile, *settings);
        return answer == Answer::Accepted ? CheckMediaTypes(profile, *settings) : answer;
    });
    if (accepted && m_rows.RowOf(profile) >= 0)
        ApplySettings(profile, *settings);
}

void SettingsFlow::DeviceLinkSettingsWorkflow(const ListedProfile& link, bool justImported)
{
    DeviceLinkProfileSettingsDialog dialog(&m_manager, link.record, justImported, &m_rows.Window(), DialogId::Level1,
                                           _("Device Link Profile Settings"));
    LinkSettings settings;
    const bool accepted = RunUntilAccepted(dialog, [&] {
        if (m_rows.RowOf(link) < 0)
            return Answer::Aborted;
        settings = {{dialog.GetSourceString(), dialog.GetOutputString()},
                    OverWriteDeviceLink(link, dialog.GetProfileDescription())};
        return settings.choice.answer == Answer::Accepted ? CheckPair(link, settings)
                                                          : settings.choice.answer;
    });
    if (accepted && m_rows.RowOf(link) >= 0)
        ApplySettings(link, settings);
}

/// Asks what to do if another profile has the description that this one, of any kind, is to get.
DescriptionChoice SettingsFlow::OverWriteDeviceLink(const ListedProfile& profile,
                                                           const wxString& description)
{
    if (description == profile.record->GetDisplayName())
        return {Answer::Accepted, description};
    return ResolveDescription({.parent = &m_rows.Window(),
                               .dialogId = DialogId::Level2,
                               .manager = m_manager,
                               .kind = profile.kind,
                               .ownId = profile.record->id},
                              description);
}

Answer SettingsFlow::CheckDescription(const ListedProfile& profile, ProfileSettings& settings)
{
    settings.choice = OverWriteDeviceLink(profile, settings.description);
    const stProfile* replaced = settings.choice.replaced;
    if (!replaced || CanTakePlaceOf(m_manager, profile, *replaced, settings.label))
        return settings.choice.answer;

    const wxString message =
        wxString::Format(_("\"%s\" cannot be overwritten."), settings.choice.description);
    return m_rows.ReportError(message) ? Answer::Declined : Answer::Aborted;
}

Answer SettingsFlow::CheckLabel(const ListedProfile& profile, const ProfileSettings& settings)
{
    const auto holdsLabel = [&](const stProfile& other) { return other.labelInDriver == settings.label; };
    if (settings.label.empty() || !FindOther(m_manager, profile, holdsLabel))
        return Answer::Accepted;
    return AskToReassign(settings.label, *profile.record);
}

Answer SettingsFlow::CheckMediaTypes(const ListedProfile& profile, const ProfileSettings& settings)
{
    wxString inUse;
    if (profile.kind != enumProfileType::Output || !m_rows.Features().mediaTypes ||
        !m_manager.IsMediaSettingsExist(profile.record->id, settings.mediaTypes, inUse))
        return Answer::Accepted;
    return AskToReassign(inUse, *profile.record);
}

Answer SettingsFlow::AskToReassign(const wxString& what, const stProfile& profile)
{
    const wxString question = wxString::Format(
        _("%s is in use by another profile.\nPress OK to overwrite %s profile assignment to %s."), what, what,
        profile.GetDisplayName());
    return AnswerOf(
        ShowMessage(&m_rows.Window(), question, ProfileManagerCaption(), wxOK | wxCANCEL | wxICON_INFORMATION));
}

/// No two links may join the same pair; with the operator's consent, this takes it from the one that does.
Answer SettingsFlow::CheckPair(const ListedProfile& link, const LinkSettings& settings)
{
    if (settings.pair.source.empty() || settings.pair.output.empty())
        return Answer::Accepted;
    const auto joinsPair = [&](const stProfile& other) { return PairOf(m_manager, other) == settings.pair; };
    if (!FindOther(m_manager, link, joinsPair))
        return Answer::Accepted;

    DeviceLinkErrorDlg question(&m_rows.Window(), DialogId::Level2,
                                GetTitleFromProfileType(SourceKindOf(m_manager, *link.record)),
                                ProfileManagerCaption());
    const Answer answer = AnswerOf(RunModal(question));
    stProfile* holder = FindOther(m_manager, link, joinsPair);
    if (answer != Answer::Accepted || !holder || m_rows.RowOf(link) < 0 || SetPair({link.kind, holder}, {}))
        return answer;
    const wxString message = wxString::Format(
        _("The server did not take the profiles from \"%s\", so they cannot be given to this link."),
        holder->GetDisplayName());
    return m_rows.ReportError(message) ? Answer::Declined : Answer::Aborted;
}

bool SettingsFlow::SetPair(const ListedProfile& link, const LinkPair& pair)
{
    if (m_manager.UpdateDeviceLinkProfile(link.record->id, pair.source, pair.output) != 0)
        return false;
    m_rows.RefreshCell(link.kind, m_rows.RowOf(link), ProfileColumn::SourceProfile);
    m_rows.RefreshCell(link.kind, m_rows.RowOf(link), ProfileColumn::OutputProfile);
    return true;
}

void SettingsFlow::ApplySettings(const ListedProfile& profile, const ProfileSettings& settings)
{
    const wxString& id = profile.record->id;
    const wxString& description = settings.choice.description;
    ChangeSteps steps;
    if (m_rows.Features().labels)
        steps.Then(_("the label in the driver"),
                   [&] { return m_manager.UpdateLabelInDriver(profile.kind, id, settings.label) == 0; });
    if (profile.kind == enumProfileType::Output)
        ApplyOutputSettings(*profile.record, settings, steps);

    steps.Then(_("the description"), [&]() -> StepAnswer {
        if (!DeleteReplaced(profile, settings.choice, settings.label))
            return false;
        const long result =
            profile.record->IsVersion4()
                ? m_manager.AddICC4Desc(profile.kind, id,
                                        PrepareDescriptions(m_manager, settings.descriptions, InterfaceLocale(),
                                                            description, id),
                                        settings.shown)
                : m_manager.AddDesc(profile.kind, id, description);
        m_rows.UpdateLinksAfterRename(profile);
        if (result == ChangedByAnotherOperator)
            return StepAnswer::RefusedBecause(
                _("Another operator changed the description of the same language after you opened the settings. "
                  "The list now shows the descriptions on the server."));
        return StepAnswer(result == 0);
    });
    m_rows.RefreshRows(profile.kind);
    steps.ReportRefusal(&m_rows.Window(), ProfileManagerCaption());
}

void SettingsFlow::ApplyOutputSettings(const stProfile& profile, const ProfileSettings& settings,
                                              ChangeSteps& steps)
{
    if (CanSetCalibration(m_manager) && !settings.calibrations.empty())
        steps.Then(_("the calibration"),
                   [&] { return m_manager.SetCalibration(profile.id, settings.calibrations) == 0; });
    if (m_manager.IsPressColorModeSupported())
        steps.Then(_("the press color mode"),
                   [&] { return m_manager.SetPressColorMode(profile.id, settings.pressColorMode) == 0; });
    if (m_rows.Features().mediaTypes)
        steps.Then(_("the media types"),
                   [&] { return m_manager.UpdateMultiAssociation(profile.id, settings.mediaTypes) == 0; });
}

void SettingsFlow::ApplySettings(const ListedProfile& link, const LinkSettings& settings)
{
    ChangeSteps steps;
    steps.Then(_("the source and output profiles"), [&] { return SetPair(link, settings.pair); })
        .Then(_("the description"), [&] {
            if (!DeleteReplaced(link, settings.choice, {}))
                return false;
            const long result = m_manager.AddDesc(link.kind, link.record->id, settings.choice.description);
            m_rows.RefreshCell(link.kind, m_rows.RowOf(link), ProfileColumn::Description);
            return result == 0;
        });
    m_rows.UpdateActions();
    steps.ReportRefusal(&m_rows.Window(), ProfileManagerCaption());
}

/// Whether the chosen description is free now. `label` is the one that the successor was to take.
bool SettingsFlow::DeleteReplaced(const ListedProfile& successor, const DescriptionChoice& choice,
                                         const wxString& label)
{
    // Further questions were asked after the operator agreed, so the description may have changed hands.
    stProfile* holder = FindOtherHolder(m_manager, choice.description, successor.record->id);
    if (!choice.replaced || !holder)
        return true;
    // If the label could not be taken over, it must not go down with its holder.
    const bool keepsLabel = !label.empty() && holder->labelInDriver == label;
    return holder == choice.replaced && !keepsLabel &&
           Replace(m_rows, *holder, successor, [](Replacement&) { return true; });
}
