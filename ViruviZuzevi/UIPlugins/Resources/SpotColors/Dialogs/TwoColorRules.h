#pragma once

// The rules of the two-colour print mapping: the process colours by key and display name, and the full names
// of spot colours, which are the group's prefix, the colour's name and a suffix.

#include <orvane/managers/SpotColorsManager.h>

#include <wx/arrstr.h>

#include <vector>

namespace TwoColor
{

/// The four process colours in list order: "CYAN", "MAGENTA", "YELLOW", "BLACK".
const wxArrayString& ProcessKeys();
/// Their display names, translated, in the same order.
wxArrayString ProcessDisplayNames();

/// The display name of a key, whatever its case; empty for any other text.
wxString GetLocalizedString(const wxString& key);
/// The list position of a key, whatever its case; -1 for any other text.
int GetSelectionIndex(const wxString& key);
/// The key of a display name as it is shown, case and all; empty for any other text.
wxString GetCMYKColorName(const wxString& displayName);

/// What a stored spot-colour name is made of.
struct SpotName
{
    wxString name;   ///< the colour's name in its group
    wxString suffix; ///< the last suffix that the stored name ended with; empty when none did
};

/// Splits a stored name back: the prefix is cut by its length, then each suffix is tried in turn until what
/// is left is the name of one of `names` (exactly).
SpotName RetrieveColorName(const wxString& prefix, const wxArrayString& suffixes, const wxString& fullName,
                           const wxArrayString& names);

/// The two entries that the dialog shows: those given, and for a missing one its process colour printed as
/// itself (Magenta for the first, Black for the second).
std::vector<ColorMapData> TwoEntriesOf(const std::vector<ColorMapData>& mapping);

} // namespace TwoColor
