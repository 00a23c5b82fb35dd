/*
 * Fills, interpolates, searches, scales and prints vectors of doubles that the caller provides.
 * The calls that return an error code check their arguments before they write, so a refused call
 * leaves its vectors as they were.
 */
#include <orvane/numeric/Vectors.h>

#include <orvane/numeric/FileLayer.h>
#include <orvane/numeric/Trace.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <span>

namespace
{

constexpr int TooFew = 2;
constexpr int NullPointer = 7;
constexpr int NotRising = 22;

int Check(bool pointersGiven, int n, int fewest = 1)
{
    if (!pointersGiven)
        return NullPointer;
    return n < fewest ? TooFew : 0;
}

} // namespace

double* fgetmem(int n)
{
    return n > 0 ? new (std::nothrow) double[n]() : nullptr;
}

void freemem(double* vector)
{
    delete[] vector;
}

int linspace(double* vector, int n, double low, double high)
{
    if (const int error = Check(vector, n, 2))
        return error;
    // Dividing by n - 1 makes the last value exactly high: five values from 0 to 1 lie 0.25 apart.
    // This is why two values are the fewest accepted.
    for (int i = 0; i < n; ++i)
        vector[i] = std::lerp(low, high, static_cast<double>(i) / (n - 1));
    return 0;
}

int lininterp(const double* x, const double* y, int n, const double* xi, double* yi, int m, int flag)
{
    if (const int error = Check(x && y && xi && yi, n, 2))
        return error;
    // Equal neighbours pass this test, so x may contain a jump.
    if (!std::is_sorted(x, x + n))
        return NotRising;

    for (int i = 0; i < m; ++i)
    {
        // Searching only the inner points keeps j from 0 to n - 2, so that j + 1 exists even for
        // inputs outside. With x = 0, 1, 3 and an input of 2, j is 1 and t is 0.5.
        const auto j = std::upper_bound(x + 1, x + n - 1, xi[i]) - x - 1;
        const double width = x[j + 1] - x[j];
        // An interval of no width cannot be divided by: t is then 1 from that x on and 0 before
        // it.
        const double t = width > 0 ? (xi[i] - x[j]) / width : xi[i] >= x[j];
        yi[i] = std::lerp(y[j], y[j + 1], flag == LININTERP_EXTEND ? t : std::clamp(t, 0.0, 1.0));
    }
    return 0;
}

int locate(const double* vector, int n, int* position, double value)
{
    // In 1, 2, 2, 5 the first entry above 2 is at 3, so the position is 2, the last of the equal
    // entries.
    if (const int error = Check(vector && position, n))
        return error;
    *position = static_cast<int>(std::upper_bound(vector, vector + n, value) - vector) - 1;
    return 0;
}

int maxmin(double* max, double* min, const double* vector, int n)
{
    if (const int error = Check(max && min && vector, n))
        return error;
    const auto [smallest, largest] = std::minmax_element(vector, vector + n);
    *min = *smallest;
    *max = *largest;
    return 0;
}

int scaleip(double* vector, int n, double low, double high)
{
    double max = 0;
    double min = 0;
    if (const int error = maxmin(&max, &min, vector, n))
        return error;
    // Scaling 2, 4, 6 to the range 0 to 1 gives 0, 0.5, 1. The comparison keeps a constant vector
    // from dividing by zero.
    for (double& value : std::span(vector, n))
        value = max > min ? std::lerp(low, high, (value - min) / (max - min)) : low;
    return 0;
}

int mulcip(double* vector, int n, double factor)
{
    if (const int error = Check(vector, n))
        return error;
    for (double& value : std::span(vector, n))
        value *= factor;
    return 0;
}

int monotoneip(const double* x, double* y, int n, double step)
{
    if (const int error = Check(x && y, n))
        return error;
    // Each value is compared with its neighbour as already raised, so a lift carries on: 1, 0, 0
    // with step 1 becomes 1, 2, 3.
    for (int i = 1; i < n; ++i)
        y[i] = std::max(y[i], y[i - 1] + step);
    return 0;
}

int PrintVec(int level, const double* vector, int n)
{
    if (const int error = Check(vector, n))
        return error;
    if (level > S_MAX_TRACE_LEVEL)
        return 0;
    for (int i = 0; i < n; ++i)
        qel_FileFprintf(stdout, "%.5f%c", vector[i], i + 1 < n ? ' ' : '\n');
    return 0;
}
