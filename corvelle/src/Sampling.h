#pragma once

#include "Channels.h"

#include <corvelle/custom_curves.h>

namespace corvelle
{

/// How finely the library samples a curve for its own use.
inline constexpr int CurveSamples = 256;

/// One curve of a sample table.
template <typename Float>
std::span<Float> CurveOf(Float* table, const CurveSize& size, std::size_t curve)
{
    return View(table + curve * size.numElements, size.numElements);
}

/// Fills `samples` with the spline through a channel's points, and gives a CVL_ code.
int SampleChannel(const Channel& points, int channel, std::span<float> samples);

void FillIdentity(std::span<float> samples);

/// One of a record's first `curves` curves at CurveSamples inputs; empty when they cannot be sampled.
std::vector<float> SampleCurve(const s_color_dataset& dset, int channel, int curves);

/// Interpolates evenly spaced samples; nothing without samples or for an input outside 0 to 1.
std::optional<float> Interpolate(std::span<const float> samples, float x);

} // namespace corvelle
