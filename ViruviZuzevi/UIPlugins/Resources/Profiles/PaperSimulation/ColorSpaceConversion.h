#pragma once

#include <orvane/colour/LmICC.h>

#include <wx/colour.h>
#include <wx/string.h>

#include <array>
#include <optional>

using XyzColor = std::array<float, 3>; ///< white has Y = 1
using LabColor = std::array<float, 3>;
using RgbColor = std::array<float, 3>; ///< fractions, in the working space

/// Degrees, percent and percent.
struct HslColor
{
    float hue = 0;
    float saturation = 0;
    float lightness = 0;

    bool operator==(const HslColor&) const = default;
};

/// The colour arithmetic of paper simulation. Hue, saturation and lightness are those of the working RGB
/// space.
class ColorSpaceConversion
{
public:
    /// A paper is never darker than this.
    static constexpr float MinLightness = 60;
    static constexpr float MaxPercent = 100;
    static constexpr float MaxHue = 360;

    ColorSpaceConversion() = delete;

    /// These two raise the lightness to MinLightness.
    static HslColor FromXYZtoHSL(const XyzColor& xyz);
    static HslColor FromLABtoHSL(const LabColor& lab);
    static XyzColor FromHSLtoXYZ(const HslColor& hsl);
    static LabColor FromXYZtoLAB(const XyzColor& xyz);
    /// Here alone, saturation and lightness are fractions.
    static RgbColor FromHSLtoRGB(float hue, float saturation, float lightness);

    /// Adds or takes off one turn at most.
    static float boundedHueValue(float hue);
    /// One RGB component, between `m1` and `m2`.
    static float valueCalc(float m1, float m2, float hue);

    /// The text that is stored with a paper white, such as "HSL=0.000000,12.500000,80.000000,".
    static wxString FromHSLtoS4x4(const HslColor& hsl);
    static std::optional<HslColor> FromS4x4toHSL(const wxString& text);

    /// From the working space to a monitor profile; null when that cannot be opened or is not RGB.
    static LmICCConversionPtr GetColorSpaceConverter(const wxString& monitorProfilePath);
    /// The result is opaque. Without a converter the colour passes unchanged.
    static wxColour DoColorSpaceConversion(const LmICCConversion* converter, const wxColour& colour);
};
