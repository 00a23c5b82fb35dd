/*
 * Tests the editing of custom curves, by the ten wheel settings and by adding, dragging and
 * removing single points. A channel is a list of x, y pairs with rising x, and the edits must keep
 * it in a form that can still be sampled. An index goes in and out of the point calls: it names
 * the point to change and afterwards tells where that point now is. Refused calls are compared
 * with a fresh object to show that nothing changed.
 */
#include "Support.h"

#include <cmath>
#include <random>

using namespace test;
using namespace testing;

namespace
{

/// The four curves can be sampled, and each passes through its points.
void ExpectSound(const Object& object)
{
    Floats table(4 * 256);
    ASSERT_EQ(DSETAPI_ComputeCustomCurvesNChannel(object, 4, 256, table.data()), CVL_OK);
    for (int c = 0; c < 4; ++c)
    {
        const Floats points = object.Points(c);
        // The table has entries at multiples of 1/255, so a point is looked up at the nearest one.
        // The tolerance covers the distance between the two.
        for (std::size_t i = 0; i < points.size(); i += 2)
            EXPECT_NEAR(table[c * 256 + std::lround(points[i] * 255)], points[i + 1], 0.01) << c << ' ' << i;
    }
}

TEST(Editor, WheelThenPointsKeepTheCurvesSoundAndTellTheEdit)
{
    Object object;
    ASSERT_EQ(DSETAPI_DObjCreateNChannel(&object.handle, 4), DSET_OK);
    const RasterData settings{200, 30, 310, 20, 15, 10, 55, 60, 40, 45};
    ASSERT_EQ(DSETAPI_SetDObjData(object, &settings), DSET_OK);
    ExpectSound(object);

    // Shared by the steps below, which therefore work only in this order: a step uses the index
    // that the one before it left.
    unsigned index = 0;
    const std::function<int()> steps[] = {
        [&] { return DSETAPI_AddSinglePoint(object, 1, &index, 0.3f, 0.25f, Tol); },
        [&] { return DSETAPI_ModifyPoint(object, 1, &index, 0.6f, 0.55f, Tol); },
        [&] { return DSETAPI_RemoveSinglePoint(object, 1, index); },
        [&] { return DSETAPI_AddSinglePoint(object, 1, &index, 0.003f, 0.05f, Tol); },
        [&] { return DSETAPI_ModifyPoint(object, 1, &index, 0.2f, 0.2f, Tol); },
        [&] {
            // FindClosestPoint gives zero when it succeeds, and only then does the || go on to
            // move the point it found.
            return DSETAPI_FindClosestPoint(object, 1, &index, 0.98f, 0.99f, 0.04f) ||
                   DSETAPI_ModifyPoint(object, 1, &index, 0.998f, 0.95f, Tol);
        },
        [&] { return DSETAPI_ModifyPoint(object, 1, &index, 0.7f, 0.7f, Tol); },
    };
    for (const auto& step : steps)
    {
        // Copied before each step, to show that a copy is equal and that the edit is then noticed.
        const Object before(object);
        EXPECT_TRUE(object.Equals(before));
        ASSERT_EQ(step(), DSET_OK);
        ExpectSound(object);
        EXPECT_FALSE(object.Equals(before));
    }
    // Dragging 0.3 to 0.6 swallows the point at 0.5, and the step after removes the dragged one.
    // The point at 0.003 becomes the start's new height, dragging the start to 0.2 swallows 0.1,
    // and dragging the end to 0.7 swallows 0.9. Both ends remain with the heights they had last.
    EXPECT_THAT(object.Points(1), Near({0, 0.05, 0.2, 0.2, 0.7, 0.7, 1, 0.95}));

    RasterData back{};
    int equal = 0;
    ASSERT_EQ(DSETAPI_GetDObjData(object, &back), DSET_OK);
    // Editing points leaves the stored settings alone, so they read back as they were set.
    DSETAPI_DObjDataCompare(&settings, &back, &equal);
    EXPECT_TRUE(equal);
}

TEST(Wheel, SettingsMoveThePointsByTheirRules)
{
    // About 0.107, which brings the point at 0.9 down to about 0.793.
    const double edge = 0.33 * std::pow(0.2, 0.7);
    // Settings, channel, and the heights expected at x = 0.1, 0.5 and 0.9. The ends stay at 0 and
    // 1, and 50 is the neutral value of the last four settings, so the first case gives a straight
    // line.
    const std::tuple<RasterData, int, Doubles> cases[] = {
        {{0, 0, 0, 0, 0, 0, 50, 50, 50, 50}, 2, {0.1, 0.5, 0.9}},
        {{0, 0, 0, 0, 100, 0, 50, 50, 50, 50}, 0, {0.1 - 0.296 / 3, 0.5 - 1.0 / 3, 0.9 - 0.296 / 3}},
        {{0, 0, 120, 0, 0, 60, 50, 50, 50, 50}, 1, {0.1, 0.5, 0.9 - 0.065}},
        {{0, 0, 0, 0, 0, 0, 75, 50, 25, 50}, 3, {0.15, 0.5, 0.85}},
        {{0, 0, 0, 0, 0, 0, 50, 50, 50, 100}, 3, {0, 0.17, 0.9 - edge}},
    };
    for (const auto& [settings, channel, y] : cases)
    {
        const Object object(4);
        ASSERT_EQ(DSETAPI_SetDObjData(object, &settings), DSET_OK);
        EXPECT_THAT(object.Points(channel), Near({0, 0, 0.1, y[0], 0.5, y[1], 0.9, y[2], 1, 1}));
    }
    const Object sample("warm-midtones.dset");
    const Object derived(sample);
    ASSERT_EQ(DSETUTIL_updateSplinePointsFromData(derived), DSET_OK);
    EXPECT_TRUE(derived.Equals(sample));
}

TEST(Wheel, ChecksItsValuesAndRefusesWhatItCannotShape)
{
    const Object object(4);
    RasterData settings{};
    // Here 1 means that the check failed, while in DSETAPI_DObjIsDefaultColorWheelData below it
    // means yes.
    EXPECT_EQ(DSETAPI_DObjCheckForColorwheelData(object), 1);
    EXPECT_EQ(DSETAPI_GetDObjData(object, &settings), DSET_FAILED);
    DSETAPI_InitRasterData(&settings);
    DSETAPI_SetDObjData(object, &settings);
    EXPECT_EQ(DSETAPI_DObjIsDefaultColorWheelData(object), 1);

    // The greatest values that are still accepted. 361 is one step too far for an angle.
    settings = {360, 360, 360, 100, 100, 100, 100, 100, 100, 100};
    DSETAPI_SetDObjData(object, &settings);
    EXPECT_EQ(DSETAPI_DObjIsDefaultColorWheelData(object), 0);
    EXPECT_EQ(DSETAPI_DObjCheckForColorwheelData(object), 0);
    object->data[0] = 361;
    EXPECT_EQ(DSETAPI_DObjCheckForColorwheelData(object), 1);

    for (const int channels : {3, 65})
    {
        const Object refused(channels);
        EXPECT_EQ(DSETAPI_SetDObjData(refused, &settings), DSET_FAILED);
        EXPECT_EQ(BlobOf(refused), BlobOf(Object(channels)));
    }
}

TEST(Points, AddingReplacesANearPointButMovesNoEnd)
{
    // The points before, the x added with height 0.3, the index expected and the points after. An
    // empty channel first gets its two ends, but one that has points and no end at 1 is not
    // completed.
    const std::tuple<Floats, float, unsigned, Doubles> cases[] = {
        {{0, 0, 0.5, 0.5, 1, 1}, 0.503f, 1, {0, 0, 0.503, 0.3, 1, 1}},
        {{0, 0, 1, 1}, 0.997f, 1, {0, 0, 1, 0.3}},
        {{0, 0, 0.998, 0.9, 1, 1}, 1, 2, {0, 0, 0.998, 0.9, 1, 0.3}},
        {{0, 0, 0.5, 0.5}, 0.8f, 2, {0, 0, 0.5, 0.5, 0.8, 0.3}},
        {{}, 0.002f, 0, {0, 0.3, 1, 1}},
        {{}, 0.4f, 1, {0, 0, 0.4, 0.3, 1, 1}},
        {{}, 0.999f, 1, {0, 0, 1, 0.3}},
    };
    for (const auto& [before, x, position, after] : cases)
    {
        Object object(1);
        object.SetPoints(before);
        // No valid position, so the test notices if the call does not write the index.
        unsigned index = 99;
        ASSERT_EQ(DSETAPI_AddSinglePoint(object, 0, &index, x, 0.3f, Tol), DSET_OK);
        EXPECT_EQ(index, position) << x;
        EXPECT_THAT(object.Points(0), Near(after)) << x;
    }
}

TEST(Points, DraggingSwallowsWhatItPassesAndKeepsBothEnds)
{
    // A point that comes closer than this to an end takes its place; at exactly this distance it
    // stays beside the end.
    constexpr float Eps = Tol / 10;
    // The new channel has points at 0, 0.1, 0.5, 0.9 and 1. Taking the fourth to 0.05 passes 0.5
    // and 0.1, which vanish, and its index becomes 1. Dragging an end leaves an end behind, even
    // when it crosses the whole range.
    const std::tuple<unsigned, float, unsigned, Doubles> cases[] = {
        {3, 0.05f, 1, {0, 0, 0.05, 0.3, 1, 1}},
        {2, 0.9996f, 2, {0, 0, 0.1, 0.1, 1, 0.3}},
        {2, 1 - Eps, 2, {0, 0, 0.1, 0.1, 1 - Eps, 0.3, 1, 1}},
        {2, Eps, 1, {0, 0, Eps, 0.3, 0.9, 0.9, 1, 1}},
        {0, 1, 1, {0, 0, 1, 0.3}},
        {4, 0, 0, {0, 0.3, 1, 1}},
        {4, 0.95f, 4, {0, 0, 0.1, 0.1, 0.5, 0.5, 0.9, 0.9, 0.95, 0.3, 1, 1}},
    };
    // Taken by value, because the call writes the new position into `index`.
    for (auto [index, x, position, after] : cases)
    {
        const Object object(1);
        ASSERT_EQ(DSETAPI_ModifyPoint(object, 0, &index, x, 0.3f, Tol), DSET_OK);
        EXPECT_EQ(index, position) << x;
        EXPECT_THAT(object.Points(0), Near(after)) << x;
    }
}

TEST(Points, NoSequenceOfEditsSpoilsAChannel)
{
    // The fixed seed gives the same sequence on each run, so a failing step can be repeated.
    std::mt19937 random(1);
    const Object object(1);
    for (int step = 0; step < 5000; ++step)
    {
        // Crowded around both ends and the middle, in steps that meet the tolerances exactly.
        const float x =
            std::clamp((random() % 3) / 2.0f + (static_cast<int>(random() % 61) - 30) * Tol / 20, 0.0f, 1.0f);
        // The remainder relies on a channel never running out of points, which holds because the
        // edits keep both ends.
        unsigned index = random() % object->numCusSplinePointsPerSet[0];
        ASSERT_EQ(
            (random() % 2 ? DSETAPI_AddSinglePoint : DSETAPI_ModifyPoint)(object, 0, &index, x, 0.5f, Tol),
            DSET_OK);
        float table[2];
        ASSERT_EQ(DSETAPI_ComputeCustomCurvesNChannel(object, 1, 2, table), CVL_OK) << step;
        // The index must lead to the edited point, which may have moved to an end nearby. The
        // extra hundredth allows for float rounding.
        ASSERT_NEAR(object.Points(0).at(2 * index), x, 1.01 * Tol);
    }
}

TEST(Points, BadAddressesChangeNothing)
{
    const Object object(4);
    unsigned index = 5;
    const unsigned counts[] = {0, 0, 0};
    EXPECT_EQ(DSETAPI_ModifyPoint(object, 0, &index, 0.5f, 0.5f, Tol), 1);
    EXPECT_EQ(DSETAPI_FindClosestPoint(object, 4, &index, 0.5f, 0.5f, 1), 1);
    // The nearest point, (0.5, 0.5), is exactly 0.25 away, and the limit itself is too far. The
    // index is written all the same.
    EXPECT_EQ(DSETAPI_FindClosestPoint(object, 0, &index, 0.5f, 0.75f, 0.25f), DSET_FAILED);
    EXPECT_EQ(index, 2u);
    EXPECT_EQ(DSETAPI_AddSinglePoint(object, -1, &index, 0.5f, 0.5f, Tol), DSET_FAILED);
    // Neither the start nor a position outside the list can be removed.
    for (const int point : {-1, 0, 5})
        EXPECT_EQ(DSETAPI_RemoveSinglePoint(object, 0, point), DSET_FAILED);
    EXPECT_EQ(DSETAPI_SetCustomPoints(object, nullptr, counts, 3), DSET_FAILED);
    EXPECT_EQ(DSETAPI_ChangeNumChannels(object, -1), DSET_FAILED);
    EXPECT_EQ(DSETAPI_SetChannelState(object, 4, 0), DSET_FAILED);
    EXPECT_EQ(BlobOf(object), BlobOf(Object(4)));
}

TEST(Objects, ChannelCountsStatesAndInversion)
{
    Object object(4);
    DSETAPI_SetChannelState(object, 3, 0);
    EXPECT_FALSE(object.Equals(Object(4)));
    DSETAPI_AddSinglePoint(object, 5, nullptr, 0.5f, 0.5f, Tol);
    EXPECT_EQ(DSETAPI_ChangeNumChannels(object, 5), DSET_FAILED)
        << "the maxima had not grown with the points";
    // The refused call still leaves a record that passes the check, so the next change of the
    // count succeeds.
    EXPECT_EQ(dset_check(object), DSET_OK);
    EXPECT_EQ(DSETAPI_ChangeNumChannels(object, 1), DSET_OK);
    EXPECT_TRUE(object.Equals(Object(1)));

    object.SetPoints({0, 0, 0.2f, 0.5f, 1, 1});
    EXPECT_EQ(DSETAPI_DObjInvertCMYRGB(object), 1);
    // Each point becomes (1 - x, 1 - y), and the list is reversed so that x keeps rising: (0.2,
    // 0.5) turns into (0.8, 0.5).
    EXPECT_THAT(object.Points(0), Near({0, 0, 0.8, 0.5, 1, 1}));
    int equal = 1;
    EXPECT_EQ(DSETAPI_DObjCurvesCompareSingleChannel(object, Object(4), 0, &equal), DSET_OK);
    EXPECT_FALSE(equal);
    EXPECT_EQ(DSETAPI_DObjCurvesCompareSingleChannel(object, Object(4), 1, &equal), DSET_FAILED);
}

TEST(Sampling, RefusesChannelsAndShapesThatMakeNoCurve)
{
    // A single point, a start that is not at 0, two points at one x and a NaN make no curve. The
    // valid case stands last because the table it leaves is read after the loop.
    const std::pair<Floats, int> cases[] = {
        {{0, 0}, CVL_BAD_SIZE},
        {{0.001f, 0, 1, 1}, CVL_FAILED},
        {{0, 0, 0.5f, 0.4f, 0.5f, 0.6f, 1, 1}, CVL_FAILED},
        {{0, 0, 0.5f, NAN, 1, 1}, CVL_FAILED},
        {{0, 0, 0.5f, 1.2f, 1, 1}, CVL_OK},
    };
    Object object(1);
    Floats table(6);
    const CurveSize size{1, 3};
    for (const auto& [points, result] : cases)
    {
        object.SetPoints(points);
        EXPECT_EQ(CreateNthCustomCurve(table.data(), 0, object, &size), result);
        EXPECT_EQ(DSETAPI_ComputeCustomCurvesNChannel(object, 2, 3, table.data()), result);
    }
    // The height 1.2 is cut to 1 in the first curve. The object has no second channel, so the
    // second curve is a straight line.
    EXPECT_THAT(table, Near({0, 1, 1, 0, 0.5, 1}));
    EXPECT_EQ(DSETAPI_ComputeCustomCurvesNChannel(object, 257, 3, table.data()), CVL_BAD_SIZE);
    EXPECT_EQ(DSETAPI_ComputeCustomCurvesNChannel(object, 1, 1, table.data()), CVL_BAD_SIZE);
    EXPECT_EQ(DSETAPI_DObjComputeOutput(object, 1, table.data(), 1, 0.5f), DSET_FAILED);
    EXPECT_EQ(DSETAPI_DObjComputeOutput(object, 0, table.data(), 1, 1.01f), DSET_FAILED);
}

} // namespace
