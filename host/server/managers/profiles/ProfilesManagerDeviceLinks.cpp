/*
 * Answers what the device links refer to and changes those references. A link has a source and an
 * output side, and each side holds either a profile's id or the description of a profile that it
 * awaits. The queries read the rows in m_lists, while both updates go through ChangeEntry and so
 * reach the store first.
 */
#include "server/managers/profiles/SimulatedProfilesManager.h"

bool SimulatedProfilesManager::IsRGBSourceColorSpaceForDeviceLink(const wxString& linkId) const
{
    const ProfileEntry* link = m_lists.Find(linkId);
    return link && link->linksFromRGB;
}

DeviceLinkReferences SimulatedProfilesManager::GetDeviceLinkSourceOutput(const wxString& linkId) const
{
    const ProfileEntry* link = m_lists.Find(linkId);
    if (!link)
        return {};

    // An awaited description takes precedence over the id, and a profile of the wrong type for the
    // side counts as not found. For a side awaiting "Coated", the result is the display name and
    // true if a fitting profile has that description, otherwise "Coated" and false. With nothing
    // awaited and no profile under the id, the name is UnassignedProfileId.
    const auto resolve = [&](LinkSide side) -> std::pair<wxString, bool> {
        const wxString& awaited = link->AwaitedOn(side).description;
        const ProfileEntry* profile =
            awaited.empty() ? m_lists.Find(link->IdOn(side)) : m_lists.FindByDescription(awaited);
        if (profile && profile->type == link->TypeOn(side))
            return {profile->GetDisplayName(), true};
        return {awaited.empty() ? wxString(UnassignedProfileId) : awaited, false};
    };
    DeviceLinkReferences references;
    std::tie(references.source, references.sourceFound) = resolve(LinkSide::Source);
    std::tie(references.output, references.outputFound) = resolve(LinkSide::Output);
    return references;
}

wxArrayString SimulatedProfilesManager::GetIndexDeviceLinkAssociated(enumProfileType type,
                                                                     const wxString& id) const
{
    // A link counts as using a profile also when the side awaits a replacement for it, known by
    // deletedId. The test for an empty id matters because a side with no profile could otherwise
    // match it.
    const auto usesIt = [&](const ProfileEntry& link) {
        const auto side = link.SideFor(type);
        return side && !id.empty() && (link.IdOn(*side) == id || link.AwaitedOn(*side).deletedId == id);
    };
    wxArrayString ids;
    for (const ProfileEntry* link : m_lists.Select(enumProfileType::DeviceLink, usesIt))
        ids.push_back(link->id);
    return ids;
}

// An unknown description gives an empty id, for which the search above finds no links.
wxArrayString SimulatedProfilesManager::GetDeviceLinkAssociatedWithDesc(enumProfileType type,
                                                                        const wxString& description) const
{
    return GetIndexDeviceLinkAssociated(type, GetProfileIdFromName(type, description));
}

// Both sides are set in one change, so a failure on either makes the work return false. The output
// side is not tried once the source has failed.
long SimulatedProfilesManager::UpdateDeviceLinkProfile(const wxString& linkId, const wxString& sourceName,
                                                       const wxString& outputName)
{
    return ChangeEntry("UpdateDeviceLinkProfile", enumProfileType::DeviceLink, linkId,
                       [&](ProfileCatalog& catalog, ProfileEntry& link) {
                           return catalog.Link(link, LinkSide::Source, sourceName) &&
                                  catalog.Link(link, LinkSide::Output, outputName);
                       });
}

// The type picks the side, and a type that fits neither side of this link fails. Link takes a
// description, so the id is first resolved in the catalogue being edited.
long SimulatedProfilesManager::UpdateDeviceLinkProfile(enumProfileType type, const wxString& linkId,
                                                       const wxString& profileId)
{
    return ChangeEntry("UpdateDeviceLinkProfile", enumProfileType::DeviceLink, linkId,
                       [&](ProfileCatalog& catalog, ProfileEntry& link) {
                           const auto side = link.SideFor(type);
                           const ProfileEntry* profile = catalog.Find(type, profileId);
                           return side && profile && catalog.Link(link, *side, profile->description);
                       });
}
