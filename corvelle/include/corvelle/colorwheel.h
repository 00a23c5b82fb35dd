#pragma once

#include <corvelle/dobj.h>

CORVELLE_BEGIN

// The colour-wheel settings of an object of 4 to 64 channels, and the process-colour curves they give.

/// No cast, neutral black and brightness.
int DSETAPI_InitRasterData(RasterData* settings);

/// Stores the settings and derives the cyan, magenta, yellow and black curves, wherever the separation
/// names put them. Other separations keep their points.
int DSETAPI_SetDObjData(DObj object, const RasterData* settings);
/// Stores the settings and derives channels 0 to 3, whatever their names.
int DSETAPI_SetDObjData_orig(DObj object, const RasterData* settings);
/// Derives channels 0 to 3 from the stored settings.
int UpdateDatasetSplinePoints(DObj object);
int DSETUTIL_updateSplinePointsFromData(DObj object);
/// Moves the derived channels 0 to 3 under their separation names; the others get their saved points.
int DSETAPI_mergeCustomPoints(DObj object, const float* savedPoints, const unsigned* savedCounts,
                              int savedChannels);

/// Fails when the object holds no settings.
int DSETAPI_GetDObjData(const s_color_dataset* object, RasterData* settings);
int DSETAPI_DObjRemoveColorwheelData(DObj object);
/// 0 when the object holds settings that are in range, else 1.
int DSETAPI_DObjCheckForColorwheelData(const s_color_dataset* object);
/// 1 when the settings are the defaults and the first four channels hold five points each, else 0.
int DSETAPI_DObjIsDefaultColorWheelData(const s_color_dataset* object);

CORVELLE_END
