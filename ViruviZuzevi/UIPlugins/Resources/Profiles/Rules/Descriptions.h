#pragma once

// Making up descriptions that no profile of the server has.

#include <orvane/managers/ProfilesManager.h>

/// The description, the separator and the first free number. A description that already has a number after
/// its first separator is counted on from there.
wxString GetUniqueProfileDescription(const ProfilesManager& manager, const wxString& description,
                                     const wxString& separator);
/// The same, but what the profile `ownId` holds counts as free.
wxString GetUniqueLocaleDescription(const ProfilesManager& manager, const wxString& description,
                                    const wxString& ownId, const wxString& separator);
/// "Proof Copy 1", or the like, for "Proof".
wxString GetCopyDescription(const ProfilesManager& manager, const wxString& description);

/// The profile other than `ownId` that has the description in any locale; null when there is none.
stProfile* FindOtherHolder(const ProfilesManager& manager, const wxString& description,
                           const wxString& ownId = {});
/// Whether a profile of `kind` may take the holder's place.
bool IsReplaceable(const ProfilesManager& manager, const stProfile& holder, enumProfileType kind);

/// The descriptions of a version 4 profile, ready to be stored: the entry of `locale` and the empty ones
/// become `name`, and those that a profile other than `ownId` holds get a number.
LocaleDescriptions PrepareDescriptions(const ProfilesManager& manager, LocaleDescriptions descriptions,
                                       const wxString& locale, const wxString& name,
                                       const wxString& ownId = {});
/// The descriptions with `to` in the place of every `from`.
LocaleDescriptions Substituted(LocaleDescriptions descriptions, const wxString& from, const wxString& to);
/// The locale whose description the operator is shown; empty without descriptions.
wxString ShownLocale(const LocaleDescriptions& descriptions);

/// Descriptions as the manager's calls take them.
struct DescriptionLists
{
    explicit DescriptionLists(const LocaleDescriptions& byLocale);

    std::vector<wxString> locales;
    std::vector<wxString> descriptions;
};
