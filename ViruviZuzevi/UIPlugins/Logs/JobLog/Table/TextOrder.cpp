#include "UIPlugins/Logs/JobLog/Table/TextOrder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <cwctype>
#include <limits>
#include <map>
#include <memory>
#include <numeric>

namespace
{

// Comparing whole texts of a large log walks memory far beyond the caches, and most titles share long
// beginnings ("Invoice 10432", "Invoice 10433"). So each row carries a number made of the next few ranks of
// its text, the first in the highest byte; the rows are counted into buckets by those numbers, a byte at a
// time from the highest in which they differ; and each run of rows whose numbers are equal is then put in
// order by the ranks after them. Rows are never compared whole, and each step keeps the order of rows that
// it finds equal, so rows of equal texts stay in the order of their rows.

using Key = std::uint64_t;
using WideRank = std::uint16_t; ///< a rank of up to two bytes, narrowed where every rank fits in one
constexpr int KeyBits = std::numeric_limits<Key>::digits;
constexpr size_t LargestRank = std::numeric_limits<WideRank>::max();
constexpr size_t LargestNarrowRank = std::numeric_limits<std::uint8_t>::max();
/// Units that no text holds at all are not counted: the units below are looked up in a table.
constexpr size_t TabledUnits = size_t{1} << 16;
/// How many rows ahead of the one it reads a walk over texts asks the memory for the text of a row: far
/// enough for the answer to come in time.
constexpr std::ptrdiff_t Ahead = 32;
/// Fewer rows than this are put in order by insertion, rather than counted into buckets.
constexpr size_t FewRows = 48;
constexpr int DigitBits = 8;
constexpr size_t Buckets = size_t{1} << DigitBits;

struct KeyedRow
{
    Key key; ///< the next units, the first highest; a unit past the end of the text is 0
    std::uint32_t row;
    std::uint32_t start; ///< where the row's text begins among the ranks
};

/// Rows of the same key stay in their order.
void InsertionSort(KeyedRow* begin, KeyedRow* end, bool ascending)
{
    for (KeyedRow* at = begin + 1; at < end; ++at)
    {
        const KeyedRow moved = *at;
        KeyedRow* to = at;
        while (to != begin && (ascending ? to[-1].key > moved.key : to[-1].key < moved.key))
        {
            *to = to[-1];
            --to;
        }
        *to = moved;
    }
}

/// Sorts the rows by their keys, stably, from the highest byte in which they differ; `spare` holds as many.
void SortByKey(KeyedRow* begin, KeyedRow* end, KeyedRow* spare, bool ascending)
{
    const size_t count = static_cast<size_t>(end - begin);
    if (count < FewRows)
    {
        InsertionSort(begin, end, ascending);
        return;
    }
    Key differ = 0;
    for (const KeyedRow* at = begin + 1; at != end; ++at)
        differ |= at->key ^ begin->key;
    if (differ == 0)
        return;
    const int shift = (KeyBits - 1 - std::countl_zero(differ)) / DigitBits * DigitBits;
    const auto digit = [shift](const KeyedRow& row) { return (row.key >> shift) & (Buckets - 1); };

    std::array<size_t, Buckets> counts{};
    for (const KeyedRow* at = begin; at != end; ++at)
        ++counts[digit(*at)];
    std::array<size_t, Buckets> next{};
    size_t place = 0;
    for (size_t i = 0; i < Buckets; ++i)
    {
        const size_t bucket = ascending ? i : Buckets - 1 - i;
        next[bucket] = place;
        place += counts[bucket];
    }
    for (const KeyedRow* at = begin; at != end; ++at)
        spare[next[digit(*at)]++] = *at;
    std::copy(spare, spare + count, begin);
    if (shift == 0)
        return;
    for (size_t bucket = 0; bucket < Buckets; ++bucket)
    {
        if (counts[bucket] > 1)
        {
            const size_t first = next[bucket] - counts[bucket];
            SortByKey(begin + first, begin + next[bucket], spare + first, ascending);
        }
    }
}

template <class Rank>
class Ordering
{
public:
    Ordering(const TextKeys& texts, const Rank* ranks, bool ascending)
        : m_ranks(ranks), m_ascending(ascending),
          m_count(texts.Count()), m_rows(std::make_unique_for_overwrite<KeyedRow[]>(m_count)),
          m_spare(std::make_unique_for_overwrite<KeyedRow[]>(m_count))
    {
        for (size_t i = 0; i < m_count; ++i)
            m_rows[i] = {0, static_cast<std::uint32_t>(i), texts.Start(i)};
    }

    std::vector<int> Order()
    {
        std::vector<Run> runs;
        if (m_count > 1)
            runs.push_back({0, m_count, 0});
        while (!runs.empty())
        {
            const Run run = runs.back();
            runs.pop_back();
            Sort(run, runs);
        }
        std::vector<int> order(m_count);
        for (size_t i = 0; i < m_count; ++i)
            order[i] = static_cast<int>(m_rows[i].row);
        return order;
    }

private:
    /// Rows whose texts are equal in their first `depth` units, and none shorter.
    struct Run
    {
        size_t begin;
        size_t end;
        size_t depth;
    };

    /// Puts a run in order by its next units, and leaves the runs of rows still equal for later.
    void Sort(Run run, std::vector<Run>& runs)
    {
        KeyedRow* const begin = m_rows.get() + run.begin;
        KeyedRow* const end = m_rows.get() + run.end;
        for (;; run.depth += m_unitsPerKey)
        {
            const Key differ = ReadKeys(begin, end, run.depth);
            if (differ != 0)
                break;
            // The rows share all these units: their texts are equal, or go on alike beyond them.
            if (EndsText(begin->key))
                return;
        }
        SortByKey(begin, end, m_spare.get() + run.begin, m_ascending);
        for (KeyedRow* first = begin; first != end;)
        {
            KeyedRow* last = first + 1;
            while (last != end && last->key == first->key)
                ++last;
            if (last - first > 1 && !EndsText(first->key))
                runs.push_back({static_cast<size_t>(first - m_rows.get()), static_cast<size_t>(last - m_rows.get()),
                                run.depth + m_unitsPerKey});
            first = last;
        }
    }

    /// Gives each row the key of its units from `depth`, and answers the bits in which the keys differ.
    Key ReadKeys(KeyedRow* begin, KeyedRow* end, size_t depth) const
    {
        for (KeyedRow* at = begin; at != end; ++at)
        {
            // The texts of a large log lie beyond the caches, so each is asked for a little before it is read.
            if (end - at > Ahead)
                __builtin_prefetch(m_ranks + at[Ahead].start + depth);
            at->key = KeyAt(m_ranks + at->start + depth);
        }
        Key differ = 0;
        for (const KeyedRow* at = begin + 1; at < end; ++at)
            differ |= at->key ^ begin->key;
        return differ;
    }

    /// The next units from `units` on, the first highest, and 0 for those past the end of the text. The units
    /// after a text's end are the next text's, or the ranks' padding: they are read at once, and masked.
    static Key KeyAt(const Rank* units)
    {
        constexpr int LaneBits = std::numeric_limits<Rank>::digits;
        constexpr Key Ones = ~Key{0} / std::numeric_limits<Rank>::max();
        constexpr Key Highs = Ones << (LaneBits - 1);
        Key key = 0;
        std::memcpy(&key, units, sizeof key);
        // The lowest lane that holds a 0 is the first past the end.
        if (const Key ends = (key - Ones) & ~key & Highs)
            key &= ((ends & (~ends + 1)) >> (LaneBits - 1)) - 1;
        key = __builtin_bswap64(key);
        if constexpr (LaneBits == 16)
        {
            // Reversing the bytes reversed those of each lane too: they are put back.
            constexpr Key LowBytes = 0x00FF00FF00FF00FF;
            key = (key >> 8 & LowBytes) | (key & LowBytes) << 8;
        }
        return key;
    }

    /// Whether a key holds the end of its text: rows of equal keys then have equal texts.
    static bool EndsText(Key key) { return (key & std::numeric_limits<Rank>::max()) == 0; }

    static constexpr size_t m_unitsPerKey = sizeof(Key) / sizeof(Rank);

    const Rank* const m_ranks;
    const bool m_ascending;
    const size_t m_count;
    std::unique_ptr<KeyedRow[]> m_rows;
    std::unique_ptr<KeyedRow[]> m_spare;
};

/// The units that texts hold, each with its rank among them: 1 for the first in the order in which
/// std::wstring compares them, and 0 for all past the largest rank.
class UnitRanks
{
public:
    explicit UnitRanks(std::wstring_view units) : m_tabled(TabledUnits)
    {
        // Which units the texts hold, the common ones in a table and the rest aside; then each its rank.
        for (const wchar_t unit : units)
        {
            if (const auto plain = static_cast<std::uint32_t>(unit); plain < TabledUnits)
                m_tabled[plain] = 1;
            else
                m_others.try_emplace(unit, 0);
        }
        // A wchar_t compares as a signed number: units below 0 come first, those past the table last.
        for (auto& [unit, rank] : m_others)
        {
            if (unit < 0)
                Give(rank);
        }
        for (WideRank& rank : m_tabled)
        {
            if (rank)
                Give(rank);
        }
        for (auto& [unit, rank] : m_others)
        {
            if (unit >= 0)
                Give(rank);
        }
    }

    /// How many different units the texts hold.
    size_t Count() const { return m_count; }

    /// Writes the ranks of each text's units into `into`, each text followed by a 0 and the last by a key's
    /// worth of them, and where each text begins into `starts`.
    template <class Narrowest>
    void WriteRanks(const RowTexts& texts, std::vector<Narrowest>& into, std::vector<std::uint32_t>& starts) const
    {
        // Read once: a rank written as a byte could be any byte, the table's own place included.
        const WideRank* const tabled = m_tabled.data();
        starts.reserve(texts.Count());
        into.reserve(texts.Units().size() + texts.Count() + sizeof(Key));
        for (size_t row = 0; row < texts.Count(); ++row)
        {
            starts.push_back(static_cast<std::uint32_t>(into.size()));
            for (const wchar_t unit : texts[row])
            {
                const auto plain = static_cast<std::uint32_t>(unit);
                into.push_back(static_cast<Narrowest>(plain < TabledUnits ? tabled[plain] : m_others.at(unit)));
            }
            into.push_back(0);
        }
        into.resize(into.size() + sizeof(Key), 0);
    }

private:
    void Give(WideRank& rank)
    {
        ++m_count;
        rank = m_count <= LargestRank ? static_cast<WideRank>(m_count) : WideRank{0};
    }

    std::vector<WideRank> m_tabled;
    std::map<wchar_t, WideRank> m_others;
    size_t m_count = 0;
};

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
        *to++ = plain < m_lowerLatin.size() ? m_lowerLatin[plain]
                                            : static_cast<wchar_t>(std::towlower(static_cast<wint_t>(unit)));
    }
    m_starts.push_back(m_units.size());
}

void RowTexts::AddEmpty()
{
    m_starts.push_back(m_units.size());
}

TextKeys::TextKeys(RowTexts texts)
{
    const UnitRanks ranks(texts.Units());
    // Each text ends in a 0, which the ranks' places must reach.
    if (ranks.Count() > LargestRank ||
        texts.Units().size() + texts.Count() > std::numeric_limits<std::uint32_t>::max())
    {
        m_unranked = std::move(texts);
        return;
    }
    if (ranks.Count() <= LargestNarrowRank)
        ranks.WriteRanks(texts, m_narrowRanks, m_starts);
    else
        ranks.WriteRanks(texts, m_ranks, m_starts);
}

std::vector<int> TextOrder(const TextKeys& texts, bool ascending)
{
    if (const RowTexts* unranked = texts.Unranked())
        return CompareWhole(*unranked, ascending);
    if (const std::uint8_t* ranks = texts.NarrowRanks())
        return Ordering(texts, ranks, ascending).Order();
    return Ordering(texts, texts.Ranks(), ascending).Order();
}

std::vector<int> TextOrder(RowTexts texts, bool ascending)
{
    return TextOrder(TextKeys(std::move(texts)), ascending);
}
