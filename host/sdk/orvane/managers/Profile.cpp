/*
 * Works out the texts shown for a profile: its name in the interface's locale, its colorants and
 * its colour modes. The colorant and mode getters fill their empty fields on first use, for output
 * profiles only, and return the stored text from then on. A later change to the colorants
 * therefore shows only once those fields are cleared.
 */
#include <orvane/managers/Profile.h>

#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <algorithm>

namespace
{

constexpr size_t ProcessColorantCount = 4;
constexpr auto ProcessColorMode = "CMYK";

bool IsOutput(const stProfile& profile)
{
    return profile.strType.IsSameAs(ProfileTypeText::Output, false);
}

} // namespace

wxString InterfaceLocale()
{
    const wxLocale* locale = wxGetLocale();
    const wxString name = locale ? locale->GetCanonicalName() : wxString();
    return name.empty() ? wxString("en_US") : name;
}

LocaleDescriptions::const_iterator FindDescription(const LocaleDescriptions& descriptions,
                                                   const wxString& locale)
{
    if (const auto exact = descriptions.find(locale); exact != descriptions.end())
        return exact;

    // For "en_GB" this looks for "en"; with several matches the map's key order decides, so
    // "en_AU" comes before "en_US".
    const wxString language = locale.BeforeLast('_');
    const auto related =
        std::ranges::find_if(descriptions, [&](const auto& entry) { return entry.first.Contains(language); });
    return related != descriptions.end() ? related : descriptions.begin();
}

wxString stProfile::GetDisplayName() const
{
    return IsVersion4() ? GetICC4DescForCurrentLocale() : description;
}

wxString stProfile::GetICC4DescForCurrentLocale() const
{
    // The empty check must come first, as FindDescription() returns the end iterator for an empty
    // map.
    return icc4Descriptions.empty() ? description
                                    : FindDescription(icc4Descriptions, InterfaceLocale())->second;
}

wxString stProfile::GetColorants()
{
    if (colorantsText.empty() && IsOutput(*this))
    {
        for (const wxString& name : colorants)
            colorantsText += colorantsText.empty() ? name : "_" + name;
        if (colorantsText.empty())
            colorantsText = ProcessColorants;
    }
    return colorantsText;
}

wxString stProfile::GetColorant(size_t number) const
{
    // Testing for 0 first keeps the unsigned subtraction from wrapping.
    return number >= 1 && number <= colorants.size() ? colorants[number - 1] : wxString();
}

bool stProfile::IsNColorants()
{
    return wxStringTokenizer(GetColorants(), "_").CountTokens() > ProcessColorantCount;
}

wxString stProfile::PressColorMode()
{
    if (pressColorMode.empty() && IsOutput(*this))
        pressColorMode = ProcessColorMode;
    return pressColorMode;
}

wxString stProfile::NColorMode()
{
    if (nColorMode.empty() && IsOutput(*this))
    {
        nColorMode = ProcessColorMode;
        // The first four colorants count as CMYK whatever their names, so initials are added from
        // the fifth on.
        for (size_t i = ProcessColorantCount; i < colorants.size(); ++i)
            nColorMode += colorants[i].Left(1);
    }
    return nColorMode;
}
