/*
 * Bends curve outputs up or down along half a sine wave that vanishes at 0 and 1. ShiftCurve()
 * applies the bend to a channel's inner points, and uses the inverse for negative percentages so
 * that equal steps up and down cancel.
 */
#include "UIPlugins/Resources/Profiles/ColorEdit/Rules/Brightness.h"

#include <corvelle/points.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using std::numbers::pi;

namespace
{

constexpr double Epsilon = 1e-9;

bool IsEnd(double y)
{
    return std::abs(y) < Epsilon || std::abs(y - 1) < Epsilon;
}

/// The ends stay where they are, and nothing else reaches them.
double KeepEnds(double y, double mapped)
{
    if (IsEnd(y))
        return std::round(y);
    // An inner value that would land on an end keeps its old value; otherwise later shifts would
    // treat it as an end and it could not come back.
    return IsEnd(mapped) ? y : mapped;
}

} // namespace

double BrightAlg(double y, double amount)
{
    // With amount 0.1, 0.5 becomes 0.6 and 0.25 becomes about 0.32.
    return KeepEnds(y, y + amount * std::sin(pi * y));
}

double BrightAlgInv(double y, double amount)
{
    // Newton's iteration, which needs a handful of steps.
    constexpr int MostSteps = 100;
    double t = y;
    for (int step = 0; step < MostSteps; ++step)
    {
        // The divisor is the slope of BrightAlg(), which stays positive while the amount is below
        // 1 / pi, about 0.318. With amount 0.1, 0.6 leads back to 0.5.
        const double correction = (amount * std::sin(pi * t) + t - y) / (pi * amount * std::cos(pi * t) + 1);
        t -= correction;
        if (std::abs(correction) <= Epsilon)
            break;
    }
    return KeepEnds(y, t);
}

void ShiftCurve(DObj dataSet, int channel, int percent)
{
    constexpr float Middle = 0.5f;
    if (ReadCurve(dataSet, channel).size() <= 2)
        DSETAPI_AddSinglePoint(dataSet, channel, nullptr, Middle, Middle, PointTolerance);

    const double amount = std::abs(percent) / 100.0;
    const auto shift = percent < 0 ? BrightAlgInv : BrightAlg;
    // Read after the middle point may have been added, so that point is shifted too.
    const CurvePoints points = ReadCurve(dataSet, channel);
    unsigned index = 1;
    for (size_t k = 1; k + 1 < points.size(); ++k, ++index)
    {
        DSETAPI_ModifyPoint(dataSet, channel, &index, std::clamp(points[k].x, 0.0f, 1.0f),
                            std::clamp(shift(points[k].y, amount), 0.0, 1.0), PointTolerance);
    }
}
