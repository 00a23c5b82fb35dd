#pragma once

#include "server/managers/profiles/ProfileCatalog.h"

#include <unordered_map>

/// The client's picture of a catalog: the lists and records that the manager hands out. For one thread.
class ProfileLists
{
public:
    /// Lists exactly the catalog's profiles.
    void Replace(const ProfileCatalog& catalog);
    /// Brings the listed records and the options up to date. Rows neither come nor go.
    void Update(const ProfileCatalog& catalog);
    ProfileEntry& Append(const ProfileEntry& entry);
    void Remove(const ProfileEntry& record);

    const ProfileOptions& Options() const { return m_options; }
    const std::vector<stProfile*>& List(enumProfileType type) const { return m_lists[type]; }
    /// The listed records of a kind for which `matches` holds.
    std::vector<ProfileEntry*> Select(enumProfileType type,
                                      const std::function<bool(ProfileEntry&)>& matches) const;

    // Null, or -1, for what is not listed.
    ProfileEntry* Find(const wxString& id) const;
    ProfileEntry* Find(const stProfile* profile) const { return profile ? Find(profile->id) : nullptr; }
    ProfileEntry* FindByDescription(const wxString& description) const;
    long RowOf(enumProfileType type, const wxString& id) const;

private:
    struct Place
    {
        ProfileEntry* record;
        long row;
    };

    ProfileEntry& Keep(const ProfileEntry& entry);
    void Index();

    ProfileOptions m_options;
    /// Every record that was ever listed: a dialog may still hold one whose profile has gone.
    std::unordered_map<wxString, ProfileEntry> m_records;
    mutable std::map<enumProfileType, std::vector<stProfile*>> m_lists;
    std::unordered_map<wxString, Place> m_byId;
    std::unordered_map<wxString, ProfileEntry*> m_byDescription;
};
