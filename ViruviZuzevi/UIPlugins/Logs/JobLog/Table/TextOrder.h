#pragma once

#include <array>
#include <cstdint>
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
    /// The largest unit of all texts, taken as unsigned.
    std::uint32_t LargestUnit() const { return m_largest; }
    std::wstring_view operator[](size_t row) const
    {
        return {m_units.data() + m_starts[row], m_starts[row + 1] - m_starts[row]};
    }

private:
    std::vector<wchar_t> m_units;
    std::vector<size_t> m_starts{0};
    std::uint32_t m_largest = 0;
    std::array<wchar_t, 256> m_lowerLatin; ///< the lower case of the first units, as towlower() gives it
};

/// The rows in the order of their texts, compared unit by unit as std::wstring compares them; rows of equal
/// texts keep their order, in either direction.
std::vector<int> TextOrder(const RowTexts& texts, bool ascending);
