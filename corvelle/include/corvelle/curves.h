#pragma once

#include <corvelle/api.h>

#include <stdio.h>

CORVELLE_BEGIN

// Curve objects, and arrays of one for each colour channel. Results are 0 or CURVES_REFUSED unless noted;
// the reason goes to traceCURVES() at level 2. Text is printed from the start of the caller's buffer.

enum
{
    CURVES_REFUSED = 1,
    CURVES_CURVE_REFUSED = 2, ///< One curve of a new array could not be made.
    CURVES_MAX = 8,
    CURVE_DESCRIPTION_SIZE = 1024
};

typedef struct Curve Curve;
typedef int (*CurvePrintOp)(const Curve* curve, const char* title);
typedef int (*CurvePrintToTextOp)(const Curve* curve, const char* title, char* buffer, size_t size);
typedef float (*CurveEvaluateOp)(const Curve* curve, float input);
typedef int (*CurveDestroyOp)(Curve* curve);
/// Maps 0..1 to 0..1.
typedef float (*CurveFunctionOp)(float input, float brightness);

/// What both kinds of curve begin with.
struct Curve
{
    int32_t isIdentity; ///< Evaluation passes the input through.
    float scaleFactor;  ///< Inputs and outputs run from 0 to this.
    float limitFactor;  ///< Multiplies the output.
    CurvePrintOp print;
    CurvePrintToTextOp printToText;
    CurveEvaluateOp evaluate;
    CurveDestroyOp destroy;
};

/// Interpolates between evenly spaced values, which it owns.
typedef struct CurveTable
{
    Curve curve;
    int32_t length;
    float* values;
} CurveTable;

typedef struct CurveFunction
{
    Curve curve;
    CurveFunctionOp function;
    float brightnessFactor;
    char description[CURVE_DESCRIPTION_SIZE];
} CurveFunction;

/// Curves of one kind. They live in one block, which the array owns and which starts with the first.
typedef struct Curves
{
    Curve* curves[CURVES_MAX];
    int32_t numCurves;
    int32_t isFunction;
} Curves;

/// A chain of curve arrays. It owns the list, not the arrays.
typedef struct ArrayOfCurves
{
    Curves** items;
    int32_t n;
} ArrayOfCurves;

// Single curves.

Curve* CurveCreate(Curve* curve, CurvePrintOp print, CurvePrintToTextOp printToText, CurveEvaluateOp evaluate,
                   CurveDestroyOp destroy, float scaleFactor);
/// `values` run from 0 to 1; without them the table is the identity. The scale must be above 0.
int CurveTableCreate(CurveTable* table, int length, const float* values, float scaleFactor);
int CurveFunctionCreate(CurveFunction* curve, CurveFunctionOp function, const char* description,
                        float scaleFactor);
/// Prints to standard output; a table gives the number of its values.
int CurvePrint(const Curve* curve, const char* title);
int CurvePrintToText(const Curve* curve, const char* title, char* buffer, size_t size);
int CurveDestroy(Curve* curve);
float CurveEvaluate(const Curve* curve, float input);
int CurveEvaluateToText(const Curve* curve, char* buffer, size_t size, float input);
void CurveSetScaleFactor(Curve* curve, float value);
int CurveResetToIdentity(CurveTable* table);

// The operations of the two kinds.

int _table_print(const Curve* curve, const char* title);
int _table_print_to_text(const Curve* curve, const char* title, char* buffer, size_t size);
float _table_eval(const Curve* curve, float input);
int _table_destroy(Curve* curve);
int _function_print(const Curve* curve, const char* title);
int _function_print_to_text(const Curve* curve, const char* title, char* buffer, size_t size);
float _function_eval(const Curve* curve, float input);
int _function_destroy(Curve* curve);

// Curve arrays. Creating overwrites the record; after a failure it holds no curves.

/// Sets the count and clears the pointers.
int CurvesCreate(Curves* curves, int count);
int CurvesCreateTables(Curves* curves, int count, int length, const float* const* values, float scaleFactor);
int CurvesCreateFunctions(Curves* curves, int count, const CurveFunctionOp* functions,
                          const char* const* descriptions, float scaleFactor);
int CurvesCreateBrightness(Curves* curves, const CurveFunctionOp* functions, const char* const* descriptions,
                           int count, float scaleFactor);
/// Reads "#" comment lines, "Curves:" (at most 7), "Samples:", "ScaleFactor:" and the values.
int CurvesLoadCompression(Curves* curves, const char* path);
int CurvesDestroy(Curves* curves);
/// Makes identity tables of this shape, unless the array has the shape already.
int CurvesResize(Curves* curves, int count, int length, float scaleFactor);
int CurvesPrint(const Curves* curves, const char* title);
int CurvesPrintToText(const Curves* curves, const char* title, char* buffer, size_t size);
/// For function arrays.
void CurvesSetBrightnessFactor(Curves* curves, float value);
/// For function arrays.
void CurvesSetLimitFactor(Curves* curves, float value);
/// Applies `functions`, of either kind, to the values of the tables `input`, curve by curve.
int CurvesEvaluate(const Curves* functions, const Curves* input, Curves* output);
/// Passes the values of `first` through `second`.
int CurvesConcatenate(Curves* first, const Curves* second);
/// Prints what CurvesEvaluate() would store, divided by 255, a line for each curve.
int CurvesEvaluateToText(const Curves* functions, const Curves* input, char* buffer, size_t size);
/// From `pct` of its last value on, makes the fourth curve a straight line to 255.
int CurvesExtendBlackChannel(Curves* curves, float pct);
/// Lowers curves that end flat by 1, so that only the last input gives the last value.
int CurvesModifyForAntialiasing(Curves* curves);
int CurvesCopy(const Curves* source, Curves* destination);
int CurvesResetToIdentity(Curves* curves);
/// 1 when every curve is the identity, and for a function array; else 0.
int CurvesAreIdentity(const Curves* curves);
/// The position `lo` with values[lo] < value <= values[lo + 1]; -1 outside the values.
int _bsearch(const float* values, int count, float value);

// From and to sample arrays, which hold their curves one after another. The copiers resample.

int CurvesSetFromArray(Curves* curves, const uint8_t* samples, int count, int length);
/// Divides by 257.
int CurvesSetFromArray16(Curves* curves, const uint16_t* samples, int count, int length);
/// Multiplies by the scale.
int CurvesSetFromArrayFloats(Curves* curves, const float* samples, int count, int length);
int CurvesSetBlackFromArray(Curves* curves, const uint8_t* samples, int length);
int CurvesCopyToArray(const Curves* curves, uint8_t* samples, int count, int length);
/// Multiplies by 257, unless the scale is 65535 already.
int CurvesCopyToArray16(const Curves* curves, uint16_t* samples, int count, int length);
int CurvesCopyToArrayFloats(const Curves* curves, float* samples, int count, int length);
int CurvesCopyBlackToArray(const Curves* curves, uint8_t* samples, int length);

// Chains.

int ArrayOfCurvesCreate(ArrayOfCurves* chain, int n, Curves* const* items);
int ArrayOfCurvesDestroy(ArrayOfCurves* chain);
/// Resets the first array, and leaves in it all the others applied in order.
int ArrayOfCurvesConcatenateAll(ArrayOfCurves* chain);
/// Passes the first array through `curves`.
int ArrayOfCurvesConcatenateOne(ArrayOfCurves* chain, const Curves* curves);

/// Opens a file of the host's file layer, after adjusting `mode` for it.
FILE* _qel_FileOpen_VERIFY(const char* path, const char* sourceFile, int line, int mode);

CORVELLE_END
