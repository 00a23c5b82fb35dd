/*
 * Times a colour library at writing and reading blobs, evaluating a curve table and moving a
 * curve's point, each against a reference: a plain memory copy, Little CMS, or the same work on
 * fewer points. Both sides of a comparison take their best of 30 runs, and the pair goes to the
 * report with a limit. Work whose trace would fill the output runs with standard output
 * redirected, and results that nobody reads are passed to an empty assembler statement so that the
 * compiler keeps the work.
 */
#include "Benchmark.h"

#include <corvelle/corvelle.h>

#include <fcntl.h>
#include <lcms2.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace
{

constexpr int Runs = 30;
constexpr float Tolerance = 0.005f;

/// Keeps the compiler from dropping work whose result nobody reads.
void Use(const void* result)
{
    // The statement emits no instruction. The pointer as its input and the "memory" clobber make
    // the compiler assume that what it points to is read here, so the stores before it must stay.
    asm volatile("" : : "r"(result) : "memory");
}

/// Runs `work` with the library's trace, which goes to standard output, thrown away.
void Quietly(const std::function<void()>& work)
{
    // Text already in the stdio buffer has to go out before the descriptor changes, or it would
    // end up in /dev/null too.
    std::fflush(stdout);
    // This duplicate is the only way back to the real output once dup2 has replaced the
    // descriptor.
    const int output = dup(STDOUT_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    work();
    dup2(output, STDOUT_FILENO);
    close(output);
    close(nowhere);
}

double QuietBestOf(const std::function<void()>& work)
{
    double best = 0;
    // The redirection encloses all the runs, so opening and duplicating descriptors is not part of
    // any measured time.
    Quietly([&] { best = bench::BestOf(Runs, work); });
    return best;
}

TEST(Colour, BlobOfAMillionFloats)
{
    constexpr int Floats = 1'000'000;
    s_color_dataset dset;
    DSETUTIL_dset_init(&dset);
    // Comes after the init call, because it divides by the component count that the init call
    // sets.
    dset.numSamplesPerSet[0] = Floats / dset.numSourceComponents;
    dset.data = static_cast<float*>(std::malloc(Floats * sizeof(float)));
    dset.data_dimension_1_size = Floats;
    for (int i = 0; i < Floats; ++i)
        dset.data[i] = static_cast<float>(i);

    unsigned char* blob = nullptr;
    uint64_t length = 0;
    const double writing = QuietBestOf([&] {
        // Frees the blob of the run before, so that only one exists at a time; in the first run
        // the pointer is still null. The last run's blob is kept for the reading and copying
        // below.
        DSETUTIL_destroyBufferCreatedFromDset(&blob);
        ASSERT_EQ(DSETUTIL_dset_createBufferFromDset(&dset, &blob, &length), DSET_OK);
    });
    const double reading =
        QuietBestOf([&] { ASSERT_EQ(DSETUTIL_dset_createDsetFromBuffer(&dset, blob, length), DSET_OK); });
    // Allocates, copies and frees the same number of bytes as the blob has.
    const double copying = bench::BestOf(Runs, [&] {
        void* copy = std::malloc(length);
        Use(std::memcpy(copy, blob, length));
        std::free(copy);
    });
    DSETUTIL_destroyBufferCreatedFromDset(&blob);
    dset_free(&dset);

    bench::Report("Writing a blob of 1,000,000 floats, against malloc and memcpy", writing, copying, 8);
    bench::Report("Reading a blob of 1,000,000 floats, against malloc and memcpy", reading, copying, 8);
}

// The evaluator is a template parameter, so that the loop calls it directly without the cost of a
// std::function. The inputs run from 0 to 0.999999 and never reach 1.
template <typename Evaluate>
double TimeEvaluations(Evaluate evaluate)
{
    constexpr int Inputs = 1'000'000;
    return bench::BestOf(Runs, [&] {
        for (int i = 0; i < Inputs; ++i)
        {
            const float output = evaluate(static_cast<float>(i) / Inputs);
            Use(&output);
        }
    });
}

TEST(Colour, EvaluatingATable)
{
    constexpr int Entries = 256;
    std::vector<float> values;
    std::vector<cmsUInt16Number> words;
    for (int i = 0; i < Entries; ++i)
    {
        // Both tables hold the same curve: entry 0 is 0 in each, and entry 255 is 1.0 here and
        // 65,535 in the 16-bit one.
        values.push_back(std::pow(i / (Entries - 1.0f), 1.8f));
        words.push_back(std::lround(values.back() * UINT16_MAX));
    }
    CurveTable table;
    ASSERT_EQ(CurveTableCreate(&table, Entries, values.data(), 1), 0);
    // Little CMS evaluates a 16-bit table faster than a float one, so that is the one to beat.
    cmsToneCurve* reference = cmsBuildTabulatedToneCurve16(nullptr, Entries, words.data());

    const double ours = TimeEvaluations([&](float x) { return CurveEvaluate(&table.curve, x); });
    const double theirs = TimeEvaluations([&](float x) { return cmsEvalToneCurveFloat(reference, x); });
    cmsFreeToneCurve(reference);
    CurveDestroy(&table.curve);
    bench::Report("1,000,000 CurveEvaluate, against cmsEvalToneCurveFloat", ours, theirs, 1);
}

// Builds an object with evenly spaced points in each of four channels, then times 1,000 moves of
// one point, each followed by computing all the channels' tables. Only the inner points are added:
// for 5 points the gap is 0.25 and the loop adds 0.25, 0.5 and 0.75, while the two ends come with
// the object.
double TimeDragSteps(int pointsPerChannel)
{
    constexpr int Channels = 4;
    constexpr int Samples = 256;
    constexpr int Steps = 1000;
    const float gap = 1.0f / static_cast<float>(pointsPerChannel - 1);
    DObj object = nullptr;
    DSETAPI_DObjCreateNChannelCustomPoints(&object, Channels);
    for (int c = 0; c < Channels; ++c)
        for (int i = 1; i + 1 < pointsPerChannel; ++i)
            DSETAPI_AddSinglePoint(object, c, nullptr, i * gap, std::sqrt(i * gap), Tolerance);

    std::vector<float> table(Channels * Samples);
    unsigned index = 2;
    const double best = bench::BestOf(Runs, [&] {
        for (int step = 0; step < Steps; ++step)
        {
            // Alternates between two places, so that each step really moves the point. With 5
            // points these are 0.5 and 0.525, still short of the neighbour at 0.75, so the order
            // of the points holds.
            ASSERT_EQ(DSETAPI_ModifyPoint(object, 0, &index, (2 + 0.1f * (step % 2)) * gap, 0.3f, Tolerance),
                      DSET_OK);
            ASSERT_EQ(DSETAPI_ComputeCustomCurvesNChannel(object, Channels, Samples, table.data()), CVL_OK);
        }
    });
    // Shows that the ends were there and that no point was lost or merged, so the timing is for
    // the intended count.
    EXPECT_EQ(object->numCusSplinePointsPerSet[0], pointsPerChannel);
    Quietly([&] { DSETAPI_DObjDestroy(&object); });
    return best;
}

TEST(Colour, DragStep)
{
    const double many = TimeDragSteps(64);
    // There are 12.8 times as many points, but the tables have 256 samples a channel in both
    // cases, so a step may take at most three times as long.
    bench::Report("1,000 drag steps with 64 points a channel, against 5", many, TimeDragSteps(5), 3);
}

} // namespace
