/*
 * Computes, for each colour component, the input that makes the measured device reach the density
 * the target asks for. MakeTransfer checks its arguments and runs a Calibration, which averages
 * both records and brings them to a common grid from 0 to 1. For each component it then scales the
 * target to the range chosen by set_s0_scales, looks every target density up in the measured curve
 * and stores the inputs found. The records must be processed before a curve is made, because the
 * lookup relies on both ramps having the grid's length.
 */
#include "Ramps.h"
#include "Report.h"

#include <corvelle/process.h>
#include <corvelle/transfer.h>

#include <cmath>
#include <vector>

using namespace corvelle;

namespace
{

using Values = std::vector<double>;

/// The share of a transfer curve, at its dark end, that is made straight.
constexpr double StraightShare = 20.0 / 256;
/// Where, as a share of the measured maximum, a target that is out of reach starts to give way.
constexpr double ReachLimit = 0.92;

// The maximum comes first, which the braced initialisers in set_s0_scales depend on.
struct Range
{
    double max = 0;
    double min = 0;
};

int Count(const Values& values)
{
    return static_cast<int>(values.size());
}

// A negative position means that the value lies before the first sample; Invert and MatchRanges
// both handle that case.
int Locate(const Values& values, double value)
{
    int position = -1;
    locate(values.data(), Count(values), &position, value);
    return position;
}

// Works on a copy, so that MatchRanges can rescale and bend the values while the record's ramp
// stays as it is.
Values Densities(const XYMPair& ramp)
{
    Values values(ramp.y, ramp.y + ramp.n);
    mulcip(values.data(), Count(values), ramp.ymax);
    return values;
}

/// Replaces the values from position `first` on by a straight line.
void DrawLine(Values& values, int first, double from, double to)
{
    linspace(values.data() + first, Count(values) - first, from, to);
}

void StraightenEnd(Values& curve)
{
    // A curve of 256 points has its last 20 redrawn, from point 236 to the end. Up to 25 points
    // the length comes to 0 or 1 and the curve is left alone; a length of 0 would also index one
    // past the end.
    const int length = static_cast<int>(Count(curve) * StraightShare);
    if (length >= 2)
        DrawLine(curve, Count(curve) - length, curve[curve.size() - length], curve.back());
}

/// The input at which the measured curve gives `value`.
double Invert(const Values& measured, const Values& grid, double value)
{
    // Values beyond either end of the measured curve get the first or last grid input, which also
    // keeps j + 1 inside both vectors. Between two samples the input is interpolated: with 0.4 and
    // 0.6 measured at inputs 0.20 and 0.21, the value 0.5 gives 0.205.
    const int j = Locate(measured, value);
    if (j < 0)
        return grid.front();
    if (j + 1 >= Count(measured))
        return grid.back();
    return std::lerp(grid[j], grid[j + 1], (value - measured[j]) / (measured[j + 1] - measured[j]));
}

/// One calibration: both records on a common grid, then a curve for each component.
struct Calibration
{
    // Both records are the caller's own, not copies, and ProcessRecords hands them on to be
    // changed.
    MeasData& target;
    MeasData& measured;
    // May be null; set_s0_scales then takes the range from elsewhere.
    const double* maxima;
    int caltype;
    int smooth;
    Values grid;

    int Run(TransCurve& transfer)
    {
        if (const int error = linspace(grid.data(), Count(grid), 0, 1))
            return FAIL(error, "MakeTransfer: linspace failed (xout, lowval,highval,num)\n");
        TraceSettings();
        if (const int error = ProcessRecords())
            return error;
        // Components that only one record has get no curve, and their entries in the transfer are
        // not written here.
        for (int c = 0; c < std::min(target.ncomp, measured.ncomp); ++c)
            if (const int error = MakeCurve(transfer, c))
                return error;
        ctrace(CVL_TRACE_DETAIL, "MakeTransfer: Freeing memory\n");
        return CVL_OK;
    }

    void TraceSettings() const
    {
        ctrace(CVL_TRACE_DETAIL, "MakeTransfer:caltype = %s\n",
               caltype == CVL_CAL_RELATIVE ? "relative cal" : "absolute cal");
        ctrace(CVL_TRACE_DETAIL, "MakeTransfer:goaltype = %s\n",
               target.goaltype == CVL_GOAL_RELATIVE ? "relative file" : "absolute file");
        if (!maxima)
            ctrace(CVL_TRACE_DETAIL, "MakeTransfer:maxvals is NULL\n");
        if (target.ncomp != measured.ncomp)
            ctrace(CVL_TRACE_DETAIL,
                   "MakeTransfer: Careful! Number of components of goal and meas do not match. s0ncomp = %d, "
                   "stncomp = %d\n",
                   target.ncomp, measured.ncomp);
    }

    int ProcessRecords()
    {
        if (const int error = AveMeasip(&target))
            return FAIL(error, "MakeTransfer: AveMeasip failed on s0ptr\n");
        ctrace(CVL_TRACE_DETAIL, "MakeTransfer: s0: COPIED AND AVERAGED");
        ctrace(CVL_TRACE_DETAIL, "MakeTransfer: Done AverageMeasurements\n");
        if (const int error = ProcessMeas(&target, grid.data(), Count(grid), smooth, 1))
            return FAIL(error, "MakeTransfer: ProcessMeas failed on s0ptr\n");
        ctrace(CVL_TRACE_DETAIL, "MakeTransfer: s0: AFTER PROCESS");

        if (const int error = AveMeasip(&measured))
            return FAIL(error, "MakeTransfer: AveMeasip failed on stptr\n");
        ctrace(CVL_TRACE_DETAIL, "MakeTransfer: st: COPIED AND AVERAGED");
        if (const int error = ProcessMeas(&measured, grid.data(), Count(grid), smooth, 1))
            return FAIL(error, "MakeTransfer: ProcessMeas failed on stptr\n");
        // Only this calibration type changes the measured record once more, and it does so after
        // the record is on the grid.
        if (caltype != CVL_CAL_DMAX_RELATIVE)
            return CVL_OK;

        if (const int error = MakeDMaxRelative(&measured))
            return FAIL(error, "MakeTransfer: MakeDMaxRelative failed on stptr\n");
        ctrace(CVL_TRACE_DETAIL, "MakeTransfer: st: AFTER MAKE DMAX RELATIVE\n");
        return CVL_OK;
    }

    /// Scales the target to its range. Where that is out of reach, both curves end in a line to its top.
    int MatchRanges(Values& wanted, Values& printed, int component) const
    {
        Range goal;
        Range reach;
        if (const int error = maxmin(&goal.max, &goal.min, wanted.data(), Count(wanted)))
            return FAIL(error, "MakeTransfer: maxmin failed on s0\n");
        if (const int error = maxmin(&reach.max, &reach.min, printed.data(), Count(printed)))
            return FAIL(error, "MakeTransfer: maxmin failed on st\n");
        // The goal goes in with the target's own extremes and comes back with the range that
        // scaleip is to give it. The reach is only read.
        set_s0_scales(&goal.max, &goal.min, caltype, maxima, component, &target, reach.max, reach.min);
        ctrace(CVL_TRACE_DETAIL, "s0min = %f, s0max = %f, stmin = %f, stmax = %f\n", goal.min, goal.max,
               reach.min, reach.max);
        if (const int error = scaleip(wanted.data(), Count(wanted), goal.min, goal.max))
            return FAIL(error, "MakeTransfer: scaleip failed on s0\n");

        // With a reach of 1.5 and a goal of 1.8 the limit is 1.38. Each curve is redrawn from its
        // own position of 1.38 as a line up to 1.8, so both end at the same top. Without this,
        // every target above 1.5 would be clamped by Invert to the last input and the dark end
        // would go flat.
        if (goal.max > reach.max)
        {
            const double limit = ReachLimit * reach.max;
            // A curve that starts above the limit gives a negative position, and the line then
            // replaces it from its first point.
            for (Values* curve : {&wanted, &printed})
                DrawLine(*curve, std::max(Locate(*curve, limit), 0), limit, goal.max);
        }
        return CVL_OK;
    }

    int MakeCurve(TransCurve& transfer, int component) const
    {
        const XYMPair& targetRamp = target.xym[component];
        const XYMPair& measuredRamp = measured.xym[component];
        // Invert uses a position in the measured values as an index into the grid, so the lengths
        // have to agree.
        if (targetRamp.n != Count(grid) || measuredRamp.n != Count(grid))
            return FAIL(CVL_FAILED, "MakeTransfer:ERROR: s0ndata = %d, stndata = %d\n", targetRamp.n,
                        measuredRamp.n);

        Values wanted = Densities(targetRamp);
        Values printed = Densities(measuredRamp);
        if (const int error = MatchRanges(wanted, printed, component))
            return error;

        // Entry i answers which input prints the density that the target has at grid[i].
        Values curve(grid.size());
        std::ranges::transform(wanted, curve.begin(),
                               [&](double value) { return Invert(printed, grid, value); });
        StraightenEnd(curve);
        if (const int error = SetTransCurveVec(&transfer, grid.data(), curve.data(), Count(grid), component))
            return FAIL(error, "MakeTransfer: SetTransCurveVec failed\n");
        return CVL_OK;
    }
};

} // namespace

// The last two parameters are not used. A grid needs at least two points, one for each end of the
// range from 0 to 1.
int16_t MakeTransfer(TransCurve* transfer, int n, MeasData* target, MeasData* measured, const double* maxima,
                     int caltype, int smooth, double, double)
{
    if (const int error = CheckMeasData(target))
        return FAIL(error, "MakeTransfer: CheckMeasData failed on s0ptr\n");
    if (const int error = CheckMeasData(measured))
        return FAIL(error, "MakeTransfer: CheckMeasData failed on stptr\n");
    if (!transfer)
        return CVL_NO_STORAGE;
    if (n < 2)
        return FAIL(CVL_TOO_FEW, "MakeTransfer: a grid of %d points is too small\n", n);
    return Guarded(CVL_NO_STORAGE, [&] {
        return Calibration{*target, *measured, maxima, caltype, smooth, Values(n)}.Run(*transfer);
    });
}

void set_s0_scales(double* targetMax, double* targetMin, int caltype, const double* maxima, int component,
                   const MeasData* target, double measuredMax, double measuredMin)
{
    if (!targetMax || !targetMin || component < 0 || component >= CVL_MAX_COMPONENTS)
        return;

    // The measured range is the starting point. A relative calibration treats maxima as factors: a
    // measured maximum of 1.6 with 0.9 gives 1.44, and the minimum stays. In the other types a
    // maximum is a density in itself, with 0 as the minimum; without maxima the target's own goals
    // serve, unless its goal type is relative, which leaves the measured range.
    Range range{measuredMax, measuredMin};
    if (caltype == CVL_CAL_RELATIVE)
        range.max *= maxima ? maxima[component] : 1;
    else if (maxima)
        range = {maxima[component], 0};
    else if (target && target->goaltype != CVL_GOAL_RELATIVE)
        range = {target->maxgoals[component], 0};
    *targetMax = range.max;
    *targetMin = range.min;
}
