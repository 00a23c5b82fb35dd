/*
 * Splits the flat measurement data of a data set into density samples for each separation, and
 * turns those into curve points scaled to a target density. ReadMeasurements() cuts the data by
 * the counts from GetDsetObjCount(), and AddDensityPoints() takes one separation of its result at
 * a time.
 */
#include "UIPlugins/Resources/Profiles/ColorEdit/Rules/Densities.h"

#include <corvelle/points.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace
{

/// Takes a density above paper to the height of the plot, from 0 to 1.
constexpr float DensityFactor = 0.33f;

/// The first sample, and those that follow at the inputs of the standard measurement page.
CurvePoints AtStandardLevels(const CurvePoints& samples)
{
    static constexpr int Levels[] = {0,  1,   3,   6,   10,  15,  21,  28,  40,  55, 70,
                                     85, 100, 115, 130, 145, 160, 180, 205, 230, 255};
    constexpr float FullLevel = 255;
    constexpr double LevelTolerance = 0.0001;

    // The first sample is kept whatever its input, so `samples` must not be empty. From then on
    // the number kept is the index of the level awaited next: with three kept, only an input near
    // 6/255 is taken, and until one comes no later level is looked for.
    CurvePoints kept{samples.front()};
    for (const CurvePoint& sample : std::span(samples).subspan(1))
    {
        const float level = Levels[std::min(kept.size(), std::size(Levels) - 1)] / FullLevel;
        if (std::abs(double{sample.x} - level) < LevelTolerance)
            kept.push_back(sample);
    }
    return kept;
}

} // namespace

std::array<size_t, SeparationCount> GetDsetObjCount(const s_color_dataset& dataSet)
{
    const bool setsOfPairs = dataSet.numSamplesPerSet_dimension_1_size == SeparationCount &&
                             dataSet.numSourceComponents == 1 && dataSet.numMeasComponents == 1;
    std::array<size_t, SeparationCount> counts;
    for (int channel = 0; channel < SeparationCount; ++channel)
    {
        // A pair of input and density takes two floats, so 21 samples make 42. A negative number
        // of samples counts as none.
        counts[channel] = setsOfPairs ? size_t{2} * std::max(dataSet.numSamplesPerSet[channel], 0)
                                      : dataSet.data_dimension_1_size / SeparationCount;
    }
    return counts;
}

std::optional<Measurements> ReadMeasurements(const s_color_dataset& dataSet)
{
    if (std::min(dataSet.origmax_dimension_1_size, dataSet.currentmax_dimension_1_size) < SeparationCount)
        return std::nullopt;

    const auto counts = GetDsetObjCount(dataSet);
    std::span<const float> rest(dataSet.data, dataSet.data_dimension_1_size);
    Measurements measurements;
    for (int channel = 0; channel < SeparationCount; ++channel)
    {
        const size_t count = counts[channel];
        if (count < 2 || count > rest.size())
            return std::nullopt;

        MeasuredSeparation& separation = measurements[channel];
        // An odd last float is not read, but subspan() below still skips it, so the next
        // separation starts at its own block.
        for (size_t i = 0; i + 1 < count; i += 2)
            separation.samples.push_back({rest[i], rest[i + 1]});
        separation.paperDensity = separation.samples.front().y;
        separation.origDMax = dataSet.origmax[channel] - separation.paperDensity;
        separation.targetDMax = dataSet.currentmax[channel] - separation.paperDensity;
        rest = rest.subspan(count);
    }
    return measurements;
}

bool AddDensityPoints(DObj dataSet, int channel, const MeasuredSeparation& separation, bool useLevelTable)
{
    constexpr unsigned LeastLastIndex = 3;
    // With 1.6 above paper measured and 1.2 wanted the scale is 0.75, and the darkest sample lands
    // at 1.6 * 0.75 * 0.33 = 0.396. An original maximum of 0 cannot be divided by, so it leaves
    // the densities unscaled.
    const float scale = separation.origDMax == 0 ? 1 : separation.targetDMax / separation.origDMax;
    unsigned index = 0;
    for (const auto [input, density] :
         useLevelTable ? AtStandardLevels(separation.samples) : separation.samples)
    {
        DSETAPI_AddSinglePoint(dataSet, channel, &index, input,
                               (density - separation.paperDensity) * scale * DensityFactor, PointTolerance);
    }
    return index >= LeastLastIndex;
}

DObjPtr CopyWithStraightCurves(const s_color_dataset& dataSet)
{
    // Two end points of two coordinates for each separation make 16 floats. With fewer, the copy
    // keeps its points as they are.
    constexpr unsigned EndPointCoordinates = 4 * SeparationCount;
    DObjPtr copy = CopyOf(&dataSet);
    if (dataSet.cusSplinePoints_dimension_1_size >= EndPointCoordinates)
        WriteCurves(copy.get(), std::vector(ReadCurves(&dataSet).size(), CurvePoints{{0, 0}, {1, 1}}));
    return copy;
}
