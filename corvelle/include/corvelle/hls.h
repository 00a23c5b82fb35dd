#pragma once

#include <corvelle/api.h>

CORVELLE_BEGIN

/// The colour of a hue (degrees), lightness and saturation as amounts of ink from 0 to 1.
void HLS_To_CMY(float* c, float* m, float* y, float hue, float lightness, float saturation);
/// One component of that conversion, between the low level `p` and the high level `q`.
float Value(float p, float q, float hue);
/// The cast of a hue: three changes of ink that sum to 0.
void computerelativechange(float* c, float* m, float* y, float hue);

CORVELLE_END
