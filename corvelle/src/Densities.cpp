/*
 * Computes densities in two lookups: the channel's sampled curve maps the input, then the measured
 * response of the set with the same number turns the mapped value into a density. Both public
 * calls share LookUp and differ in how many curves they have sampled at least.
 */
#include "Report.h"
#include "Sampling.h"

#include <corvelle/dset_meas.h>

#include <cmath>

using namespace corvelle;

namespace
{

/// The first source value and the first measured value of each sample of a set.
Channel Response(const s_color_dataset& dset, int set)
{
    const auto counts = SampleCounts(dset);
    if (set < 0 || set >= std::ssize(counts) || dset.numMeasComponents == 0)
        return {};

    // Samples lie one after another, so those of earlier sets must be taken off before `set` is
    // reached. With 4 source and 3 measured components a sample is 7 floats, and the pair is
    // values 0 and 4.
    const std::size_t perSample = std::size_t{dset.numSourceComponents} + dset.numMeasComponents;
    auto rest = Data(dset);
    Channel response;
    for (int s = 0; s <= set; ++s)
        for (int32_t i = 0; i < counts[s] && rest.size() >= perSample; ++i)
        {
            const auto sample = TakeUpTo(rest, perSample);
            if (s == set)
                response.push_back({sample[0], sample[dset.numSourceComponents]});
        }
    return response;
}

// The first rising segment around x counts. Between (0, 0.1) and (0.5, 0.9), an x of 0.25 gives
// 0.5; two points at one x give their mean. Outside every segment the result is 0.
float ResponseAt(const Channel& response, float x)
{
    for (std::size_t k = 1; k < response.size(); ++k)
    {
        const Point from = response[k - 1];
        const Point to = response[k];
        if (from.x <= x && x <= to.x)
            return std::lerp(from.y, to.y, from.x == to.x ? 0.5f : (x - from.x) / (to.x - from.x));
    }
    return 0;
}

/// Samples at least `fewestCurves` curves; when one of them is refused, every input maps to 0.
int LookUp(const s_color_dataset& dset, int channel, int fewestCurves, std::span<const float> inputs,
           float* densities)
{
    return Guarded(DSET_NO_MEMORY, [&] {
        // Channel 5 needs at least 6 curves. Capping the channel before adding 1 prevents an
        // overflow.
        const int curves = std::max(fewestCurves, std::min(channel, int{INT8_MAX}) + 1);
        const auto curve = SampleCurve(dset, channel, curves);
        const Channel response = Response(dset, channel);
        for (const float input : inputs)
        {
            const float mapped = Interpolate(curve, input).value_or(0);
            const float density = ResponseAt(response, mapped);
            ctrace(CVL_TRACE_DETAIL, "dset_computeDensity: ch=%d xin=%f, x_thru_cust=%f, y=%f\n", channel,
                   input, mapped, density);
            *densities++ = density;
        }
        return DSET_OK;
    });
}

} // namespace

float dset_computeDensity(const s_color_dataset* dset, int channel, float input)
{
    if (!dset)
        return 0;
    if (dset->measSpace == DSET_MEAS_PERCPERC)
        return FAIL(input, "dset_computeDensity(): trying to compute density from %%%%-dataset.  Should not "
                           "happen in normal systems.\n");
    // Stays 0 if LookUp stops before writing a result.
    float density = 0;
    LookUp(*dset, channel, ProcessColours, View(&input, 1), &density);
    return density;
}

int dset_computeDensities(const s_color_dataset* dset, int channel, int count, const float* inputs,
                          float* densities)
{
    if (!dset || !inputs || !densities)
        return DSET_ERROR;
    return LookUp(*dset, channel, 1, View(inputs, count), densities);
}
