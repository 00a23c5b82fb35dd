/*
 * Checks the halftone rules as plain functions, with no window or server. The first test covers
 * how texts from the boxes and the server become indexes, keys, flags and limited numbers. The
 * other two follow the making of a preview: from a coverage in per cent to a threshold, and from a
 * tile of thresholds to one picture for each coverage.
 */
#include "UIPlugins/ColorSetup/Halftone/HalftoneRules.h"

#include <gtest/gtest.h>

#include <numeric>

namespace
{

using namespace Halftone;

TEST(HalftoneRules, ReadTheBoxesAndTheServersTexts)
{
    const std::pair<const char*, int> shapes[] = {{"LINE", 0}, {"ELLIPSE", 1}, {"ROUND", 2}, {"SQUARE", 3},
                                                  {"CUSTOM", 4}, {"round", 4}, {"", 4}, {"DIAMOND", 4}};
    for (const auto& [key, index] : shapes)
        EXPECT_EQ(DotShapeIndex(key), index) << key;
    EXPECT_EQ(DotShapeKey(-1), "");
    EXPECT_EQ(DotShapeKey(3), "SQUARE");
    EXPECT_EQ(DotShapeKey(9), "CUSTOM");

    EXPECT_TRUE(IsLinked("yes"));
    EXPECT_FALSE(IsLinked("YES "));

    const std::pair<const char*, int> leading[] = {{"150", 150}, {"12ab", 12}, {"", 0}, {"-5", 0}, {" 7", 0}};
    for (const auto& [text, value] : leading)
        EXPECT_EQ(LeadingInteger(text), value) << text;
    // Unlike a leading integer, a whole number must fill the text and may be negative. Otherwise
    // the fallback comes back, so "4x" gives -1 here and not 4.
    const std::pair<const char*, int> whole[] = {{"45", 45}, {"", -1}, {"4x", -1}, {"-3", -3}, {"1.5", -1}};
    for (const auto& [text, value] : whole)
        EXPECT_EQ(WholeNumber(text, -1), value) << text;

    EXPECT_EQ(ClampToLimits(500, 60, 300), 300);
    EXPECT_EQ(ClampToLimits(10, 60, 300), 60);
    EXPECT_EQ(ClampToLimits(10, 60, 0), 60) << "the lower limit is tested last";
}

TEST(HalftoneRules, EachCoverageHasItsOwnThreshold)
{
    std::vector<int> thresholds;
    for (int coverage = 0; coverage <= 100; ++coverage)
        thresholds.push_back(ThresholdOfCoverage(coverage));
    EXPECT_EQ(std::vector(thresholds.begin(), thresholds.begin() + 5), (std::vector{0, 2, 5, 7, 10}));
    EXPECT_EQ(thresholds[50], 127);
    EXPECT_EQ(thresholds[99], 252);
    // The steps before it are 255 * coverage / 100 cut to an integer, so 99 gives 252. Full
    // coverage stops at 254, which keeps a cell of 255 paper in every preview.
    EXPECT_EQ(thresholds[100], 254);
    EXPECT_EQ(std::ranges::adjacent_find(thresholds), thresholds.end());
}

TEST(HalftoneRules, APreviewPixelIsTheMeanOfItsCells)
{
    // In each 4 x 4 block the thresholds 0 to 15 times 16: k cells are paper while the level is at most 16 k.
    std::vector<uint8_t> tile(TileSide * TileSide);
    for (int y = 0; y < TileSide; ++y)
    {
        for (int x = 0; x < TileSide; ++x)
            tile[static_cast<size_t>(y * TileSide + x)] = static_cast<uint8_t>(16 * ((y % 4) * 4 + x % 4));
    }
    // One block all 255: paper even at 100 per cent.
    for (int y = 0; y < 4; ++y)
        std::fill_n(tile.begin() + y * TileSide, 4, 255);

    const std::vector<std::vector<uint8_t>> previews = MakePreviews(tile.data());
    ASSERT_EQ(previews.size(), size_t{PreviewLevels});
    const auto pixel = [&](int coverage, int x, int y) { return previews[static_cast<size_t>(coverage)][y * 100 + x]; };
    EXPECT_EQ(pixel(0, 50, 50), 255) << "no ink at 0 per cent";
    // The cells 0, 16 and so on to 112 are ink, and the other 8 are paper: 8 * 255 / 16 is 127.5,
    // cut to 127. With 14 paper cells the next line gets 223.
    EXPECT_EQ(pixel(50, 50, 50), 127) << "8 cells of 16 are below 127";
    EXPECT_EQ(pixel(7, 50, 50), 223) << "the cells at 0 and 16 are below 17";
    EXPECT_EQ(pixel(100, 50, 50), 0);
    EXPECT_EQ(pixel(100, 0, 0), 255);
}

} // namespace
