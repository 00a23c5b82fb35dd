#pragma once

#include "Heap.h"
#include "Text.h"

#include <corvelle/curves.h>
#include <corvelle/trace.h>

/// Traces why a curve call is refused and gives CURVES_REFUSED.
#define REFUSE(...) (traceCURVES(CVL_TRACE_NOTICE, __VA_ARGS__), int{CURVES_REFUSED})

namespace corvelle
{

/// The top of the 8-bit scale.
inline constexpr float ByteScale = 255;
inline constexpr int BlackChannel = 3;

/// A curve array that is destroyed with its scope.
struct ScopedCurves : Curves
{
    ScopedCurves() : Curves{} {}
    ScopedCurves(const ScopedCurves&) = delete;
    ScopedCurves& operator=(const ScopedCurves&) = delete;
    ~ScopedCurves() { CurvesDestroy(this); }
};

inline std::span<Curve* const> Members(const Curves& curves)
{
    return View(std::data(curves.curves), std::min<int>(curves.numCurves, CURVES_MAX));
}

/// Whether the array holds every curve that it announces.
inline bool IsComplete(const Curves* curves)
{
    return curves && std::ssize(Members(*curves)) == curves->numCurves &&
           std::ranges::count(Members(*curves), nullptr) == 0;
}

inline CurveTable& TableAt(const Curves& curves, int i)
{
    return *reinterpret_cast<CurveTable*>(curves.curves[i]);
}

inline std::span<float> TableValues(const CurveTable& table)
{
    return View(table.values, table.length);
}

/// Whether the array is complete and holds tables, none of them destroyed.
inline bool AreTables(const Curves* curves)
{
    if (!IsComplete(curves) || curves->isFunction)
        return false;
    for (int i = 0; i < curves->numCurves; ++i)
        if (TableValues(TableAt(*curves, i)).empty())
            return false;
    return true;
}

/// Copies the values and the identity flag between tables of one length.
inline void CopyTable(const CurveTable& from, CurveTable& to)
{
    if (&from != &to)
        std::ranges::copy(TableValues(from), to.values);
    to.curve.isIdentity = from.curve.isIdentity;
}

/// Whether every value is within half an 8-bit step of the straight line.
bool IsNearlyStraight(const CurveTable& table);

/// Whether the table is nearly straight and every value, scaled to its length, rounds to its position.
bool IsIdentityTable(const CurveTable& table);

/// Appends one piece of a curve's text, cut to 127 characters.
bool AppendPiece(TextBuffer& text, std::string_view piece);
/// Appends the title line, if there is a title.
bool AppendTitle(TextBuffer& text, const char* title);
/// Prints the title line, if there is a title.
void PrintTitle(const char* title);

} // namespace corvelle
