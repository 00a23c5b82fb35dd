/*
 * Small inputs with answers that can be worked out by hand go through the array, spline, byte and
 * clock functions. The array functions work through pointers and counts and return 0 on success,
 * so the tests assert that before reading the output. Results are compared exactly where the
 * arithmetic has no rounding and within a tolerance elsewhere. The clock test sets state outside
 * itself and must reset it before ending.
 */
#include <orvane/numeric/Bytes.h>
#include <orvane/numeric/Clock.h>
#include <orvane/numeric/Spline.h>
#include <orvane/numeric/Vectors.h>

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

using namespace testing;

namespace
{

using Doubles = std::vector<double>;

TEST(Vectors, LocateBracketsAValueAndTellsWhenItIsOutside)
{
    const Doubles ramp = {0, 0.25, 0.5, 1};
    // The position is the index of the last element not above the value: 0.3 lies between 0.25 and
    // 0.5 and gives 1. A value below the ramp gives -1, and one at or past its end gives the last
    // index, 3.
    const std::pair<double, int> cases[] = {
        {-0.1, -1}, {0, 0}, {0.3, 1}, {0.5, 2}, {0.99, 2}, {1, 3}, {7, 3},
    };
    for (const auto& [value, expected] : cases)
    {
        // Starts at a value that no case expects, so a call that leaves it unwritten fails the
        // check.
        int position = 99;
        ASSERT_EQ(locate(ramp.data(), std::ssize(ramp), &position, value), 0);
        EXPECT_EQ(position, expected) << value;
    }
    int position = 0;
    // A null array and an empty one are told apart by their codes, 7 and 2.
    EXPECT_EQ(locate(nullptr, 4, &position, 0), 7);
    EXPECT_EQ(locate(ramp.data(), 0, &position, 0), 2);
}

TEST(Vectors, InterpolationHoldsOrExtendsTheEnds)
{
    const Doubles x = {0, 1, 2};
    const Doubles y = {0, 10, 30};
    const Doubles at = {-1, 0.5, 1, 1.5, 3};
    Doubles held(at.size());
    Doubles extended(at.size());
    ASSERT_EQ(lininterp(x.data(), y.data(), 3, at.data(), held.data(), std::ssize(at), LININTERP_HOLD), 0);
    ASSERT_EQ(lininterp(x.data(), y.data(), 3, at.data(), extended.data(), std::ssize(at), LININTERP_EXTEND), 0);
    EXPECT_THAT(held, ElementsAre(0, 5, 10, 20, 30));
    // The end segments carry on with their own slopes: 0 - 1 * 10 = -10 on the left and 30 + 1 *
    // 20 = 50 on the right.
    EXPECT_THAT(extended, ElementsAre(-10, 5, 10, 20, 50));

    // The x values must ascend; 2 followed by 1 is refused with a nonzero code.
    const Doubles falling = {0, 2, 1};
    EXPECT_NE(lininterp(falling.data(), y.data(), 3, at.data(), held.data(), 1, LININTERP_HOLD), 0);
}

TEST(Vectors, ScalingARampAndAConstant)
{
    Doubles ramp = {2, 4, 3, 6};
    ASSERT_EQ(scaleip(ramp.data(), 4, 0, 1), 0);
    // The smallest value, 2, goes to 0 and the largest, 6, to 1, so 4 becomes (4 - 2) / 4 = 0.5.
    EXPECT_THAT(ramp, ElementsAre(0, 0.5, 0.25, 1));

    // A constant has no range to divide by, and every element takes the lower bound.
    Doubles flat = {3, 3, 3};
    ASSERT_EQ(scaleip(flat.data(), 3, 0.5, 1), 0);
    EXPECT_THAT(flat, Each(0.5));

    Doubles curve = {0, 0.5, 0.5, 0.2};
    const Doubles x = {0, 1, 2, 3};
    ASSERT_EQ(monotoneip(x.data(), curve.data(), 4, 0.001), 0);
    // Each value that fails to rise is lifted to its predecessor plus 0.001. The lifted value
    // counts for the next one, so 0.2 becomes 0.501 + 0.001.
    EXPECT_THAT(curve, Pointwise(DoubleNear(1e-12), Doubles{0, 0.5, 0.501, 0.502}));
}

/// The prepared spline of the points, sampled at `at`.
std::vector<float> Spline(const std::vector<float>& x, const std::vector<float>& y, const std::vector<float>& at)
{
    const int n = static_cast<int>(x.size());
    std::vector<float> d(n), u(n), p(n), w(n);
    // One preparation serves all samples; of the four arrays it is given, only u and p go on to
    // the evaluation.
    fl_spline(n, x.data(), y.data(), d.data(), u.data(), p.data(), w.data());
    std::vector<float> values;
    for (const float xv : at)
        values.push_back(fl_splint(n, x.data(), y.data(), u.data(), p.data(), xv));
    return values;
}

TEST(Spline, PassesThroughEveryPointAndKeepsALineStraight)
{
    const std::vector<float> x = {0, 0.1f, 0.3f, 0.7f, 1};
    const std::vector<float> y = {0, 0.4f, 0.5f, 0.55f, 1};
    EXPECT_THAT(Spline(x, y, x), Pointwise(FloatNear(1e-6f), y));

    // Two points give a straight line: 0.2 + 0.25 * 0.4 = 0.3.
    EXPECT_THAT(Spline({0, 1}, {0.2f, 0.6f}, {0, 0.25f, 1}), Pointwise(FloatNear(1e-6f), std::vector{0.2f, 0.3f, 0.6f}));
    const std::vector<float> line = {0, 0.2f, 0.5f, 0.9f, 1};
    EXPECT_THAT(Spline(line, line, {0.05f, 0.35f, 0.75f, 0.95f}),
                Pointwise(FloatNear(1e-6f), std::vector{0.05f, 0.35f, 0.75f, 0.95f}));
}

TEST(Bytes, AnArrayGrowsPastItsFirstSizeAndATextIsCutToItsBuffer)
{
    DArray* array = nullptr;
    ASSERT_EQ(DArrayCreate(&array, 4), 0);
    std::vector<unsigned char> bytes(10'000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i);
    ASSERT_EQ(DArrayAdd(array, bytes.data(), 3), 0);
    // The second block takes the array from 3 bytes to 10,000, far past the 4 it was created with,
    // and must keep the first block in place.
    ASSERT_EQ(DArrayAdd(array, bytes.data() + 3, bytes.size() - 3), 0);
    ASSERT_EQ(DArrayGetSize(array), std::ssize(bytes));
    EXPECT_EQ(std::memcmp(DArrayGetData(array), bytes.data(), bytes.size()), 0);
    EXPECT_EQ(DArrayDestroy(&array), 0);
    EXPECT_EQ(array, nullptr);

    std::array<char, 6> text = {'a', 'b', '\0'};
    // The return value is the length the whole text would need, 2 + 6 = 8, while the buffer of 6
    // holds five characters and the terminator.
    EXPECT_EQ(qel_StrLCat(text.data(), "=value", text.size()), 8u);
    EXPECT_STREQ(text.data(), "ab=va");
}

TEST(Clock, AFixedMomentIsReadFieldByField)
{
    std::tm moment{};
    moment.tm_year = 2003 - 1900;
    moment.tm_mon = 6;
    moment.tm_mday = 18;
    moment.tm_hour = 1;
    moment.tm_min = 28;
    moment.tm_sec = 1;
    // A negative value lets mktime work out whether daylight saving time applies, so the local
    // hour stays 1 in any time zone where that moment exists.
    moment.tm_isdst = -1;
    S_TimeFix(std::mktime(&moment));
    S_TimeRecord now;
    S_Time(&now);
    // Resets the clock before the checks; the fields are read from the record that was filled
    // while the time was fixed.
    S_TimeFix(std::nullopt);
    // The year comes back in full, but the month counts from 0 as in std::tm, so 6 is July.
    EXPECT_THAT((std::array{S_TimeYear(&now), S_TimeMonth(&now), S_TimeDay(&now), S_TimeHour(&now),
                            S_TimeMinute(&now), S_TimeSecond(&now)}),
                ElementsAre(2003, 6, 18, 1, 28, 1));
}

} // namespace
