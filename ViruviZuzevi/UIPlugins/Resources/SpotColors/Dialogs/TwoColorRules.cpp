/*
 * Translates process colours between stored keys and displayed names, splits stored spot-colour
 * names, and fills up a short mapping. Keys and display names are matched by position, so both
 * lists must keep the same order.
 */
#include "UIPlugins/Resources/SpotColors/Dialogs/TwoColorRules.h"

#include <wx/translation.h>

namespace TwoColor
{

const wxArrayString& ProcessKeys()
{
    static const wxArrayString keys = wxSplit("CYAN|MAGENTA|YELLOW|BLACK", '|');
    return keys;
}

wxArrayString ProcessDisplayNames()
{
    wxArrayString names;
    // wxTRANSLATE only marks the texts for the catalogue; the lookup happens on each call, in the
    // current language.
    for (const char* name : {wxTRANSLATE("Cyan"), wxTRANSLATE("Magenta"), wxTRANSLATE("Yellow"), wxTRANSLATE("Black")})
        names.push_back(wxGetTranslation(name));
    return names;
}

wxString GetLocalizedString(const wxString& key)
{
    const int index = GetSelectionIndex(key);
    return index < 0 ? wxString() : ProcessDisplayNames()[index];
}

int GetSelectionIndex(const wxString& key)
{
    return ProcessKeys().Index(key, false);
}

wxString GetCMYKColorName(const wxString& displayName)
{
    const int index = ProcessDisplayNames().Index(displayName, true);
    return index < 0 ? wxString() : ProcessKeys()[index];
}

// For prefix "P ", suffix "C" and a group with "12", the stored "P 12C" is cut to "12C" and then
// to "12".
SpotName RetrieveColorName(const wxString& prefix, const wxArrayString& suffixes, const wxString& fullName,
                           const wxArrayString& names)
{
    const wxString saved = fullName.Mid(prefix.length());
    SpotName result{saved, {}};
    for (const wxString& suffix : suffixes)
    {
        if (!saved.EndsWith(suffix))
            continue;
        result.suffix = suffix;
        const wxString name = saved.Left(saved.length() - suffix.length());
        if (names.Index(name, true) != wxNOT_FOUND)
        {
            result.name = name;
            return result;
        }
    }
    // No known name was found, so the name is still the whole text after the prefix, suffix
    // included.
    return result;
}

std::vector<ColorMapData> TwoEntriesOf(const std::vector<ColorMapData>& mapping)
{
    std::vector<ColorMapData> entries = {{"MAGENTA", "MAGENTA", ""}, {"BLACK", "BLACK", ""}};
    // Entries beyond the second are ignored.
    for (size_t entry = 0; entry < std::min<size_t>(mapping.size(), entries.size()); ++entry)
        entries[entry] = mapping[entry];
    return entries;
}

} // namespace TwoColor
