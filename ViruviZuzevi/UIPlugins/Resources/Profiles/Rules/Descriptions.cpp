/*
 * Finds descriptions that no other profile on the server holds, by adding a number after a
 * separator and counting on until one is free. The answer to whether one is free comes from
 * FindOtherHolder, which asks the manager and disregards the profile's own entry.
 * PrepareDescriptions applies this to the locales of one profile. Nothing is reserved, so a result
 * holds only until the server's profiles change.
 */
#include "UIPlugins/Resources/Profiles/Rules/Descriptions.h"

#include <wx/translation.h>

namespace
{

constexpr long LastNumber = 32766;
constexpr auto LocaleSeparator = "__";

struct Numbering
{
    wxString base;
    long first = 1;
};

Numbering NumberingOf(const wxString& description, const wxString& separator)
{
    const size_t position = description.find(separator);
    if (position != wxString::npos)
    {
        const wxString tail = description.substr(position + separator.length());
        long number = 0;
        // With " Copy ", "Proof Copy 4" gives the base "Proof Copy " and 4. A tail such as "4b" or
        // "0" does not count as a number, so the separator is added to the whole description and
        // counting starts at 1.
        if (tail.IsNumber() && tail.ToLong(&number) && number >= 1)
            return {description.Left(position + separator.length()), number > LastNumber ? 1 : number};
    }
    return {description + separator};
}

} // namespace

wxString GetUniqueProfileDescription(const ProfilesManager& manager, const wxString& description,
                                     const wxString& separator)
{
    return GetUniqueLocaleDescription(manager, description, {}, separator);
}

wxString GetUniqueLocaleDescription(const ProfilesManager& manager, const wxString& description,
                                    const wxString& ownId, const wxString& separator)
{
    const auto [base, first] = NumberingOf(description, separator);
    // From 32765 the numbers tried are 32765, 32766, 1, 2 and so on up to 32764, and then 32767.
    // The loop has no other end than a free candidate.
    for (long tried = 0;; ++tried)
    {
        // Once round all the numbers; only if every one is taken do they run on past the last.
        const long number = tried < LastNumber ? (first - 1 + tried) % LastNumber + 1 : tried + 1;
        const wxString candidate = base + std::to_wstring(number);
        if (!FindOtherHolder(manager, candidate, ownId))
            return candidate;
    }
}

wxString GetCopyDescription(const ProfilesManager& manager, const wxString& description)
{
    return GetUniqueProfileDescription(manager, description, _(" Copy "));
}

stProfile* FindOtherHolder(const ProfilesManager& manager, const wxString& description, const wxString& ownId)
{
    stProfile* holder = nullptr;
    // A clash for which the manager names no holder is treated as no clash.
    if (manager.IsProfileDescUnique(description, &holder) || !holder)
        return nullptr;
    return holder->id == ownId ? nullptr : holder;
}

bool IsReplaceable(const ProfilesManager& manager, const stProfile& holder, enumProfileType kind)
{
    return !holder.IsLocked() && manager.GetProfileTypeFromStrType(holder.strType) == kind;
}

LocaleDescriptions PrepareDescriptions(const ProfilesManager& manager, LocaleDescriptions descriptions,
                                       const wxString& locale, const wxString& name, const wxString& ownId)
{
    for (auto& [key, description] : descriptions)
    {
        // `name` goes in as it stands, without a search for other holders, so the caller has to
        // have settled it. Elsewhere a "Proof" that another profile holds becomes "Proof__1".
        if (key == locale || description.empty())
            description = name;
        else if (FindOtherHolder(manager, description, ownId))
            description = GetUniqueLocaleDescription(manager, description, ownId, LocaleSeparator);
    }
    return descriptions;
}

LocaleDescriptions Substituted(LocaleDescriptions descriptions, const wxString& from, const wxString& to)
{
    for (auto& [locale, description] : descriptions)
    {
        if (description == from)
            description = to;
    }
    return descriptions;
}

wxString ShownLocale(const LocaleDescriptions& descriptions)
{
    // The result of FindDescription is dereferenced at once, so an empty map has to be dealt with
    // first.
    return descriptions.empty() ? wxString() : FindDescription(descriptions, InterfaceLocale())->first;
}

// Both lists are filled in the same pass, so equal indexes belong together.
DescriptionLists::DescriptionLists(const LocaleDescriptions& byLocale)
{
    for (const auto& [locale, description] : byLocale)
    {
        locales.push_back(locale);
        descriptions.push_back(description);
    }
}
