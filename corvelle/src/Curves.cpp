/*
 * Builds, changes, copies, prints and destroys arrays of either tables or functions. Both creators
 * go through CreateBlock, which puts all curves of an array into one allocation that starts at
 * curve 0; CurvesDestroy relies on this and frees just that pointer. The isFunction flag set at
 * creation decides which cast is valid, so the table operations test AreTables first and the
 * factor setters go through Functions.
 */
#include "CurveSupport.h"

#include <orvane/numeric/FileLayer.h>

#include <cmath>
#include <cstring>

using namespace corvelle;

namespace
{

/// Makes an array of `count` curves of one kind in one block; `create` sets up curve i.
template <typename Kind, typename Create>
int CreateBlock(Curves* curves, int count, const char* caller, Create&& create)
{
    if (const int error = CurvesCreate(curves, count))
        return error;
    // CurvesCreate has announced `count` curves whose pointers are still null. Going back to 0
    // leaves the caller an empty array on every early return below.
    curves->numCurves = 0;
    auto block = TryAllocate<Kind>(count);
    if (!block)
        return REFUSE("%s(): Could not allocate memory.\n", caller);

    for (int i = 0; i < count; ++i)
    {
        if (create(block[i], i) == 0)
            continue;
        for (int made = 0; made < i; ++made)
            CurveDestroy(&block[made].curve);
        traceCURVES(CVL_TRACE_NOTICE, "%s(): Could not create curve: %d\n", caller, i);
        return CURVES_CURVE_REFUSED;
    }

    // With a count of 0 there would be no curve 0 to free the block through later, so `block`
    // keeps it. Otherwise ownership passes to the array here.
    Kind* const first = count > 0 ? block.release() : nullptr;
    for (int i = 0; i < count; ++i)
        curves->curves[i] = &first[i].curve;
    curves->numCurves = count;
    curves->isFunction = std::is_same_v<Kind, CurveFunction>;
    return 0;
}

std::string NumberedTitle(int position)
{
    return Format("Curve %d:", position);
}

// Three curves get the RGB names. Any other count takes the CMYK names first and numbers after
// them, so position 4 of 6 becomes "Curve 4:".
std::string ChannelTitle(int position, int count)
{
    static constexpr const char* Rgb[] = {"Red:", "Green:", "Blue:"};
    static constexpr const char* Cmyk[] = {"Cyan:", "Magenta:", "Yellow:", "Black:"};
    if (count == std::ssize(Rgb))
        return Rgb[position];
    return position < std::ssize(Cmyk) ? Cmyk[position] : NumberedTitle(position);
}

/// The curves of a function array. Any other array has none, and the refusal is traced.
std::span<Curve* const> Functions(const Curves* curves, const char* refusal)
{
    if (IsComplete(curves) && curves->isFunction)
        return Members(*curves);
    // The empty result makes a setter's loop run zero times, so a refused array stays unchanged.
    traceCURVES(CVL_TRACE_NOTICE, "%s Argument is not a function.\n", refusal);
    return {};
}

// Halves go up for values from 0: 254.5 gives 255 and 254.4 gives 254.
double Rounded(float value)
{
    return std::trunc(value + 0.5);
}

} // namespace

// The array is cleared before the count is judged, so a refused count leaves it empty. On success
// the pointers are null, and IsComplete is false until they are filled in, unless the count is 0.
int CurvesCreate(Curves* curves, int count)
{
    if (!curves)
        return CURVES_REFUSED;
    *curves = {};
    if (count < 0 || count > CURVES_MAX)
        return REFUSE("CurvesCreate(): An array cannot hold %d curves.\n", count);
    curves->numCurves = count;
    return 0;
}

int CurvesCreateTables(Curves* curves, int count, int length, const float* const* values, float scaleFactor)
{
    return CreateBlock<CurveTable>(curves, count, "CurvesCreateTables", [&](CurveTable& table, int i) {
        return CurveTableCreate(&table, length, values ? values[i] : nullptr, scaleFactor);
    });
}

int CurvesCreateFunctions(Curves* curves, int count, const CurveFunctionOp* functions,
                          const char* const* descriptions, float scaleFactor)
{
    return CreateBlock<CurveFunction>(
        curves, count, "CurvesCreateFunctions", [&](CurveFunction& curve, int i) {
            return CurveFunctionCreate(&curve, functions ? functions[i] : nullptr,
                                       descriptions ? descriptions[i] : nullptr, scaleFactor);
        });
}

int CurvesCreateBrightness(Curves* curves, const CurveFunctionOp* functions, const char* const* descriptions,
                           int count, float scaleFactor)
{
    return CurvesCreateFunctions(curves, count, functions, descriptions, scaleFactor);
}

int CurvesDestroy(Curves* curves)
{
    if (!curves)
        return CURVES_REFUSED;

    // A null or refused curve is traced and remembered, but the loop goes on so that the others
    // are still destroyed.
    int result = 0;
    for (int i = 0; i < std::ssize(Members(*curves)); ++i)
    {
        if (!curves->curves[i])
            result = REFUSE("CurvesDestroy(): Warning; trying to free a NULL pointer in Curve #%d.\n", i);
        else if (CurveDestroy(curves->curves[i]) != 0)
            result = REFUSE("CurvesDestroy: Error destroying Curve #%d\n", i);
    }
    // One free releases the whole block, so it has to follow the loop, which still uses the
    // curves. After the clearing below, a second call finds no curves and frees a null pointer,
    // which does nothing.
    std::free(curves->curves[0]);
    *curves = {};
    return result;
}

// Matching tables are kept with their values. Otherwise the old curves are destroyed first, so
// their values are gone even if the creation then fails.
int CurvesResize(Curves* curves, int count, int length, float scaleFactor)
{
    if (!curves || curves->isFunction)
        return CURVES_REFUSED;
    if (AreTables(curves) && count > 0 && curves->numCurves == count &&
        curves->curves[0]->scaleFactor == scaleFactor && TableAt(*curves, 0).length == length)
        return 0;
    CurvesDestroy(curves);
    return CurvesCreateTables(curves, count, length, nullptr, scaleFactor);
}

int CurvesPrint(const Curves* curves, const char* title)
{
    if (!IsComplete(curves))
        return CURVES_REFUSED;
    return Guarded(CURVES_REFUSED, [&] {
        PrintTitle(title);
        qel_FileFprintf(stdout, "Number of curves: %d\n", curves->numCurves);
        for (int i = 0; i < curves->numCurves; ++i)
            CurvePrint(curves->curves[i], NumberedTitle(i).c_str());
        return 0;
    });
}

int CurvesPrintToText(const Curves* curves, const char* title, char* buffer, size_t size)
{
    if (!IsComplete(curves) || !buffer)
        return CURVES_REFUSED;
    return Guarded(CURVES_REFUSED, [&] {
        TextBuffer text(buffer, size);
        if (!AppendTitle(text, title))
            return REFUSE("CurvesPrintToText(): Not enough space for the title.\n");
        std::size_t used = 0;
        for (int i = 0; i < curves->numCurves; ++i)
        {
            // Moves to the terminator of the text so far, title included, so that the next curve
            // continues the same string.
            used += strnlen(buffer + used, size - used);
            const std::string name = ChannelTitle(i, curves->numCurves);
            if (CurvePrintToText(curves->curves[i], name.c_str(), buffer + used, size - used) != 0)
                return REFUSE("CurvesPrintToText(): Could not print curve %d.\n", i);
        }
        return 0;
    });
}

void CurvesSetBrightnessFactor(Curves* curves, float value)
{
    for (Curve* curve : Functions(curves, "CurvesSetBrightnessFactor(): Could not set brightness factor."))
        reinterpret_cast<CurveFunction*>(curve)->brightnessFactor = value;
}

void CurvesSetLimitFactor(Curves* curves, float value)
{
    for (Curve* curve : Functions(curves, "CurvesSetLimitFactor(): Could not set limit factor."))
        curve->limitFactor = value;
}

int CurvesExtendBlackChannel(Curves* curves, float pct)
{
    if (!AreTables(curves))
        return REFUSE("CurvesExtendBlackChannel(): Argument is not a table.\n");
    // Written as a negated range test so that a NaN is refused too.
    if (!(pct >= 0 && pct <= 1))
        return REFUSE("CurvesExtendBlackChannel(): Argument pct is not in range [0, 1].\n");
    if (curves->numCurves <= BlackChannel)
        return REFUSE("CurvesExtendBlackChannel(): Argument is not a CMYK array of curves.\n");

    CurveTable& black = TableAt(*curves, BlackChannel);
    const int last = black.length - 1;
    if (black.values[last] >= ByteScale)
        return 0;
    const float knee = black.values[last] * pct;
    const int j = _bsearch(black.values, black.length, knee);
    if (j < 0)
        return REFUSE("CurvesExtendBlackChannel(): Internal error. Could not find value: %f\n", knee);

    // Redraws everything after point j as a straight line up to 255. With the values 0, 50, 100,
    // 150, 200 and a pct of 0.5, the knee is 100, j is 1, and points 2 to 4 become about 118.3,
    // 186.7 and 255. _bsearch returns at most length - 2, so the divisor is at least 1.
    for (int i = j + 1; i <= last; ++i)
        black.values[i] =
            std::lerp(black.values[j], ByteScale, static_cast<float>(i - j) / static_cast<float>(last - j));
    black.curve.isIdentity = black.curve.isIdentity && IsIdentityTable(black);
    return 0;
}

// Where the last two values round to the same number, all but the last drop by 1, though not below
// 0. An end of 254.8, 255 becomes 253.8, 255, while 250, 255 is left alone.
int CurvesModifyForAntialiasing(Curves* curves)
{
    if (!AreTables(curves))
        return REFUSE("CurvesModifyForAntialiasing(): Argument is not a table.\n");
    for (int i = 0; i < curves->numCurves; ++i)
    {
        const auto values = TableValues(TableAt(*curves, i));
        if (values.size() < 2 || Rounded(values[values.size() - 2]) != Rounded(values.back()))
            continue;
        for (float& value : values.first(values.size() - 1))
            value = std::max(value - 1, 0.0f);
        curves->curves[i]->isIdentity = 0;
    }
    return 0;
}

int CurvesCopy(const Curves* source, Curves* destination)
{
    const auto refuseSizes = [](int from, int to) {
        return REFUSE("CurvesCopy(): Could not copy curves of different sizes (s:%d d:%d).\n", from, to);
    };
    if (!AreTables(source) || !AreTables(destination))
        return REFUSE("CurvesCopy(): Could not copy curves. Not tables.\n");
    if (source->numCurves != destination->numCurves)
        return refuseSizes(source->numCurves, destination->numCurves);

    for (int i = 0; i < source->numCurves; ++i)
    {
        const CurveTable& from = TableAt(*source, i);
        CurveTable& to = TableAt(*destination, i);
        // CopyTable copies as many values as the source has without looking at the destination's
        // length, so the lengths must match first.
        if (from.length != to.length)
            return refuseSizes(from.length, to.length);
        CopyTable(from, to);
    }
    return 0;
}

int CurvesResetToIdentity(Curves* curves)
{
    if (!AreTables(curves))
        return REFUSE("CurvesResetToIdentity(): Could not reset. Not a table.\n");
    for (int i = 0; i < curves->numCurves; ++i)
        CurveResetToIdentity(&TableAt(*curves, i));
    return 0;
}

// Trusts the flags and does not look at the values, so code that changes a table must keep its
// flag right. An array without curves counts as identity.
int CurvesAreIdentity(const Curves* curves)
{
    if (!AreTables(curves))
        return REFUSE("CurvesAreIdentity(): Not a table.\n");
    return std::ranges::all_of(Members(*curves), [](const Curve* curve) { return curve->isIdentity != 0; });
}

// Gives the lower index of the segment that holds `value`, or -1 if there is none; the values are
// expected to ascend. values[lo] <= value <= values[hi] holds throughout. A value equal to an
// inner point belongs to the segment before it: 20 in 0, 10, 20, 30 gives 1.
int _bsearch(const float* values, int count, float value)
{
    if (!values || count < 2 || value < values[0] || value > values[count - 1])
        return -1;
    int lo = 0;
    for (int hi = count - 1; hi - lo >= 2;)
    {
        const int mid = lo + (hi - lo) / 2;
        (value > values[mid] ? lo : hi) = mid;
    }
    return lo;
}
