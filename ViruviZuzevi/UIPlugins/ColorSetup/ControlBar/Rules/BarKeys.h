#pragma once

// The words in which a bar record names its choices, and the labels that the page shows for them.

#include <wx/string.h>

#include <array>

/// The key tables of a bar record: a selection index is the row of its table.
struct BarKeys
{
    static const std::array<wxString, 3> EPSType;     ///< "STANDARD", "CUSTOM", "NONE"
    static const std::array<wxString, 3> DistUnit;    ///< "INCH", "MILLIMETER", "POINT"
    static const std::array<wxString, 4> EPSLocation; ///< "UPLEFT", "UPRIGHT", "LOWLEFT", "LOWRIGHT"
    static const std::array<wxString, 4> TxtLocation; ///< "LEFT", "RIGHT", "TOP", "BOTTOM"
};

namespace BarKey
{
inline const wxString Standard = "STANDARD";
inline const wxString Custom = "CUSTOM";
inline const wxString None = "NONE";
} // namespace BarKey

/// The row of `key` in a table, compared exactly; -1 when there is none.
template <size_t Rows>
int RowOfKey(const std::array<wxString, Rows>& table, const wxString& key)
{
    for (size_t row = 0; row < Rows; ++row)
    {
        if (table[row] == key)
            return static_cast<int>(row);
    }
    return -1;
}

/// The labels of the information panel, translated; empty for a key that no table holds.
wxString EpsTypeLabel(const wxString& key);
wxString TextLocationLabel(const wxString& key);
wxString UnitLabel(const wxString& key);
