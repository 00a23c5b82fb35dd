#pragma once

// The colour values of the spot-colour pages: colorant bytes, their percentages, plain RGB, and the 16-bit
// Lab of the swatch records.

#include <orvane/managers/SpotColorsManager.h>

#include <wx/brush.h>
#include <wx/colour.h>

#include <array>

/// A value rounded to a half step: below .25 down, from .25 to below .75 to .5, else up.
float RoundOffValue(float value);

/// Eight colorant bytes: cyan, magenta, yellow, black, then up to four further colorants.
struct NClr
{
    std::array<unsigned char, 8> bytes{};

    static NClr Of(const stSwatch& swatch);
    void CopyTo(stSwatch& swatch) const;
    void GetColors(unsigned char* out) const;
    /// Each as a percentage rounded to a half step.
    static void Convert255to100(const NClr& colour, float* percentages);
    /// A colorant at 0 or 255 counts as out of gamut: the first four, and the fifth when `count` is 5.
    bool IsOutOfGamut(int count) const;

    bool operator==(const NClr&) const = default;
};

/// Cyan, magenta, yellow and black bytes.
struct CMYKClr
{
    unsigned char c = 0, m = 0, y = 0, k = 0;

    static void Convert255to100(const CMYKClr& colour, float* percentages);
    /// Rounded to a half step, capped at 100, then to bytes.
    static void Convert100to255(const float* percentages, CMYKClr& colour);
    static void Convert255to1(const CMYKClr& colour, float* fractions);
    /// The plain RGB of the inks on white paper.
    wxColour GetRGBClr() const;
};

/// Red, green and blue bytes.
struct RGBClr
{
    unsigned char r = 0, g = 0, b = 0;

    static void Convert255to100(const RGBClr& colour, float* percentages);
    static void Convert100to255(const float* percentages, RGBClr& colour);
    CMYKClr GetCMYKClr() const;
};

/// The 16-bit Lab of a swatch record.
namespace Lab16
{
std::array<int64_t, 3> Encode(const float* lab);
std::array<float, 3> Decode(const stSwatch& swatch);
} // namespace Lab16

namespace SCUtility
{
/// The short name of a colorant key such as "C" or "O: ", as the operator reads it.
wxString GetColorantLocl(const wxString& key);
/// Sets `brush` to the colour of a colorant such as "Cyan"; false for a name it does not know.
bool GetColorantBrush(const wxString& name, wxBrush& brush);
/// The colorant names of the letters of a colour mode such as "CMYKOG".
wxString ColorantNameOfLetter(wxUniChar letter);
} // namespace SCUtility
