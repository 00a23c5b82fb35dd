#pragma once

#include <corvelle/api.h>

CORVELLE_BEGIN

// Smoothing of measured values, in place unless there is an output. Results are the CVL_ codes unless noted.

/// The five-point quadratic Savitzky-Golay smoothing of `c`.
double FivePointPoly(double a, double b, double c, double d, double e);
/// Applies it to all but the end values. Fewer than five values stay as they are.
int16_t fivepolyip(double* values, int n);
/// One pass of a three-point filter weighted by the gaps in x. 1 when a point was too crowded to filter.
int16_t WeightedFilter(const double* x, double* y, int n);
/// Filters on a grid of 256 inputs, least at the start, and moves the points onto the grid.
int16_t variablefilterip(double* x, double* y, int n);
/// Local quadratic regression over a third of the points. 1 on failure.
int16_t DataSmoothing(const double* x, double* y, int n, int monotone);

/// What RegressionSmoothing() refuses, besides fewer than three points.
enum
{
    CVL_SMOOTH_IN_PLACE = 1,
    CVL_SMOOTH_BAD_DEGREE = 3,
    CVL_SMOOTH_BAD_SPAN = 4,
    CVL_SMOOTH_BAD_POWER = 5
};

enum
{
    CVL_NO_TOE = -10000,
    CVL_START_AT_FIRST = 1,
    CVL_START_AT_LEAST_MEAN = 2
};

/// Local weighted regression of points in rising x order.
/// @param span         the window: an odd number of points, at least 3
/// @param weightPower  0 flat, 1 triangular, 2 biweight, 3 (1 - d^4)^4
/// @param signClamp    above 0 no output is negative, below 0 none is positive
/// @param monotone     above 0 the outputs rise, below 0 they fall
/// @param toeOffset    shifts the end of the flat start, which is fitted apart; or CVL_NO_TOE
/// @param startRule    a CVL_START_ rule holds the first outputs at a start value; other values do not
/// @param degree       from 1 (lines) to 2 (parabolas); a fraction blends them
int16_t RegressionSmoothing(const float* x, const float* y, float* output, int n, int span, int weightPower,
                            int signClamp, int monotone, int toeOffset, int startRule, float degree);

/// The least-squares y = a x^2 + b x + c from weighted sums.
void parabola_fit(double* a, double* b, double* c, double w, double sx, double sx2, double sx3, double sx4,
                  double sy, double sxy, double sx2y);
/// The least-squares y = a x + b from weighted sums.
void line_fit(double* a, double* b, double w, double sx, double sx2, double sy, double sxy);

CORVELLE_END
