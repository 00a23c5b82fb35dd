#pragma once

#include <orvane/managers/Profile.h>

#include <optional>

/// The two sides of a device link.
enum class LinkSide
{
    Source,
    Output
};

/// A profile's record, with what the server keeps to itself.
struct ProfileEntry : stProfile
{
    /// What a side of a device link remembers while it is unassigned.
    struct Awaited
    {
        wxString description; ///< an import under this description fills the side
        wxString deletedId;   ///< the profile that was there
    };

    enumProfileType type = enumProfileType::None;
    wxString fileName;
    wxArrayString mediaTypes;
    wxArrayString calibrations; ///< by calibration set
    bool linksFromRGB = false;
    Awaited awaitedSource;
    Awaited awaitedOutput;

    /// By locale, also before version 4.
    LocaleDescriptions Descriptions() const;
    bool HasDescription(const wxString& text) const;

    /// For device links: the kind of profile that belongs on a side, and the reverse.
    enumProfileType TypeOn(LinkSide side) const;
    std::optional<LinkSide> SideFor(enumProfileType kind) const;
    const wxString& IdOn(LinkSide side) const;
    const Awaited& AwaitedOn(LinkSide side) const;
    void Assign(LinkSide side, const wxString& profileId);
    void Unassign(LinkSide side, Awaited awaited);
};

/// The descriptions with `name` in the entry that the interface shows.
LocaleDescriptions WithDisplayName(LocaleDescriptions descriptions, const wxString& name);

/// The stProfile::strType of a kind; empty for one that is not kept here.
wxString StrTypeOf(enumProfileType type);
/// None for an unknown text.
enumProfileType TypeOfStrType(const wxString& strType);
