#pragma once

#include <corvelle/api.h>
#include <corvelle/datetime.h>

#include <stdio.h>

CORVELLE_BEGIN

// Measurement records and transfer curves. Their vectors come from the host's fgetmem(). Results are the
// CVL_ codes.

enum
{
    CVL_MAX_COMPONENTS = 8,
    CVL_MAX_RAMPS = 24,
    CVL_GOAL_RELATIVE = 1 ///< Every other goal type is absolute.
};

/// One measured ramp. Once it is normalised, a measured value is y times `ymax`.
typedef struct XYMPair
{
    int32_t n;
    double ymax;
    double* x;
    double* y;
} XYMPair;

/// One curve.
typedef struct XYPair
{
    int32_t n;
    double* x;
    double* y;
} XYPair;

typedef struct MeasData
{
    int16_t vers;
    char date[CVL_DATE_SIZE];
    char time[CVL_TIME_SIZE];
    int16_t instr;
    int16_t meastype;
    int16_t white;
    int16_t goaltype;
    int16_t ncomp;
    double maxgoals[CVL_MAX_COMPONENTS]; ///< -1 when not set.
    int16_t nreps;
    XYMPair xym[CVL_MAX_RAMPS]; ///< Repeat r of component c is at r * ncomp + c.
} MeasData;

typedef struct TransCurve
{
    int16_t ncomp;
    XYPair xy[CVL_MAX_COMPONENTS];
} TransCurve;

/// Sets the head of the record and leaves its ramps alone.
int16_t SetMeasDataInfo(MeasData* meas, int16_t vers, int16_t instr, int16_t meastype, int16_t white,
                        int16_t goaltype, int16_t ncomp, int16_t nreps);
/// Sets up a new record with empty ramps.
int16_t InitMeasData(MeasData* meas, int16_t vers, int16_t instr, int16_t meastype, int16_t white,
                     int16_t goaltype, int16_t ncomp, int16_t nreps);
int16_t FreeMeasData(MeasData* meas);
/// Replaces a ramp by a copy of the vectors; with `normalise` 1, y is divided by its maximum.
int16_t SetMeasDataVec(MeasData* meas, const double* x, const double* y, int n, int position, int normalise);
int16_t InitXYMPair(XYMPair* ramp);
int16_t FreeXYMPair(XYMPair* ramp);
int16_t InitXYPair(XYPair* pair);
int16_t FreeXYPair(XYPair* pair);
int16_t InitTransCurve(TransCurve* transfer, int16_t ncomp);
int16_t FreeTransCurve(TransCurve* transfer);
/// Replaces a curve by a copy of the vectors.
int16_t SetTransCurveVec(TransCurve* transfer, const double* x, const double* y, int n, int position);

// Printing to the trace.

void PrintMeasData(int level, const MeasData* meas, const char* title);
void PrintXYMPairAbs(int level, const XYMPair* ramp, const char* title);
void PrintXYPair(const XYPair* pair, const char* title);
void PrintTransCurve(const TransCurve* transfer, const char* title);

/// Writes the record as a measurement file.
void PrintMeasFile(const MeasData* meas, FILE* file);

CORVELLE_END
