#pragma once

#include <corvelle/custom_curves.h>
#include <corvelle/measure.h>

CORVELLE_BEGIN

// Transfer curves: for each input, what to send so that the printer gives the target response. Results are
// the CVL_ codes.

/// Calibration types; any other value is absolute too.
enum
{
    CVL_CAL_ABSOLUTE = 0,
    CVL_CAL_RELATIVE = 1,
    CVL_CAL_DMAX_RELATIVE = 2
};

/// Processes both records in place and fills a curve of `n` points for each component; the caller sets
/// `ncomp`. `maxima` may be null. The grid runs from 0 to 1 whatever `low` and `high` say.
int16_t MakeTransfer(TransCurve* transfer, int n, MeasData* target, MeasData* measured, const double* maxima,
                     int caltype, int smooth, double low, double high);

/// The range to which a component's target is scaled.
void set_s0_scales(double* targetMax, double* targetMin, int caltype, const double* maxima, int component,
                   const MeasData* target, double measuredMax, double measuredMin);

/// A smoothed, absolute calibration from two data sets into a sample table.
int16_t CreateTransferNoLinearization(const s_color_dataset* measured, const s_color_dataset* target,
                                      float* table, const void* unused, const CurveSize* size);

/// Copies a table into the y values of curves that have room for it.
int16_t ConvertBufToTcurve(const float* table, const CurveSize* size, TransCurve* transfer);
/// Table curves beyond `ncomp` become the identity.
int16_t ConvertTcurveToBuf(float* table, const TransCurve* transfer, const CurveSize* size);
/// Writes the first curve into the table's first four.
int16_t ConvertTcurveToBufForPercPerc(float* table, const TransCurve* transfer, const CurveSize* size);

CORVELLE_END
