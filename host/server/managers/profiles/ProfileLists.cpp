/*
 * Copies catalog entries into records that stay at one address, and lists them by kind for the
 * client. A change to the lists is followed by Index(), which rebuilds the lookups by id and
 * description from them, so a record that has left the lists is no longer found although it still
 * exists.
 */
#include "server/managers/profiles/ProfileLists.h"

void ProfileLists::Replace(const ProfileCatalog& catalog)
{
    // The lists are emptied but stay in the map, so references given out by List() remain valid.
    for (auto& [type, list] : m_lists)
        list.clear();
    for (const ProfileEntry& entry : catalog.Entries())
        m_lists[entry.type].push_back(&Keep(entry));
    m_options = catalog.Options();
    Index();
}

void ProfileLists::Update(const ProfileCatalog& catalog)
{
    for (const ProfileEntry& entry : catalog.Entries())
    {
        // Without this test, Keep() would make records for profiles that no list shows.
        if (m_byId.contains(entry.id))
            Keep(entry);
    }
    m_options = catalog.Options();
    Index();
}

ProfileEntry& ProfileLists::Append(const ProfileEntry& entry)
{
    ProfileEntry& record = Keep(entry);
    m_lists[entry.type].push_back(&record);
    Index();
    return record;
}

void ProfileLists::Remove(const ProfileEntry& record)
{
    // Only the row goes. The record stays in m_records, so pointers to it still work.
    std::erase(m_lists[record.type], &record);
    Index();
}

std::vector<ProfileEntry*> ProfileLists::Select(enumProfileType type,
                                                const std::function<bool(ProfileEntry&)>& matches) const
{
    std::vector<ProfileEntry*> selected;
    for (stProfile* profile : List(type))
    {
        if (auto* record = static_cast<ProfileEntry*>(profile); matches(*record))
            selected.push_back(record);
    }
    return selected;
}

ProfileEntry* ProfileLists::Find(const wxString& id) const
{
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second.record;
}

ProfileEntry* ProfileLists::FindByDescription(const wxString& description) const
{
    const auto found = m_byDescription.find(description);
    return found == m_byDescription.end() ? nullptr : found->second;
}

long ProfileLists::RowOf(enumProfileType type, const wxString& id) const
{
    const auto found = m_byId.find(id);
    return found != m_byId.end() && found->second.record->type == type ? found->second.row : -1;
}

ProfileEntry& ProfileLists::Keep(const ProfileEntry& entry)
{
    // Assigning to an existing record changes it in place, so pointers held by lists and callers
    // see the new values.
    return m_records[entry.id] = entry;
}

void ProfileLists::Index()
{
    m_byId.clear();
    m_byDescription.clear();
    for (const auto& [type, list] : m_lists)
    {
        for (size_t row = 0; row < list.size(); ++row)
        {
            auto* record = static_cast<ProfileEntry*>(list[row]);
            m_byId[record->id] = {record, long(row)};
            // A record is found under each of its texts. If two records share one, the later in
            // list order wins.
            for (const auto& [locale, text] : record->Descriptions())
                m_byDescription[text] = record;
        }
    }
}
