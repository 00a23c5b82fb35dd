/*
 * Searches the settings from the front, as they are a list in the server's order and not a map.
 */
#include <orvane/managers/ColorSetupPresetManager.h>

#include <algorithm>

wxString ColorPresetData::Get(const wxString& key) const
{
    const auto found = std::ranges::find(settings, key, &std::pair<wxString, wxString>::first);
    return found == settings.end() ? wxString() : found->second;
}

// A known key keeps its place; a new one goes to the end.
void ColorPresetData::Set(const wxString& key, const wxString& value)
{
    const auto found = std::ranges::find(settings, key, &std::pair<wxString, wxString>::first);
    if (found == settings.end())
        settings.emplace_back(key, value);
    else
        found->second = value;
}
