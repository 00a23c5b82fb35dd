/*
 * Turns measured ramps into strictly rising curves on a common grid, and averages or rescales the
 * measurements. The ramps lie repeat after repeat in one array, so the ramp of component c in
 * repeat r is at r * ncomp + c. ProcessMeas checks the record and then sends one ramp after
 * another through a RampProcessor, which fits, completes, shifts and resamples it in working
 * vectors shared by all ramps. AveMeasip and MakeDMaxRelative are separate steps on the same
 * record. All of them work in place, so the measured values are overwritten.
 */
#include "Ramps.h"
#include "Report.h"

#include <corvelle/filters.h>
#include <corvelle/process.h>

#include <cmath>
#include <numeric>

using namespace corvelle;

namespace
{

constexpr int Rising = 1;
constexpr double LeastStep = 0.001;
// One possible point at 0 and one at 1, for which the working vectors must leave room.
constexpr int AddedEndPoints = 2;

void TraceVector(const char* name, const double* vector, int n)
{
    ctrace(CVL_TRACE_DETAIL, "%s\n", name);
    PrintVec(CVL_TRACE_DETAIL, vector, n);
}

/// Turns the ramps of a record, one at a time, into strictly rising curves on a grid.
class RampProcessor
{
public:
    RampProcessor(MeasData& meas, const double* grid, int n) : m_meas(meas), m_grid(grid), m_gridSize(n)
    {
        // One size serves every ramp and the grid: a grid of 256 with ramps of 21 points needs
        // 256, while a ramp of 300 points needs 302.
        int room = n;
        for (const XYMPair& ramp : RampsOf(meas))
            room = std::max(room, ramp.n + AddedEndPoints);
        for (Vector* vector : {&m_xpav, &m_ypav, &m_yout})
            vector->reset(fgetmem(room));
    }

    // Must be checked before Process, which uses the vectors without testing them.
    bool HasVectors() const { return m_xpav && m_ypav && m_yout; }

    int Process(int position, bool smooth, int normalise)
    {
        XYMPair& ramp = m_meas.xym[position];
        // With four components, position 6 is component 2 of repeat 1.
        const int component = position % m_meas.ncomp;
        if (const int error = Prepare(ramp, m_meas.maxgoals[component], smooth))
            return error;
        FitMonotone(ramp);
        AddEndPoints();
        if (const int error = StartAtZero())
            return error;
        if (const int error = Resample())
            return error;

        ctrace(CVL_TRACE_DETAIL, "i = %d, j = %d\n", position / m_meas.ncomp, component);
        if (const int error = SetMeasDataVec(&m_meas, m_grid, m_yout.get(), m_gridSize, position, normalise))
            return FAIL(error, "ProcessMeas: SetMeasDataVec failed\n");
        return CVL_OK;
    }

private:
    static int Prepare(XYMPair& ramp, double goal, bool smooth)
    {
        if (const int error = scaleip(ramp.x, ramp.n, 0, 1))
            return FAIL(error, "ProcessMeas: scaleip failed\n");
        ctrace(CVL_TRACE_DETAIL, "after flipping y\n");
        TraceVector("xyptr->y", ramp.y, ramp.n);
        if (const int error = mulcip(ramp.y, ramp.n, goal))
            return FAIL(error, "ProcessMeas: mulcip failed\n");
        if (!smooth)
            return CVL_OK;

        if (const int error = DataSmoothing(ramp.x, ramp.y, ramp.n, Rising))
            return FAIL(error, "ProcessMeas: data smoothing failed\n");
        ctrace(CVL_TRACE_DETAIL, "after filtering y: x ,y\n");
        TraceRamp(ramp);
        return CVL_OK;
    }

    void FitMonotone(XYMPair& ramp)
    {
        // Also pools ramp.y in place, so the ramp traced below is already monotone. The call can
        // fail only on a null pointer, which CheckMeasData and HasVectors have ruled out.
        pav(m_xpav.get(), m_ypav.get(), ramp.x, ramp.y, ramp.n, &m_fitted);
        TraceFit("after pav,pavx,pavy,xyptr->x,xyptr->y\n");
        TraceRamp(ramp);
    }

    void AddEndPoints()
    {
        // Pooling averages x, so the outermost points can move inwards even when the ramp reached
        // 0 and 1. Both ends are extended flat: x 0.1, 0.9 with y 5, 8 becomes x 0, 0.1, 0.9, 1
        // with y 5, 5, 8, 8.
        if (m_xpav[m_fitted - 1] < 1)
        {
            m_xpav[m_fitted] = 1;
            m_ypav[m_fitted] = m_ypav[m_fitted - 1];
            ++m_fitted;
        }
        if (m_xpav[0] > 0)
        {
            // The ranges overlap, so copying runs from the back. The old first y stays in place as
            // well and becomes the value at 0.
            for (double* vector : {m_xpav.get(), m_ypav.get()})
                std::copy_backward(vector, vector + m_fitted, vector + m_fitted + 1);
            m_xpav[0] = 0;
            ++m_fitted;
        }
        TraceFit("after endpoints, xpav,ypav\n");
    }

    int StartAtZero()
    {
        // Shifts the whole fit down by its least value, so that the lowest point becomes 0.
        double max = 0;
        double min = 0;
        if (const int error = maxmin(&max, &min, m_ypav.get(), m_fitted))
            return FAIL(error, "ProcessMeas: maxmin failed\n");
        for (double& value : View(m_ypav.get(), m_fitted))
            value -= min;
        TraceFit("after zero to ink\n");
        return CVL_OK;
    }

    int Resample()
    {
        if (const int error = lininterp(m_xpav.get(), m_ypav.get(), m_fitted, m_grid, m_yout.get(),
                                        m_gridSize, LININTERP_HOLD))
            return FAIL(error, "ProcessMeas: lininterp failed\n");
        TraceOutput("after lininterp\n");
        // Comes after the resampling because pooled and extended stretches are flat, and it is the
        // values on the grid that must rise strictly.
        if (const int error = monotoneip(m_grid, m_yout.get(), m_gridSize, LeastStep))
            return FAIL(error, "ProcessMeas: monotoneip failed\n");
        TraceOutput("after forcing strict monotonicity\n");
        return CVL_OK;
    }

    static void TraceRamp(const XYMPair& ramp)
    {
        TraceVector("xyptr->x", ramp.x, ramp.n);
        TraceVector("xyptr->y", ramp.y, ramp.n);
    }

    void TraceFit(const char* stage) const
    {
        ctrace(CVL_TRACE_DETAIL, "%s", stage);
        TraceVector("xpav", m_xpav.get(), m_fitted);
        TraceVector("ypav", m_ypav.get(), m_fitted);
    }

    void TraceOutput(const char* stage) const
    {
        ctrace(CVL_TRACE_DETAIL, "%s", stage);
        TraceVector("xout", m_grid, m_gridSize);
        TraceVector("yout", m_yout.get(), m_gridSize);
    }

    MeasData& m_meas;
    // Borrowed like the record, so the grid must outlive the processor.
    const double* m_grid;
    int m_gridSize;
    Vector m_xpav; ///< With m_ypav, the m_fitted points of the monotone fit.
    Vector m_ypav;
    // Set anew by each pav call, then raised by up to two in AddEndPoints.
    int m_fitted = 0;
    Vector m_yout; ///< The fit on the grid.
};

void AverageComponent(MeasData& meas, int component)
{
    // The y values are fractions of ymax, so they are made absolute before they are added.
    // Fractions 0.5 and 1 with a ymax of 2 in one repeat and 4 in the other sum to 3 and 6; the
    // means 1.5 and 3 are stored as 0.5 and 1 with a ymax of 3.
    XYMPair& first = meas.xym[component];
    const auto values = ValuesOf(first);
    for (double& value : values)
        value *= first.ymax;
    for (int r = 1; r < meas.nreps; ++r)
    {
        XYMPair& repeat = meas.xym[r * meas.ncomp + component];
        // The first repeat sets the number of points. AveMeasip has made sure that no later one
        // has fewer.
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] += repeat.y[i] * repeat.ymax;
        FreeXYMPair(&repeat);
    }

    for (double& value : values)
        value /= meas.nreps;
    // Needs at least one value, which AveMeasip ensures. A maximum of 0 leaves the values
    // undivided.
    first.ymax = std::ranges::max(values);
    if (first.ymax != 0)
        for (double& value : values)
            value /= first.ymax;
}

void PoolAdjacentViolators(std::span<double> y)
{
    for (std::size_t k = 1; k < y.size(); ++k)
    {
        std::size_t first = k;
        double sum = y[k];
        double mean = sum;
        // Merges backwards for as long as the value in front exceeds the mean. 1, 3, 2, 4 becomes
        // 1, 2.5, 2.5, 4. Earlier blocks already hold their means, but these add up to the same
        // sum as the original values, so the new mean is right.
        while (first > 0 && y[first - 1] > mean)
        {
            sum += y[--first];
            mean = sum / static_cast<double>(k - first + 1);
        }
        std::fill(y.begin() + first, y.begin() + k + 1, mean);
    }
}

/// The share of the light that a density takes away.
double Absorbed(double density)
{
    return 1 - std::pow(10.0, -density);
}

// Scales the absorbed share so that dmax maps to dgoal, while 0 stays 0. With dmax 1 and dgoal 2,
// a density of 0.3 absorbs 0.499; times 0.99 / 0.9 that is 0.549, which gives about 0.346. A
// scaled share of 1 or more has no finite density.
double RelativeDensity(double density, double dmax, double dgoal)
{
    return -std::log10(1 - Absorbed(density) * Absorbed(dgoal) / Absorbed(dmax));
}

} // namespace

int16_t CheckMeasData(const MeasData* meas)
{
    if (!HasRoom(meas))
        return CVL_NO_STORAGE;
    for (int c = 0; c < meas->ncomp; ++c)
        if (meas->maxgoals[c] < 0)
            return FAIL(CVL_NEGATIVE_GOAL, "CheckMeasData:maxgoals negative: %d: %f\n", c, meas->maxgoals[c]);

    for (const XYMPair& ramp : RampsOf(*meas))
    {
        // A ramp without its vectors counts as having no points, so it is refused here before x
        // and y are read.
        if (PointsOf(ramp) < 2)
            return CVL_TOO_FEW;
        // Only the ends are compared; dips between them are left to the monotone fit. Written as a
        // negation, the test also refuses NaN at an end.
        if (!(ramp.x[0] < ramp.x[ramp.n - 1] && ramp.y[0] < ramp.y[ramp.n - 1]))
            return FAIL(CVL_NOT_RISING, "CheckMeasData: data not monotonically increasing\n");
    }
    return CVL_OK;
}

int16_t AveMeasip(MeasData* meas)
{
    if (!HasRoom(meas))
        return CVL_NO_STORAGE;
    if (meas->ncomp > 0 && meas->nreps < 1)
        return CVL_TOO_FEW;
    const auto ramps = RampsOf(*meas);
    // Each repeat needs as many points as the first ramp of its component, and at least one.
    for (std::size_t i = 0; i < ramps.size(); ++i)
        if (PointsOf(ramps[i]) < std::max(ramps[i % meas->ncomp].n, 1))
            return CVL_TOO_FEW;

    for (int c = 0; c < meas->ncomp; ++c)
        AverageComponent(*meas, c);
    // Set only now, because AverageComponent needs the old count for every component.
    meas->nreps = 1;
    return CVL_OK;
}

int16_t ProcessMeas(MeasData* meas, const double* grid, int n, int smooth, int normalise)
{
    if (!meas)
        return FAIL(CVL_NO_STORAGE, "ProcessMeas: Null meas ptr\n");
    if (const int error = CheckMeasData(meas))
        return FAIL(error, "ProcessMeas: CheckMeasData failed on measptr\n");

    RampProcessor processor(*meas, grid, n);
    if (!processor.HasVectors())
        return FAIL(CVL_NO_STORAGE, "ProcessMeas: couldn't allocate for xpav, ypav, yout\n");
    // The first failure ends the run, and the ramps before it stay processed.
    for (int position = 0; position < std::ssize(RampsOf(*meas)); ++position)
        if (const int error = processor.Process(position, smooth, normalise))
            return error;
    return CVL_OK;
}

// Pools y in place, then writes one point for each run of equal values, at the mean of their x.
// For x 0, 0.2, 0.4, 0.6 and y 1, 3, 2, 4 the result is x 0, 0.3, 0.6 and y 1, 2.5, 4. Both output
// vectors need room for n values, since nothing may merge.
int16_t pav(double* xOut, double* yOut, const double* x, double* y, int n, int* countOut)
{
    if (!xOut || !yOut || !x || !y || !countOut)
        return CVL_NO_STORAGE;
    PoolAdjacentViolators(View(y, n));

    *countOut = 0;
    for (int first = 0, end = 0; first < n; first = end, ++*countOut)
    {
        end = first + 1;
        // Exact comparison works because a pooled block is filled with one and the same mean.
        while (end < n && y[end] == y[first])
            ++end;
        xOut[*countOut] = std::accumulate(x + first, x + end, 0.0) / (end - first);
        yOut[*countOut] = y[first];
    }
    return CVL_OK;
}

int16_t MakeDMaxRelative(MeasData* meas)
{
    if (!meas)
        return FAIL(CVL_NO_STORAGE, "MakeDMaxRelative: Null meas ptr\n");
    if (!HasRoom(meas))
        return CVL_NO_STORAGE;

    const auto ramps = RampsOf(*meas);
    const auto goal = [&](std::size_t i) { return meas->maxgoals[i % meas->ncomp]; };
    // All values are tried before any is changed, so a failure leaves the record as it was.
    for (std::size_t i = 0; i < ramps.size(); ++i)
        for (const double value : ValuesOf(ramps[i]))
            if (!std::isfinite(RelativeDensity(value, ramps[i].ymax, goal(i))))
                return FAIL(CVL_FAILED, "MakeDMaxRelative: no relative density for %f in ramp %zu\n", value,
                            i);

    for (std::size_t i = 0; i < ramps.size(); ++i)
        RelativeDensityFunction(ramps[i].y, PointsOf(ramps[i]), ramps[i].ymax, goal(i));
    return CVL_OK;
}

// Returns the count it was given, not an error code. The values are not checked here.
int RelativeDensityFunction(double* values, int n, double dmax, double dgoal)
{
    for (double& value : View(values, n))
        value = RelativeDensity(value, dmax, dgoal);
    return n;
}
