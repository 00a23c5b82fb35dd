/*
 * Exercises arrays of tone curves: loading, composing, resizing, copying out, printing and
 * destroying them, and chaining several arrays. A small owner type creates equal tables from a
 * list of values and destroys them at the end of each test. Values are given as shares and stored
 * multiplied by the scale, so most expectations are worked out on 0..255. Composition changes its
 * first operand in place, so the steps of a test build on one another.
 */
#include "Support.h"

#include <numeric>

using namespace test;
using namespace testing;

namespace
{

struct Array : Curves
{
    // The base is zeroed so that the destructor can run on an array that no call has filled.
    Array() : Curves{} {}
    /// `count` equal tables.
    explicit Array(const Floats& values, float scale = 255, int count = 1)
    {
        const std::vector<const float*> lists(count, values.data());
        EXPECT_EQ(CurvesCreateTables(this, count, values.size(), lists.data(), scale), 0);
    }
    Array(const Array&) = delete;
    ~Array() { CurvesDestroy(this); }

    Floats Values(int i) const
    {
        // The cast holds only for curves that were made as tables. Curves made from functions,
        // such as the brightness ones, must not be read this way.
        const auto* table = reinterpret_cast<const CurveTable*>(curves[i]);
        return {table->values, table->values + table->length};
    }
};

float Dim(float input, float brightness)
{
    return input * (1 - brightness);
}

TEST(CurveArrays, AFileIsComposedExtendedAndCopiedOut)
{
    Array limits;
    ASSERT_EQ(CurvesLoadCompression(&limits, SamplePath("ink-limits.curves").c_str()), 0);
    EXPECT_TRUE(limits.curves[2]->isIdentity);
    EXPECT_FALSE(CurvesAreIdentity(&limits));

    Array brightness;
    const CurveFunctionOp functions[] = {Dim, Dim, Dim, Dim};
    const char* const descriptions[] = {"Dim", nullptr, nullptr, nullptr};
    ASSERT_EQ(CurvesCreateBrightness(&brightness, functions, descriptions, 4, 255), 0);
    CurvesSetBrightnessFactor(&brightness, 0.2f);
    // The brightness is applied to the output of the limits. A factor of 0.2 leaves 0.8 of each
    // value, so the straight third curve now ends at 255 * 0.8 = 204.
    ASSERT_EQ(CurvesConcatenate(&limits, &brightness), 0);
    EXPECT_THAT(limits.Values(3), Near({0, 32, 80, 128, 160}));
    // The line to full black starts at the last entry below 0.7, which is 80 at 0.5. The entry at
    // 0.75 becomes (80 + 255) / 2 = 167.5.
    ASSERT_EQ(CurvesExtendBlackChannel(&limits, 0.7f), 0);
    EXPECT_THAT(limits.Values(3), Near({0, 32, 80, 167.5, 255}));

    std::vector<uint8_t> bytes(12);
    std::vector<uint16_t> words(3);
    Floats floats(9);
    // Five curves are asked for, but the array has four and `bytes` has room for just 4 * 3
    // values, so the copy must stop at the fourth.
    ASSERT_EQ(CurvesCopyToArray(&limits, bytes.data(), 5, 3), 0);
    ASSERT_EQ(CurvesCopyToArray16(&limits, words.data(), 1, 3), 0);
    ASSERT_EQ(CurvesCopyToArrayFloats(&limits, floats.data(), 1, 9), 0);
    EXPECT_THAT(bytes, ElementsAre(0, 88, 192, 0, 96, 200, 0, 102, 204, 0, 80, 255));
    // 257 carries the 8-bit range onto the 16-bit one, as 255 * 257 = 65535.
    EXPECT_THAT(words, ElementsAre(0, 88 * 257, 192 * 257));
    // Nine samples of a table of five fall on its entries and halfway between them, for example
    // (40 + 88) / 2 = 64.
    EXPECT_THAT(floats, Near({0, 20, 40, 64, 88, 116, 144, 168, 192}));
    uint8_t black[3];
    ASSERT_EQ(CurvesCopyBlackToArray(&limits, black, 3), 0);
    EXPECT_THAT(black, ElementsAre(0, 80, 255));

    char text[512];
    ASSERT_EQ(CurvesPrintToText(&limits, "Limits", text, sizeof text), 0);
    EXPECT_THAT(text,
                AllOf(StartsWith("Limits\nCyan:\nlength: 5\n0.000 40.000 88.000 144.000 192.000\nMagenta:\n"),
                      HasSubstr("\nBlack:\n")));
    // The first three lines take 23 characters and the terminator one more. What fits is kept and
    // terminated although the call is refused.
    EXPECT_EQ(CurvesPrintToText(&limits, "Limits", text, 24), CURVES_REFUSED);
    EXPECT_STREQ(text, "Limits\nCyan:\nlength: 5\n");
    ASSERT_EQ(CurvesPrintToText(&brightness, nullptr, text, sizeof text), 0);
    EXPECT_THAT(text, StartsWith("Cyan:\nbrightnessFactor: 0.200\nDescription: Dim\n"));
    const Array straight({0, 1});
    ASSERT_EQ(CurvesEvaluateToText(&brightness, &straight, text, sizeof text), 0);
    EXPECT_STREQ(text, "0.0000 0.8000\n");
}

TEST(CurveArrays, ABadFileLeavesNoTables)
{
    // Each text fails in its own way: no header, too many curves, two values where three are
    // announced, no samples, and a scale of zero.
    for (const char* text :
         {"# only a comment", "Curves: 8 Samples: 1 ScaleFactor: 1 0 0 0 0 0 0 0 0",
          "Curves: 1 Samples: 3 ScaleFactor: 255 0 1", "Curves: 1 Samples: 0 ScaleFactor: 255",
          "Curves: 1 Samples: 2 ScaleFactor: 0 0 1"})
    {
        Array curves;
        EXPECT_EQ(CurvesLoadCompression(&curves, TempFile(text).Path()), CURVES_REFUSED) << text;
        EXPECT_EQ(curves.numCurves, 0);
    }
}

TEST(CurveArrays, OnlyAStraightTableIsTheIdentity)
{
    const Array straight({0, 0.5f, 1});
    const Array bent({0, 0.7f, 1});
    EXPECT_TRUE(CurvesAreIdentity(&straight));
    const auto at = [&](float input) { return CurveEvaluate(bent.curves[0], input); };
    // Inputs beyond the range are held at its ends. 63.75 is a quarter of 255, halfway to the
    // middle entry, so the result is 0.35 * 255 = 89.25.
    EXPECT_THAT((Floats{at(-3), at(63.75f), at(1e30f)}), Near({0, 89.25, 255}));

    std::vector<uint8_t> ramp(256);
    std::iota(ramp.begin(), ramp.end(), 0);
    Array curves;
    // The first 128 bytes end at 127 and not at 255, so that table is straight but no identity.
    // The second pass resizes the same array.
    for (const int length : {128, 256})
    {
        ASSERT_EQ(CurvesResize(&curves, 1, length, 255), 0);
        ASSERT_EQ(CurvesSetFromArray(&curves, ramp.data(), 1, length), 0);
        EXPECT_EQ(CurvesAreIdentity(&curves), length == 256);
    }
    // One value more than the table and the ramp hold.
    EXPECT_EQ(CurvesSetFromArray(&curves, ramp.data(), 1, 257), CURVES_REFUSED);
}

TEST(CurveArrays, IntegerOutputsStayInTheirRange)
{
    const Array wide({0, 0.25f, 1}, 65535);
    const Array beyond({-0.5f, 1.5f});
    uint16_t words[5];
    uint8_t bytes[2];
    ASSERT_EQ(CurvesCopyToArray16(&wide, words, 1, 5), 0);
    ASSERT_EQ(CurvesCopyToArray(&beyond, bytes, 1, 2), 0);
    // Results are rounded, not cut: 0.125 * 65535 = 8191.875 becomes 8192, and 0.625 * 65535 =
    // 40959.375 becomes 40959.
    EXPECT_THAT(words, ElementsAre(0, 8192, 16384, 40959, 65535));
    EXPECT_THAT(bytes, ElementsAre(0, 255));
}

TEST(CurveArrays, AntialiasingLowersOnlyAFlatEnd)
{
    Array flat({0, 0.999f, 1});
    Array steep({0, 0.9f, 1});
    CurvesModifyForAntialiasing(&flat);
    CurvesModifyForAntialiasing(&steep);
    // The entry before the end, 0.999 * 255 = 254.745, lies less than 1 below it and is lowered by
    // 1. The steep table has a gap of 25.5 there and stays as it is.
    EXPECT_THAT(flat.Values(0), Near({0, 253.745, 255}));
    EXPECT_THAT(steep.Values(0), Near({0, 229.5, 255}));
}

TEST(CurveArrays, DestroyingGoesOnAfterABrokenCurve)
{
    Array curves({0, 1}, 255, 3);
    CurveDestroy(curves.curves[1]);
    EXPECT_EQ(CurvesDestroy(&curves), CURVES_REFUSED);
    // The count must be zero even after the refusal, because the destructor calls CurvesDestroy on
    // this array once more.
    EXPECT_EQ(curves.numCurves, 0);
}

TEST(CurveChains, ApplyTheArraysAfterTheFirstInOrder)
{
    Array first({1, 1, 1});
    Array halve({0, 0.5f});
    Array invert({1, 0});
    Curves* const items[] = {&first, &halve, &invert};
    ArrayOfCurves chain;
    ASSERT_EQ(ArrayOfCurvesCreate(&chain, 3, items), 0);
    EXPECT_EQ(ArrayOfCurvesConcatenateAll(&chain), 0);
    // The first array receives the result and its own values of 1 do not count: inputs 0, 0.5 and
    // 1 are halved to 0, 0.25 and 0.5, then inverted to 1, 0.75 and 0.5. Inverting before halving
    // would give 127.5 at the start.
    EXPECT_THAT(first.Values(0), Near({255, 191.25, 127.5}));

    CurveDestroy(first.curves[0]);
    EXPECT_EQ(ArrayOfCurvesConcatenateOne(&chain, &halve), CURVES_REFUSED);
    EXPECT_EQ(ArrayOfCurvesConcatenateAll(&chain), CURVES_REFUSED);
    EXPECT_EQ(ArrayOfCurvesDestroy(&chain), 0);
}

TEST(CurveChains, SampledCurvesAreComposedInPlace)
{
    Floats a = {0, 0.4f, 1, 0, 0.2f, 1};
    const Floats b = {0, 0.5f, 0, 1};
    // Curve by curve, the values of `a` are sent through `b`. The first is halved, so 0.4 becomes
    // 0.2, and the second meets a straight line and does not change.
    ASSERT_EQ(DSETAPI_ConcatenateCurves(a.data(), 3, 2, b.data(), 2, 2), DSET_OK);
    EXPECT_THAT(a, Near({0, 0.2, 0.5, 0, 0.2, 1}));
    EXPECT_EQ(DSETAPI_ConcatenateCurves(a.data(), 3, 9, b.data(), 2, 2), DSET_FAILED);
}

} // namespace
