/*
 * Converts a paper white between the operator's channels and HSL, Lab, a screen colour and the
 * white point of a data set. Brightness is a lightness rescaled so that the lowest allowed one
 * becomes 0. ToHSL() undoes that, and both ToLab() and OnScreen() go through it, so the scale is
 * defined in one place. XYZ values are fractions in memory and a hundred times as large in a data
 * set.
 */
#include "UIPlugins/Resources/Profiles/PaperSimulation/PaperWhite.h"

#include <corvelle/dset.h>

#include <algorithm>
#include <cmath>

namespace
{

using Conversion = ColorSpaceConversion;

constexpr float Percent = Conversion::MaxPercent;
constexpr float LightnessSpan = Percent - Conversion::MinLightness;
/// Fully saturated, at a lightness of 62.5.
constexpr PaperWhite VividColour{.brightness = 6.25f, .saturation = Percent};
/// Less than the fields show.
constexpr float InvisibleDifference = 0.05f;
/// A data set has white at Y = 100.
constexpr float StoredScale = 100;

unsigned char ToByte(float fraction)
{
    // Rounds down: 0.5 gives 127.5 and so 127, and 255 needs a full 1.0. The fraction is expected
    // to lie between 0 and 1.
    return static_cast<unsigned char>(static_cast<int>(fraction * 255));
}

} // namespace

PaperWhite PaperWhite::FromHSL(const HslColor& hsl)
{
    // A lightness below the minimum comes out negative here and is clamped to 0 below.
    const float brightness = (hsl.lightness - Conversion::MinLightness) * Percent / LightnessSpan;
    return {.hue = std::clamp(hsl.hue, 0.0f, Conversion::MaxHue),
            .brightness = std::clamp(brightness, 0.0f, Percent),
            .saturation = std::clamp(hsl.saturation, 0.0f, Percent)};
}

HslColor PaperWhite::ToHSL() const
{
    const double lightness = double{brightness} * LightnessSpan / Percent + Conversion::MinLightness;
    return {.hue = hue, .saturation = saturation, .lightness = static_cast<float>(lightness)};
}

LabColor PaperWhite::ToLab() const
{
    return Conversion::FromXYZtoLAB(Conversion::FromHSLtoXYZ(ToHSL()));
}

wxColour PaperWhite::OnScreen(const LmICCConversion* monitor) const
{
    const auto [red, green, blue] =
        Conversion::FromHSLtoRGB(hue, saturation / Percent, ToHSL().lightness / Percent);
    return Conversion::DoColorSpaceConversion(monitor, {ToByte(red), ToByte(green), ToByte(blue)});
}

float MaximumOf(PaperWhite::Channel channel)
{
    return channel == &PaperWhite::hue ? Conversion::MaxHue : Percent;
}

void FillRamp(std::span<wxColour> ramp, PaperWhite white, PaperWhite::Channel channel,
              const LmICCConversion* monitor)
{
    if (channel == &PaperWhite::hue)
        white = VividColour;
    for (size_t i = 0; i < ramp.size(); ++i)
    {
        // Divides by the size, not by the last index: of 4 entries the last stands at 3/4 of the
        // maximum. An empty ramp skips the loop, so nothing is divided by 0.
        white.*channel = MaximumOf(channel) * static_cast<float>(i) / static_cast<float>(ramp.size());
        ramp[i] = white.OnScreen(monitor);
    }
}

bool IsTooDifferent(const LabColor& wanted, const LabColor& reached)
{
    // One component that differs is enough. 49.98 and 50.01 pass because they are only 0.03 apart,
    // 50.1 and 50.9 because both truncate to 50, but 49.9 and 50.1 fail both tests.
    return !std::ranges::equal(wanted, reached, [](float a, float b) {
        return std::trunc(a) == std::trunc(b) || std::abs(a - b) < InvisibleDifference;
    });
}

XyzColor GetWhitePoint(const s_color_dataset& dataSet)
{
    XyzColor xyz{};
    std::ranges::transform(dataSet.whitePoint, xyz.begin(), [](float value) { return value / StoredScale; });
    return xyz;
}

void SetWhitePoint(s_color_dataset& dataSet, const HslColor& hsl)
{
    // Writes the white point only. The attribute that GetStoredHSL() prefers stays as it was.
    std::ranges::transform(Conversion::FromHSLtoXYZ(hsl), dataSet.whitePoint,
                           [](float value) { return value * StoredScale; });
}

HslColor GetStoredHSL(const s_color_dataset& dataSet)
{
    const char* text = dataSet.attributes_dimension_1_size > 0 ? dataSet.attributes[0] : nullptr;
    // A missing text and one that does not parse both lead to the white point.
    const auto stored = text ? Conversion::FromS4x4toHSL(wxString::FromUTF8(text)) : std::nullopt;
    return stored ? *stored : Conversion::FromXYZtoHSL(GetWhitePoint(dataSet));
}
