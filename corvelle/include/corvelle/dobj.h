#pragma once

#include <corvelle/dset.h>

CORVELLE_BEGIN

// The object interface of the curve editors. Results are DSET_OK or DSET_FAILED unless noted.

/// A data set on the C heap; whoever holds the handle owns it.
typedef s_color_dataset* DObj;

/// The colour-wheel settings: hues from 0 to 360, amounts from 0 to 100, levels from 0 to 100 around 50.
typedef struct RasterData
{
    float highlightHue;
    float midtoneHue;
    float shadowHue;
    float highlightAmount;
    float midtoneAmount;
    float shadowAmount;
    float highlightBlack;
    float midtoneBlack;
    float shadowBlack;
    float brightness;
} RasterData;

// A fresh object announces colour-wheel values that it does not hold yet. Its blob loads only after
// DSETAPI_SetDObjData() or DSETAPI_DObjRemoveColorwheelData().

/// Four straight channels of five points.
int DSETAPI_DObjCreate(DObj* object);
int DSETAPI_DObjCreateNChannel(DObj* object, int channels);
/// Straight channels of two points.
int DSETAPI_DObjCreateNChannelCustomPoints(DObj* object, int channels);
/// Releases the object and clears the handle.
int DSETAPI_DObjDestroy(DObj* object);
/// Replaces the object by a fresh one.
int DSETAPI_DObjInit(DObj* object);
int DSETAPI_DObjCopy(DObj* copy, const s_color_dataset* source);

// Comparison. Two null objects are equal.

/// 1 when the two differ by less than 0.01.
int isfloatequal(float a, float b);
int DSETAPI_DObjDataCompare(const RasterData* a, const RasterData* b, int* equal);
int DSETAPI_DObjCurvesCompare(const s_color_dataset* a, const s_color_dataset* b, int* equal);
int DSETAPI_DObjCurvesCompareSingleChannel(const s_color_dataset* a, const s_color_dataset* b, int channel,
                                           int* equal);
/// Compares the curves and the channels' on/off states.
int DSETAPI_DObjCompare(const s_color_dataset* a, const s_color_dataset* b, int* equal);
int DSETAPI_DObjPresetCompare(const s_color_dataset* a, const s_color_dataset* b, int* namesEqual,
                              int* curvesEqual);

/// Drops channels or adds default ones. Fails, after the change, when the channel arrays differed in length.
int DSETAPI_ChangeNumChannels(DObj object, int channels);
int DSETAPI_GetDObjNumChannels(const s_color_dataset* object, unsigned* channels);
int DSETAPI_SetChannelState(DObj object, int channel, int on);
int DSETAPI_GetChannelState(const s_color_dataset* object, int channel, int* on);

/// As dset_attr_setSeparationPlateInfo().
int DSETAPI_SetDObjSeparationNames(DObj object, const char* const* names, unsigned count);
/// As dset_attr_getSeparationPlateInfo(); release the names with DSETAPI_FreeList().
int DSETAPI_GetDObjSeparationNames(const s_color_dataset* object, char*** names, unsigned* count);
int DSETAPI_FreeList(char*** list, unsigned count);

int DSETAPI_DObjSetPresetName(DObj object, const char* name);
/// Hands out a copy, which the caller releases with free().
int DSETAPI_DObjGetPresetName(const s_color_dataset* object, char** name);

/// 1 when every channel is just (0, 0) and (1, 1), else 0.
int DSETAPI_DObjIsDefaultCurves(const s_color_dataset* object);
/// Turns every curve about the centre. Gives 1 when done.
int DSETAPI_DObjInvertCMYRGB(DObj object);

/// Hands out copies of all (x, y) pairs and of each channel's point count.
int DSETAPI_GetCustomPoints(const s_color_dataset* object, float** points, unsigned** counts,
                            unsigned* channels);
int DSETAPI_FreeCustomPoints(float** points, unsigned** counts);
/// Replaces all points; `channels` must be the object's channel count.
int DSETAPI_SetCustomPoints(DObj object, const float* points, const unsigned* counts, int channels);

// Files and blobs. The reader's results (see dset_memLoad) pass through.

/// Reads a file of at most 65535 bytes. The handle holds a record to destroy even after a failure.
int DSETAPI_FileToDObj(const char* path, DObj* object);
int DSETAPI_DObjToFile(const s_color_dataset* object, const char* path);
/// The handle is null after a failure.
int DSETAPI_MemBlobToDObj(const void* bytes, uint64_t length, DObj* object);
int DSETAPI_DObjToMemBlob(const s_color_dataset* object, unsigned char** bytes, uint64_t* length);
int DSETAPI_FreeMemBlobCreatedFromDObj(unsigned char** bytes);

CORVELLE_END
