#pragma once

#include <corvelle/dobj.h>

#include <array>
#include <memory>
#include <vector>

/// The separations that the editors show: cyan, magenta, yellow and black, in channels 0 to 3.
constexpr int SeparationCount = 4;
/// Two points that are nearer than this in x count as one.
constexpr float PointTolerance = 0.005f;

struct DestroyDObj
{
    void operator()(DObj object) const { DSETAPI_DObjDestroy(&object); }
};
using DObjPtr = std::unique_ptr<s_color_dataset, DestroyDObj>;

struct DESTAPI_Wrapper
{
    /// DSETAPI_DObjCopy(), with the copy's time stamp cut to its 14 digits.
    static int DSETObjCopy(DObj* target, const s_color_dataset* source);
};

/// DSETObjCopy() with an owner; null for a null source.
DObjPtr CopyOf(const s_color_dataset* source);
/// Four straight curves of five points, with neutral colour-wheel settings.
DObjPtr NewDefaultDataSet();

/// Input and output, from 0 to 1.
struct CurvePoint
{
    float x;
    float y;

    bool operator==(const CurvePoint&) const = default;
};
using CurvePoints = std::vector<CurvePoint>;

/// The custom points of each channel; none at all when they cannot be read.
std::vector<CurvePoints> ReadCurves(const s_color_dataset* dataSet);
/// Those of one channel; none when there is no such channel.
CurvePoints ReadCurve(const s_color_dataset* dataSet, int channel);
/// `curves` has an entry for each of the data set's channels.
void WriteCurves(DObj dataSet, const std::vector<CurvePoints>& curves);

// A curve can be sampled only if it runs from x = 0 to x = 1. These two repair one that does not.

/// Gives (0, 0) and (1, 1) to each channel that has fewer than two points.
void AddMissingEndPoints(DObj dataSet);
/// Moves each channel's first point to x = 0 and its last to x = 1.
void SnapEndPoints(DObj dataSet);

/// A maximum density for each separation.
using DMaxValues = std::array<float, SeparationCount>;
/// Sets as many of the current maxima as the data set has room for.
void SetCurrentMaxima(s_color_dataset& dataSet, const DMaxValues& values);
