/*
 * Compares two states of the catalog and turns the differences into change notices, and maps a
 * notice code back to its event. Both directions read the same table, which ties each code to an
 * event and a kind of profile. Profiles are matched by id, and the notices come in a fixed order:
 * deletions, additions, then changes to profiles present in both states.
 */
#include "server/managers/profiles/ProfileNotices.h"

#include <algorithm>

namespace
{

using Notice = ProfileChangeNotice;
using Type = enumProfileType;

struct Meaning
{
    Notice::Code code;
    ProfileEvent event;
    Type type;
};

// A pair of event and kind that has no row is never reported for a profile. A changed label on a
// device link, for example, gives no notice.
constexpr Meaning Meanings[] = {
    {Notice::RGBSourceAdded, ProfileEvent::Added, Type::RGBSource},
    {Notice::CMYKSourceAdded, ProfileEvent::Added, Type::CMYKSource},
    {Notice::OutputAdded, ProfileEvent::Added, Type::Output},
    {Notice::DeviceLinkAdded, ProfileEvent::Added, Type::DeviceLink},
    {Notice::RGBSourceDeleted, ProfileEvent::Deleted, Type::RGBSource},
    {Notice::CMYKSourceDeleted, ProfileEvent::Deleted, Type::CMYKSource},
    {Notice::OutputDeleted, ProfileEvent::Deleted, Type::Output},
    {Notice::DeviceLinkDeleted, ProfileEvent::Deleted, Type::DeviceLink},
    {Notice::RGBSourceRenamed, ProfileEvent::Renamed, Type::RGBSource},
    {Notice::CMYKSourceRenamed, ProfileEvent::Renamed, Type::CMYKSource},
    {Notice::OutputRenamed, ProfileEvent::Renamed, Type::Output},
    {Notice::DeviceLinkRenamed, ProfileEvent::Renamed, Type::DeviceLink},
    {Notice::RGBSourceDefaultChanged, ProfileEvent::DefaultChanged, Type::RGBSource},
    {Notice::CMYKSourceDefaultChanged, ProfileEvent::DefaultChanged, Type::CMYKSource},
    {Notice::GraySourceDefaultChanged, ProfileEvent::DefaultChanged, Type::GraySource},
    {Notice::OutputDefaultChanged, ProfileEvent::DefaultChanged, Type::Output},
    {Notice::RGBSourceLabelChanged, ProfileEvent::LabelChanged, Type::RGBSource},
    {Notice::CMYKSourceLabelChanged, ProfileEvent::LabelChanged, Type::CMYKSource},
    {Notice::OutputLabelChanged, ProfileEvent::LabelChanged, Type::Output},
    {Notice::OutputCalibrationChanged, ProfileEvent::CalibrationChanged, Type::Output},
    {Notice::OutputPressColorModeChanged, ProfileEvent::PressColorModeChanged, Type::Output},
    {Notice::DeviceLinkSourceChanged, ProfileEvent::SourceChanged, Type::DeviceLink},
    {Notice::DeviceLinkOutputChanged, ProfileEvent::OutputChanged, Type::DeviceLink}};

// One profile can give several events, in the order of this table. When the default moves from one
// profile to another, isDefault differs for both, so each gives its own DefaultChanged.
std::vector<ProfileEvent> EventsBetween(const ProfileEntry& before, const ProfileEntry& after)
{
    const std::pair<bool, ProfileEvent> checks[] = {
        {before.Descriptions() != after.Descriptions(), ProfileEvent::Renamed},
        {before.isDefault != after.isDefault, ProfileEvent::DefaultChanged},
        {before.labelInDriver != after.labelInDriver, ProfileEvent::LabelChanged},
        {before.calibrations != after.calibrations, ProfileEvent::CalibrationChanged},
        {before.pressColorMode != after.pressColorMode, ProfileEvent::PressColorModeChanged},
        {before.deviceLinkSourceId != after.deviceLinkSourceId, ProfileEvent::SourceChanged},
        {before.deviceLinkOutputId != after.deviceLinkOutputId, ProfileEvent::OutputChanged}};

    std::vector<ProfileEvent> events;
    for (const auto& [changed, event] : checks)
    {
        if (changed)
            events.push_back(event);
    }
    return events;
}

} // namespace

std::optional<ProfileEvent> EventOf(const ProfileChangeNotice& notice)
{
    // Each code has one row, so the first match is the only one. A code without a row gives
    // nothing.
    const auto meaning = std::ranges::find(Meanings, notice.code, &Meaning::code);
    return meaning == std::end(Meanings) ? std::nullopt : std::optional(meaning->event);
}

std::vector<ProfileChangeNotice> NoticesBetween(const ProfileCatalog& before, const ProfileCatalog& after)
{
    // The rows are left to AcceptChange(): only the client knows its lists.
    std::vector<Notice> notices;
    // The notice carries the profile's id in text1. A missing table row just adds nothing, so
    // callers need not check the kind first.
    const auto report = [&](ProfileEvent event, const ProfileEntry& entry) {
        for (const Meaning& meaning : Meanings)
        {
            if (meaning.event == event && meaning.type == entry.type)
                notices.push_back({.code = meaning.code, .text1 = entry.id});
        }
    };

    // Deleted profiles have to be taken from `before`, the only state that still has their type.
    for (const ProfileEntry& entry : before.Entries())
    {
        if (!after.Find(entry.id))
            report(ProfileEvent::Deleted, entry);
    }
    for (const ProfileEntry& entry : after.Entries())
    {
        if (!before.Find(entry.id))
            report(ProfileEvent::Added, entry);
    }

    bool mediaTypesChanged = false;
    for (const ProfileEntry& entry : after.Entries())
    {
        const ProfileEntry* old = before.Find(entry.id);
        // A new profile has already been reported as added, and there is no older state to compare
        // it with.
        if (!old)
            continue;
        for (const ProfileEvent event : EventsBetween(*old, entry))
            report(event, entry);
        // Gathered over all profiles rather than reported for each. Moving a media type from one
        // profile to another changes two entries but leads to a single notice.
        mediaTypesChanged |= old->mediaTypes != entry.mediaTypes;
    }
    // This notice has no id in text1, unlike those from `report`, so a reader of label notices has
    // to cope with an empty one.
    if (mediaTypesChanged)
        notices.push_back({.code = Notice::OutputLabelChanged});
    return notices;
}
