// Finding profiles, and what hangs on them: defaults, labels, media types, calibrations and device links.

#include "server/managers/profiles/ProfileCatalog.h"

#include <algorithm>

namespace
{

// The result points into `entries`, and is const when they are. It dangles once the container
// reallocates or the element moves.
template <class Entries, class Predicate>
auto* FindIn(Entries& entries, const Predicate& matches)
{
    const auto found = std::ranges::find_if(entries, matches);
    return found == entries.end() ? nullptr : &*found;
}

void RemoveAll(wxArrayString& names, const wxString& name)
{
    // Remove() takes out just the first match and expects that there is one, hence the test before
    // each call.
    while (Contains(names, name))
        names.Remove(name);
}

} // namespace

const ProfileEntry* ProfileCatalog::Find(const wxString& id) const
{
    return FindIn(m_entries, [&](const ProfileEntry& entry) { return entry.id == id; });
}

ProfileEntry* ProfileCatalog::Find(enumProfileType type, const wxString& id)
{
    return FindIn(m_entries, [&](const ProfileEntry& entry) { return entry.type == type && entry.id == id; });
}

ProfileEntry* ProfileCatalog::FindByDescription(const wxString& description)
{
    return FindIn(m_entries, [&](const ProfileEntry& entry) { return entry.HasDescription(description); });
}

// There is one default for each pair of type and colorants, so profiles with other colorants keep
// their flag. `entry` must be an element of this catalog: it is recognised by its address, and a
// copy would leave its group without a default.
void ProfileCatalog::SetDefault(ProfileEntry& entry)
{
    for (ProfileEntry& other : m_entries)
    {
        if (other.type == entry.type && other.GetColorants() == entry.GetColorants())
            other.isDefault = &other == &entry;
    }
}

bool ProfileCatalog::SetLabel(ProfileEntry& entry, const wxString& text)
{
    const auto isIt = [&](const auto& label) { return label.type == entry.type && label.text == text; };
    // An empty text takes the label away and needs no match; other texts must be offered for this
    // type.
    if (!text.empty() && std::ranges::none_of(m_options.labels, isIt))
        return false;

    // Within a type a label belongs to one profile, so the former holder loses it.
    for (ProfileEntry& other : m_entries)
    {
        if (&other != &entry && other.type == entry.type && other.labelInDriver == text)
            other.labelInDriver.clear();
    }
    entry.labelInDriver = text;
    return true;
}

bool ProfileCatalog::SetMediaTypes(ProfileEntry& entry, const wxArrayString& names)
{
    if (!std::ranges::all_of(names,
                             [&](const wxString& name) { return Contains(m_options.mediaTypes, name); }))
        return false;

    // A media type belongs to one profile across all types. An empty list takes nothing from the
    // others and just clears the entry's own.
    for (ProfileEntry& other : m_entries)
    {
        for (const wxString& name : names)
            RemoveAll(other.mediaTypes, name);
    }
    entry.mediaTypes = names;
    return true;
}

bool ProfileCatalog::SetCalibrations(ProfileEntry& entry, const wxArrayString& names)
{
    wxArrayString given = names;
    RemoveAll(given, {});

    // Matches names to sets in order, leaving an empty place for a set without calibrations. With
    // the sets {a1, a2}, {} and {c1}, the names a1, c1 become a1, "", c1, while c1, a1 are refused
    // because c1 is not in the first set.
    wxArrayString bySet;
    auto next = given.begin();
    for (const auto& set : m_options.calibrationSets)
    {
        if (set.calibrations.empty())
            bySet.push_back({});
        else if (next != given.end() && Contains(set.calibrations, *next))
            bySet.push_back(*next++);
        else
            return false;
    }
    // Names left over belong to no remaining set. The entry is still untouched here, so a refusal
    // leaves it as it was.
    if (bySet.empty() || next != given.end())
        return false;

    entry.calibrations = bySet;
    // Must stay equal to the first of the list, because reading the document derives it from
    // there.
    entry.calibration = bySet.front();
    return true;
}

bool ProfileCatalog::DeleteCalibration(const wxString& name)
{
    const auto usesIt = [&](const ProfileEntry& entry) { return Contains(entry.calibrations, name); };
    auto* set =
        FindIn(m_options.calibrationSets, [&](const auto& any) { return Contains(any.calibrations, name); });
    // A calibration that a profile still uses cannot go, or that profile would name one that no
    // set offers.
    if (!set || std::ranges::any_of(m_entries, usesIt))
        return false;
    RemoveAll(set->calibrations, name);
    return true;
}

bool ProfileCatalog::SetPressColorMode(ProfileEntry& entry, const wxString& mode)
{
    if (!Contains(m_options.pressColorModes, mode))
        return false;
    entry.pressColorMode = mode;
    return true;
}

bool ProfileCatalog::Link(ProfileEntry& link, LinkSide side, const wxString& description)
{
    if (description.empty())
    {
        // A side goes on waiting only for a profile that the operator could not have chosen.
        const ProfileEntry::Awaited awaited = link.AwaitedOn(side);
        // If the awaited profile exists by now, the operator has passed it over and the wait ends;
        // otherwise it is kept for FillAwaitingLinks().
        link.Unassign(side, FindByDescription(awaited.description) ? ProfileEntry::Awaited() : awaited);
        return true;
    }

    const ProfileEntry* profile = FindByDescription(description);
    // Descriptions are searched across all types, so the profile found may not fit this side.
    if (!profile || profile->type != link.TypeOn(side))
        return false;
    link.Assign(side, profile->id);
    return true;
}

void ProfileCatalog::FillAwaitingLinks(const ProfileEntry& arrived)
{
    for (ProfileEntry& link : m_entries)
    {
        const auto side = link.SideFor(arrived.type);
        if (!side || !arrived.HasDescription(link.AwaitedOn(*side).description))
            continue;

        // No two links may join the same pair.
        const LinkSide far = *side == LinkSide::Source ? LinkSide::Output : LinkSide::Source;
        const auto hasThePair = [&](const ProfileEntry& other) {
            return other.IdOn(*side) == arrived.id && other.IdOn(far) == link.IdOn(far);
        };
        // A link whose far side is open makes no pair yet and is filled at once. If two links with
        // the same output await the same source, the earlier one gets it; the later then finds the
        // pair taken and is left alone.
        if (link.IdOn(far) == UnassignedProfileId || std::ranges::none_of(m_entries, hasThePair))
            link.Assign(*side, arrived.id);
    }
}
