/*
 * Tests the data set record itself: its consistency check, attributes, channel names, saving and
 * loading, text dumps, densities and the trace. Most tests start from a sample file, a new object
 * or an empty record, change it through the library or directly in its fields, and then read the
 * fields or the captured trace. Some state outlives a record, namely the fixed clock and the trace
 * levels, so the tests that set it put it back.
 */
#include "Support.h"

#include <orvane/numeric/Clock.h>

#include <cstring>

using namespace test;
using namespace testing;

namespace
{

constexpr char Measured[] = "measured-cmyk.dset";

TEST(Check, NamesTheRuleThatFails)
{
    // Each entry breaks a record in one way and names a part of the message that the check must
    // write. Most of them leave the sizes plausible at first sight, so a check that just adds or
    // multiplies in 32 bits would let them through.
    const std::pair<std::function<void(DObj)>, const char*> cases[] = {
        {[](DObj d) { d->origmax_dimension_1_size = 3; }, "Bad origmax size: 3 (should be 4)"},
        {[](DObj d) { std::free(std::exchange(d->currentmax, nullptr)); }, "Bad currentmax size"},
        {[](DObj d) { d->measSpace = DSET_MEAS_CIELAB; }, "Bad origmax size: 4 (should be 3)"},
        {[](DObj d) { d->sourceSpace = DSET_SOURCE_K; }, "Invalid measSpace: 0"},
        {[](DObj d) { d->numRepeats = 0x40000001; }, "Bad numSamplesPerSet size: 4 (should be 4294967300)"},
        {[](DObj d) { d->numMeasComponents = 0x40000001; }, "Bad data size"},
        {[](DObj d) { d->numSamplesPerSet[0] = -1, d->numSamplesPerSet[1] = 43; }, "Bad data size"},
        {[](DObj d) { d->data[2 * 23 + 1] = 0; }, "not monotonically increasing at 1, 2.\n"},
        {[](DObj d) { d->numCusSplinePointsPerSet_dimension_1_size = 3; }, "size: 3 (should be 4 or 0)"},
        {[](DObj d) { d->numCusSplinePointsPerSet[0] = -1, d->numCusSplinePointsPerSet[1] = 1; },
         "Bad cusSplinePoints size"},
        {[](DObj d) { dset_attr_setValueForKey(d, "A", std::string(511, 'x').c_str()); },
         "Bad attribute: 0 size: 513"},
    };
    // Loaded once and copied for each case, so that the damage of one case cannot cause the
    // message of another.
    const Object target("target-cmyk.dset");
    for (const auto& [damage, message] : cases)
    {
        const Object damaged(target);
        damage(damaged);
        EXPECT_THAT(TraceOf([&] { EXPECT_EQ(dset_check(damaged), DSET_FAILED); }), HasSubstr(message));
    }
}

TEST(Attributes, SettingMatchesTheWholeKeyAndRemovingAPrefix)
{
    Record dset;
    for (const auto& [key, value] : {std::pair{"AB", "1"}, {"N", "x"}, {"A", "2"}, {"AB", "3"}})
        ASSERT_EQ(dset_attr_setValueForKey(&dset, key, value), DSET_OK);
    const auto texts = [&] {
        return std::vector<std::string>(dset.attributes, dset.attributes + dset.attributes_dimension_1_size);
    };
    // The second AB replaces the first in its place, and setting A does not touch AB. Counting and
    // removing go by the initial text, so there "A" stands for both.
    EXPECT_THAT(texts(), ElementsAre("AB=3", "N=x", "A=2"));
    EXPECT_EQ(dset_attr_countAttrsWithInitialText(&dset, "A"), 2);

    dset_attr_removeAttrsWithInitialText(&dset, "A");
    EXPECT_THAT(texts(), ElementsAre("N=x"));
}

TEST(Separations, ReorderingFollowsTheNamesOrChangesNothing)
{
    const Object object(4);
    DSETAPI_AddSinglePoint(object, 3, nullptr, 0.3f, 0.4f, Tol);
    // Taken before sourceSpace is set below. The object must still equal this copy afterwards, so
    // Equals does not take that field into account.
    const Object before(object);
    const char* const names[] = {"Black", "Cyan", "Gold", nullptr};
    EXPECT_EQ(dset_reorderCustomPlates(object, names, 3), DSET_ERROR) << "its channels have no names";
    object->sourceSpace = DSET_SOURCE_CMYK;
    // Four entries reach the null pointer at the end of `names`. The refusal has to come before
    // any channel is moved.
    EXPECT_EQ(dset_reorderCustomPlates(object, names, 4), DSET_ERROR) << "a null name cannot be stored";
    EXPECT_THAT(object.Names(), ElementsAre("Cyan", "Magenta", "Yellow", "Black"));
    EXPECT_TRUE(object.Equals(before));

    ASSERT_EQ(dset_reorderCustomPlates(object, names, 3), DSET_OK);
    // Channels are matched by name: Black brings its points from 3 to 0 and Cyan from 0 to 1. Gold
    // has no predecessor and starts empty.
    EXPECT_EQ(object.Points(0), before.Points(3));
    EXPECT_EQ(object.Points(1), before.Points(0));
    EXPECT_THAT(object.Points(2), IsEmpty());
    // PLATES is no longer a number, so four names are read again. The fourth was never stored and
    // shows as "(null)".
    dset_attr_setValueForKey(object, "PLATES", "many");
    EXPECT_THAT(object.Names(), ElementsAre("Black", "Cyan", "Gold", "(null)"));
}

TEST(Dumps, ASavedSetIsStampedAndShowsEveryField)
{
    std::tm moment{};
    strptime("2031-07-08 01:28:09", "%F %T", &moment);
    // Lets mktime find out whether daylight saving time applies, so that the local time in the
    // stamp is the one given above in whatever zone the test runs.
    moment.tm_isdst = -1;
    S_TimeFix(std::mktime(&moment));
    Record filled;
    Record loaded;
    dsetinfo info{7, 9};
    const TempFile file;
    ASSERT_EQ(dset_fill(&filled), DSET_OK);
    DSETAPI_AddSinglePoint(&filled, 0, nullptr, 0.25f, 0.5f, Tol);
    ASSERT_EQ(dset_fileSave(&filled, &info, file.Path(), 0), DSET_OK);
    // Gives the real clock back; otherwise later tests would go on with the fixed time.
    S_TimeFix(std::nullopt);
    // Cleared so that the 9 expected below can come only from the file.
    info = {};
    ASSERT_EQ(dset_fileLoad(&loaded, &info, file.Path()), DSET_OK);
    EXPECT_THAT(TraceOf([&] { dset_showInfo(&info); }),
                EndsWith("lockStatus:         0\napprox:             9\n"));

    const std::string head = "version:            3.0.0\n"
                             "datetime:           20310708012809\n"
                             "dataType:           0 <MEAS>\n"
                             "description:        \xEF\xBB\xBFSample XYZ measurements\n"
                             "dataStyle:          0 <UNCAL>\n"
                             "comments:           \xEF\xBB\xBFTest only: From XYZ example file\n"
                             "instrument:         INSTR_TOP_CM1000\n"
                             "sourceSpace:        0 <CMYK>\n"
                             "measSpace:          4 <CIEXYZ>\n"
                             "measScale:          2 <ABSOLUTE>\n"
                             "whitePoint:         96.419998 100.000000 82.489998\n"
                             "attributes:         (0) MEDIA_SETTING=MEDIA_INKJET\n"
                             "attributes_dimension_1_size: 1\n"
                             "username:           FACTORY_USER\n"
                             "numRepeats:         1\n"
                             "numSetsPerRepeat:   1\n"
                             "origmax:            85.650002 87.750000 80.010002 \n"
                             "origmax_dimension_1_size: 3\n"
                             "currentmax:         85.650002 87.750000 80.010002 \n"
                             "currentmax_dimension_1_size: 3\n"
                             "numSamplesPerSet:   28 \n"
                             "numSamplesPerSet_dimension_1_size: 1\n"
                             "numSourceComponents:1\n"
                             "numMeasComponents:  3\n";
    // 112 values are 28 samples of one x and three measured components. The added point brings the
    // two ends with it, which makes three points or six values.
    const std::string tail = "data_dimension_1_size: 112\n"
                             "numCusSplinePointsPerSet: 3 \n"
                             "numCusSplinePointsPerSet_dimension_1_size: 1\n"
                             "splineMethod: 1 <QEL_1>\n"
                             "cusSplinePoints: \n"
                             "  Set #0, Spline Points:3\n"
                             " 0.000 0.000  0.250 0.500  1.000 1.000 \n"
                             "cusSplinePoints_dimension_1_size: 6\n"
                             "privateData_dimension_1_size: 0\n"
                             "reserved_dimension_1_size: 0\n";
    // Exactly the length of the text and its terminator. One byte less must be refused.
    std::vector<char> text(head.size() + tail.size() + 1);
    EXPECT_EQ(dset_showToBuffer(&loaded, text.data(), text.size()), DSET_OK);
    EXPECT_EQ(text.data(), head + tail);
    EXPECT_EQ(dset_showToBuffer(&loaded, text.data(), text.size() - 1), DSET_NO_MEMORY);
    // The trace shows the samples between the same head and tail, which the buffer version leaves
    // out.
    EXPECT_THAT(
        TraceOf([&] { EXPECT_EQ(dset_show(&loaded), DSET_OK); }),
        AllOf(HasSubstr("***dset_show***\n" + head + "data: Set #0, Samples: 28\n  x: 1.000000   y: 85.65"),
              EndsWith("  x: 28.000000   y: 0.410000 0.420000 0.490000 \n" + tail +
                       "          ***END dset_show***\n")));
}

TEST(Dumps, AnInvalidSetEndsAtTheWhitePoint)
{
    Record dset;
    dset.numRepeats = dset.numSetsPerRepeat = 1;
    // The text contains printf conversions and must come out unchanged. Used as a format it would
    // read arguments that do not exist, and %n would write through one. It is allocated with
    // strdup because the record's strings belong to the C heap.
    dset.comments = strdup("100%s%n");
    EXPECT_THAT(TraceOf([&] { EXPECT_EQ(dset_show(&dset), DSET_BAD_DATA); }),
                AllOf(HasSubstr("-1 <Invalid measSpace>"), HasSubstr("100%s%n\n"),
                      HasSubstr("instrument:         <NULL>"),
                      EndsWith("0.000000\nIncorrect sizes: Will not print any more info\n")));
    char text[1024];
    EXPECT_EQ(dset_showToBuffer(&dset, text, sizeof text), DSET_ERROR);
    EXPECT_THAT(text, HasSubstr("-1 <Invalid measspace>"));
}

TEST(Densities, GoThroughTheCustomCurveAndThenTheChannelsResponse)
{
    const Object dset(Measured);
    // A channel has 21 patches of two values, x and then density, hence the 2 and the 1.
    const auto patch = [&](int channel, int i) { return dset->data[(21 * channel + i) * 2 + 1]; };
    // 0.525 lies midway between patch 10 at 0.5 and patch 11 at 0.55.
    EXPECT_NEAR(dset_computeDensity(dset, 2, 0.525f), (patch(2, 10) + patch(2, 11)) / 2, 1e-4);

    DSETAPI_AddSinglePoint(dset, 1, nullptr, 0.4f, 0.25f, Tol);
    const float inputs[] = {0.4f, 1, 1.5f};
    Floats densities(3);
    EXPECT_EQ(dset_computeDensities(dset, 1, 3, inputs, densities.data()), DSET_OK);
    // The custom curve turns 0.4 into 0.25, which is patch 0.25 * 20 = 5. An input of 1.5 is out
    // of range and gives the density of the first patch, not of the last.
    EXPECT_THAT(densities, Near({patch(1, 5), patch(1, 20), patch(1, 0)}));
    for (const int channel : {-1, 4, INT32_MAX})
        EXPECT_EQ(dset_computeDensity(dset, channel, 0.5f), 0);
}

TEST(Trace, LevelsDecideWhatIsWrittenAndLongLinesAreCut)
{
    const std::string written = TraceOf([] {
        ctrace(1000, "a");
        ctrace(1001, "b");
        traceDSET(2, "c\n");
        setDSETTrace(2);
        traceDSET(2, "d%d\n", 1);
        traceCVL(2, "e\n");
        // Puts the level back for the tests that follow.
        setDSETTrace(1);
        ctrace(1, "%s", std::string(3000, 'f').c_str());
    });
    // A newline is added where the text has none, as after "a", but not doubled after "d1". The
    // 3000 characters are cut to 2048 and still end their line.
    EXPECT_EQ(written, "a\nDSET: d1\n" + std::string(2048, 'f') + '\n');
}

} // namespace
