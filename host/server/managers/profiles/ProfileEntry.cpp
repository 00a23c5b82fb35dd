/*
 * Translates profile kinds to and from their stored text, and keeps the two sides of a device link
 * consistent. Each side holds either an assigned profile id or the unassigned mark together with
 * what it waits for; Assign() and Unassign() change both fields at once, so code that sets one
 * alone would break the pair.
 */
#include "server/managers/profiles/ProfileEntry.h"

#include <algorithm>

namespace
{

constexpr std::pair<enumProfileType, const char*> StrTypes[] = {
    {enumProfileType::RGBSource, ProfileTypeText::RGBSource},
    {enumProfileType::CMYKSource, ProfileTypeText::Simulation},
    {enumProfileType::Output, ProfileTypeText::Output},
    {enumProfileType::DeviceLink, ProfileTypeText::DeviceLink},
    {enumProfileType::GraySource, ProfileTypeText::GraySource}};

} // namespace

wxString StrTypeOf(enumProfileType type)
{
    // One table serves both directions, so a new kind needs a single row. A kind without a row
    // gives an empty text.
    for (const auto& [known, text] : StrTypes)
    {
        if (known == type)
            return text;
    }
    return {};
}

enumProfileType TypeOfStrType(const wxString& strType)
{
    for (const auto& [type, text] : StrTypes)
    {
        if (strType == text)
            return type;
    }
    return enumProfileType::None;
}

LocaleDescriptions ProfileEntry::Descriptions() const
{
    return icc4Descriptions.empty() ? LocaleDescriptions{{"en_US", description}} : icc4Descriptions;
}

bool ProfileEntry::HasDescription(const wxString& text) const
{
    return description == text ||
           std::ranges::any_of(icc4Descriptions, [&](const auto& entry) { return entry.second == text; });
}

enumProfileType ProfileEntry::TypeOn(LinkSide side) const
{
    if (side == LinkSide::Output)
        return enumProfileType::Output;
    return linksFromRGB ? enumProfileType::RGBSource : enumProfileType::CMYKSource;
}

std::optional<LinkSide> ProfileEntry::SideFor(enumProfileType kind) const
{
    // A link that starts from CMYK answers Source for a CMYK source, Output for an output profile,
    // and nothing for an RGB or gray source. An entry that is no link has no sides.
    for (const LinkSide side : {LinkSide::Source, LinkSide::Output})
    {
        if (type == enumProfileType::DeviceLink && TypeOn(side) == kind)
            return side;
    }
    return std::nullopt;
}

const wxString& ProfileEntry::IdOn(LinkSide side) const
{
    return side == LinkSide::Source ? deviceLinkSourceId : deviceLinkOutputId;
}

const ProfileEntry::Awaited& ProfileEntry::AwaitedOn(LinkSide side) const
{
    return side == LinkSide::Source ? awaitedSource : awaitedOutput;
}

void ProfileEntry::Assign(LinkSide side, const wxString& profileId)
{
    (side == LinkSide::Source ? deviceLinkSourceId : deviceLinkOutputId) = profileId;
    (side == LinkSide::Source ? awaitedSource : awaitedOutput) = {};
}

void ProfileEntry::Unassign(LinkSide side, Awaited awaited)
{
    // Assign() also clears what the side waits for, so the new value has to be set after it.
    Assign(side, UnassignedProfileId);
    (side == LinkSide::Source ? awaitedSource : awaitedOutput) = std::move(awaited);
}

LocaleDescriptions WithDisplayName(LocaleDescriptions descriptions, const wxString& name)
{
    const wxString locale = InterfaceLocale();
    // Overwrites the text found for the interface's locale under the key it was found by, so no
    // second entry appears. Only an empty map gains one.
    descriptions[descriptions.empty() ? locale : FindDescription(descriptions, locale)->first] = name;
    return descriptions;
}
