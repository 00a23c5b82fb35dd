/*
 * Checks how curves from text files and integer arrays replace those of a data set. Curves are
 * given in percent and read back on a scale from 0 to 1, either as computed outputs or as stored
 * points. Refused input has to leave the data set's blob as it was.
 */
#include "Support.h"

#include <clocale>

using namespace test;
using namespace testing;

namespace
{

Floats Outputs(const Object& object, float x)
{
    Floats outputs(4);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(DSETAPI_DObjComputeOutput(object, c, &outputs[c], 4, x), DSET_OK);
    return outputs;
}

int Import(const char* sample, const Object& object)
{
    return DSETAPI_DConvertFileToUpdateDSetCurve(SamplePath(sample).c_str(), object);
}

TEST(Import, GivesTheValuesAndStraightensTheOtherChannels)
{
    const Object object("warm-midtones.dset");
    ASSERT_EQ(Import("absolute-curves.txt", object), 0);
    EXPECT_THAT(Outputs(object, 0.6f), Near({0.525, 0.56, 0.64, 0.6}));
    ASSERT_EQ(Import("relative-curves.txt", object), 0);
    EXPECT_THAT(Outputs(object, 0.6f), Near({0.525, 0.64, 0.6, 0.6}));
    // One channel with three points in percent: 0,0 then 60,70 then 100,100. So 0.6 gives 0.7, and
    // the channels not given return to straight lines, where 0.6 gives 0.6.
    const int32_t array[] = {1, 3, 0, 0, 60, 70, 100, 100};
    ASSERT_EQ(DSETAPI_DConvertVCCFileToUpdateDSetCurve(array, object), 0);
    EXPECT_THAT(Outputs(object, 0.6f), Near({0.7, 0.6, 0.6, 0.6}));
}

TEST(Import, TheLastRowDecidesBetweenOutputsAndChanges)
{
    const std::string text = ReadFile(SamplePath("relative-curves.txt"));
    // Taken as an output, 80 ends the second curve at 0.8; taken as a change, 100 - 20 ends it
    // there too.
    for (const auto& [last, y] : {std::pair{"100 90 80", 0.8}, {"100 -10 -20", 0.8}, {"100 -90 100", 1.0}})
    {
        const Object object(4);
        ASSERT_EQ(
            DSETAPI_DConvertFileToUpdateDSetCurve(TempFile(Replaced(text, "100 0 0", last)).Path(), object),
            0);
        EXPECT_NEAR(object.Points(1).back(), y, 1e-6) << last;
    }
}

TEST(Import, MoreChannelsGrowTheObject)
{
    const Object object(1);
    ASSERT_EQ(Import("absolute-curves.txt", object), 0);
    EXPECT_EQ(dset_check(object), DSET_OK);
    int on = 0;
    EXPECT_EQ(DSETAPI_GetChannelState(object, 2, &on), DSET_OK);
    EXPECT_TRUE(on);
}

TEST(Import, BadInputLeavesTheOldCurves)
{
    const std::string good = ReadFile(SamplePath("relative-curves.txt"));
    std::vector<std::string> bad = {Replaced(good, "SETS 4", "SETS 3"), Replaced(good, "SETS 4", "SETS 5"),
                                    Replaced(good, "A2", "B2"), Replaced(good, "-3", "nan"),
                                    Replaced(good, "CYAN MAGENTA", "")};
    // Stops two characters short of the full text, so a file that lacks just its last character is
    // not expected to fail.
    for (std::size_t length = 0; length + 1 < good.size(); ++length)
        bad.push_back(good.substr(0, length));

    const Object object("warm-midtones.dset");
    const std::string before = BlobOf(object);
    for (const std::string& text : bad)
        EXPECT_EQ(DSETAPI_DConvertFileToUpdateDSetCurve(TempFile(text).Path(), object), 1) << text;
    // Two channels, with 0 and -1 points. The array ends there, so the count must be refused
    // before any point is read.
    const int32_t negativeCount[] = {2, 0, -1};
    EXPECT_EQ(DSETAPI_DConvertVCCFileToUpdateDSetCurve(negativeCount, object), DSET_FAILED);
    EXPECT_EQ(BlobOf(object), before);
}

TEST(Import, NumbersHaveADecimalPointInEveryLocale)
{
    setenv("LOCPATH", LOCALE_DIR, 1);
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "comma"));
    const Object object(4);
    Curves curves;
    char text[16] = "";
    // The locale holds for the whole process. Up to the reset there are no fatal assertions, so a
    // failure can't leave it set for later tests.
    EXPECT_EQ(Import("absolute-curves.txt", object), 0);
    EXPECT_EQ(CurvesLoadCompression(&curves, SamplePath("ink-limits.curves").c_str()), 0);
    CurveEvaluateToText(curves.curves[2], text, sizeof text, 63.75f);
    std::setlocale(LC_NUMERIC, "C");

    EXPECT_NEAR(Outputs(object, 0.6f)[0], 0.525, 1e-4);
    EXPECT_STREQ(text, "63.750");
    CurvesDestroy(&curves);
}

} // namespace
