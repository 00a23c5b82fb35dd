#pragma once

#include <corvelle/measure.h>

CORVELLE_BEGIN

// From measured ramps to clean, rising curves on one grid. Results are the CVL_ codes.

/// Goal maxima are not negative, and every ramp has two points or more and ends above its start.
int16_t CheckMeasData(const MeasData* meas);
/// Averages the normalised repeats of each component into repeat 0 and releases the others.
int16_t AveMeasip(MeasData* meas);
/// Replaces every ramp by a strictly rising curve from 0 at the inputs `grid`, which run from 0 to 1.
int16_t ProcessMeas(MeasData* meas, const double* grid, int n, int smooth, int normalise);
/// Pools adjacent violators so that `y` no longer falls, and puts out one point for each run of equal y.
int16_t pav(double* xOut, double* yOut, const double* x, double* y, int n, int* countOut);
/// Re-expresses every ramp relative to its goal maximum. CVL_FAILED, and no change, when one has no result.
int16_t MakeDMaxRelative(MeasData* meas);
/// Rescales densities so that `dmax` becomes `dgoal`. Gives `n`.
int RelativeDensityFunction(double* values, int n, double dmax, double dgoal);

CORVELLE_END
