/*
 * Copies, creates, reads and edits curve data sets. The points lie in one flat array of x, y
 * pairs, channel after channel, with a separate array of counts; ReadCurves() splits this into one
 * list per channel and WriteCurves() joins it again. The end point helpers build on these two.
 */
#include "UIPlugins/Resources/Profiles/ColorEdit/Rules/CurveData.h"

#include <corvelle/colorwheel.h>
#include <corvelle/points.h>

#include <algorithm>
#include <span>

int DESTAPI_Wrapper::DSETObjCopy(DObj* target, const s_color_dataset* source)
{
    if (!source)
        return DSET_FAILED;

    constexpr size_t StampDigits = 14;
    s_color_dataset view = *source; // borrows the arrays
    // Clears what follows the first 14 characters of the time stamp in the local view, so the
    // source keeps its own. The field must hold at least 14 characters.
    std::ranges::fill(std::span(view.datetime).subspan(StampDigits), '\0');
    return DSETAPI_DObjCopy(target, &view);
}

DObjPtr CopyOf(const s_color_dataset* source)
{
    // Stays null when the source is null, which gives an empty pointer.
    DObj copy = nullptr;
    DESTAPI_Wrapper::DSETObjCopy(&copy, source);
    return DObjPtr(copy);
}

DObjPtr NewDefaultDataSet()
{
    DObj dataSet = nullptr;
    RasterData neutral;
    DSETAPI_InitRasterData(&neutral);
    if (DSETAPI_DObjCreateNChannel(&dataSet, SeparationCount) == DSET_OK)
        DSETAPI_SetDObjData(dataSet, &neutral);
    return DObjPtr(dataSet);
}

std::vector<CurvePoints> ReadCurves(const s_color_dataset* dataSet)
{
    if (!dataSet)
        return {};

    // A negative channel count is taken as 0; as a vector size it would turn into a huge number.
    std::vector<CurvePoints> curves(std::max(dataSet->numCusSplinePointsPerSet_dimension_1_size, 0));
    std::span<const float> rest(dataSet->cusSplinePoints, dataSet->cusSplinePoints_dimension_1_size);
    for (size_t channel = 0; channel < curves.size(); ++channel)
    {
        const int count = dataSet->numCusSplinePointsPerSet[channel];
        // A count that the remaining floats cannot cover makes the whole result empty, not just
        // this channel. Five floats hold two pairs, so a count of 3 is refused.
        if (count > std::ssize(rest) / 2)
            return {};
        // Moves on by one pair per point, so the next channel starts where this one ends: counts 2
        // and 3 use floats 0 to 3 and 4 to 9.
        for (int point = 0; point < count; ++point, rest = rest.subspan(2))
            curves[channel].push_back({rest[0], rest[1]});
    }
    return curves;
}

CurvePoints ReadCurve(const s_color_dataset* dataSet, int channel)
{
    std::vector<CurvePoints> curves = ReadCurves(dataSet);
    // A channel out of range gives an empty curve, the same as a channel without points.
    return channel >= 0 && channel < std::ssize(curves) ? std::move(curves[channel]) : CurvePoints();
}

void WriteCurves(DObj dataSet, const std::vector<CurvePoints>& curves)
{
    std::vector<float> coordinates;
    std::vector<unsigned> counts;
    for (const CurvePoints& points : curves)
    {
        counts.push_back(points.size());
        for (const CurvePoint& point : points)
            coordinates.insert(coordinates.end(), {point.x, point.y});
    }
    // Replaces the points of all channels together, so the caller must pass the unchanged curves
    // as well.
    DSETAPI_SetCustomPoints(dataSet, coordinates.data(), counts.data(), std::ssize(counts));
}

void AddMissingEndPoints(DObj dataSet)
{
    const std::vector<CurvePoints> curves = ReadCurves(dataSet);
    for (int channel = 0; channel < std::ssize(curves); ++channel)
    {
        // A curve with two points or more is left alone, wherever they lie. An empty one becomes
        // the straight line from (0, 0) to (1, 1).
        if (curves[channel].size() >= 2)
            continue;
        for (const float end : {0.0f, 1.0f})
            DSETAPI_AddSinglePoint(dataSet, channel, nullptr, end, end, PointTolerance);
    }
}

void SnapEndPoints(DObj dataSet)
{
    const std::vector<CurvePoints> original = ReadCurves(dataSet);
    std::vector<CurvePoints> snapped = original;
    for (CurvePoints& points : snapped)
    {
        if (points.size() < 2)
            continue;
        // Only the input moves: a first point at (0.02, 0.05) becomes (0, 0.05). The points must
        // be in order of input.
        points.front().x = 0;
        points.back().x = 1;
    }
    // Skips the write when the ends were in place already.
    if (snapped != original)
        WriteCurves(dataSet, snapped);
}

void SetCurrentMaxima(s_color_dataset& dataSet, const DMaxValues& values)
{
    // Copies no more values than the data set has room for: with three places, it gets the first
    // three.
    std::copy_n(values.begin(), std::min<size_t>(values.size(), dataSet.currentmax_dimension_1_size),
                dataSet.currentmax);
}
