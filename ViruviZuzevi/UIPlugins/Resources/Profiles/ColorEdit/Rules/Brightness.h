#pragma once

#include "UIPlugins/Resources/Profiles/ColorEdit/Rules/CurveData.h"

/// Raises an output by `amount` at 0.5, and by less towards 0 and 1, which stay as they are.
double BrightAlg(double y, double amount);
/// Undoes BrightAlg(). `amount` must be less than 1 / pi.
double BrightAlgInv(double y, double amount);

/// Raises a channel's inner points by up to `percent`, or lowers them so that the two cancel out.
/// A curve without inner points first gets one at (0.5, 0.5).
void ShiftCurve(DObj dataSet, int channel, int percent);
