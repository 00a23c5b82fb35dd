/*
 * Turns the name of a substitute colour into the numbers of its original, and converts or compares
 * those numbers. Reading cuts the name item by item from the front, so the items have to come in
 * the order of their letters. The letters and points found choose the mode, and the mode then says
 * which of the three arrays counts, for the conversion to CMYK and for equality alike.
 */
#include "UIPlugins/Resources/SpotColors/Values/SubstituteColor.h"

#include <cmath>

namespace
{

/// Reads the number at the start of `text`, then drops everything up to and including the character after
/// `letter`.
template <typename Number>
void ReadItem(wxString& text, wxUniChar letter, bool decimal, Number& value)
{
    text.Trim(true).Trim(false);
    size_t end = 0;
    while (end < text.length() && (wxIsdigit(text[end]) || (decimal && text[end] == '.') ||
                                   (end == 0 && (text[end] == '-' || text[end] == '+'))))
        ++end;
    const wxString number = text.Left(end);
    if (decimal)
    {
        // ToCDouble expects a point whatever the user's locale, as the names are written with one.
        double read = 0;
        if (number.ToCDouble(&read))
            value = static_cast<Number>(read);
    }
    else
    {
        long read = 0;
        // Clamped before the narrowing cast, so 300 becomes 255 instead of wrapping round to 44.
        if (number.ToLong(&read))
            value = static_cast<Number>(std::clamp(read, 0L, 255L));
    }
    const int at = text.Find(letter);
    // The 2 skips the letter and its separator: "12.5C,0.0M" with the C at 4 leaves "0.0M". A
    // missing letter empties the text, so the items after it keep their initial values.
    text = at == wxNOT_FOUND ? wxString() : text.Mid(at + 2);
}

} // namespace

CMYKClr SubstituteOriginalColor::GetCMYKClr255() const
{
    CMYKClr colour;
    switch (mode)
    {
    case CmykPercent:
        CMYKClr::Convert100to255(cmyk, colour);
        break;
    case RgbCode:
        colour = RGBClr{rgbCode[0], rgbCode[1], rgbCode[2]}.GetCMYKClr();
        break;
    case RgbPercent:
    {
        RGBClr bytes;
        RGBClr::Convert100to255(rgb, bytes);
        colour = bytes.GetCMYKClr();
        break;
    }
    default:
        break;
    }
    return colour;
}

bool SubstituteOriginalColor::operator==(const SubstituteOriginalColor& other) const
{
    if (mode != other.mode || smallTolerance != other.smallTolerance)
        return false;
    // Only the array of the shared mode is compared; the other two play no part in the result.
    switch (mode)
    {
    case CmykPercent:
        return std::equal(std::begin(cmyk), std::end(cmyk), std::begin(other.cmyk));
    case RgbPercent:
        return std::equal(std::begin(rgb), std::end(rgb), std::begin(other.rgb));
    case RgbCode:
        return std::equal(std::begin(rgbCode), std::end(rgbCode), std::begin(other.rgbCode));
    default:
        return true;
    }
}

void ReadSubstituteName(const wxString& name, SubstituteOriginalColor& out)
{
    wxString text = name.Upper();
    text.Trim(true).Trim(false);
    if (!text.empty())
        text.Remove(0, 1);
    // M is tested before the point because CMYK percentages have points too. "<255r,0g,10b>" has
    // neither and gives the codes 255, 0 and 10.
    if (text.Contains("M"))
    {
        out.mode = SubstituteOriginalColor::CmykPercent;
        for (int i = 0; i < 4; ++i)
            ReadItem(text, wxString("CMYK")[i], true, out.cmyk[i]);
        // The case is looked up in `name`, since `text` is all upper case by now.
        out.smallTolerance = name.Contains("m");
    }
    else if (text.Contains("."))
    {
        out.mode = SubstituteOriginalColor::RgbPercent;
        for (int i = 0; i < 3; ++i)
            ReadItem(text, wxString("RGB")[i], true, out.rgb[i]);
        out.smallTolerance = name.Contains("r");
    }
    else
    {
        out.mode = SubstituteOriginalColor::RgbCode;
        for (int i = 0; i < 3; ++i)
            ReadItem(text, wxString("RGB")[i], false, out.rgbCode[i]);
        out.smallTolerance = name.Contains("r");
    }
}
