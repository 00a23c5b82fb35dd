#pragma once

#include "UIPlugins/Resources/Profiles/Dialogs/OverwriteQuestion.h"
#include "UIPlugins/Resources/Profiles/Flows/ProfileRows.h"
#include "util/Modal.h"

class ChangeSteps;
struct LinkPair;

/// The settings work flow: the dialog of a profile or a device link, checked against the other profiles until
/// the operator's entries can be applied, and then applied one setting after another. The first setting that
/// the server refuses ends it; the operator is told which, and the rows show what the server holds.
class SettingsFlow
{
public:
    explicit SettingsFlow(ProfileRows& rows);

    /// For the first selected profile of a kind that has settings.
    void Run();
    /// For this profile. A link that was `justImported` starts on the profiles that its file names.
    void Run(const ListedProfile& profile, bool justImported);

private:
    struct ProfileSettings;
    struct LinkSettings;

    void ProfileSettingsWorkflow(const ListedProfile& profile);
    void DeviceLinkSettingsWorkflow(const ListedProfile& link, bool justImported);
    DescriptionChoice OverWriteDeviceLink(const ListedProfile& profile, const wxString& description);
    Answer CheckDescription(const ListedProfile& profile, ProfileSettings& settings);
    Answer CheckLabel(const ListedProfile& profile, const ProfileSettings& settings);
    Answer CheckMediaTypes(const ListedProfile& profile, const ProfileSettings& settings);
    Answer CheckPair(const ListedProfile& link, const LinkSettings& settings);
    [[nodiscard]] bool SetPair(const ListedProfile& link, const LinkPair& pair);
    Answer AskToReassign(const wxString& what, const stProfile& profile);
    void ApplySettings(const ListedProfile& profile, const ProfileSettings& settings);
    void ApplyOutputSettings(const stProfile& profile, const ProfileSettings& settings, ChangeSteps& steps);
    void ApplySettings(const ListedProfile& link, const LinkSettings& settings);
    /// Whether the chosen description is free now. `label` is the one that the successor was to take.
    [[nodiscard]] bool DeleteReplaced(const ListedProfile& successor, const DescriptionChoice& choice,
                                      const wxString& label);

    ProfileRows& m_rows;
    ProfilesManager& m_manager;
};
