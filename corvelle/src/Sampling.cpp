/*
 * Turns the curve points stored in a record into tables of evenly spaced samples, and looks up
 * single outputs in them. The table functions check their arguments, let WithChannels split the
 * record's floats into channels, and have SampleChannel run a spline through each channel they
 * need. A channel without points becomes the identity. The lookup goes through the same path: it
 * samples a whole table, cuts out one curve and interpolates linearly between its samples.
 */
#include "Sampling.h"

#include "Report.h"

#include <corvelle/custom_curves.h>

#include <orvane/numeric/Spline.h>

#include <cmath>

using namespace corvelle;

namespace
{

// Applies to CreateNthCustomCurve alone; the functions that build whole tables accept longer
// channels.
constexpr std::size_t MostPointsOfNthCurve = 256;
constexpr int SplineWorkArrays = 4;

float InputOf(std::size_t i, std::size_t samples)
{
    // The first sample lies at 0 and the last at 1, so 5 samples lie at 0, 0.25, 0.5, 0.75 and 1.
    // At least 2 are needed, or the divisor is zero; CheckShape sees to that.
    return static_cast<float>(i) / static_cast<float>(samples - 1);
}

/// Like std::clamp, but a spline that has overflowed gives 0.
float ClampToUnit(float value)
{
    // A NaN fails the comparison and gives 0, whereas std::clamp would pass it on.
    return value > 0 ? std::min(value, 1.0f) : 0;
}

int RefusePointCount(std::size_t count, int channel)
{
    return FAIL(CVL_BAD_SIZE, "CreateCustomCurves: Invalid num size:%zu for color:%d\n", count, channel);
}

// Wants at least one point, since it reads the first and last; SampleChannel deals with empty
// channels beforehand. The x values must run from exactly 0 to exactly 1, while y only has to be
// finite, as the samples are clamped later.
int CheckPoints(const Channel& points, int channel)
{
    if (points.size() == 1)
        return RefusePointCount(points.size(), channel);
    if (points.front().x != 0 || points.back().x != 1)
        return FAIL(CVL_FAILED, "CreateCustomCurves: Bad endpoint: color:%d, x[0]=%f, x[%zu]=%f\n", channel,
                    points.front().x, points.size() - 1, points.back().x);
    // The comparison is negated so that a NaN x is refused too, along with repeated and falling
    // ones.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!std::isfinite(points[i].y) || (i > 0 && !(points[i].x > points[i - 1].x)))
            return FAIL(CVL_FAILED, "CreateCustomCurves: Bad point: color:%d, x[%zu]=%f, y=%f\n", channel, i,
                        points[i].x, points[i].y);
    return CVL_OK;
}

int CheckShape(int curves, int samples)
{
    // The upper bound on the curves is what CurveSize can hold in its int8_t.
    if (samples >= 2 && curves >= 1 && curves <= INT8_MAX)
        return CVL_OK;
    return FAIL(CVL_BAD_SIZE,
                "CreateCustomCurves: Invalid number of elements (%d) or number of curves (%d)\n", samples,
                curves);
}

int CheckArguments(const char* tableName, const void* table, const void* dset, const CurveSize* size)
{
    if (!table || !dset || !size)
        return FAIL(CVL_NO_STORAGE, "CreateCustomCurves: NULL ptr: %s=%p, pDataSet=%p, pcurve_size=%p\n",
                    tableName, table, dset, static_cast<const void*>(size));
    return CheckShape(size->numCurves, size->numElements);
}

/// Hands the floats of the record's channels to `sample`.
template <typename Sample>
int16_t WithChannels(const s_color_dataset& dset, Sample&& sample)
{
    return Guarded(CVL_NO_STORAGE, [&]() -> int {
        // An empty result means that the counts and the floats disagree, so `sample` runs only on
        // channels that could be split.
        const auto channels = ChannelFloats(dset);
        if (!channels)
            return FAIL(CVL_BAD_SIZE, "CreateCustomCurves: The point counts do not fit the points\n");
        return sample(*channels);
    });
}

} // namespace

int corvelle::SampleChannel(const Channel& points, int channel, std::span<float> samples)
{
    if (points.empty())
    {
        FillIdentity(samples);
        return CVL_OK;
    }
    // The checks and allocations come before the first write to `samples`, so a failure leaves
    // them untouched.
    if (const int error = CheckPoints(points, channel))
        return error;

    const std::size_t n = points.size();
    const auto x = TryAllocate<float>(n);
    const auto y = TryAllocate<float>(n);
    if (!x || !y)
        return FAIL(CVL_NO_STORAGE, "CreateCustomCurves: couldn't allocate %zu bytes: x=%p, y=%p\n",
                    n * sizeof(float), x.get(), y.get());
    std::ranges::transform(points, x.get(), &Point::x);
    std::ranges::transform(points, y.get(), &Point::y);

    // One block serves all four arrays: for 5 points it has 20 floats, with D at 0, U at 5, P at
    // 10 and W at 15.
    const auto work = TryAllocate<float>(SplineWorkArrays * n);
    if (!work)
        return FAIL(CVL_NO_STORAGE, "CreateCustomCurves: couldn't allocate for D,U,P,or W\n");
    float* const D = work.get();
    float* const U = D + n;
    float* const P = U + n;
    float* const W = P + n;
    // Has to run before the loop, which evaluates the spline from U and P. D and W are not needed
    // after this call.
    fl_spline(n, x.get(), y.get(), D, U, P, W);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = ClampToUnit(fl_splint(n, x.get(), y.get(), U, P, InputOf(i, samples.size())));
    return CVL_OK;
}

void corvelle::FillIdentity(std::span<float> samples)
{
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = InputOf(i, samples.size());
}

std::vector<float> corvelle::SampleCurve(const s_color_dataset& dset, int channel, int curves)
{
    // The table has one curve for each of the `curves` channels, so `channel` must lie below that
    // count for the slice at the end to stay inside it.
    if (channel < 0 || channel >= curves || CheckShape(curves, CurveSamples) != CVL_OK)
        return {};
    std::vector<float> table(static_cast<std::size_t>(curves) * CurveSamples);
    // All the curves are sampled even though one is wanted, so a bad point in another of those
    // channels also gives an empty result.
    if (DSETUTIL_CreateCustomCurves(table.data(), &dset, curves, CurveSamples) != CVL_OK)
        return {};
    // Curves lie one after another: channel 2 takes the samples from 512 up to, but not including,
    // 768.
    const auto first = table.begin() + std::ptrdiff_t{channel} * CurveSamples;
    return {first, first + CurveSamples};
}

std::optional<float> corvelle::Interpolate(std::span<const float> samples, float x)
{
    // The range test is negated so that a NaN input gives nothing.
    if (samples.size() < 2 || !(x >= 0 && x <= 1))
        return std::nullopt;
    const float position = x * static_cast<float>(samples.size() - 1);
    // The cap keeps k + 1 inside the samples. With 256 of them, x = 1 gives position 255 but k =
    // 254, and the fraction 1 then picks the last sample.
    const std::size_t k = std::min(static_cast<std::size_t>(position), samples.size() - 2);
    return std::lerp(samples[k], samples[k + 1], position - static_cast<float>(k));
}

int DSETAPI_ComputeCustomCurves(const s_color_dataset* object, int samples, float* table)
{
    // The table needs room for four curves of `samples` floats each.
    return DSETUTIL_CreateCustomCurves(table, object, ProcessColours, samples);
}

int DSETAPI_ComputeCustomCurvesNChannel(const s_color_dataset* object, int curves, int samples, float* table)
{
    return DSETUTIL_CreateCustomCurves(table, object, curves, samples);
}

int DSETUTIL_CreateCustomCurves(float* table, const s_color_dataset* dset, int curves, int samples)
{
    // Checked before the cast, which would turn 300 curves into 44. Counts outside int8_t also
    // fail CheckShape, so this return is an error in each case.
    if (!std::in_range<int8_t>(curves))
        return CheckShape(curves, samples);
    const CurveSize size{static_cast<int8_t>(curves), samples};
    return CreateCustomCurves(table, dset, &size);
}

int16_t CreateCustomCurves(float* table, const s_color_dataset* dset, const CurveSize* size)
{
    if (const int error = CheckArguments("pcurves", table, dset, size))
        return error;
    return WithChannels(*dset, [&](const auto& channels) -> int {
        // Curves beyond the record's channels become the identity, and channels beyond numCurves
        // are ignored. If one channel is refused, the curves before it have already been written.
        for (int c = 0; c < size->numCurves; ++c)
        {
            const Channel points = c < std::ssize(channels) ? ToChannel(channels[c]) : Channel();
            if (const int error = SampleChannel(points, c, CurveOf(table, *size, c)))
                return error;
        }
        return CVL_OK;
    });
}

int16_t CreateNthCustomCurve(float* curve, int channel, const s_color_dataset* dset, const CurveSize* size)
{
    if (const int error = CheckArguments("pcurve", curve, dset, size))
        return error;
    return WithChannels(*dset, [&](const auto& channels) -> int {
        // Stricter than the whole table: a record with fewer channels than numCurves is an error
        // here and is not filled up with identities.
        if (std::ssize(channels) < size->numCurves)
            return FAIL(CVL_BAD_SIZE,
                        "CreateCustomCurves: DSet cust size too small. dset:%zu pcurve_size:%d\n",
                        channels.size(), size->numCurves);
        // The limit is the record's own channel count, so with 6 channels and numCurves 4, channel
        // 5 is still accepted.
        if (channel < 0 || channel >= std::ssize(channels))
            return FAIL(CVL_BAD_SIZE, "CreateCustomCurves: No such color:%d\n", channel);
        const Channel points = ToChannel(channels[channel]);
        if (points.size() > MostPointsOfNthCurve)
            return RefusePointCount(points.size(), channel);
        // `curve` has room for a single curve, so the samples go to position 0 whatever the
        // channel.
        return SampleChannel(points, channel, CurveOf(curve, *size, 0));
    });
}

int16_t FillWithIdentity(float* table, const CurveSize* size)
{
    if (!table || !size)
        return FAIL(CVL_FAILED, "FillWithIdentity: null ptr\n");
    if (const int error = CheckShape(size->numCurves, size->numElements))
        return error;
    for (int c = 0; c < size->numCurves; ++c)
        FillIdentity(CurveOf(table, *size, c));
    return CVL_OK;
}

int DSETAPI_DObjComputeOutput(const s_color_dataset* object, int channel, float* output, int curves, float x)
{
    if (!object || !output)
        return DSET_FAILED;
    return Guarded(DSET_FAILED, [&] {
        // Each call samples `curves` curves of 256 values to find one output, which matters when
        // it is called in a loop. An x outside 0 to 1 gives DSET_FAILED, and `output` then keeps
        // its value.
        const auto value = Interpolate(SampleCurve(*object, channel, curves), x);
        if (!value)
            return DSET_FAILED;
        *output = *value;
        return DSET_OK;
    });
}
