/*
 * Composes sets of curves by running the values of one set of tables through the curves of
 * another. CurvesEvaluate does the work pair by pair, and concatenation is the same call with
 * input and output being one set. A chain of sets folds into its first item, while the float array
 * functions wrap a single concatenation between temporary tables. Functions may be curves of
 * either kind, but inputs and outputs must be tables.
 */
#include "CurveSupport.h"

#include <corvelle/points.h>

using namespace corvelle;

namespace
{

void Apply(const Curve& function, const CurveTable& input, CurveTable& output)
{
    if (function.isIdentity)
        return CopyTable(input, output);
    // Entry j is read before it is written and no other entry is involved, so `input` and `output`
    // may be the same table.
    for (int j = 0; j < input.length; ++j)
        output.values[j] = CurveEvaluate(&function, input.values[j]);
    // The result is not tested for straightness; a cleared flag only means that later evaluation
    // interpolates.
    output.curve.isIdentity = 0;
}

bool HasItems(const ArrayOfCurves* chain)
{
    return chain && !View(chain->items, chain->n).empty();
}

bool CreateFromFloats(Curves& curves, const float* samples, int length, int count)
{
    return CurvesCreateTables(&curves, count, length, nullptr, ByteScale) == 0 &&
           CurvesSetFromArrayFloats(&curves, samples, count, length) == 0;
}

} // namespace

int CurvesEvaluate(const Curves* functions, const Curves* input, Curves* output)
{
    if (!IsComplete(functions) || !AreTables(input) || !AreTables(output))
        return REFUSE("CurvesEvaluate(): Could not process. Input or output curves are not tables.\n");
    const auto [count, most] = std::minmax({functions->numCurves, input->numCurves, output->numCurves});
    if (count != most)
        traceCURVES(CVL_TRACE_NOTICE, "CurvesEvaluate(): Curves of different sizes. Selecting the minimum\n");

    for (int i = 0; i < count; ++i)
    {
        // Lengths are checked as the loop goes, so a mismatch at curve 2 leaves curves 0 and 1
        // already written.
        if (TableAt(*input, i).length != TableAt(*output, i).length)
            return REFUSE("CurvesEvaluate(): Could not process. Curves of different sizes.\n");
        Apply(*functions->curves[i], TableAt(*input, i), TableAt(*output, i));
    }
    return 0;
}

// Afterwards `first` maps x to second(first(x)), so the order of the arguments matters.
int CurvesConcatenate(Curves* first, const Curves* second)
{
    return CurvesEvaluate(second, first, first);
}

// Writes one line for each curve, with results as fractions of ByteScale: a result equal to
// ByteScale appears as 1.0000.
int CurvesEvaluateToText(const Curves* functions, const Curves* input, char* buffer, size_t size)
{
    if (!IsComplete(functions) || !AreTables(input))
        return REFUSE("CurvesEvaluateToText(): Could not process. Input or output curves are not tables.\n");
    if (functions->numCurves != input->numCurves)
        traceCURVES(CVL_TRACE_NOTICE,
                    "CurvesEvaluateToText(): Curves of different sizes. Selecting minimum\n");

    return Guarded(CURVES_REFUSED, [&] {
        TextBuffer text(buffer, size);
        for (int i = 0; i < std::min(functions->numCurves, input->numCurves); ++i)
        {
            for (const float value : TableValues(TableAt(*input, i)))
                if (!AppendPiece(text,
                                 Format("%.4f ", CurveEvaluate(functions->curves[i], value) / ByteScale)))
                    return REFUSE("CurvesEvaluateToText(): Could not copy to 'output'. Not enough space.\n");
            text.EndLine();
        }
        return 0;
    });
}

int ArrayOfCurvesCreate(ArrayOfCurves* chain, int n, Curves* const* items)
{
    if (!chain)
        return CURVES_REFUSED;
    *chain = {nullptr, n};
    if (n < 1 || !items)
        return REFUSE("ArrayOfCurvesCreate(): Could not allocate memory (n <= 0).\n");
    chain->items = TryAllocate<Curves*>(n).release();
    if (!chain->items)
        return REFUSE("ArrayOfCurvesCreate(): Could not allocate memory.\n");
    // Only the pointers are copied. The sets stay with the caller, must outlive the chain's use,
    // and are not released by ArrayOfCurvesDestroy.
    std::copy_n(items, n, chain->items);
    return 0;
}

int ArrayOfCurvesDestroy(ArrayOfCurves* chain)
{
    if (!chain || !chain->items)
        return REFUSE("ArrayOfCurvesDestroy(): Warning, trying to free a NULL pointer.\n");
    std::free(chain->items);
    *chain = {};
    return 0;
}

// The first item is the place for the result, and its former curves are lost. For items A, B, C it
// ends up holding C(B(x)). The loop also visits A itself, which by then is an identity and so
// changes nothing.
int ArrayOfCurvesConcatenateAll(ArrayOfCurves* chain)
{
    if (!HasItems(chain) || CurvesResetToIdentity(chain->items[0]) != 0)
        return CURVES_REFUSED;
    for (const Curves* item : View(chain->items, chain->n))
        if (const int error = ArrayOfCurvesConcatenateOne(chain, item))
            return error;
    return 0;
}

int ArrayOfCurvesConcatenateOne(ArrayOfCurves* chain, const Curves* curves)
{
    return HasItems(chain) ? CurvesConcatenate(chain->items[0], curves) : CURVES_REFUSED;
}

int DSETAPI_ConcatenateCurves(float* a, int samplesA, int curvesA, const float* b, int samplesB, int curvesB)
{
    return DSETUTIL_ConcatenateCurves(a, samplesA, curvesA, b, samplesB, curvesB);
}

// `a` is both input and result. It is written only after every step has succeeded, so a failure
// leaves it unchanged. The sample counts may differ, since `second` is interpolated at the values
// of `first`. If `b` has fewer curves, the remaining curves of `a` are not composed with anything.
int DSETUTIL_ConcatenateCurves(float* a, int samplesA, int curvesA, const float* b, int samplesB, int curvesB)
{
    ScopedCurves first;
    ScopedCurves second;
    if (!CreateFromFloats(first, a, samplesA, curvesA) || !CreateFromFloats(second, b, samplesB, curvesB) ||
        CurvesConcatenate(&first, &second) != 0)
        return DSET_FAILED;
    for (int i = 0; i < curvesA; ++i)
        for (const float value : TableValues(TableAt(first, i)))
            *a++ = value / ByteScale;
    return DSET_OK;
}
