// Labels in the driver, and media types.

#include "server/managers/profiles/SimulatedProfilesManager.h"

#include <algorithm>

namespace
{

// The separator goes before each name once the line has text, so "Glossy" and "Matt" give "Glossy,
// Matt" and no names give an empty line.
wxString OnOneLine(const wxArrayString& names)
{
    wxString line;
    for (const wxString& name : names)
        line << (line.empty() ? "" : ", ") << name;
    return line;
}

// `field` picks the member to compare, so the same check serves callers that know a label's key
// and those that know its text.
bool IsRequired(const ProfileOptions& options, enumProfileType type, wxString ProfileOptions::Label::*field,
                const wxString& value)
{
    return std::ranges::any_of(options.labels, [&](const ProfileOptions::Label& label) {
        return label.required && label.type == type && label.*field == value;
    });
}

} // namespace

// Gives one association for each label of the kind, in the order of the options, also for labels
// that no profile holds. Those have an empty id.
std::vector<stAssociation> SimulatedProfilesManager::GetAssociations(enumProfileType type) const
{
    std::vector<stAssociation> associations;
    for (const auto& label : m_lists.Options().labels)
    {
        if (label.type != type)
            continue;
        // Records store a label's text, while the answer names the label by its key. If several
        // profiles hold the text, the first in the list is given.
        const auto holders = m_lists.Select(
            type, [&](const ProfileEntry& record) { return record.labelInDriver == label.text; });
        associations.push_back({label.key, holders.empty() ? wxString() : holders.front()->id});
    }
    return associations;
}

bool SimulatedProfilesManager::IsSetAssocToNoneAllowed(enumProfileType type, const wxString& label) const
{
    return !IsRequired(m_lists.Options(), type, &ProfileOptions::Label::key, label);
}

// Looks at the label the profile holds now, by its text. An id that is not found has nothing to
// lose, so the answer is yes.
bool SimulatedProfilesManager::IsSetAssocToNoneAllowedForProfId(enumProfileType type,
                                                                const wxString& id) const
{
    const stProfile* profile = GetProfileFromID(type, id);
    return !profile ||
           !IsRequired(m_lists.Options(), type, &ProfileOptions::Label::text, profile->labelInDriver);
}

long SimulatedProfilesManager::UpdateLabelInDriver(enumProfileType type, const wxString& id,
                                                   const wxString& label)
{
    return ChangeEntry("UpdateLabelInDriver", type, id, [&](ProfileCatalog& catalog, ProfileEntry& entry) {
        return catalog.SetLabel(entry, label);
    });
}

wxArrayString SimulatedProfilesManager::GetAllMultiAssociation() const
{
    return m_lists.Options().mediaTypes;
}

void SimulatedProfilesManager::GetMultiAssociationForProfile(const wxString& id, wxArrayString& names,
                                                             wxString& text) const
{
    const ProfileEntry* record = m_lists.Find(id);
    // An unknown id clears both results, so nothing from an earlier call is left in them.
    names = record ? record->mediaTypes : wxArrayString();
    text = OnOneLine(names);
}

// Tells whether other output profiles already hold any of the names, and lists those in `text`. If
// another profile holds "Glossy" and none holds "Matt", asking for both gives true and "Glossy".
bool SimulatedProfilesManager::IsMediaSettingsExist(const wxString& id, const wxArrayString& names,
                                                    wxString& text) const
{
    wxArrayString taken;
    for (const wxString& name : names)
    {
        const auto holdsIt = [&](const ProfileEntry& other) {
            // The profile's own media types do not count as taken, so saving its present choice
            // again raises no conflict.
            return other.id != id && Contains(other.mediaTypes, name);
        };
        if (!m_lists.Select(enumProfileType::Output, holdsIt).empty())
            taken.push_back(name);
    }
    text = OnOneLine(taken);
    return !taken.empty();
}

long SimulatedProfilesManager::UpdateMultiAssociation(const wxString& id, const wxArrayString& names)
{
    // The change is asked for as one to an output profile, the same kind that
    // IsMediaSettingsExist() searches for conflicts.
    return ChangeEntry(
        "UpdateMultiAssociation", enumProfileType::Output, id,
        [&](ProfileCatalog& catalog, ProfileEntry& entry) { return catalog.SetMediaTypes(entry, names); });
}
