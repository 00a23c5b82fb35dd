#pragma once

#include <corvelle/dobj.h>

CORVELLE_BEGIN

// Editing one channel's points. Coordinates run from 0 to 1; `tol` is how near in x counts as the same
// place. A null object gives DSET_FAILED.

/// Inserts a point, or replaces one within `tol`. An empty or new channel gets its end points too.
int DSETAPI_AddSinglePoint(DObj object, int channel, unsigned* index, float x, float y, float tol);
/// 1 when a point within `tol` has been replaced (an end point keeps its x), else 0.
int NoNewPointNeeded(DObj object, int channel, unsigned* index, float x, float y, float tol);
/// Removes any point but the first.
int DSETAPI_RemoveSinglePoint(DObj object, int channel, int index);
/// Names the nearest point: 0 when it lies within `radius`, -1 when not, 1 when the channel has none.
int DSETAPI_FindClosestPoint(const s_color_dataset* object, int channel, unsigned* index, float x, float y,
                             float radius);
/// Drags a point, swallowing those it passes, and updates `index`. The channel keeps its points at x = 0
/// and x = 1. Gives 1 when there is no such point.
int DSETAPI_ModifyPoint(DObj object, int channel, unsigned* index, float x, float y, float tol);

/// Passes the sampled curves `a` (values from 0 to 1, curve after curve) through the curves `b`, in place.
int DSETAPI_ConcatenateCurves(float* a, int samplesA, int curvesA, const float* b, int samplesB, int curvesB);
int DSETUTIL_ConcatenateCurves(float* a, int samplesA, int curvesA, const float* b, int samplesB,
                               int curvesB);

float floatabs(float value);
float floatmax(float a, float b);
float floatmin(float a, float b);

CORVELLE_END
