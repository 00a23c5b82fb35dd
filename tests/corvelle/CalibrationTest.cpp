/*
 * Checks how press measurements become transfer curves, from whole records down to single filters.
 * The ramps are computed from a dot-gain formula, so the expected curves follow from the same
 * formula. The fixture turns press and target ramps into two records, and its Run method samples
 * the transfer between them into a table that the tests then read. The other tests call the lower
 * steps directly: they store ramps, then check, average, process, print or smooth them.
 */
#include "Support.h"

#include <orvane/numeric/FileLayer.h>

#include <cmath>

using namespace test;
using namespace testing;

namespace
{

constexpr int Patches = 21;
constexpr int Grid = 256;

/// The density of a press with dot gain.
double Response(double x, double gain, double dmax)
{
    // The gain term is zero at both ends and exactly `gain` at x = 0.5. With gain 0.2 and dmax 1.6
    // the middle reads 1.6 * (0.5 + 0.2) = 1.12.
    return dmax * (x + 4 * gain * x * (1 - x));
}

// Ties InitMeasData and FreeMeasData to the object's lifetime. Copying is deleted because two
// objects would otherwise free the same storage.
struct Measurements : MeasData
{
    explicit Measurements(int components, int repeats = 1)
    {
        InitMeasData(this, 3, 81, 2, 0, 0, components, repeats);
    }
    Measurements(const Measurements&) = delete;
    ~Measurements() { FreeMeasData(this); }

    void SetRamp(int position, double gain, double dmax, double noise = 0, int normalise = 1)
    {
        Doubles x;
        Doubles y;
        for (int i = 0; i < Patches; ++i)
        {
            x.push_back(i / (Patches - 1.0));
            // The noise is a sine and not a random number, so each run sees the same data. It is
            // zero at the first patch and differs from position to position.
            y.push_back(Response(x.back(), gain, dmax) + noise * std::sin(2.4 * i * (position + 1)));
        }
        // Positions run on through the repeats, so the remainder finds the component. With one
        // component, positions 0, 1 and 2 all set maxgoals[0].
        maxgoals[position % ncomp] = dmax;
        EXPECT_EQ(SetMeasDataVec(this, x.data(), y.data(), Patches, position, normalise), CVL_OK);
    }
};

struct Calibration : Test
{
    void SetUp() override
    {
        Measurements press(4);
        Measurements goal(4);
        for (int c = 0; c < 4; ++c)
        {
            press.SetRamp(c, gains[c], 1.6, 0.006, 0);
            goal.SetRamp(c, 0.03, 1.5, 0, 0);
        }
        // The last argument has to agree with the 21 samples stored per ramp. The refused call
        // must also leave `measured` fit for the valid call that follows.
        ASSERT_EQ(dset_mptr2dset(&measured, &press, nullptr, "operator", nullptr, 0, Patches + 1),
                  DSET_FAILED);
        ASSERT_EQ(dset_mptr2dset(&measured, &press, nullptr, "operator", nullptr, 0, Patches), DSET_OK);
        ASSERT_EQ(dset_mptr2dset(&target, &goal, "None", nullptr, nullptr, 0, Patches), DSET_OK);
    }

    int Run(int8_t curves)
    {
        // A new table for each run, so no value of an earlier run can satisfy a test. Curve c
        // starts at entry c * Grid.
        table = Floats(curves * Grid);
        const CurveSize size{curves, Grid};
        int result = 0;
        TraceOf([&] {
            result = CreateTransferNoLinearization(&measured, &target, table.data(), nullptr, &size);
        });
        return result;
    }

    const Doubles gains{0.08, 0.12, 0.16, 0.2};
    Record measured;
    Record target;
    Floats table;
};

TEST_F(Calibration, ThePressReadThroughItsCurvesMeetsTheTarget)
{
    EXPECT_EQ(dset_check(&measured), DSET_OK);
    EXPECT_STREQ(measured.instrument, "INSTR_FWA");
    ASSERT_EQ(Run(5), CVL_OK);
    for (int c = 0; c < 4; ++c)
    {
        const float* curve = &table[c * Grid];
        EXPECT_TRUE(std::is_sorted(curve, curve + Grid));
        // Steps of 15 land on both ends, since 255 = 17 * 15. The press reaches 1.6 but the target
        // only 1.5, so the first curve ends near 0.91 and not at 1.
        for (int i = 0; i < Grid; i += 15)
            EXPECT_NEAR(Response(curve[i], gains[c], 1.6), Response(i / 255.0, 0.03, 1.5), 0.02)
                << c << ' ' << i;
        // More gain needs less ink for the same density, so the middle falls from each curve to
        // the next. The last of the four has no successor to compare with and must just be above
        // 0.
        EXPECT_GT(curve[128], c < 3 ? curve[Grid + 128] + 0.01 : 0);
    }
    // Entry 51 of 256 stands at 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(table[4 * Grid + 51], 0.2f) << "a further curve is the identity";
}

TEST_F(Calibration, AnotherSpaceRepeatsTheFirstCurveInsideTheTable)
{
    measured.measSpace = DSET_MEAS_DENS_A_1;
    ASSERT_EQ(Run(2), CVL_OK);
    // Without this line two tables left at zero would pass the comparison below.
    EXPECT_GT(table[128], 0.3);
    EXPECT_TRUE(std::equal(table.begin(), table.begin() + Grid, table.begin() + Grid));
}

TEST_F(Calibration, ASetThatDoesNotHoldItsSamplesIsRefused)
{
    measured.numSamplesPerSet[3] = Patches + 1;
    EXPECT_EQ(Run(4), CVL_FAILED);
}

TEST(Transfer, TheCalibrationTypeSetsTheRange)
{
    // The maxima are read by type: a relative one is a share of the press's range, an absolute one
    // a density. On a press reaching 2.0, 0.9 ends the curve at 0.9, while 1.2 ends it at 1.2 / 2
    // = 0.6.
    const double share = 0.9;
    const double density = 1.2;
    // A straight press that reaches 2.0: the type, the maxima, the target's maximum, the curve's middle and
    // end.
    const std::tuple<int, const double*, double, double, double> cases[] = {
        {CVL_CAL_ABSOLUTE, nullptr, 1.6, 0.4, 0.8}, {CVL_CAL_ABSOLUTE, &density, 1.6, 0.3, 0.6},
        {CVL_CAL_ABSOLUTE, nullptr, 2.5, 0.625, 1}, {CVL_CAL_RELATIVE, nullptr, 1.6, 0.5, 1},
        {CVL_CAL_RELATIVE, &share, 1.6, 0.45, 0.9}, {CVL_CAL_DMAX_RELATIVE, nullptr, 1.6, 0.4, 0.8},
    };
    for (const auto& [caltype, maxima, goal, middle, end] : cases)
    {
        Measurements press(1, 3);
        Measurements target(1);
        // The three gains 0.06, -0.02 and -0.04 add up to zero, so the average of the repeats is a
        // straight line although no single repeat is. For a target of 2.5 the middle is 1.25 / 2 =
        // 0.625, and the end is held at 1.
        press.SetRamp(0, 0.06, 2);
        press.SetRamp(1, -0.02, 2);
        press.SetRamp(2, -0.04, 2);
        target.SetRamp(0, 0, goal);
        TransCurve transfer;
        InitTransCurve(&transfer, 1);
        EXPECT_EQ(MakeTransfer(&transfer, 1, &target, &press, maxima, caltype, 0, 0, 1), CVL_TOO_FEW);
        ASSERT_EQ(MakeTransfer(&transfer, 65, &target, &press, maxima, caltype, 0, 0, 1), CVL_OK);
        const double* y = transfer.xy[0].y;
        EXPECT_THAT((Doubles{y[0], y[32], y[64]}), Near({0, middle, end}, 1e-3)) << caltype << ' ' << goal;
        // MakeTransfer averages the repeats inside `press` itself, which is why each case builds
        // its measurements anew.
        EXPECT_EQ(press.nreps, 1);
        FreeTransCurve(&transfer);
    }
}

TEST(Processing, RefusesRecordsThatItCannotUse)
{
    // The order matters here, as each step removes one reason for refusal and uncovers the next:
    // no goal yet, then an empty second repeat, then one that falls.
    Measurements meas(1, 2);
    EXPECT_EQ(CheckMeasData(&meas), CVL_NEGATIVE_GOAL);
    meas.SetRamp(0, 0, 1);
    EXPECT_EQ(CheckMeasData(&meas), CVL_TOO_FEW);
    const double x[] = {0, 1};
    const double falling[] = {1, 0};
    EXPECT_EQ(SetMeasDataVec(&meas, x, falling, 2, CVL_MAX_RAMPS, 1), CVL_NO_STORAGE);
    SetMeasDataVec(&meas, x, falling, 2, 1, 1);
    EXPECT_EQ(CheckMeasData(&meas), CVL_NOT_RISING);
    EXPECT_EQ(AveMeasip(&meas), CVL_TOO_FEW) << "the second repeat is shorter";
    meas.nreps = 25;
    EXPECT_EQ(CheckMeasData(&meas), CVL_NO_STORAGE);
}

TEST(Processing, RelativeDensitiesAreNeverInfinite)
{
    // A density equal to the maximum would be infinite as a relative density; it comes out as 1.6,
    // the last argument.
    Doubles values = {0, 2};
    RelativeDensityFunction(values.data(), 2, 2, 1.6);
    EXPECT_THAT(values, Near({0, 1.6}));

    Measurements meas(1);
    meas.SetRamp(0, 0, 0.2);
    meas.maxgoals[0] = 2;
    EXPECT_EQ(MakeDMaxRelative(&meas), CVL_FAILED);
    // The ramp was stored as shares of its maximum, so the second patch is 1 / 20 and not 0.01.
    // The refused conversion must leave it so.
    EXPECT_DOUBLE_EQ(meas.xym[0].y[1], 0.05);
}

TEST(Processing, AFlatStretchIsPooledAndTheCurveStillSpansTheGrid)
{
    Measurements meas(1);
    // Neighbours that fall are averaged: 2, 1 become 1.5 and 5, 4 become 4.5. Less the start that
    // gives 0, 0, 1.5, 3, 3 over x scaled to 0..1, and a repeated value is raised by 0.001 to keep
    // the curve rising.
    const Doubles x = {5, 15, 25, 35, 45};
    const Doubles y = {2, 1, 3, 5, 4};
    const Doubles grid = {0, 0.125, 0.5, 0.875, 1};
    meas.maxgoals[0] = 1;
    SetMeasDataVec(&meas, x.data(), y.data(), 5, 0, 0);
    ASSERT_EQ(ProcessMeas(&meas, grid.data(), 5, 0, 0), CVL_OK);
    EXPECT_THAT(Doubles(meas.xym[0].y, meas.xym[0].y + 5), Near({0, 0.001, 1.5, 3, 3.001}));
}

TEST(Measurements, PrintAsAFileAndToTheTrace)
{
    Measurements meas(1);
    const double x[] = {0, 1};
    const double y[] = {0.5, 2};
    SetMeasDataVec(&meas, x, y, 2, 0, 1);
    const TempFile file;
    // The stream is a temporary that ends with this statement, before the file is read back. The
    // file shows y as a share of ymax, 0.5 / 2 = 0.25, whereas the trace below shows the
    // densities.
    PrintMeasFile(&meas, OwnedStream(qel_FileOpen(file.Path(), QEL_FILE_WRITE)).get());
    EXPECT_THAT(
        ReadFile(file.Path()),
        AllOf(HasSubstr("Version: 1\n"),
              EndsWith(
                  "nrepeats: 1\n\nnsamples:2\nymax:2.0000\n    0.0000    0.2500\n    1.0000    1.0000\n")));
    EXPECT_THAT(
        TraceOf([&] { PrintMeasData(1, &meas, "Press"); }),
        AllOf(HasSubstr("REP 0,INK 0\n"), HasSubstr("0.00000 0.50000\n1.00000 2.00000\nEND PRINT XY\n")));
}

TEST(Filters, SpreadASpikeByTheirWeights)
{
    // The spike equals the sum of the weights -3, 12, 17, 12, -3, so the result shows the weights
    // themselves. The first value keeps its 0 where the left -3 would fall.
    Doubles y = {0, 0, 35, 0, 0, 0};
    ASSERT_EQ(fivepolyip(y.data(), 6), CVL_OK);
    EXPECT_THAT(y, Near({0, 12, 17, 12, -3, 0}));

    // The expected values give a point half its own weight and its neighbours the other half, the
    // nearer one more. At x = 1 that is 8 / 4 = 2, and at x = 5 nearly all of the half goes to the
    // 1 beside it. The point crowded on both sides keeps its value.
    Doubles x = {0, 1, 2, 5, 5.0001, 5.0002};
    y = {0, 0, 8, 0, 1, 0};
    EXPECT_EQ(WeightedFilter(x.data(), y.data(), 6), 1);
    EXPECT_THAT(y, Near({0, 2, 4, 0.5, 1, 0}, 1e-3));

    x = {0, 127.5, 255};
    y = {0, 127.5, 0};
    ASSERT_EQ(variablefilterip(x.data(), y.data(), 3), CVL_OK);
    EXPECT_THAT(x, Near({0, 128, 255}));
    EXPECT_THAT(y, Near({0, 125, 0}, 0.1));
}

TEST(Regression, KeepsAFlatToeApartFromTheParabolaAfterIt)
{
    Floats x(30);
    Floats y(30);
    Floats output(30);
    for (int i = 0; i < 30; ++i)
    {
        x[i] = i;
        // Flat at 0.1 up to i = 8, then a parabola that starts at 8.5. A fit of degree 2
        // reproduces either part exactly, but not a span that covers both.
        y[i] = 0.1f + (i > 8 ? 0.06f * (i - 8.5f) + 0.002f * (i - 8.5f) * (i - 8.5f) : 0);
    }
    const auto smooth = [&](int span, int power, int toeOffset, float degree) {
        return RegressionSmoothing(x.data(), y.data(), output.data(), 30, span, power, 0, 0, toeOffset, 0,
                                   degree);
    };
    ASSERT_EQ(smooth(7, 2, 1, 2), CVL_OK);
    EXPECT_THAT(output, Near({y.begin(), y.end()}));
    ASSERT_EQ(smooth(7, 2, CVL_NO_TOE, 2), CVL_OK);
    // With no toe the fit runs across the bend and lifts the last flat point.
    EXPECT_GT(output[8], y[8] + 0.001);
    // The largest offset must not overflow when it is added to an index.
    EXPECT_EQ(smooth(7, 2, INT32_MAX, 1.5f), CVL_OK);

    EXPECT_EQ(smooth(4, 2, 0, 2), CVL_SMOOTH_BAD_SPAN);
    EXPECT_EQ(smooth(7, 4, 0, 2), CVL_SMOOTH_BAD_POWER);
    EXPECT_EQ(smooth(7, 2, 0, 2.5f), CVL_SMOOTH_BAD_DEGREE);
}

TEST(Regression, HoldsTheStartAtTheLeastMean)
{
    const Floats x = {0, 1, 2, 3, 4, 5};
    const Floats y = {0.3f, 0.1f, 0.15f, 0.5f, 0.6f, 0.8f};
    Floats output(6);
    ASSERT_EQ(RegressionSmoothing(x.data(), y.data(), output.data(), 6, 3, 2, 0, 0, CVL_NO_TOE,
                                  CVL_START_AT_LEAST_MEAN, 2),
              CVL_OK);
    // The least mean of three neighbours is (0.3 + 0.1 + 0.15) / 3; the next is already 0.25. The
    // later points stay as they are, since a parabola through three points meets them exactly.
    const double start = 0.55 / 3;
    EXPECT_THAT(output, Near({start, start, start, 0.5, 0.6, 0.8}));
}

} // namespace
