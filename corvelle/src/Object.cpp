/*
 * Offers data sets to callers as handles: creating, copying and destroying them, and changing
 * their channels, states, names and curve points. Curve edits read the flat arrays into Channels,
 * change those and store them back. The on/off state has no field of its own but lives in
 * currentmax. Functions that can throw run their work in Guarded(), and texts and arrays handed
 * out are copies that the caller has to free.
 */
#include "Channels.h"

#include <corvelle/dobj.h>
#include <corvelle/dset_attr.h>

#include <numeric>

using namespace corvelle;

namespace
{

/// A channel whose current maximum is below this is switched off.
constexpr float LeastOnState = 0.1f;

// `dset` owns the record until the last step, so the caller's handle stays null when anything
// before that fails or throws.
int CreateObject(DObj* object, int channels, Channel (*makeChannel)())
{
    if (!object)
        return DSET_FAILED;
    *object = nullptr;
    RecordPtr dset = NewRecord();
    if (!dset || channels < 0 || DSETUTIL_dset_init(dset.get()) != DSET_OK)
        return DSET_FAILED;
    return Guarded(DSET_FAILED, [&] {
        StoreChannelsAndMaxima(*dset, Channels(channels, makeChannel()));
        *object = dset.release();
        return DSET_OK;
    });
}

/// Keeps the arrays and lowers their counts.
void DropChannels(s_color_dataset& dset, int remaining)
{
    // `remaining` may not exceed the number of channels. With counts 5, 5, 5, 5 and 3 remaining,
    // 15 points leave 30 floats in use.
    const auto counts = PointCounts(dset).first(remaining);
    dset.cusSplinePoints_dimension_1_size = 2 * std::accumulate(counts.begin(), counts.end(), uint32_t{0});
    dset.numCusSplinePointsPerSet_dimension_1_size = remaining;
    dset.origmax_dimension_1_size = dset.currentmax_dimension_1_size = remaining;
}

// Gives null for a null record or a channel out of range, which both callers take as failure. The
// pointer leads into the record itself.
float* ChannelState(const s_color_dataset* dset, int channel)
{
    return dset && channel >= 0 && channel < std::ssize(CurrentMaxima(*dset)) ? dset->currentmax + channel
                                                                              : nullptr;
}

} // namespace

int DSETAPI_DObjCreate(DObj* object)
{
    return DSETAPI_DObjCreateNChannel(object, ProcessColours);
}

int DSETAPI_DObjCreateNChannel(DObj* object, int channels)
{
    return CreateObject(object, channels, DefaultChannel);
}

int DSETAPI_DObjCreateNChannelCustomPoints(DObj* object, int channels)
{
    return CreateObject(object, channels, StraightChannel);
}

int DSETAPI_DObjDestroy(DObj* object)
{
    // Clears the caller's handle as the record goes, so a second call fails instead of freeing
    // twice.
    return object && *object ? DSETUTIL_dset_destroy(std::exchange(*object, nullptr)) : DSET_FAILED;
}

int DSETAPI_DObjInit(DObj* object)
{
    // Needs an existing object, which is gone even when making the new one fails.
    if (const int error = DSETAPI_DObjDestroy(object))
        return error;
    return DSETAPI_DObjCreate(object);
}

int DSETAPI_DObjCopy(DObj* copy, const s_color_dataset* source)
{
    RecordPtr dset = NewRecord();
    if (!dset)
        return DSET_FAILED;
    if (const int error = DSETUTIL_dset_copy(dset.get(), source))
        return error;
    // What `*copy` held before is overwritten, not freed.
    if (!copy)
        return DSET_FAILED;
    *copy = dset.release();
    return DSET_OK;
}

int DSETAPI_ChangeNumChannels(DObj object, int channels)
{
    if (!object || channels < 0)
        return DSET_FAILED;
    return Guarded(DSET_FAILED, [&] {
        Channels points = ReadChannels(*object);
        const std::size_t old = points.size();
        const bool matched = OriginalMaxima(*object).size() == old && CurrentMaxima(*object).size() == old;
        // The arrays can be kept when the maxima match the channels and none are added. Otherwise
        // everything is stored anew, and a record that did not match is reported as DSET_FAILED
        // although it has been rebuilt.
        if (matched && std::cmp_less_equal(channels, old))
        {
            DropChannels(*object, channels);
            return DSET_OK;
        }
        points.resize(channels, DefaultChannel());
        StoreChannelsAndMaxima(*object, points);
        return matched ? DSET_OK : DSET_FAILED;
    });
}

int DSETAPI_GetDObjNumChannels(const s_color_dataset* object, unsigned* channels)
{
    if (!object || !channels)
        return DSET_FAILED;
    *channels = PointCounts(*object).size();
    return DSET_OK;
}

int DSETAPI_SetChannelState(DObj object, int channel, int on)
{
    // Switching replaces the current maximum with 1 or 0; origmax is not touched.
    float* state = ChannelState(object, channel);
    if (!state)
        return DSET_FAILED;
    *state = on ? 1 : 0;
    return DSET_OK;
}

int DSETAPI_GetChannelState(const s_color_dataset* object, int channel, int* on)
{
    const float* state = ChannelState(object, channel);
    if (!state || !on)
        return DSET_FAILED;
    *on = *state < LeastOnState ? 0 : 1;
    return DSET_OK;
}

int DSETAPI_SetDObjSeparationNames(DObj object, const char* const* names, unsigned count)
{
    return dset_attr_setSeparationPlateInfo(object, names, count);
}

int DSETAPI_GetDObjSeparationNames(const s_color_dataset* object, char*** names, unsigned* count)
{
    return dset_attr_getSeparationPlateInfo(object, names, count);
}

int DSETAPI_FreeList(char*** list, unsigned count)
{
    dset_attr_freeSeparationPlateInfo(list, count);
    return DSET_OK;
}

int DSETAPI_DObjSetPresetName(DObj object, const char* name)
{
    if (!object || !name)
        return DSET_FAILED;
    return Guarded(DSET_FAILED, [&] {
        // The copy is made before the old text is freed, so a failure keeps the old name, and
        // `name` may be the object's own.
        Replace(object->description, CopyText(name));
        return DSET_OK;
    });
}

int DSETAPI_DObjGetPresetName(const s_color_dataset* object, char** name)
{
    if (!object || !name)
        return DSET_FAILED;
    return Guarded(DSET_FAILED, [&] {
        *name = CopyText(TextOf(object->description)).release();
        return DSET_OK;
    });
}

int DSETAPI_DObjInvertCMYRGB(DObj object)
{
    constexpr int Done = 1;
    if (!object)
        return DSET_FAILED;
    return Guarded(DSET_FAILED, [&] {
        Channels channels = ReadChannels(*object);
        for (Channel& channel : channels)
        {
            // Mirroring turns the order round, so reversing as well keeps x ascending: 0, 0.3, 1
            // becomes 0, 0.7, 1.
            std::ranges::reverse(channel);
            for (Point& point : channel)
                point = {1 - point.x, 1 - point.y};
        }
        StoreChannels(*object, channels);
        // Success is reported as 1 here.
        return Done;
    });
}

int DSETAPI_GetCustomPoints(const s_color_dataset* object, float** points, unsigned** counts,
                            unsigned* channels)
{
    if (!object || !points || !counts || !channels)
        return DSET_FAILED;
    // Both copies exist before the caller's pointers change. An object without points still gets
    // non-null blocks, so null means that memory ran out.
    auto pointsCopy = TryAllocate<float>(PointFloats(*object).size());
    auto countsCopy = TryAllocate<unsigned>(PointCounts(*object).size());
    if (!pointsCopy || !countsCopy)
        return DSET_FAILED;

    std::ranges::copy(PointFloats(*object), pointsCopy.get());
    std::ranges::copy(PointCounts(*object), countsCopy.get());
    *points = pointsCopy.release();
    *counts = countsCopy.release();
    return DSETAPI_GetDObjNumChannels(object, channels);
}

int DSETAPI_FreeCustomPoints(float** points, unsigned** counts)
{
    // Freed pointers become null, so a second call has nothing left to free.
    if (points)
        Replace(*points, nullptr);
    if (counts)
        Replace(*counts, nullptr);
    return DSET_OK;
}

int DSETAPI_SetCustomPoints(DObj object, const float* points, const unsigned* counts, int channels)
{
    // The number of channels has to stay the same; DSETAPI_ChangeNumChannels() is there to change
    // it.
    if (!object || channels != object->numCusSplinePointsPerSet_dimension_1_size)
        return DSET_FAILED;
    return Guarded(DSET_FAILED, [&] {
        StoreChannels(*object, ToChannels(points, counts, channels));
        return DSET_OK;
    });
}
