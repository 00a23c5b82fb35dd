#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// The texts of many rows, one after another in one buffer, to be put in order.
class RowTexts
{
public:
    RowTexts();
    void Reserve(size_t rows, size_t units);
    /// Appends the next row's text, lower-cased.
    void AddLower(std::wstring_view text);
    void AddEmpty();

    size_t Count() const { return m_starts.size() - 1; }
    std::wstring_view operator[](size_t row) const
    {
        return {m_units.data() + m_starts[row], m_starts[row + 1] - m_starts[row]};
    }
    /// The units of all texts, one after another.
    std::wstring_view Units() const { return {m_units.data(), m_units.size()}; }

private:
    std::vector<wchar_t> m_units;
    std::vector<size_t> m_starts{0};
    std::array<wchar_t, 256> m_lowerLatin; ///< the lower case of the first units, as towlower() gives it
};

/// The texts of many rows made ready to be put in order, again and again: each unit is replaced by its rank
/// among the units that the texts hold. Ranks keep the units' order, take one or two bytes, and pack many to
/// a key.
class TextKeys
{
public:
    explicit TextKeys(RowTexts texts);

    size_t Count() const { return m_unranked ? m_unranked->Count() : m_starts.size(); }
    /// The ranks of all texts, each text's followed by a 0, and as many 0s as a key has bytes after the last;
    /// every rank of a unit is 1 or more. Where no rank is over 255, they are the narrow ones instead.
    const std::uint16_t* Ranks() const { return m_ranks.data(); }
    const std::uint8_t* NarrowRanks() const { return m_narrowRanks.empty() ? nullptr : m_narrowRanks.data(); }
    /// Where a row's text begins among the ranks.
    std::uint32_t Start(size_t row) const { return m_starts[row]; }
    /// The texts themselves, where ranks cannot tell all their units apart.
    const RowTexts* Unranked() const { return m_unranked ? &*m_unranked : nullptr; }

private:
    std::vector<std::uint16_t> m_ranks;
    std::vector<std::uint8_t> m_narrowRanks;
    std::vector<std::uint32_t> m_starts;
    std::optional<RowTexts> m_unranked;
};

/// The rows in the order of their texts, compared unit by unit as std::wstring compares them; rows of equal
/// texts keep their order, in either direction.
std::vector<int> TextOrder(const TextKeys& texts, bool ascending);
std::vector<int> TextOrder(RowTexts texts, bool ascending);

/// The order of many rows' texts, found once as TextOrder() finds it, and kept as each row's place in either
/// direction: putting the rows in order again, either way, reads no text.
class SortedTexts
{
public:
    explicit SortedTexts(RowTexts texts);

    size_t Count() const { return m_rising.size(); }
    /// The rows in the order of their texts, as TextOrder() gives it.
    std::vector<int> Order(bool ascending) const
    {
        std::vector<int> order;
        Order(ascending, order);
        return order;
    }
    /// The same into `order`, in the room it has: a large order is then written without asking for memory.
    void Order(bool ascending, std::vector<int>& order) const;

private:
    std::vector<std::uint32_t> m_rising;  ///< for each row, its place in the ascending order
    std::vector<std::uint32_t> m_falling; ///< and in the descending one
};
