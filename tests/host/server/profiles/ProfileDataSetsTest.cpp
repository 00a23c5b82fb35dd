/*
 * Checks how colour data sets are loaded, changed, saved and dropped. A loaded set belongs to the
 * caller, and changes to it reach the server only through a save or print call. SaveOutputDataSet,
 * target imports and scans leave a pending set that later loads return until it is dropped, while
 * SaveOutputProfile writes one that survives a restart. Many tests recognise a set by its curves,
 * so they load it again after each step and compare.
 */
#include "ProfilesFixture.h"

#include <future>

namespace
{

// Four curves, one for each ink channel. Bent differs by its middle point, and 0.5 and 0.25 are
// exact in binary, so curves can be compared for equality after a round trip.
const DataSet::Curves Straight(4, {{0, 0}, {1, 1}});
const DataSet::Curves Bent(4, {{0, 0}, {0.5f, 0.25f}, {1, 1}});

class ProfileDataSets : public ProfilesFixture
{
protected:
    using Loaded = std::unique_ptr<s_color_dataset, int (*)(s_color_dataset*)>;

    // The output profile matters only for a simulation profile and may be left out. On failure the
    // result is null, and unique_ptr then does not call DSET_destroy.
    Loaded Load(const wxString& profile, const wxString& output = {})
    {
        s_color_dataset* set = nullptr;
        const long result =
            TypeOf(profile) == Output
                ? manager->LoadOutputProfile(Id(profile), &set)
                : manager->LoadSimulatonProfile(Id(profile), output.empty() ? output : Id(output), &set);
        // The return code and the pointer have to agree: no set after an error, and no success
        // without a set.
        EXPECT_EQ(result == 0, set != nullptr);
        return {set, DSET_destroy};
    }

    Loaded LoadBent(const wxString& profile)
    {
        Loaded set = Load(profile);
        SetCurves(*set, Bent);
        return set;
    }

    void Scan(const wxString& profile)
    {
        // A failed ASSERT here leaves only this helper, and the calling test goes on.
        ASSERT_EQ(manager->ScanVevoVozoPage(Id(profile)), 0);
        // The status is asked first from another thread and then from this one, so it must not
        // depend on the thread that started the scan, nor be used up by the first answer.
        EXPECT_EQ(std::async(std::launch::async, [&] { return manager->CheckScanStatus(); }).get(), 0);
        EXPECT_EQ(manager->CheckScanStatus(), 0);
    }
};

} // namespace

TEST_F(ProfileDataSets, APendingSetIsLoadedUntilItIsDroppedOrItsSessionEnds)
{
    const std::function<void()> endings[] = {[&] { manager->UnSaveProfile(Id(Plain), "OUTPUT"); },
                                             [&] { manager->UnSaveOutputProfile(Id(Plain)); },
                                             [&] { server->EndSession(); }};
    for (const auto& end : endings)
    {
        // Each round saves afresh, because the previous ending dropped the set. The temporary from
        // LoadBent lives until the call is over, so its raw pointer stays valid that long.
        ASSERT_EQ(manager->SaveOutputDataSet(Id(Plain), LoadBent(Plain).get()), 0);
        EXPECT_EQ(CurvesOf(*Load(Plain)), Bent);
        end();
        EXPECT_EQ(CurvesOf(*Load(Plain)), Straight);
    }
}

TEST_F(ProfileDataSets, OnlyASoundSetOfAnUnlockedProfileIsSaved)
{
    EXPECT_FALSE(Load(Damaged));
    // Plain is locked and refuses a permanent save, although it accepted a pending set in the test
    // above.
    EXPECT_NE(manager->SaveOutputProfile(Id(Plain), LoadBent(Plain).get()), 0);
    ASSERT_EQ(manager->SaveOutputProfile(Id(Recycled), LoadBent(Recycled).get()), 0);

    const Loaded unsound = Load(Gloss);
    unsound->data_dimension_1_size = 0;
    EXPECT_NE(manager->SaveOutputProfile(Id(Recycled), unsound.get()), 0);
    EXPECT_NE(manager->SaveOutputProfile(Id(Recycled), nullptr), 0);

    RestartHost();
    // The good save came before the two refused ones and is still what the store holds.
    EXPECT_EQ(CurvesOf(*Load(Recycled)), Bent);
    EXPECT_EQ(CurvesOf(*Load(Plain)), Straight);
}

TEST_F(ProfileDataSets, EachPairHasItsOwnPaperWhiteWhichCopiesAndGoesWithItsProfiles)
{
    const Loaded set = Load(Newsprint, Gloss);
    const float usual = set->whitePoint[1];
    EXPECT_NEAR(usual, 66, 0.5);
    set->whitePoint[1] = 90;
    // Setting the same key twice replaces its value, so a single attribute, "HSL=2.0,", is
    // expected in the copy below.
    for (const char* text : {"HSL=1.0,", "HSL=2.0,"})
        ASSERT_EQ(manager->ModifyDataSetAttribute(set.get(), text), 0);
    ASSERT_EQ(manager->SaveSimulatonProfile(Id(Newsprint), Id(Gloss), set.get()), 0);
    EXPECT_EQ(Load(Newsprint, Coated)->whitePoint[1], usual);

    // Taken after the pair was saved, so the later comparison shows that deleting the copy removes
    // its own entries and leaves the original pair alone.
    const auto keys = server->Data().Keys("profile");
    wxString id;
    ASSERT_EQ(manager->CopyProfile(CMYKSource, "Copy", "Copy", Id(Newsprint), id), 0);
    const Loaded copied = Load("Copy", Gloss);
    EXPECT_EQ(copied->whitePoint[1], 90);
    ASSERT_EQ(copied->attributes_dimension_1_size, 1);
    EXPECT_STREQ(copied->attributes[0], "HSL=2.0,");

    ASSERT_EQ(Delete("Copy"), 0);
    EXPECT_EQ(server->Data().Keys("profile"), keys);
    const std::string gloss = Id(Gloss).utf8_string();
    ASSERT_EQ(Delete(Gloss), 0);
    // The pair with Newsprint also carries the id of Gloss in its key, so it has to go although
    // Newsprint stays.
    EXPECT_THAT(server->Data().Keys("profile"), Each(Not(HasSubstr(gloss))));
}

TEST_F(ProfileDataSets, ATargetChangesThePendingDensitiesAndJunkChangesNothing)
{
    const std::string header = "HALVO_TARGET 1\n",
                      rows = "0 .1 .1 .1 .1\n25 .2 .2 .2 .2\n50 .5 .5 .5 .5\n75 1 1 1 1\n";
    // In order: binary data, no rows, no row for 100, no header, a value short, a value too many,
    // a density that falls from 1 to 0.5, one far out of range, and a decimal comma. The first
    // needs its length, or the text would end at the zero byte.
    for (const std::string& junk :
         {std::string("\0\1", 2), header, header + rows, rows + "100 2 2 2 2", header + rows + "100 2 2 2",
          header + rows + "100 2 2 2 2 2", header + rows + "100 2 2 2 0.5", header + rows + "100 2 2 2 1e30",
          header + rows + "100 2,0 2 2 2"})
        EXPECT_NE(manager->ImportTarget(Id(Gloss), FileWith(junk)), 0) << junk;
    EXPECT_TRUE(ParseTarget(header + rows + "100 2 2 2 2 # solid\r\n\r\n"));

    const Loaded before = Load(Gloss);
    EXPECT_FLOAT_EQ(before->currentmax[2], 1.52f);
    ASSERT_EQ(
        manager->ImportTarget(Id(Gloss), test::SourceFile("resources/samples/targets/gloss.ct0").string()),
        0);
    EXPECT_FLOAT_EQ(Load(Gloss)->currentmax[2], 1.10f);
    // The target moves the density from 1.52 to 1.10 and leaves the curves as they were. Dropping
    // the pending set brings 1.52 back.
    EXPECT_EQ(CurvesOf(*Load(Gloss)), CurvesOf(*before));
    manager->UnSaveOutputProfile(Id(Gloss));
    EXPECT_FLOAT_EQ(Load(Gloss)->currentmax[2], 1.52f);
}

TEST_F(ProfileDataSets, AScanReplacesUserPointsAndRefinesItsOwn)
{
    server->SetCapability(ProfileCapability::ScanDelay, 0);
    const auto balanced = CurvesOf(*Load(Matte));
    Scan(Gloss);
    // Gloss ends up with exactly the curves that Matte already had, so its own points had no
    // influence on the scan.
    EXPECT_EQ(CurvesOf(*Load(Gloss)), balanced);

    Scan(Matte);
    const Loaded refined = Load(Matte);
    // Matte already holds points from a scan, so a new scan builds on them and lifts this one by
    // 0.01 instead of starting over.
    EXPECT_NEAR(CurvesOf(*refined)[0][2].y, balanced[0][2].y + 0.01, 1e-4);

    EXPECT_EQ(manager->GetDataSetComments(refined->comments), "QEL_VEVOVOZO");
    ASSERT_EQ(manager->RemoveVevoVozoEditPoints(Id(Matte), refined.get()), 0);
    EXPECT_EQ(manager->GetDataSetComments(refined->comments), "");
    EXPECT_EQ(CurvesOf(*refined), Straight);
    // The removal changes the set passed in and also what the next load returns.
    EXPECT_EQ(CurvesOf(*Load(Matte)), Straight);

    for (const int delay : {-1, 3'600'000})
    {
        server->SetCapability(ProfileCapability::ScanDelay, delay);
        EXPECT_EQ(manager->ScanVevoVozoPage(Id(Recycled)), 0);
        // With either delay the scan starts without an error, and the failure appears only when
        // the status is asked.
        EXPECT_NE(manager->CheckScanStatus(), 0);
    }
    EXPECT_EQ(CurvesOf(*Load(Recycled)), Straight);
}

TEST_F(ProfileDataSets, PrintsRecordKeysAndTheCurvesTheyWereGiven)
{
    Use(SampleServer::Older);
    wxArrayString sizes, trays;
    manager->GetPaperSizeInputTray(sizes, trays);
    const Loaded set = LoadBent(Plain);
    EXPECT_EQ(manager->PrintVevoVozoPage(Id(Plain), sizes[1], trays[1]), 0);
    EXPECT_EQ(manager->PrintComparisonPage(Id(Plain), "OUTPUT", "TRAY_1", "SIZE_A3", set.get()), 0);
    EXPECT_EQ(manager->PrintPaperSimulationPage(Id(Newsprint), Id(Plain), "TRAY_1", "SIZE_A4", set.get()), 0);
    server->GetFaults().Refuse("Print");
    EXPECT_NE(manager->PrintCalibPSPage(Id(Plain), "OUTPUT", set.get()), 0);

    const auto jobs = server->Jobs();
    // The refused fourth print leaves no job behind.
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(jobs[0].details["paperSize"], "SIZE_LETTER");
    EXPECT_EQ(jobs[0].details["paperSource"], "TRAY_2");
    EXPECT_EQ(jobs[1].details["paperSize"], "SIZE_A3");
    // Fourth channel, second point, y value: the 0.25 of Bent, which shows that the job carries
    // the curves passed in and not the stored ones.
    EXPECT_EQ(jobs[1].details["curves"][3][1][1], 0.25);
    EXPECT_EQ(TextOf(jobs[2].details["outputProfile"]), Id(Plain));
    EXPECT_FLOAT_EQ(jobs[2].details["whitePoint"][0].asFloat(), set->whitePoint[0]);
}
