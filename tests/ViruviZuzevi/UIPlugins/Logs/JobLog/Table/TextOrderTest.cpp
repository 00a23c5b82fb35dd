#include "UIPlugins/Logs/JobLog/Table/TextOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>

namespace
{

RowTexts TextsOf(const std::vector<std::wstring>& texts)
{
    RowTexts rows;
    for (const std::wstring& text : texts)
        rows.AddLower(text);
    return rows;
}

/// What a stable sort of the lower-cased texts, compared whole, gives.
std::vector<int> PlainOrder(const std::vector<std::wstring>& texts, bool ascending)
{
    const RowTexts lower = TextsOf(texts);
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](int a, int b) {
        const int compared = std::wstring(lower[a]).compare(std::wstring(lower[b]));
        return ascending ? compared < 0 : compared > 0;
    });
    return order;
}

/// Texts that begin alike and end in one of `kinds` different units, from U+4E00 on, where few units have a case.
std::vector<std::wstring> OfManyUnits(int kinds)
{
    std::vector<std::wstring> texts;
    for (int i = 0; i < kinds; ++i)
    {
        const wchar_t unit = static_cast<wchar_t>(0x4E00 + i * 7919 % kinds);
        texts.push_back(std::wstring(L"Poster ") + unit + (i % 2 ? L"b" : L""));
    }
    texts.push_back(L"Poster");
    return texts;
}

std::vector<std::wstring> Numbered(const std::wstring& title, int count, int step)
{
    std::vector<std::wstring> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(title + std::to_wstring(i * step % count));
    return texts;
}

TEST(TextOrder, GivesTheOrderOfWholeTextsWithEqualOnesInTheirRowsOrderBothWays)
{
    const struct
    {
        const char* what;
        std::vector<std::wstring> texts;
    } cases[] = {
        {"none", {}},
        {"one", {L"Poster"}},
        {"equal but for case, and empty ones", {L"Menu", L"", L"menu", L"MENU", L"", L"Café", L"café"}},
        {"each the beginning of the next", {L"abcdefgh", L"abc", L"abcdefg", L"a", L"ab", L"abcd", L""}},
        {"long shared beginnings", Numbered(L"Quarterly report, final.pdf ", 500, 7)},
        {"units beyond the first plane and a zero unit",
         {L"x\U0001F600b", L"x\U0001F600a", L"x\uFFFF", std::wstring(L"x\0a", 3), std::wstring(L"x\0", 2), L"x"}},
        {"a unit that is no code point", {L"b", std::wstring(1, static_cast<wchar_t>(-5)), L"a", L"\U0010FFFF"}},
        {"more kinds of unit than one byte tells apart", OfManyUnits(300)},
        {"more kinds of unit than two bytes tell apart", OfManyUnits(80'000)},
    };
    for (const auto& test : cases)
    {
        const SortedTexts sorted(TextsOf(test.texts));
        for (const bool ascending : {true, false})
        {
            const std::vector<int> expected = PlainOrder(test.texts, ascending);
            EXPECT_EQ(TextOrder(TextsOf(test.texts), ascending), expected)
                << test.what << (ascending ? ", ascending" : ", descending");
            EXPECT_EQ(sorted.Order(ascending), expected)
                << test.what << (ascending ? ", ascending" : ", descending") << ", kept";
        }
    }
}

TEST(TextOrder, AgreesWithWholeTextsOverManyRandomTitles)
{
    // Few letters and short lengths, so that many texts are equal or begin alike for longer than a key; the
    // texts of more kinds of unit than a byte tells apart are put in order by ranks of two bytes.
    const std::wstring few = L"aAbB \u00E9\u0141z0";
    std::wstring many = few;
    for (wchar_t unit = 0x4E00; unit < 0x4E00 + 300; ++unit)
        many += unit;
    for (const std::wstring& letters : {few, many})
    {
        std::mt19937 random(7);
        std::vector<std::wstring> texts;
        for (int i = 0; i < 20'000; ++i)
        {
            std::wstring text = i % 3 ? L"Invoice " : L"";
            const int length = static_cast<int>(random() % 9);
            for (int unit = 0; unit < length; ++unit)
                text += letters[random() % (i % 5 ? few.size() : letters.size())];
            texts.push_back(std::move(text));
        }
        const SortedTexts sorted(TextsOf(texts));
        for (const bool ascending : {true, false})
        {
            const std::vector<int> expected = PlainOrder(texts, ascending);
            EXPECT_EQ(TextOrder(TextsOf(texts), ascending), expected)
                << letters.size() << " kinds of unit" << (ascending ? ", ascending" : ", descending");
            EXPECT_EQ(sorted.Order(ascending), expected)
                << letters.size() << " kinds of unit" << (ascending ? ", ascending" : ", descending") << ", kept";
        }
    }
}

} // namespace
