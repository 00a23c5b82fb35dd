/*
 * Checks the rules for curves and densities directly on data sets, with no window or server. The
 * curve tests build a set from whole percents, apply one rule to it and read the points back, so
 * their expected values are rounded. The density tests start from a standard set or from made-up
 * samples and spoil one thing at a time.
 */
#include "CurveSupport.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/CTPImage.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/Rules/Brightness.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/Rules/Densities.h"
#include "server/managers/profiles/DataSet.h"

#include <gmock/gmock.h>

#include <cstring>

namespace
{

using namespace testing;

DataSet Measured()
{
    return DataSet::Standard({0.9f, 0.9f, 0.8f});
}

TEST(CurveRules, AddedAndMovedEndPointsAreBothKept)
{
    // Cyan has no point near either end and gets both added. Magenta's points at 2 and 97 are near
    // enough to count as ends, so they move to 0 and 100 but keep their outputs, 5 and 90.
    const DObjPtr set = DataSetOf({{{40, 30}}, {{2, 5}, {50, 50}, {97, 90}}, {}, Straight});
    AddMissingEndPoints(set.get());
    SnapEndPoints(set.get());
    EXPECT_EQ(PointsOf(set.get(), Cyan), (Percents{{0, 0}, {40, 30}, {100, 100}}));
    EXPECT_EQ(PointsOf(set.get(), Magenta), (Percents{{0, 5}, {50, 50}, {100, 90}}));
    EXPECT_EQ(PointsOf(set.get(), Yellow), Straight);

    // Black now claims one more point than was written for it. One bad count makes the whole set
    // unreadable, not just its own channel.
    ++set->numCusSplinePointsPerSet[Black];
    EXPECT_THAT(ReadCurves(set.get()), IsEmpty());
}

TEST(CurveRules, ACopyKeepsOnlyTheDigitsOfTheTimeStamp)
{
    const DObjPtr set = NewDefaultDataSet();
    std::memcpy(set->datetime, "20240517093000+0200", sizeof set->datetime);
    EXPECT_STREQ(CopyOf(set.get())->datetime, "20240517093000");
    // The source still has the last digit of its time zone, so the copy was shortened and not the
    // original.
    EXPECT_EQ(set->datetime[18], '0');
    EXPECT_EQ(CopyOf(nullptr), nullptr);
}

TEST(CurveRules, OppositeBrightnessStepsCancelOut)
{
    for (const double y : {0.0, 0.001, 0.25, 0.5, 0.9, 1.0})
        EXPECT_NEAR(BrightAlgInv(BrightAlg(y, 0.05), 0.05), y, 1e-9);

    const Percents curve = {{0, 10}, {25, 25}, {80, 100}, {100, 90}};
    const DObjPtr set = DataSetOf({curve});
    ShiftCurve(set.get(), Cyan, 5);
    // The inner point at 25 rises by 4, while the ends and the point already at 100 stay. The step
    // back has to restore the curve exactly in whole percents.
    EXPECT_EQ(PointsOf(set.get(), Cyan), (Percents{{0, 10}, {25, 29}, {80, 100}, {100, 90}}));
    ShiftCurve(set.get(), Cyan, -5);
    EXPECT_EQ(PointsOf(set.get(), Cyan), curve);
}

TEST(CurveRules, UnknownSeparationsHaveANameAndAColour)
{
    for (const int index : {-1, 4, 7})
    {
        EXPECT_STREQ(CTPImage::GetSeparationName(index), "Unknown");
        EXPECT_TRUE(CTPImage::GetSeparationColorForDisplay(index) == wxColour(255, 170, 0));
    }
    EXPECT_TRUE(CTPImage::GetDisplaySeparationName("Grün") == L"Grün");
}

TEST(DensityRules, IncompleteMeasurementsAreRefused)
{
    const DataSet set = Measured();
    EXPECT_THAT(GetDsetObjCount(*set.Get()), Each(42));

    s_color_dataset otherLayout = *set.Get();
    otherLayout.numMeasComponents = 3;
    otherLayout.data_dimension_1_size = 163;
    EXPECT_THAT(GetDsetObjCount(otherLayout), Each(40));

    // Each pass makes one of the three sizes too small by one, which is enough for the
    // measurements to be refused.
    for (const auto count :
         {&s_color_dataset::data_dimension_1_size, &s_color_dataset::origmax_dimension_1_size,
          &s_color_dataset::currentmax_dimension_1_size})
    {
        s_color_dataset cutShort = *set.Get();
        --(cutShort.*count);
        EXPECT_FALSE(ReadMeasurements(cutShort));
    }
}

TEST(DensityRules, TheLevelTablePicksItsInputsInOrder)
{
    MeasuredSeparation separation{{}, 0.1f, 2, 1};
    for (int level = 0; level <= 255; ++level)
        separation.samples.push_back({level / 255.0f, 0.1f + 2 * level / 255.0f});

    const DObjPtr set = DataSetOf({Straight, Straight});
    EXPECT_TRUE(AddDensityPoints(set.get(), Cyan, separation, true));
    // Level 1 is too near to level 0 to get a point of its own.
    EXPECT_THAT(PointsOf(set.get(), Cyan),
                AllOf(SizeIs(20), Contains(Pair(33, 11)), Contains(Pair(100, 33))));

    separation.samples = {{0, 0.1f}, {0.5f, 1}, {1, 2.1f}};
    EXPECT_FALSE(AddDensityPoints(set.get(), Magenta, separation, false));
}

} // namespace
