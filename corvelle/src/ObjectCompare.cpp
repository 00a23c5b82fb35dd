/*
 * Decides whether two data sets, or parts of them, hold the same values, with floats matched
 * within a small tolerance instead of exactly. The comparison functions write their verdict to an
 * out parameter and use the return value only to say whether a verdict could be reached.
 * DSETAPI_DObjCompare starts from the curve comparison and adds the channel states, and
 * DSETAPI_DObjPresetCompare adds the descriptions to that.
 */
#include "Channels.h"

#include <corvelle/dobj.h>

#include <array>
#include <bit>

using namespace corvelle;

namespace
{

constexpr double Tolerance = 0.009999;

bool SameFloats(std::span<const float> a, std::span<const float> b)
{
    return std::ranges::equal(a, b, isfloatequal);
}

} // namespace

// The bounds are exclusive: 0.5 and 0.505 are equal, 0.5 and 0.52 are not. NaN equals nothing,
// itself included. Equality does not chain: 0 matches 0.006 and 0.006 matches 0.012, but 0 does
// not match 0.012.
int isfloatequal(float a, float b)
{
    const double difference = a - b;
    return difference > -Tolerance && difference < Tolerance;
}

int DSETAPI_DObjDataCompare(const RasterData* a, const RasterData* b, int* equal)
{
    // The bit_cast below compiles only while RasterData has exactly the size of WheelValueCount
    // floats.
    if (!a || !b || !equal)
        return DSET_FAILED;
    using Values = std::array<float, WheelValueCount>;
    *equal = SameFloats(std::bit_cast<Values>(*a), std::bit_cast<Values>(*b));
    return DSET_OK;
}

int DSETAPI_DObjCurvesCompare(const s_color_dataset* a, const s_color_dataset* b, int* equal)
{
    if (!equal)
        return DSET_FAILED;
    // Counts are compared first, because the same run of floats can be split differently among the
    // channels. With a null on either side, only two nulls are equal.
    if (a && b)
        *equal = std::ranges::equal(PointCounts(*a), PointCounts(*b)) &&
                 SameFloats(PointFloats(*a), PointFloats(*b));
    else
        *equal = a == b;
    return DSET_OK;
}

int DSETAPI_DObjCurvesCompareSingleChannel(const s_color_dataset* a, const s_color_dataset* b, int channel,
                                           int* equal)
{
    if (!equal)
        return DSET_FAILED;
    *equal = !a && !b;
    if (!a || !b)
        return DSET_OK;
    // value() and at() throw when the floats or the channel do not exist, hence the Guarded call.
    // By then *equal is already 0.
    return Guarded(DSET_FAILED, [&] {
        *equal = SameFloats(ChannelFloats(*a).value().at(channel), ChannelFloats(*b).value().at(channel));
        return DSET_OK;
    });
}

int DSETAPI_DObjCompare(const s_color_dataset* a, const s_color_dataset* b, int* equal)
{
    if (const int error = DSETAPI_DObjCurvesCompare(a, b, equal))
        return error;

    // If *equal holds and a is not null, b is not null either and has the same number of channels,
    // so both can be asked for each state.
    for (int channel = 0; *equal && a && channel < std::ssize(PointCounts(*a)); ++channel)
    {
        int onA = 0;
        int onB = 0;
        const bool known = DSETAPI_GetChannelState(a, channel, &onA) == DSET_OK &&
                           DSETAPI_GetChannelState(b, channel, &onB) == DSET_OK;
        *equal = known && onA == onB;
        if (!known)
            return DSET_FAILED;
    }
    return DSET_OK;
}

int DSETAPI_DObjPresetCompare(const s_color_dataset* a, const s_color_dataset* b, int* namesEqual,
                              int* curvesEqual)
{
    if (!namesEqual || !curvesEqual)
        return DSET_FAILED;
    *namesEqual = a && b ? TextOf(a->description) == TextOf(b->description) : a == b;
    return DSETAPI_DObjCompare(a, b, curvesEqual);
}

// Here the verdict is the return value itself. A channel with a further point on the same diagonal
// is not default, as its float count differs.
int DSETAPI_DObjIsDefaultCurves(const s_color_dataset* object)
{
    if (!object)
        return DSET_FAILED;
    return Guarded(DSET_FAILED, [&] {
        static constexpr float Straight[] = {0, 0, 1, 1};
        const auto channels = ChannelFloats(*object);
        return channels &&
               std::ranges::all_of(*channels, [](auto floats) { return SameFloats(floats, Straight); });
    });
}
