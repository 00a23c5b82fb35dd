#pragma once

#include <corvelle/dobj.h>

CORVELLE_BEGIN

// Sampling the splines through a data set's custom points. A table holds its curves one after another,
// sample i at input i / (numElements - 1), values from 0 to 1. A channel that is missing or empty gives the
// identity; any other must rise in x from 0 to 1. Results are the CVL_ codes.

/// The shape of a table.
typedef struct CurveSize
{
    int8_t numCurves;
    int32_t numElements;
} CurveSize;

/// Four curves.
int DSETAPI_ComputeCustomCurves(const s_color_dataset* object, int samples, float* table);
int DSETAPI_ComputeCustomCurvesNChannel(const s_color_dataset* object, int curves, int samples, float* table);
int DSETUTIL_CreateCustomCurves(float* table, const s_color_dataset* dset, int curves, int samples);
int16_t CreateCustomCurves(float* table, const s_color_dataset* dset, const CurveSize* size);
/// Samples one channel of at most 256 points into a table of one curve.
int16_t CreateNthCustomCurve(float* curve, int channel, const s_color_dataset* dset, const CurveSize* size);
int16_t FillWithIdentity(float* table, const CurveSize* size);

/// The value of one of the first `curves` channels at an input from 0 to 1. DSET_OK or DSET_FAILED.
int DSETAPI_DObjComputeOutput(const s_color_dataset* object, int channel, float* output, int curves, float x);

CORVELLE_END
