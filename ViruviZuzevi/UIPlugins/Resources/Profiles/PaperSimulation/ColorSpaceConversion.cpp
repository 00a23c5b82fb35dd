/*
 * Converts colours between CIE XYZ, Lab, working RGB and hue, saturation and lightness. A colour
 * that comes in as XYZ or Lab passes through working RGB, where the HSL arithmetic is done; the
 * way back builds RGB first and hands it to the colour library. The same HSL triple can be written
 * as text and read back, with points or commas as decimal marks. The last two functions take
 * screen colours from the working space to a monitor profile.
 */
#include "UIPlugins/Resources/Profiles/PaperSimulation/ColorSpaceConversion.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr auto HslPrefix = "HSL=";
constexpr int StoredDecimals = 6;
/// The degrees between a primary and a secondary colour.
constexpr float Sector = 60;

LmICCInstancePtr WorkingSpace()
{
    return LmICCInstancePtr(LmICC_getInstanceFromPredefined(LmICC_WorkingRGB));
}

// Counts sectors from the largest component and turns them into degrees. For {0.5, 0.25, 1.0} blue
// is largest, so (0.5 - 0.25) / 0.75 + 4 = 4.33 sectors, or 260 degrees. When red is largest and
// blue exceeds green the result is negative, and boundedHueValue brings it round.
float HueOf(const RgbColor& rgb)
{
    const auto [red, green, blue] = rgb;
    const auto [least, most] = std::ranges::minmax(rgb);
    const float spread = most - least;
    // A grey has no hue, and the division below needs a spread.
    if (spread == 0)
        return 0;

    const float sectors = red == most     ? (green - blue) / spread
                          : green == most ? (blue - red) / spread + 2
                                          : (red - green) / spread + 4;
    return ColorSpaceConversion::boundedHueValue(sectors * Sector);
}

/// Takes a number off the front of `rest`, in which points have become commas: it ends at the second comma,
/// or at the only one.
std::optional<float> CutNumber(wxString& rest)
{
    const size_t separator = rest.find(',');
    if (separator == wxString::npos)
        return std::nullopt;
    // "12,500000,80,000000," has its second comma after the first fraction, so "12,500000" is cut
    // off and "80,000000," remains for the next call.
    const size_t next = rest.find(',', separator + 1);
    const size_t end = next == wxString::npos ? separator : next;

    wxString text = rest.Left(end);
    text.Replace(",", ".");
    rest.erase(0, end + 1);

    double number = 0;
    // A number too large for a float is refused here, like text that is no number.
    if (!text.ToCDouble(&number) || !std::isfinite(static_cast<float>(number)))
        return std::nullopt;
    return static_cast<float>(number);
}

} // namespace

HslColor ColorSpaceConversion::FromXYZtoHSL(const XyzColor& xyz)
{
    RgbColor rgb{};
    LmICC_fromCIEXYZToProfile(WorkingSpace().get(), icRelativeColorimetric, xyz.data(), rgb.data());

    const auto [least, most] = std::ranges::minmax(rgb);
    const double sum = double{most} + least;
    const auto lightness = static_cast<float>(MaxPercent * sum / 2);
    // This is the widest spread that the lightness leaves room for. {0.9, 0.8, 0.7} has a sum of
    // 1.6 and a lightness of 80, so the room is 0.4 and the spread of 0.2 gives a saturation of
    // 50. Black and white leave no room and count as unsaturated. The lightness is raised only in
    // the result, after the saturation has been worked out from the true one.
    const double room = lightness <= MaxPercent / 2 ? sum : 2 - sum;
    const auto saturation = static_cast<float>(room == 0 ? 0 : MaxPercent * (most - least) / room);
    return {.hue = HueOf(rgb),
            .saturation = std::clamp(saturation, 0.0f, MaxPercent),
            .lightness = std::clamp(lightness, MinLightness, MaxPercent)};
}

HslColor ColorSpaceConversion::FromLABtoHSL(const LabColor& lab)
{
    XyzColor xyz{};
    LmICC_fromCIELABToCIEXYZ(lab.data(), xyz.data());
    return FromXYZtoHSL(xyz);
}

XyzColor ColorSpaceConversion::FromHSLtoXYZ(const HslColor& hsl)
{
    const RgbColor rgb = FromHSLtoRGB(hsl.hue, hsl.saturation / MaxPercent, hsl.lightness / MaxPercent);
    XyzColor xyz{};
    LmICC_fromProfileToCIEXYZ(WorkingSpace().get(), icRelativeColorimetric, rgb.data(), xyz.data());
    return xyz;
}

LabColor ColorSpaceConversion::FromXYZtoLAB(const XyzColor& xyz)
{
    LabColor lab{};
    LmICC_fromCIEXYZToCIELAB(xyz.data(), lab.data());
    return lab;
}

RgbColor ColorSpaceConversion::FromHSLtoRGB(float hue, float saturation, float lightness)
{
    if (saturation == 0)
        return {lightness, lightness, lightness};

    // m2 becomes the largest component and m1 the smallest. Hue 30, saturation 0.5 and lightness
    // 0.8 give m2 = 0.9 and m1 = 0.7, and the three calls below then yield {0.9, 0.8, 0.7}.
    const float m2 =
        lightness <= 0.5f ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const float m1 = 2 * lightness - m2;
    return {valueCalc(m1, m2, hue + 2 * Sector), valueCalc(m1, m2, hue), valueCalc(m1, m2, hue - 2 * Sector)};
}

float ColorSpaceConversion::boundedHueValue(float hue)
{
    // A hue of exactly 360 stays as it is; valueCalc returns m1 for it, as it does for 0.
    if (hue > MaxHue)
        return hue - MaxHue;
    return hue < 0 ? hue + MaxHue : hue;
}

float ColorSpaceConversion::valueCalc(float m1, float m2, float hue)
{
    // Round the circle a component climbs for one sector, stays at m2 for two, falls for one and
    // rests at m1 for the last two.
    hue = boundedHueValue(hue);
    if (hue < Sector)
        return m1 + (m2 - m1) * hue / Sector;
    if (hue < 3 * Sector)
        return m2;
    if (hue < 4 * Sector)
        return m1 + (m2 - m1) * (4 * Sector - hue) / Sector;
    return m1;
}

wxString ColorSpaceConversion::FromHSLtoS4x4(const HslColor& hsl)
{
    wxString text = HslPrefix;
    // The comma after the last number matters to the reader: without it "80.500000" would be cut
    // at its only separator and come back as 80.
    for (const float number : {hsl.hue, hsl.saturation, hsl.lightness})
        text << wxString::FromCDouble(number, StoredDecimals) << ',';
    return text;
}

std::optional<HslColor> ColorSpaceConversion::FromS4x4toHSL(const wxString& text)
{
    const size_t start = text.find(HslPrefix);
    if (start == wxString::npos)
        return std::nullopt;

    // Text before the prefix and after the third number is ignored.
    wxString rest = text.Mid(start + wxStrlen(HslPrefix));
    rest.Replace(".", ",");
    const auto hue = CutNumber(rest);
    const auto saturation = CutNumber(rest);
    const auto lightness = CutNumber(rest);
    if (!hue || !saturation || !lightness)
        return std::nullopt;
    return HslColor{*hue, *saturation, *lightness};
}

LmICCConversionPtr ColorSpaceConversion::GetColorSpaceConverter(const wxString& monitorProfilePath)
{
    const LmICCInstancePtr monitor(LmICC_getInstanceFromUTF8(monitorProfilePath.utf8_str()));
    // Any other space would give pixels that are not three bytes long.
    if (LmICC_getColorSpaceType(monitor.get()) != icSigRgbData)
        return nullptr;
    return LmICCConversionPtr(
        LmICC_getColorSpaceConversionInstance(WorkingSpace().get(), monitor.get(), icPerceptual));
}

wxColour ColorSpaceConversion::DoColorSpaceConversion(const LmICCConversion* converter,
                                                      const wxColour& colour)
{
    const std::array<unsigned char, 3> in = {colour.Red(), colour.Green(), colour.Blue()};
    // Starting from the input means that whatever the call leaves unwritten keeps its old value.
    auto out = in;
    LmICC_fromSourceToDestination(converter, in.data(), out.data(), 1);
    return {out[0], out[1], out[2]};
}
