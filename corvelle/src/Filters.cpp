/*
 * Smooths curves in place in three ways: a five-point polynomial for evenly spaced values, a
 * distance-weighted average for uneven inputs, and repeated 1-2-1 averaging on a grid. The first
 * two carry the original neighbours along in locals, because the array is overwritten as they go.
 * The third resamples the curve onto 256 inputs, smooths it there and moves the points onto the
 * grid.
 */
#include "Ramps.h"
#include "Report.h"

#include <corvelle/filters.h>

#include <array>

using namespace corvelle;

namespace
{

constexpr int FivePoints = 5;
constexpr double NarrowestGap = 0.001;
constexpr int16_t SomeTooCrowded = 1;
constexpr int GridSize = 256;
constexpr int GridPasses = 20;

using Grid = std::array<double, GridSize>;

/// Each pass starts one value later, so the start of the curve is smoothed least.
void FilterGrid(Grid& values)
{
    for (int pass = 1; pass <= GridPasses; ++pass)
    {
        const Grid old = values;
        for (int j = pass; j + 1 < GridSize; ++j)
            values[j] = (old[j - 1] + 2 * old[j] + old[j + 1]) / 4;
    }
}

} // namespace

double FivePointPoly(double a, double b, double c, double d, double e)
{
    // The weights of a least-squares parabola at its middle point. They add up to 35, so a
    // constant curve stays as it is.
    return (-3 * a + 12 * b + 17 * c + 12 * d - 3 * e) / 35;
}

int16_t fivepolyip(double* values, int n)
{
    if (n < 1)
        return CVL_TOO_FEW;
    if (!values)
        return CVL_NO_STORAGE;
    if (n < FivePoints)
    {
        ctrace(CVL_TRACE_NOTICE, "fivepolyip: num < 5, data not processed\n");
        return CVL_OK;
    }

    // Beyond either end, the curve goes on in a straight line.
    const double afterLast = 2 * values[n - 1] - values[n - 2];
    double twoBack = 2 * values[0] - values[1];
    double oneBack = values[0];
    for (int i = 1; i + 1 < n; ++i)
    {
        const double old = values[i];
        values[i] =
            FivePointPoly(twoBack, oneBack, old, values[i + 1], i + 2 < n ? values[i + 2] : afterLast);
        twoBack = std::exchange(oneBack, old);
    }
    return CVL_OK;
}

int16_t WeightedFilter(const double* x, double* y, int n)
{
    if (!x || !y)
        return CVL_NO_STORAGE;

    int16_t result = CVL_OK;
    double oneBack = n > 0 ? y[0] : 0;
    for (int i = 1; i + 1 < n; ++i)
    {
        // Half of the result is y[i], the other half the line between its neighbours at x[i]: with
        // left 1 and right 3 the earlier neighbour weighs 3/8 and the later one 1/8.
        const double left = x[i] - x[i - 1];
        const double right = x[i + 1] - x[i];
        // Done before the gap test, so that a skipped point still hands its original value to the
        // next one.
        const double before = std::exchange(oneBack, y[i]);
        if (left + right < NarrowestGap)
            result = SomeTooCrowded;
        else
            y[i] = (right * before + (left + right) * y[i] + left * y[i + 1]) / (2 * (left + right));
    }
    return result;
}

int16_t variablefilterip(double* x, double* y, int n)
{
    if (!x || !y)
        return CVL_NO_STORAGE;
    if (n < 1)
        return CVL_TOO_FEW;

    Grid inputs;
    Grid values;
    linspace(inputs.data(), GridSize, x[0], x[n - 1]);
    if (const int error = lininterp(x, y, n, inputs.data(), values.data(), GridSize, LININTERP_EXTEND))
    {
        ctrace(CVL_TRACE_NOTICE, "variablefilterip: linterp returned %d.  cannot filter data\n", error);
        return error;
    }
    FilterGrid(values);

    for (int i = 0; i < n; ++i)
    {
        // Finds the first grid input not below x[i]; searching up to end() - 1 keeps j at 255 or
        // less. On a grid of 0 to 255, x = 10.3 moves to 11.
        const auto j = std::lower_bound(inputs.begin(), inputs.end() - 1, x[i]) - inputs.begin();
        ctrace(CVL_TRACE_NOTICE, "j:%d, x: %5.4f, xi: %5.4f, Yb: %5.4f, Ya: %5.4f\n", i, x[i], inputs[j],
               y[i], values[j]);
        x[i] = inputs[j];
        y[i] = values[j];
    }
    return CVL_OK;
}
