#include "UIPlugins/Logs/JobLog/Table/TextOrder.h"

#include <algorithm>
#include <cwctype>
#include <numeric>

namespace
{

// Comparing whole texts of a large log walks memory far beyond the caches, and most titles share long
// beginnings ("Invoice 10432", "Invoice 10433"). So the rows are sorted by a number made of the next few
// units of their texts, and each run of rows whose numbers are equal is then sorted by the units after them,
// from where its texts first differ.

constexpr int UnitBits = 21; ///< every code point
constexpr int UnitsPerHalf = 3;
constexpr int UnitsPerKey = 2 * UnitsPerHalf;
constexpr std::uint64_t UnitMask = (std::uint64_t{1} << UnitBits) - 1;
/// A unit is kept in its key plus one, so that 0 marks the end of the text and a text comes before the texts
/// that go on from it.
constexpr std::uint32_t LargestKeyUnit = UnitMask - 1;
/// How many rows ahead of the one it reads a walk over texts asks the memory for the text of a row: far
/// enough for the answer to come in time.
constexpr std::ptrdiff_t Ahead = 16;

struct KeyedRow
{
    std::uint64_t high; ///< the first units
    std::uint64_t low;
    int row;

    bool SameKey(const KeyedRow& other) const { return high == other.high && low == other.low; }
};

std::uint64_t HalfAt(std::wstring_view text, size_t from)
{
    std::uint64_t half = 0;
    for (size_t i = from; i < from + UnitsPerHalf; ++i)
    {
        half <<= UnitBits;
        if (i < text.size())
            half |= static_cast<std::uint32_t>(text[i]) + std::uint64_t{1};
    }
    return half;
}

/// Whether a key holds the end of its text: rows of equal keys then have equal texts.
bool EndsText(const KeyedRow& row)
{
    return (row.low & UnitMask) == 0;
}

/// How many units from `depth` on all texts of the rows share.
size_t SharedUnits(const RowTexts& texts, const KeyedRow* begin, const KeyedRow* end, size_t depth)
{
    const std::wstring_view first = texts[begin->row].substr(depth);
    size_t shared = first.size();
    for (const KeyedRow* at = begin + 1; at != end && shared > 0; ++at)
    {
        if (end - at > Ahead)
            __builtin_prefetch(texts[at[Ahead].row].data() + depth);
        const std::wstring_view other = texts[at->row].substr(depth);
        const size_t most = std::min(shared, other.size());
        size_t same = 0;
        while (same < most && first[same] == other[same])
            ++same;
        shared = same;
    }
    return shared;
}

/// Whether all texts of the rows end at `depth`, up to which they are equal.
bool AllEndAt(const RowTexts& texts, const KeyedRow* begin, const KeyedRow* end, size_t depth)
{
    return std::all_of(begin, end, [&](const KeyedRow& row) { return texts[row.row].size() == depth; });
}

/// Rows of equal keys stay in the order of their rows.
void SortRun(KeyedRow* begin, KeyedRow* end, bool ascending)
{
    std::sort(begin, end, [ascending](const KeyedRow& a, const KeyedRow& b) {
        if (a.high != b.high)
            return ascending ? a.high < b.high : a.high > b.high;
        if (a.low != b.low)
            return ascending ? a.low < b.low : a.low > b.low;
        return a.row < b.row;
    });
}

std::vector<int> CompareWhole(const RowTexts& texts, bool ascending)
{
    std::vector<int> order(texts.Count());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](int a, int b) {
        const int compared = texts[a].compare(texts[b]);
        return ascending ? compared < 0 : compared > 0;
    });
    return order;
}

} // namespace

RowTexts::RowTexts()
{
    for (size_t unit = 0; unit < m_lowerLatin.size(); ++unit)
        m_lowerLatin[unit] = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(unit)));
}

void RowTexts::Reserve(size_t rows, size_t units)
{
    m_starts.reserve(rows + 1);
    m_units.reserve(units);
}

void RowTexts::AddLower(std::wstring_view text)
{
    const size_t from = m_units.size();
    m_units.resize(from + text.size());
    wchar_t* to = m_units.data() + from;
    for (const wchar_t unit : text)
    {
        const auto plain = static_cast<std::uint32_t>(unit);
        const wchar_t lower = plain < m_lowerLatin.size()
                                  ? m_lowerLatin[plain]
                                  : static_cast<wchar_t>(std::towlower(static_cast<wint_t>(unit)));
        m_largest = std::max(m_largest, static_cast<std::uint32_t>(lower));
        *to++ = lower;
    }
    m_starts.push_back(m_units.size());
}

void RowTexts::AddEmpty()
{
    m_starts.push_back(m_units.size());
}

std::vector<int> TextOrder(const RowTexts& texts, bool ascending)
{
    const size_t count = texts.Count();
    // A unit beyond the code points, or a negative one, is left to the plain comparison.
    if (texts.LargestUnit() > LargestKeyUnit)
        return CompareWhole(texts, ascending);

    std::vector<KeyedRow> rows(count);
    for (size_t i = 0; i < count; ++i)
        rows[i].row = static_cast<int>(i);

    // Runs whose texts are equal in their first `depth` units.
    struct Run
    {
        KeyedRow* begin;
        KeyedRow* end;
        size_t depth;
    };
    std::vector<Run> runs;
    if (count > 1)
        runs.push_back({rows.data(), rows.data() + count, 0});
    while (!runs.empty())
    {
        const Run run = runs.back();
        runs.pop_back();
        const size_t depth = run.depth + SharedUnits(texts, run.begin, run.end, run.depth);
        if (AllEndAt(texts, run.begin, run.end, depth))
            continue;
        for (KeyedRow* at = run.begin; at != run.end; ++at)
        {
            if (run.end - at > Ahead)
                __builtin_prefetch(texts[at[Ahead].row].data() + depth);
            const std::wstring_view text = texts[at->row];
            at->high = HalfAt(text, depth);
            at->low = HalfAt(text, depth + UnitsPerHalf);
        }
        SortRun(run.begin, run.end, ascending);
        for (KeyedRow* first = run.begin; first != run.end;)
        {
            KeyedRow* last = first + 1;
            while (last != run.end && last->SameKey(*first))
                ++last;
            if (last - first > 1 && !EndsText(*first))
                runs.push_back({first, last, depth + UnitsPerKey});
            first = last;
        }
    }

    std::vector<int> order(count);
    for (size_t i = 0; i < count; ++i)
        order[i] = rows[i].row;
    return order;
}
