/*
 * Builds the bracketed name that carries a substitute colour's original values and tolerance, one
 * number and one letter per component, with a full stop as the decimal mark.
 */
#include "UIPlugins/Resources/SpotColors/Dialogs/SubstituteName.h"

#include <wx/translation.h>

#include <cmath>

namespace
{

constexpr double LargestPercent = 100;
constexpr long LargestCode = 255;

} // namespace

wxString GetDecimalString(float value)
{
    wxString text = wxString::Format("%0.1f", value);
    // Format follows the locale, so 12.5 may come out as "12,5", where the comma could be taken
    // for the separator.
    text.Replace(",", ".");
    return text;
}

wxString WriteSubstituteName(int mode, bool smallTolerance, const double* values)
{
    const bool cmyk = mode == SubstituteOriginalColor::CmykPercent;
    const wxString letters = cmyk ? "CMYK" : "RGB";
    // The separator is translated, but must stay one character: the reader skips one after each letter.
    const wxString separator = wxGetTranslation(",").Left(1);
    wxString name = "<";
    for (size_t item = 0; item < letters.length(); ++item)
    {
        if (item > 0)
            name += separator;
        // Codes are cut to whole numbers before the cap: 300.7 becomes 300, then 255, and is
        // written as "255R".
        if (mode == SubstituteOriginalColor::RgbCode)
            name += wxString::Format("%ld", std::min(static_cast<long>(values[item]), LargestCode));
        else
        {
            const double value = cmyk ? RoundOffValue(static_cast<float>(values[item])) : values[item];
            name += GetDecimalString(static_cast<float>(std::min(value, LargestPercent)));
        }
        name += smallTolerance ? wxString(letters[item]).Lower() : wxString(letters[item]);
    }
    return name + ">";
}
