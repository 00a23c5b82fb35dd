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
// its text, the first in the highest byte; the rows are counted into buckets by those numbers, from the
// highest byte in which they differ, by as many of the bits in which they differ as a run has rows for (a run
// ten times larger takes more bits in one count, rather than one more count); and each run of rows whose
// numbers are equal is then put in order by the ranks after them. Rows are never compared whole, and each step keeps the order of rows that
// it finds equal, so rows of equal texts stay in the order of their rows. A count moves the rows from one
// array to the other, and they stay where it put them; a row's place in the order is written once it is
// known.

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
/// A count by the bits of several bytes at once walks as many buckets as their values: it takes no more than
/// there are rows for, this many each.
constexpr size_t RowsPerBucket = 2;
constexpr int MostPackedBits = 16;
constexpr int MostPackedBytes = 4;
constexpr int ByteBits = 8;
constexpr size_t Buckets = size_t{1} << ByteBits;

struct KeyedRow
{
    Key key; ///< the next units, the first highest; a unit past the end of the text is 0
    std::uint32_t row;
    std::uint32_t start; ///< where the row's text begins among the ranks
};

template <class Rank>
class Ordering
{
public:
    Ordering(const TextKeys& texts, const Rank* ranks, bool ascending)
        : m_texts(texts), m_ranks(ranks), m_flip(ascending ? Key{0} : ~Key{0}), m_count(texts.Count()),
          m_rows(std::make_unique_for_overwrite<KeyedRow[]>(m_count)),
          m_spare(std::make_unique_for_overwrite<KeyedRow[]>(m_count)),
          m_digits(std::make_unique_for_overwrite<std::uint16_t[]>(m_count)), m_order(m_count)
    {
    }

    /// `textStarts`, where given, becomes 1 at each place of the order where a text begins that differs from the
    /// one before it, and 0 elsewhere.
    std::vector<int> Order(std::vector<std::uint8_t>* textStarts = nullptr)
    {
        if (textStarts)
        {
            textStarts->assign(m_count, 0);
            m_textStarts = textStarts->data();
        }
        if (m_count < 2)
        {
            if (textStarts && m_count == 1)
                (*textStarts)[0] = 1;
            return std::vector<int>(m_count, 0);
        }
        Sort({0, m_count, 0, false}, ReadFirstKeys());
        while (!m_runs.empty())
        {
            const Run run = m_runs.back();
            m_runs.pop_back();
            Sort(run, ReadKeys(run));
        }
        return std::move(m_order);
    }

private:
    /// Rows whose texts are equal in their first `depth` units, and none shorter, among the rows or the spare ones.
    struct Run
    {
        size_t begin;
        size_t end;
        size_t depth;
        bool inSpare;
    };

    KeyedRow* Rows(bool inSpare) const { return inSpare ? m_spare.get() : m_rows.get(); }

    /// Puts a run in order by its units from its depth on, whose keys are read and differ in the bits of
    /// `differ`, and leaves the runs of rows still equal for later.
    void Sort(Run run, Key differ)
    {
        KeyedRow* const begin = Rows(run.inSpare) + run.begin;
        const size_t count = run.end - run.begin;
        for (;;)
        {
            // While the rows share all the units of their keys, their texts are equal, or go on alike beyond them.
            if (differ == 0 && !EndsText(begin->key))
                run.depth += UnitsPerKey;
            // Keys that differ in their later half alone are read again from the first unit in which they
            // differ, so that a count takes the units after it too, rather than leaving runs to be read again.
            else if (differ != 0 && std::countl_zero(differ) >= KeyBits / 2 && count >= FewRows)
                run.depth += static_cast<size_t>(std::countl_zero(differ)) / LaneBits;
            else
                break;
            differ = ReadKeys(run);
        }
        m_nextDepth = run.depth + UnitsPerKey;
        SortByKey(begin, count, differ, run.inSpare);
    }

    /// Gives every row, in the order of the rows, its place among the texts and the key of its first units, and
    /// answers the bits in which the keys differ. The texts are read one after another.
    Key ReadFirstKeys()
    {
        for (size_t i = 0; i < m_count; ++i)
        {
            const std::uint32_t start = m_texts.Start(i);
            m_rows[i] = {KeyAt(m_ranks + start), static_cast<std::uint32_t>(i), start};
        }
        return Differ(m_rows.get(), m_count);
    }

    /// Gives each row of the run the key of its units from the run's depth, and answers the bits in which the
    /// keys differ.
    Key ReadKeys(const Run& run) const
    {
        KeyedRow* const begin = Rows(run.inSpare) + run.begin;
        KeyedRow* const end = Rows(run.inSpare) + run.end;
        const Rank* const ranks = m_ranks + run.depth;
        // The texts of a large log lie beyond the caches, so each is asked for a little before it is read.
        KeyedRow* const asked = end - std::min(end - begin, Ahead);
        for (KeyedRow* at = begin; at != asked; ++at)
        {
            __builtin_prefetch(ranks + at[Ahead].start);
            at->key = KeyAt(ranks + at->start);
        }
        for (KeyedRow* at = asked; at != end; ++at)
            at->key = KeyAt(ranks + at->start);
        return Differ(begin, run.end - run.begin);
    }

    /// The bits in which the keys of `count` rows differ.
    static Key Differ(const KeyedRow* rows, size_t count)
    {
        Key differ = 0;
        for (size_t i = 1; i < count; ++i)
            differ |= rows[i].key ^ rows[0].key;
        return differ;
    }

    /// Sorts `count` rows from `at` by their keys, which differ in the bits of `differ`, stably, from the highest
    /// byte in which they differ. The rows go back and forth between the rows and the spare ones; `inSpare` says
    /// where `at` lies.
    void SortByKey(KeyedRow* at, size_t count, Key differ, bool inSpare)
    {
        if (differ == 0)
        {
            LeaveEqual(at, count, inSpare);
            return;
        }
        if (count < FewRows)
        {
            InsertionSort(at, count, inSpare);
            return;
        }
        const int shift = (KeyBits - 1 - std::countl_zero(differ)) / ByteBits * ByteBits;
        switch (const PackedBytes packed(differ, shift, count); packed.bytes)
        {
        case 2:
            return SortByPackedBytes<2>(at, count, packed, inSpare);
        case 3:
            return SortByPackedBytes<3>(at, count, packed, inSpare);
        case 4:
            return SortByPackedBytes<4>(at, count, packed, inSpare);
        default:
            break; // one byte alone is counted as it stands
        }
        const auto digit = [shift, flip = m_flip](const KeyedRow* row) {
            return ((row->key ^ flip) >> shift) & (Buckets - 1);
        };

        // Each bucket's count, kept with the next bucket: summed up, they give where each bucket begins.
        std::array<std::uint32_t, Buckets + 1> next{};
        for (const KeyedRow* row = at; row != at + count; ++row)
            ++next[digit(row) + 1];
        size_t lowest = 0;
        while (next[lowest + 1] == 0)
            ++lowest;
        size_t highest = Buckets - 1;
        while (next[highest + 1] == 0)
            --highest;
        for (size_t bucket = lowest + 1; bucket <= highest; ++bucket)
            next[bucket] += next[bucket - 1];
        Distribute(at, count, inSpare, digit, next.data(), lowest, highest);
    }

    /// The bits in which a run's keys differ, of a few bytes from the highest in which they differ down, as
    /// many as the run has rows for: the other bits are alike in every row and order nothing, so a count by
    /// the bits that differ, packed into one number, splits the run as finely as its rows allow.
    struct PackedBytes
    {
        PackedBytes(Key differ, int highest, size_t rows)
        {
            const int most = std::min(static_cast<int>(std::bit_width(rows / RowsPerBucket)) - 1, MostPackedBits);
            for (int byte = highest; byte >= 0 && bytes < MostPackedBytes; byte -= ByteBits)
            {
                const int width = std::bit_width((differ >> byte) & (Buckets - 1));
                if (bytes > 0 && bits + width > most)
                    break;
                // The bytes taken so far move up to make room below for this one's bits.
                for (int taken = bytes; taken > 0; --taken)
                {
                    masks[taken] = masks[taken - 1];
                    places[taken] = places[taken - 1] + width;
                }
                masks[0] = (Key{1} << width) - 1;
                places[0] = 0;
                low = byte;
                bits += width;
                ++bytes;
            }
        }

        /// The packed bits of a key, the lowest byte's lowest, of the first `Bytes` bytes taken.
        template <int Bytes>
        size_t Of(Key key) const
        {
            const Key field = key >> low;
            size_t packed = 0;
            for (int byte = 0; byte < Bytes; ++byte)
                packed |= (field >> byte * ByteBits & masks[byte]) << places[byte];
            return packed;
        }

        int bytes = 0;
        int bits = 0;
        int low = 0;                                 ///< the shift of the lowest byte taken
        std::array<Key, MostPackedBytes> masks{};   ///< each byte's bits that differ, the lowest byte first
        std::array<int, MostPackedBytes> places{};  ///< where each byte's bits go in the packed number
    };

    /// Sorts as SortByKey() by the packed bits of `Bytes` bytes.
    template <int Bytes>
    void SortByPackedBytes(KeyedRow* at, size_t count, const PackedBytes& packed, bool inSpare)
    {
        // Each row's digit is packed once, and kept for the move.
        std::uint16_t* const digits = m_digits.get() + (at - Rows(inSpare));
        const size_t buckets = size_t{1} << packed.bits;
        std::vector<std::uint32_t> next(buckets + 1);
        for (size_t i = 0; i < count; ++i)
        {
            digits[i] = static_cast<std::uint16_t>(packed.template Of<Bytes>(at[i].key ^ m_flip));
            ++next[digits[i] + 1];
        }
        const auto digit = [digits, at](const KeyedRow* row) { return digits[row - at]; };
        for (size_t bucket = 1; bucket < buckets; ++bucket)
            next[bucket] += next[bucket - 1];
        Distribute(at, count, inSpare, digit, next.data(), 0, buckets - 1);
    }

    /// Moves the rows to the other side in the order of their digits, and sorts the rows of each digit on.
    /// `next` holds where the rows of each digit from `lowest` to `highest` begin, the lowest's at 0.
    template <class Digit>
    void Distribute(const KeyedRow* at, size_t count, bool inSpare, const Digit& digit, std::uint32_t* next,
                    size_t lowest, size_t highest)
    {
        KeyedRow* const to = Rows(!inSpare) + (at - Rows(inSpare));
        for (const KeyedRow* row = at; row != at + count; ++row)
            to[next[digit(row)]++] = *row;
        // Each digit's rows now end where the next digit's begin.
        for (size_t bucket = lowest, begin = 0; bucket <= highest; begin = next[bucket++])
        {
            KeyedRow* const first = to + begin;
            const size_t rows = next[bucket] - begin;
            if (rows >= FewRows)
                SortByKey(first, rows, Differ(first, rows), !inSpare);
            else if (rows != 0)
                InsertionSort(first, rows, !inSpare);
        }
    }

    /// Sorts a few rows in place, rows of the same key in their order, and leaves each run of one key.
    void InsertionSort(KeyedRow* begin, size_t count, bool inSpare)
    {
        KeyedRow* const end = begin + count;
        for (KeyedRow* at = begin + 1; at < end; ++at)
        {
            const KeyedRow moved = *at;
            KeyedRow* to = at;
            while (to != begin && (to[-1].key ^ m_flip) > (moved.key ^ m_flip))
            {
                *to = to[-1];
                --to;
            }
            *to = moved;
        }
        for (KeyedRow* first = begin; first != end;)
        {
            KeyedRow* last = first + 1;
            while (last != end && last->key == first->key)
                ++last;
            LeaveEqual(first, static_cast<size_t>(last - first), inSpare);
            first = last;
        }
    }

    /// Rows of one key: their texts are equal, and the rows in their places, or they go on alike beyond it.
    void LeaveEqual(const KeyedRow* rows, size_t count, bool inSpare)
    {
        const size_t begin = static_cast<size_t>(rows - Rows(inSpare));
        if (count > 1 && !EndsText(rows->key))
        {
            m_runs.push_back({begin, begin + count, m_nextDepth, inSpare});
            return;
        }
        for (size_t i = 0; i < count; ++i)
            m_order[begin + i] = static_cast<int>(rows[i].row);
        if (m_textStarts)
            m_textStarts[begin] = 1;
    }

    /// The next units from `units` on, the first highest, and 0 for those past the end of the text. The units
    /// after a text's end are the next text's, or the ranks' padding: they are read at once, and masked.
    static Key KeyAt(const Rank* units)
    {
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

    static constexpr int LaneBits = std::numeric_limits<Rank>::digits;
    static constexpr size_t UnitsPerKey = sizeof(Key) / sizeof(Rank);

    const TextKeys& m_texts;
    const Rank* const m_ranks;
    /// Flips every bit of a key where the order is descending: sorting the flipped keys upwards, stably, then
    /// gives the rows in descending order with equal ones in their rows' order.
    const Key m_flip;
    const size_t m_count;
    std::unique_ptr<KeyedRow[]> m_rows;
    std::unique_ptr<KeyedRow[]> m_spare;
    std::unique_ptr<std::uint16_t[]> m_digits; ///< of the rows in the same places, while a count moves them
    std::vector<int> m_order; ///< the rows in their order, each written once its place is known
    std::uint8_t* m_textStarts = nullptr; ///< where asked for, 1 where a text of the order begins
    std::vector<Run> m_runs;
    size_t m_nextDepth = 0; ///< the depth of the runs that the keys being sorted leave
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

namespace
{

/// TextOrder(), with where each text begins in it as Ordering::Order() gives it.
std::vector<int> TextOrderAndStarts(const TextKeys& texts, bool ascending, std::vector<std::uint8_t>* textStarts)
{
    if (const RowTexts* unranked = texts.Unranked())
    {
        std::vector<int> order = CompareWhole(*unranked, ascending);
        if (textStarts)
        {
            textStarts->resize(order.size());
            for (size_t place = 0; place < order.size(); ++place)
                (*textStarts)[place] = place == 0 || (*unranked)[order[place]] != (*unranked)[order[place - 1]];
        }
        return order;
    }
    if (const std::uint8_t* ranks = texts.NarrowRanks())
        return Ordering(texts, ranks, ascending).Order(textStarts);
    return Ordering(texts, texts.Ranks(), ascending).Order(textStarts);
}

} // namespace

std::vector<int> TextOrder(const TextKeys& texts, bool ascending)
{
    return TextOrderAndStarts(texts, ascending, nullptr);
}

std::vector<int> TextOrder(RowTexts texts, bool ascending)
{
    return TextOrder(TextKeys(std::move(texts)), ascending);
}

SortedTexts::SortedTexts(RowTexts texts)
{
    std::vector<std::uint8_t> starts;
    const std::vector<int> rising = TextOrderAndStarts(TextKeys(std::move(texts)), true, &starts);
    const size_t count = rising.size();
    m_rising.resize(count);
    m_falling.resize(count);
    // Falling, the texts come the other way round, and the rows of each text still in their rows' order.
    for (size_t end = count; end > 0;)
    {
        size_t begin = end - 1;
        while (!starts[begin])
            --begin;
        for (size_t place = begin; place < end; ++place)
        {
            m_rising[rising[place]] = static_cast<std::uint32_t>(place);
            m_falling[rising[place]] = static_cast<std::uint32_t>(count - end + place - begin);
        }
        end = begin;
    }
}

void SortedTexts::Order(bool ascending, std::vector<int>& order) const
{
    const std::vector<std::uint32_t>& places = ascending ? m_rising : m_falling;
    order.resize(places.size());
    for (size_t row = 0; row < places.size(); ++row)
        order[places[row]] = static_cast<int>(row);
}
