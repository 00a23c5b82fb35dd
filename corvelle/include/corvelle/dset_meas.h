#pragma once

#include <corvelle/dset.h>
#include <corvelle/measure.h>

CORVELLE_BEGIN

/// Overwrites a cleared record with a fixed set of 28 XYZ measurements, for trying things out.
int dset_fill(s_color_dataset* dset);

/// Copies the first repeat's (x, y) pairs into a record that InitMeasData() has set up.
int dset_toMeasData(MeasData* meas, const s_color_dataset* dset, int normalise);

/// Overwrites a cleared record with a CMYK density set made of the first `samples` points of four ramps.
/// `instrument` (cut to 128 characters) and `user` may be null.
int dset_mptr2dset(s_color_dataset* dset, const MeasData* meas, const char* instrument, const char* user,
                   const char* const* attributes, unsigned attributeCount, unsigned samples);

/// The density that an input gives, through the channel's custom curve and then its measured response;
/// 0 where there is no response.
float dset_computeDensity(const s_color_dataset* dset, int channel, float input);
int dset_computeDensities(const s_color_dataset* dset, int channel, int count, const float* inputs,
                          float* densities);

CORVELLE_END
