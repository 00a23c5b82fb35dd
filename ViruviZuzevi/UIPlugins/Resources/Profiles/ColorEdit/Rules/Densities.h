#pragma once

#include "UIPlugins/Resources/Profiles/ColorEdit/Rules/CurveData.h"

#include <optional>

/// The density above paper at the top of the plot, and the greatest target that may be typed.
constexpr double GreatestDensity = 3.0;

/// What was measured for one separation.
struct MeasuredSeparation
{
    CurvePoints samples; ///< input and density, paper included
    float paperDensity;
    float origDMax;   ///< above paper
    float targetDMax; ///< above paper
};
using Measurements = std::array<MeasuredSeparation, SeparationCount>;

/// How many floats of the measurement data belong to each separation.
std::array<size_t, SeparationCount> GetDsetObjCount(const s_color_dataset& dataSet);
/// Nothing when a separation lacks its samples or its maxima.
std::optional<Measurements> ReadMeasurements(const s_color_dataset& dataSet);

/// Adds a point to the channel for each sample, scaled so that the curve ends at the target. With
/// `useLevelTable`, only samples at the standard levels count. False when that gave too short a curve.
bool AddDensityPoints(DObj dataSet, int channel, const MeasuredSeparation& separation, bool useLevelTable);

/// A copy without the operator's points, which have no place among the densities.
DObjPtr CopyWithStraightCurves(const s_color_dataset& dataSet);
