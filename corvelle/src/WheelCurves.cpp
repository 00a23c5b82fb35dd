/*
 * Turns colour-wheel settings into control points for the cyan, magenta, yellow and black curves.
 * The order of the steps matters: the midtone step creates the three colour channels, and the
 * highlight and shadow steps each read the curve as it stands before adding a point to it. Black
 * is appended as the fourth channel, and brightness comes last because it moves the inner points
 * of all four.
 */
#include "Sampling.h"
#include "WheelValues.h"

#include <corvelle/hls.h>

#include <cmath>
#include <stdexcept>

namespace corvelle
{

namespace
{

constexpr float HighlightX = 0.1f;
constexpr float MidtoneX = 0.5f;
constexpr float ShadowX = 0.9f;

/// How far a full swing of the highlight or shadow black moves its point.
constexpr float BlackReach = 0.4f;
/// Shapes how the brightness fades towards both ends of a curve.
constexpr double BrightnessFalloff = 0.7;

using Cast = std::array<float, 3>;

// The hue sets how the change is shared among the three colours, and the amount scales all three
// alike.
Cast CastOf(float hue, float amount)
{
    Cast cast;
    computerelativechange(&cast[0], &cast[1], &cast[2], hue);
    for (float& change : cast)
        change *= amount;
    return cast;
}

Channel ThroughMidtone(float y)
{
    return {{0, 0}, {MidtoneX, y}, {1, 1}};
}

/// The mean of the two samples around an inner input.
float CurveAt(const Channel& points, float x)
{
    std::array<float, CurveSamples> samples;
    if (SampleChannel(points, 0, samples) != CVL_OK)
        throw std::domain_error("the curve cannot be sampled");
    // The input must lie below 1, or k + 1 would run past the samples.
    const auto k = static_cast<std::size_t>((CurveSamples - 1) * x);
    return (samples[k] + samples[k + 1]) / 2;
}

/// Adds a point at `x` to cyan, magenta and yellow, off the present curve by the cast.
void AddCastPoints(Channels& channels, float x, const Cast& cast)
{
    for (std::size_t c = 0; c < cast.size(); ++c)
    {
        Channel& points = channels[c];
        const Point added{x, CurveAt(points, x) + cast[c]};
        // Inserting at the lower bound keeps the points in order of x, so a shadow point lands
        // between the midtone and the end.
        points.insert(std::ranges::lower_bound(points, x, {}, &Point::x), added);
    }
}

void AddFirstCMYPairToDataset(Channels& channels, const WheelValues& values)
{
    // A change of 0.1 puts the midtone point at (0.5, 0.6).
    for (const float change : CastOf(values[MidtoneHue], values[MidtoneAmount]))
        channels.push_back(ThroughMidtone(MidtoneX + change));
}

void AddHighlightCMYPairToDataset(Channels& channels, const WheelValues& values)
{
    AddCastPoints(channels, HighlightX, CastOf(values[HighlightHue], values[HighlightAmount]));
}

void AddShadowCMYPairToDataset(Channels& channels, const WheelValues& values)
{
    AddCastPoints(channels, ShadowX, CastOf(values[ShadowHue], values[ShadowAmount]));
}

void AddKSliderDataToDataset(Channels& channels, const WheelValues& values)
{
    const float midtone = values[MidtoneBlack] / FullLevel;
    // Both outer points are measured from this three-point curve, so neither affects the other. A
    // highlight level of 75 lifts its point by 25 / 100 * 0.4 = 0.1.
    const Channel base = ThroughMidtone(midtone);
    const auto shifted = [&](float level, float x) {
        return (level - NeutralLevel) / FullLevel * BlackReach + CurveAt(base, x);
    };
    channels.push_back({{0, 0},
                        {HighlightX, std::max(shifted(values[HighlightBlack], HighlightX), 0.0f)},
                        {MidtoneX, midtone},
                        {ShadowX, std::min(shifted(values[ShadowBlack], ShadowX), 1.0f)},
                        {1, 1}});
}

void AdjustBrightness(Channels& channels, const WheelValues& values)
{
    // Rounds to a whole level, so 49.5 up to just under 50.5 counts as neutral.
    const double brightness = std::trunc(values[Brightness] + 0.5);
    if (brightness == NeutralLevel)
        return;
    for (Channel& points : channels)
        for (Point& point : std::span(points).subspan(1, points.size() - 2))
        {
            // The weight is 1 at 0.5 and about 0.32 at 0.1 and 0.9. A brightness of 60 thus lowers
            // the midtone by 0.1 and the outer points by about 0.03; the end points are skipped
            // and stay fixed.
            const double weight = std::pow(2 * (0.5 - std::abs(0.5 - point.x)), BrightnessFalloff);
            const double y = point.y + (NeutralLevel - brightness) * weight / FullLevel;
            point.y = static_cast<float>(std::clamp(y, 0.0, 1.0));
        }
}

} // namespace

Channels DeriveProcessChannels(const WheelValues& values)
{
    // Checked up front, because a NaN would pass through the clamping below unchanged.
    if (!std::ranges::all_of(values, [](float value) { return std::isfinite(value); }))
        throw std::domain_error("a colour-wheel setting is not a number");

    Channels channels;
    AddFirstCMYPairToDataset(channels, values);
    AddHighlightCMYPairToDataset(channels, values);
    AddShadowCMYPairToDataset(channels, values);
    AddKSliderDataToDataset(channels, values);
    AdjustBrightness(channels, values);
    return channels;
}

} // namespace corvelle
