/*
 * Looks up separation names, their translated letters and their display colours in one constant
 * table. An index outside the table falls back to its last row, whereas a name that is not found
 * is handed back as given.
 */
#include "UIPlugins/Resources/Profiles/ColorEdit/CTPImage.h"

#include <wx/intl.h>

#include <algorithm>
#include <string_view>

namespace
{

struct Separation
{
    const char* name;
    const char* displayName;
    unsigned char red;
    unsigned char green;
    unsigned char blue;
};

/// The last one stands for every index that has no entry.
constexpr Separation Separations[] = {{"Cyan", wxTRANSLATE("C"), 0, 255, 255},
                                      {"Magenta", wxTRANSLATE("M"), 255, 0, 255},
                                      {"Yellow", wxTRANSLATE("Y"), 255, 255, 0},
                                      {"Black", wxTRANSLATE("K"), 0, 0, 0},
                                      {"Unknown", wxTRANSLATE("Unknown"), 255, 170, 0}};

const Separation& SeparationAt(int index)
{
    // With five rows this is 4, so -1 and 7 both end at row 4.
    constexpr int Unknown = std::size(Separations) - 1;
    return Separations[index < 0 || index > Unknown ? Unknown : index];
}

} // namespace

const char* CTPImage::GetSeparationName(int index)
{
    return SeparationAt(index).name;
}

wxString CTPImage::GetDisplaySeparationName(const char* name)
{
    // The string_view compares characters rather than pointers, so a name from any buffer matches;
    // it must not be null. wxTRANSLATE only marks the letters in the table, and they are
    // translated here at each call.
    const auto found = std::ranges::find(Separations, std::string_view(name), &Separation::name);
    return found != std::end(Separations) ? wxGetTranslation(found->displayName) : wxString::FromUTF8(name);
}

wxColour CTPImage::GetSeparationColorForDisplay(int index)
{
    const Separation& separation = SeparationAt(index);
    return {separation.red, separation.green, separation.blue};
}
