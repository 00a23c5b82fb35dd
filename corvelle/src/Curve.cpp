/*
 * Implements single curves of two kinds, sampled tables and callback functions, behind one Curve
 * header that carries the operations. The Create functions install the operations for their kind,
 * and CurvePrint, CurveEvaluate and CurveDestroy call through them after a null check. Inputs and
 * outputs are in units of the curve's scale factor. Tables also carry an identity flag that lets
 * evaluation skip interpolation, so code that rewrites table values has to bring the flag up to
 * date.
 */
#include "CurveSupport.h"

#include <orvane/numeric/FileLayer.h>

#include <cmath>

using namespace corvelle;

namespace
{

constexpr std::size_t LongestPiece = 127;
constexpr char NoRoom[] = "Could not copy to 'output'. Not enough space.";

// The casts here rely on the Curve being the first member of the larger struct, and on each
// operation being installed only for its own kind.
const CurveTable& AsTable(const Curve* curve)
{
    return *reinterpret_cast<const CurveTable*>(curve);
}

const CurveFunction& AsFunction(const Curve* curve)
{
    return *reinterpret_cast<const CurveFunction*>(curve);
}

// Entry 2 of a table of length 5 with scale factor 1 is 2 / 4 = 0.5. The divisor is at least 1, so
// a table with a single entry yields 0 instead of dividing by zero.
float StraightValue(const CurveTable& table, int i)
{
    return static_cast<float>(i) / static_cast<float>(std::max(table.length - 1, 1)) *
           table.curve.scaleFactor;
}

} // namespace

bool corvelle::IsNearlyStraight(const CurveTable& table)
{
    const float tolerance = table.curve.scaleFactor / (2 * ByteScale);
    // The comparison is negated so that a NaN entry fails the test too.
    for (int i = 0; i < table.length; ++i)
        if (!(std::abs(table.values[i] - StraightValue(table, i)) <= tolerance))
            return false;
    return true;
}

// Each value, rounded to the nearest table position, must give its own index. With length 5 and
// scale factor 1, 0.6 at index 2 gives trunc(2.9) = 2 and passes, while 0.65 gives 3 and fails.
// Truncation goes towards zero and lets some negative values through at index 0, which the closing
// straightness test then bounds.
bool corvelle::IsIdentityTable(const CurveTable& table)
{
    for (int i = 0; i < table.length; ++i)
        if (std::trunc(table.values[i] * (table.length - 1.0) / table.curve.scaleFactor + 0.5) != i)
            return false;
    return IsNearlyStraight(table);
}

// A piece longer than LongestPiece is cut, not refused; false comes only from the buffer's Append.
bool corvelle::AppendPiece(TextBuffer& text, std::string_view piece)
{
    return text.Append(piece.substr(0, LongestPiece));
}

// Having no title counts as success, so callers can chain this with the pieces that follow.
bool corvelle::AppendTitle(TextBuffer& text, const char* title)
{
    return !title || AppendPiece(text, Format("%s\n", title));
}

void corvelle::PrintTitle(const char* title)
{
    if (title)
        qel_FileFprintf(stdout, "%s\n", title);
}

Curve* CurveCreate(Curve* curve, CurvePrintOp print, CurvePrintToTextOp printToText, CurveEvaluateOp evaluate,
                   CurveDestroyOp destroy, float scaleFactor)
{
    if (curve)
        *curve = {0, scaleFactor, 1, print, printToText, evaluate, destroy};
    return curve;
}

int CurveTableCreate(CurveTable* table, int length, const float* values, float scaleFactor)
{
    if (!table)
        return CURVES_REFUSED;
    // The operations and a null `values` are set before the remaining checks, so a table that
    // fails them can still be evaluated, giving 0, or passed to CurveDestroy.
    CurveCreate(&table->curve, _table_print, _table_print_to_text, _table_eval, _table_destroy, scaleFactor);
    table->length = length;
    table->values = nullptr;
    if (length < 1)
        return REFUSE("CurveTableCreate(): Could not allocate memory (length <= 0),\n");
    // Evaluation divides by the scale factor. Writing the test this way round also turns away NaN.
    if (!(scaleFactor > 0 && std::isfinite(scaleFactor)))
        return REFUSE("CurveTableCreate(): The scale factor must be above 0.\n");
    table->values = TryAllocate<float>(length).release();
    if (!table->values)
        return REFUSE("CurveTableCreate(): Could not allocate memory.\n");

    if (!values)
        return CurveResetToIdentity(table);
    // The caller's values are fractions of the scale factor: 0.5 with a factor of 255 is kept as
    // 127.5. The identity test works on scaled values and has to follow.
    std::transform(values, values + length, table->values, [&](float value) { return value * scaleFactor; });
    table->curve.isIdentity = IsIdentityTable(*table);
    return 0;
}

int CurveFunctionCreate(CurveFunction* curve, CurveFunctionOp function, const char* description,
                        float scaleFactor)
{
    if (!curve || !function)
        return CURVES_REFUSED;
    CurveCreate(&curve->curve, _function_print, _function_print_to_text, _function_eval, _function_destroy,
                scaleFactor);
    curve->function = function;
    curve->brightnessFactor = 0;
    // copy() returns the number of characters written, which is where the terminator belongs. At
    // most CURVE_DESCRIPTION_SIZE - 1 are copied, so there is room for it.
    curve->description[TextOf(description).copy(curve->description, CURVE_DESCRIPTION_SIZE - 1)] = '\0';
    return 0;
}

int CurvePrint(const Curve* curve, const char* title)
{
    return curve ? curve->print(curve, title) : CURVES_REFUSED;
}

int CurvePrintToText(const Curve* curve, const char* title, char* buffer, size_t size)
{
    return curve ? curve->printToText(curve, title, buffer, size) : CURVES_REFUSED;
}

int CurveDestroy(Curve* curve)
{
    return curve ? curve->destroy(curve) : CURVES_REFUSED;
}

float CurveEvaluate(const Curve* curve, float input)
{
    return curve ? curve->evaluate(curve, input) : 0;
}

int CurveEvaluateToText(const Curve* curve, char* buffer, size_t size, float input)
{
    return Guarded(CURVES_REFUSED, [&] {
        TextBuffer text(buffer, size);
        return AppendPiece(text, Format("%.3f", CurveEvaluate(curve, input)))
                   ? 0
                   : REFUSE("CurveEvaluateToText():  %s\n", NoRoom);
    });
}

// Changes the factor alone. A table's entries and identity flag stay as they are, but later inputs
// map to table positions by the new factor.
void CurveSetScaleFactor(Curve* curve, float value)
{
    if (curve)
        curve->scaleFactor = value;
}

int CurveResetToIdentity(CurveTable* table)
{
    if (!table || !table->values)
        return CURVES_REFUSED;
    for (int i = 0; i < table->length; ++i)
        table->values[i] = StraightValue(*table, i);
    table->curve.isIdentity = 1;
    return 0;
}

// Returns the number of values printed, unlike _function_print, which returns 0.
int _table_print(const Curve* curve, const char* title)
{
    const auto values = TableValues(AsTable(curve));
    PrintTitle(title);
    qel_FileFprintf(stdout, "length: %d\n", AsTable(curve).length);
    for (std::size_t i = 0; i < values.size(); ++i)
        qel_FileFprintf(stdout, "Value %zu: %f\n", i, values[i]);
    return static_cast<int>(values.size());
}

int _table_print_to_text(const Curve* curve, const char* title, char* buffer, size_t size)
{
    return Guarded(CURVES_REFUSED, [&] {
        TextBuffer text(buffer, size);
        const auto appendValue = [&](float value) { return AppendPiece(text, Format("%.3f ", value)); };
        if (!AppendTitle(text, title) || !AppendPiece(text, Format("length: %d\n", AsTable(curve).length)) ||
            !std::ranges::all_of(TableValues(AsTable(curve)), appendValue))
            return REFUSE("_table_print_to_text(): %s\n", NoRoom);
        text.EndLine();
        return 0;
    });
}

float _table_eval(const Curve* curve, float input)
{
    const CurveTable& table = AsTable(curve);
    if (!table.values)
        return 0;

    const int last = table.length - 1;
    const float position = input / curve->scaleFactor * static_cast<float>(last);
    // Negative and NaN positions both take the first entry. Together with the next test this keeps
    // k + 1 within the table, and a table of one entry never reaches the interpolation.
    if (!(position >= 0))
        return curve->limitFactor * table.values[0];
    if (position >= static_cast<float>(last))
        return curve->limitFactor * table.values[last];
    // The shortcut comes after the end tests, so an identity curve still stops at its first and
    // last entries.
    if (curve->isIdentity)
        return input;

    // With length 5, scale factor 1 and input 0.3, the position is 1.2, so the result takes 0.8 of
    // entry 1 and 0.2 of entry 2.
    const int k = static_cast<int>(position);
    const float fraction = position - static_cast<float>(k);
    return curve->limitFactor * (table.values[k] * (1 - fraction) + table.values[k + 1] * fraction);
}

// Releases the values but not the struct, which belongs to the caller. The pointer becomes null,
// so a second call is refused.
int _table_destroy(Curve* curve)
{
    float*& values = reinterpret_cast<CurveTable*>(curve)->values;
    if (!values)
        return REFUSE("CurveDestroy(): Trying to free a NULL pointer.\n");
    Replace(values, nullptr);
    return 0;
}

int _function_print(const Curve* curve, const char* title)
{
    PrintTitle(title);
    qel_FileFprintf(stdout, "Description: %s\n", AsFunction(curve).description);
    return 0;
}

int _function_print_to_text(const Curve* curve, const char* title, char* buffer, size_t size)
{
    return Guarded(CURVES_REFUSED, [&] {
        const CurveFunction& function = AsFunction(curve);
        TextBuffer text(buffer, size);
        if (!AppendTitle(text, title) ||
            !AppendPiece(text, Format("brightnessFactor: %.3f\n", function.brightnessFactor)) ||
            !AppendPiece(text, Format("Description: %s\n", function.description)))
            return REFUSE("_function_print_to_text(): %s\n", NoRoom);
        return 0;
    });
}

// The callback works on fractions: with a scale factor of 255, input 51 reaches it as 0.2, and a
// result of 0.5 becomes 127.5 times the limit factor.
float _function_eval(const Curve* curve, float input)
{
    const CurveFunction& function = AsFunction(curve);
    if (curve->scaleFactor == 0)
        return 0;
    return curve->limitFactor * curve->scaleFactor *
           function.function(input / curve->scaleFactor, function.brightnessFactor);
}

// The description lies inside the struct, so there is nothing to release.
int _function_destroy(Curve*)
{
    return 0;
}
