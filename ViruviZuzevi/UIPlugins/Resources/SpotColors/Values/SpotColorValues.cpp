/*
 * Converts colours between the forms used on the spot colour pages: bytes, percentages, fractions,
 * RGB, and the scaled Lab numbers of a swatch record. Percentages of colorants pass through a
 * common rounding to half steps, while those of RGB are left unrounded. The last functions turn
 * colorant keys, names and letters into text or a brush colour through fixed tables.
 */
#include "UIPlugins/Resources/SpotColors/Values/SpotColorValues.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/intl.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace
{

constexpr float FullByte = 255.0f;
constexpr float FullPercent = 100.0f;
constexpr float LScale = 652.8f;
constexpr float ABScale = 256.0f;
constexpr float ABOffset = 32768.0f;

// Adding 0.5 before the cast rounds to the nearest byte: 50 percent is 127.5 and becomes 128. The
// clamp keeps values below 0 or above 100 within a byte.
unsigned char ByteOfPercent(float percent)
{
    return static_cast<unsigned char>(
        std::clamp(static_cast<int>(percent * FullByte / FullPercent + 0.5f), 0, 255));
}

} // namespace

// For example, 33.2 gives 33, 33.3 gives 33.5 and 33.8 gives 34. Truncation goes towards zero, so
// a negative value has a fraction below .25 and just loses it: -1.9 gives -1.
float RoundOffValue(float value)
{
    const float whole = std::trunc(value);
    const float fraction = value - whole;
    if (fraction < 0.25f)
        return whole;
    if (fraction < 0.75f)
        return whole + 0.5f;
    return whole + 1;
}

NClr NClr::Of(const stSwatch& swatch)
{
    NClr colour;
    std::copy(std::begin(swatch.cmyk), std::end(swatch.cmyk), colour.bytes.begin());
    // The further colorants start at index 4, right behind the four process inks; CopyTo splits
    // the bytes at the same place.
    std::copy(std::begin(swatch.extra), std::end(swatch.extra), colour.bytes.begin() + 4);
    return colour;
}

void NClr::CopyTo(stSwatch& swatch) const
{
    std::copy(bytes.begin(), bytes.begin() + 4, swatch.cmyk);
    std::copy(bytes.begin() + 4, bytes.end(), swatch.extra);
}

// The caller's buffer must hold eight bytes, as the whole array is written whatever the number of
// colorants in use.
void NClr::GetColors(unsigned char* out) const
{
    std::copy(bytes.begin(), bytes.end(), out);
}

void NClr::Convert255to100(const NClr& colour, float* percentages)
{
    for (size_t i = 0; i < colour.bytes.size(); ++i)
        percentages[i] = RoundOffValue(colour.bytes[i] * FullPercent / FullByte);
}

// With the first four at 10, 20, 30 and 40 and the fifth at 0, a count of 5 gives true, but 4 or 6
// gives false.
bool NClr::IsOutOfGamut(int count) const
{
    const auto atLimit = [](unsigned char byte) { return byte == 0 || byte == 255; };
    if (std::any_of(bytes.begin(), bytes.begin() + 4, atLimit))
        return true;
    // Only a fifth colorant of its own is tested; the further ones never are.
    return count == 5 && atLimit(bytes[4]);
}

void CMYKClr::Convert255to100(const CMYKClr& colour, float* percentages)
{
    const unsigned char bytes[] = {colour.c, colour.m, colour.y, colour.k};
    for (int i = 0; i < 4; ++i)
        percentages[i] = RoundOffValue(bytes[i] * FullPercent / FullByte);
}

void CMYKClr::Convert100to255(const float* percentages, CMYKClr& colour)
{
    unsigned char* bytes[] = {&colour.c, &colour.m, &colour.y, &colour.k};
    // Half steps are coarser than bytes, so a round trip can shift a value: byte 127 is 49.8
    // percent, is rounded to 50 and comes back as 128.
    for (int i = 0; i < 4; ++i)
        *bytes[i] = ByteOfPercent(std::min(RoundOffValue(percentages[i]), FullPercent));
}

void CMYKClr::Convert255to1(const CMYKClr& colour, float* fractions)
{
    const unsigned char bytes[] = {colour.c, colour.m, colour.y, colour.k};
    for (int i = 0; i < 4; ++i)
        fractions[i] = bytes[i] / FullByte;
}

wxColour CMYKClr::GetRGBClr() const
{
    const auto channel = [this](unsigned char ink) {
        // Each ink and the black both darken its channel: ink 128 with black 128 leaves 127 * 127
        // / 255, which is 63. Full black gives 0 whatever the ink.
        return static_cast<unsigned char>((255.0f - ink) * (255.0f - k) / FullByte + 0.5f);
    };
    return {channel(c), channel(m), channel(y), wxALPHA_OPAQUE};
}

void RGBClr::Convert255to100(const RGBClr& colour, float* percentages)
{
    // No half-step rounding here, so byte 128 stays at about 50.2 percent where the CMYK
    // conversion gives 50.
    percentages[0] = colour.r * FullPercent / FullByte;
    percentages[1] = colour.g * FullPercent / FullByte;
    percentages[2] = colour.b * FullPercent / FullByte;
}

void RGBClr::Convert100to255(const float* percentages, RGBClr& colour)
{
    colour.r = ByteOfPercent(percentages[0]);
    colour.g = ByteOfPercent(percentages[1]);
    colour.b = ByteOfPercent(percentages[2]);
}

// The darkness common to all three channels becomes black, and the rest is scaled to what black
// leaves. RGB 200, 150, 0 gives black 55, cyan 0, magenta (105 - 55) / 200 or 64, and yellow 255.
CMYKClr RGBClr::GetCMYKClr() const
{
    const float c = 1 - r / FullByte;
    const float m = 1 - g / FullByte;
    const float y = 1 - b / FullByte;
    const float k = std::min({c, m, y, 1.0f});
    CMYKClr colour;
    colour.k = static_cast<unsigned char>(k * FullByte + 0.5f);
    // Pure black leaves the other inks at 0 and must return here, since the scaling below would
    // divide by zero.
    if (k == 1)
        return colour;
    const auto ink = [k](float value) {
        return static_cast<unsigned char>((value - k) / (1 - k) * FullByte + 0.5f);
    };
    colour.c = ink(c);
    colour.m = ink(m);
    colour.y = ink(y);
    return colour;
}

namespace Lab16
{

// The offset moves the signed a and b into positive numbers: -128 becomes 0, 0 becomes 32768 and
// 127 becomes 65280. The cast drops the fraction, so decoding can come back slightly lower.
std::array<int64_t, 3> Encode(const float* lab)
{
    return {static_cast<int64_t>(lab[0] * LScale), static_cast<int64_t>(lab[1] * ABScale + ABOffset),
            static_cast<int64_t>(lab[2] * ABScale + ABOffset)};
}

std::array<float, 3> Decode(const stSwatch& swatch)
{
    return {static_cast<float>(swatch.L) / LScale, (static_cast<float>(swatch.a) - ABOffset) / ABScale,
            (static_cast<float>(swatch.b) - ABOffset) / ABScale};
}

} // namespace Lab16

namespace SCUtility
{

wxString GetColorantLocl(const wxString& key)
{
    // The short forms of the further colorants have keys of their own, which tell "O" for orange from a zero.
    static const std::set<wxString> prefixed = {"O", "O:", "O: ", "O: 0%", "G", "G:", "G: ", "G: 0%",
                                                "B", "B:", "B: ", "B: 0%", "V", "V:", "V: ", "V: 0%"};
    if (!prefixed.contains(key))
        return wxGetTranslation(key);
    const wxString catalogKey = "SC_" + key;
    const wxString translated = wxGetTranslation(catalogKey);
    // A lookup without an entry returns its own key, so an equal result means no translation; the
    // plain key is then shown, "O" and not "SC_O".
    return translated == catalogKey ? key : translated;
}

bool GetColorantBrush(const wxString& name, wxBrush& brush)
{
    static const std::map<wxString, wxColour> colours = {
        {"Cyan", wxColour(0, 174, 239)},    {"Magenta", wxColour(236, 0, 140)},
        {"Yellow", wxColour(255, 221, 0)},  {"Black", wxColour(35, 31, 32)},
        {"Orange", wxColour(247, 148, 29)}, {"Violet", wxColour(127, 63, 152)},
        {"Green", wxColour(0, 114, 54)},    {"Blue", wxColour(0, 84, 166)},
        {"Red", wxColour(237, 28, 36)},     {"FPink", wxColour(255, 105, 180)},
        {"FYellow", wxColour(255, 240, 0)}};
    const auto found = colours.find(name);
    // An unknown name leaves the caller's brush as it was.
    if (found == colours.end())
        return false;
    brush.SetColour(found->second);
    brush.SetStyle(wxBRUSHSTYLE_SOLID);
    return true;
}

wxString ColorantNameOfLetter(wxUniChar letter)
{
    static const std::map<wxUniChar, wxString> names = {{'C', "Cyan"},  {'M', "Magenta"}, {'Y', "Yellow"},
                                                        {'K', "Black"}, {'O', "Orange"},  {'V', "Violet"},
                                                        {'G', "Green"}, {'B', "Blue"},    {'R', "Red"}};
    // The match is by exact capital letter, so 'c' gives an empty string, as does any letter
    // outside the table.
    const auto found = names.find(letter);
    return found == names.end() ? wxString() : found->second;
}

} // namespace SCUtility
