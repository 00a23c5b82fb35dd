/*
 * Looks up server values by key, taking an empty one as absent, and combines support checks.
 */
#include <orvane/framework/ServerFeatureList.h>

bool ServerFeatureList::GetSpecialityColor(const wxString& attribute, SpecialityToner& toner) const
{
    const wxString name = GetHalvoValue("SpecialityTonerName." + attribute);
    if (name.empty())
        return false;

    // Reached only with a name; otherwise `toner` keeps its contents.
    toner = {name, wxColour(GetHalvoValue("SpecialityTonerColour." + attribute))};
    return true;
}

bool ServerFeatureList::ATTR_GetAttributeValue(const wxString& key, wxString& value) const
{
    // Overwrites `value` even when the result is false.
    value = GetHalvoValue(key);
    return !value.empty();
}

bool ServerFeatureList::IsCalibrateSupported() const
{
    return (IsCalibrateServerSupported() || IsCalibrateBWServerSupported()) &&
           IsCalibrateUserLevelSupported();
}
