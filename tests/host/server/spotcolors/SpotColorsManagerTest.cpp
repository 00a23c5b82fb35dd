/*
 * Drives the spot colour manager against the sample colour server: reading groups and swatches,
 * changing them, moving groups in and out of ICC files, and listening for a default changed
 * elsewhere. Swatch lists go back to the manager after use, so Colours copies them into records
 * that a test can keep. Changes return 0 on success, and the tests then read the group again, in
 * some cases after a restart, to see what the server kept. Injected faults show that a refused
 * change leaves the groups as they were.
 */
#include "server/managers/DocumentChecks.h"
#include "server/managers/profiles/SimulatedProfilesManager.h"
#include "server/managers/spotcolors/SimulatedSpotColors.h"
#include "server/managers/spotcolors/samples/SampleSpotColors.h"
#include "support/Fixtures.h"

#include <lcms2.h>

#include <numeric>
#include <thread>

using namespace testing;
using enum enumProfileType;

namespace
{

class SpotColorsManagerTest : public test::ServerTest
{
protected:
    SpotColorsManagerTest() { Use(); }

    // Also called after a restart, when the old pointers no longer serve, and after a group has
    // been added elsewhere.
    void Use()
    {
        server = &Connect(SampleServer::Color);
        manager = &server->Get<SimulatedSpotColors>();
        manager->Initialize(nullptr, nullptr);
    }

    wxString GroupId(const wxString& name) const { return manager->GetProfileIdFromName(name); }
    // The position in the manager's list of groups, or -1 when no group has the name. It can
    // change as groups come and go, so look it up just before use.
    long Row(const wxString& name)
    {
        SpotColorsManager::ProfileList* groups = nullptr;
        manager->GetProfiles(SpotColorGroup, groups);
        for (size_t i = 0; i < groups->size(); ++i)
        {
            if ((*groups)[i]->GetDisplayName() == name)
                return static_cast<long>(i);
        }
        return -1;
    }
    // Gives an empty id when no output has the description. Colours reads an empty id as Halvo
    // Plain.
    wxString OutputId(const wxString& description) const
    {
        wxArrayString names, ids;
        manager->GetProfiles(Output, names, ids);
        const int at = names.Index(description);
        return at == wxNOT_FOUND ? wxString() : ids[at];
    }

    /// The colours of a group through an output profile, as records that the test owns.
    std::vector<stSwatch> Colours(const wxString& group, const wxString& output = {})
    {
        SpotColorsManager::SwatchList list;
        EXPECT_EQ(manager->GetAllColorSwatches(output.empty() ? OutputId("Halvo Plain") : output,
                                               GroupId(group), list),
                  0);
        // Copied before the release, after which the pointers in the list must not be followed.
        std::vector<stSwatch> colours;
        for (const stSwatch* swatch : list)
            colours.push_back(*swatch);
        manager->ReleaseAllColorSwatches(list);
        return colours;
    }
    std::vector<wxString> Names(const wxString& group)
    {
        std::vector<wxString> names;
        for (const stSwatch& swatch : Colours(group))
            names.push_back(swatch.name);
        return names;
    }

    HalvoServer* server = nullptr;
    SimulatedSpotColors* manager = nullptr;
};

stSwatch NewSwatch(const wxString& name)
{
    stSwatch swatch;
    swatch.name = name;
    swatch.strength = 100;
    swatch.L = 32640; // 50
    // In 16-bit ICC Lab 32768 is zero on both axes, so the colour is neutral; for L, 65280 is 100,
    // which makes 32640 the middle.
    swatch.a = swatch.b = 32768;
    swatch.cmyk[0] = 40;
    swatch.cmyk[3] = 90;
    return swatch;
}

} // namespace

TEST_F(SpotColorsManagerTest, ColorantsFollowTheOutputProfileAndLabStays)
{
    ASSERT_TRUE(server->ChangeElsewhere(AddSevenColorOutput));
    const auto plain = Colours(SampleSpotGroup::House, OutputId("Halvo Plain"));
    const auto seven = Colours(SampleSpotGroup::House, OutputId(SampleSevenColorOutput));
    ASSERT_EQ(plain.size(), 8u);
    ASSERT_EQ(seven.size(), plain.size());
    EXPECT_EQ(Colours(SampleSpotGroup::Library).size(), static_cast<size_t>(SampleLibrarySize));

    // One differing colour is enough, because a colour may come out alike through both outputs.
    bool different = false;
    for (size_t i = 0; i < plain.size(); ++i)
    {
        EXPECT_EQ(seven[i].name, plain[i].name);
        EXPECT_EQ(std::tie(seven[i].L, seven[i].a, seven[i].b), std::tie(plain[i].L, plain[i].a, plain[i].b));
        EXPECT_THAT(plain[i].extra, Each(0));
        different |=
            !std::equal(std::begin(plain[i].cmyk), std::end(plain[i].cmyk), std::begin(seven[i].cmyk));
    }
    EXPECT_TRUE(different);
}

TEST_F(SpotColorsManagerTest, ChangesToColoursSurviveARestart)
{
    const wxString out = OutputId("Halvo Plain");
    const wxString house = GroupId(SampleSpotGroup::House);
    const stSwatch added = NewSwatch("Ink 1");
    // Inserted at index 1, behind the first colour. The refused call passes -1, which puts a
    // colour at the end, so there the taken name is what stands in the way.
    ASSERT_EQ(manager->AddColor(out, house, 1, &added, false), 0);
    EXPECT_NE(manager->AddColor(out, house, -1, &added, false), 0) << "a name that the group has";

    const stSwatch read = Colours(SampleSpotGroup::House)[0];
    stSwatch edited = read;
    edited.cmyk[1] = 200;
    ASSERT_EQ(manager->EditSwatch(out, house, &edited, &read), 0);

    // The list is held until both renames are done, since they take its records.
    SpotColorsManager::SwatchList list;
    manager->GetAllColorSwatches(out, house, list);
    ASSERT_EQ(manager->RenameSwatches(out, house, {list[2]}, wxArrayString(1, "Harbour Deep"), false), 0);
    EXPECT_NE(manager->RenameSwatches(out, house, {list[3]}, wxArrayString(1, "Harbour Deep"), false), 0);
    manager->ReleaseAllColorSwatches(list);

    std::vector<wxString> names = Names(SampleSpotGroup::House);
    // Moves the first colour to the end. Ink 1 then comes first and the edited colour last, which
    // the checks after the restart rely on.
    std::rotate(names.begin(), names.begin() + 1, names.end());
    ASSERT_EQ(manager->ReorderSwatches(out, house, wxArrayString(names.size(), names.data())), 0);
    const stSwatch gone = Colours(SampleSpotGroup::House)[3];
    ASSERT_EQ(manager->DeleteSwatch(out, house, &gone, false), 0);
    // Keeps the expected names in step: the deleted record was at index 3 of the reordered group.
    names.erase(names.begin() + 3);

    Restart();
    Use();
    EXPECT_EQ(Names(SampleSpotGroup::House), names);
    const auto colours = Colours(SampleSpotGroup::House);
    EXPECT_EQ(colours.back().cmyk[1], 200);
    EXPECT_EQ(colours[0].name, "Ink 1");
    // Eight colours to start with, one added and one deleted, so the group's count must be 8
    // again.
    EXPECT_EQ((*[&] {
                  SpotColorsManager::ProfileList* groups = nullptr;
                  manager->GetProfiles(SpotColorGroup, groups);
                  return groups;
              }())[Row(SampleSpotGroup::House)]
                  ->colorCount,
              8);
}

TEST_F(SpotColorsManagerTest, EachRefusedChangeLeavesTheGroupsAsTheyWere)
{
    const wxString out = OutputId("Halvo Plain");
    const wxString house = GroupId(SampleSpotGroup::House);
    const stSwatch added = NewSwatch("Ink 2");
    const stSwatch read = Colours(SampleSpotGroup::House)[0];
    stSwatch first = read;
    // The strings must equal the names in the server's change log, which is compared below. The
    // changes run one after another on the same groups; because each is refused, the rows and
    // records they use stay valid.
    const std::vector<std::pair<const char*, std::function<long()>>> changes = {
        {"AddColor", [&] { return manager->AddColor(out, house, -1, &added, false); }},
        {"EditSwatch",
         [&] {
             // The record is shared with DeleteSwatch below, which therefore gets one whose L
             // differs from the stored value.
             first.L = 1000;
             return manager->EditSwatch(out, house, &first, &read);
         }},
        {"DeleteSwatch", [&] { return manager->DeleteSwatch(out, house, &first, false); }},
        {"CreateColorProfile", [&] { return manager->CreateColorProfile(out, 0, "New"); }},
        {"RenameProfile", [&] { return manager->RenameProfile(Row(SampleSpotGroup::House), "Renamed"); }},
        {"DeleteProfile", [&] { return manager->DeleteProfile(Row(SampleSpotGroup::Brand)); }},
        {"CopyProfile", [&] { return manager->CopyProfile(out, Row(SampleSpotGroup::Brand), 0, "A", "B"); }},
        {"SetSTPriorityList", [&] { return manager->SetSTPriorityList(0, Row(SampleSpotGroup::Empty)); }},
    };
    // Takes the names and ids of the groups and the L of the first House colour, the value that
    // EditSwatch tries to change.
    const auto before = [&] {
        wxArrayString names, ids;
        manager->GetProfiles(SpotColorGroup, names, ids);
        return std::pair(names, Colours(SampleSpotGroup::House).front().L);
    };
    const auto original = before();
    for (const auto& [name, change] : changes)
    {
        // The fault covers one change, so it is set again for each entry. The refused attempt is
        // logged too, and a single log entry means that the call asked for a single change.
        server->GetFaults().RefuseNextChange();
        EXPECT_NE(change(), 0) << name;
        EXPECT_EQ(server->GetFaults().TakeChangeLog(), std::vector<std::string>{name});
        EXPECT_EQ(before(), original) << name;
    }
    // No fault is set here: the user's rights alone refuse the change.
    server->SetCapability(SpotCapability::ReadOnlyUser, true);
    EXPECT_NE(manager->CreateColorProfile(out, 0, "Guest"), 0);
    EXPECT_EQ(before(), original);
}

TEST_F(SpotColorsManagerTest, DeletingManyColoursIsOneChangeThatSparesWhatMayNotGo)
{
    // A clear-toner group: its "Clear" is locked, and what the operator added to it may go.
    server->SetCapability(SpotCapability::ClearToner, true);
    ASSERT_TRUE(server->ChangeElsewhere([](Store& store) {
        // Written straight to the store: the group's entry goes into the groups document, and its
        // colours under a key made from the same id. The count is 1 for the one colour stored.
        Json::Value document = store.Get(SpotDocuments::GroupsKey(false));
        Json::Value clear;
        clear["id"] = "group-clear";
        clear["name"] = SampleSpotGroup::ClearToner;
        clear["kind"] = SpotDocuments::Kind::ClearToner;
        clear["factory"] = true;
        clear["addColorAllowed"] = true;
        clear["count"] = 1;
        document["groups"].append(clear);
        store.Put(SpotDocuments::GroupsKey(false), document);
        store.Put(SpotDocuments::ColoursKey(false, "group-clear"),
                  SpotDocuments::WriteColours({{"Clear", SpotDocuments::EncodeLab({97, 0, 0}), {}, std::nullopt}}));
        return true;
    }));
    Use();
    const wxString out = OutputId("Halvo Plain");
    const wxString clear = GroupId(SampleSpotGroup::ClearToner);
    const stSwatch added = NewSwatch("Gloss 1");
    ASSERT_EQ(manager->AddColor(out, clear, -1, &added, false), 0);
    (void)server->GetFaults().TakeChangeLog();

    const std::vector<stSwatch> colours = Colours(SampleSpotGroup::ClearToner);
    ASSERT_EQ(colours.size(), 2u);
    const stSwatch unknown = NewSwatch("Nobody");
    // One of each case: locked, allowed, not in the group, the allowed one a second time, and
    // null. Only the first mention of Gloss 1 is reported as deleted, giving false, true, false,
    // false, false.
    const std::vector<const stSwatch*> asked = {&colours[0], &colours[1], &unknown, &colours[1], nullptr};
    std::vector<bool> deleted;
    server->GetFaults().RefuseNextChange();
    EXPECT_NE(manager->DeleteSwatches(out, clear, asked, false, deleted), 0);
    EXPECT_THAT(deleted, Each(false)) << "a refused change deletes nothing";
    EXPECT_EQ(Names(SampleSpotGroup::ClearToner), (std::vector<wxString>{"Clear", "Gloss 1"}));

    ASSERT_EQ(manager->DeleteSwatches(out, clear, asked, false, deleted), 0);
    EXPECT_EQ(deleted, (std::vector<bool>{false, true, false, false, false}));
    // The log was emptied after AddColor, so it holds the refused attempt and the successful one,
    // with no entry per colour.
    EXPECT_EQ(server->GetFaults().TakeChangeLog(), (std::vector<std::string>{"DeleteSwatch", "DeleteSwatch"}))
        << "one change for all of them, each time";
    EXPECT_NE(manager->DeleteSwatches(out, clear, {&colours[0]}, false, deleted), 0)
        << "nothing that may go is no change";

    Restart();
    Use();
    EXPECT_EQ(Names(SampleSpotGroup::ClearToner), std::vector<wxString>{"Clear"});
}

TEST_F(SpotColorsManagerTest, RevertBringsTheFactoryValuesBackIntoTheRecordAndTheServer)
{
    const wxString out = OutputId("Halvo Plain");
    const wxString library = GroupId(SampleSpotGroup::Library);
    const stSwatch factory = Colours(SampleSpotGroup::Library)[5];
    stSwatch edited = factory;
    edited.L += 3000;
    edited.cmyk[0] = 7;
    ASSERT_EQ(manager->EditSwatch(out, library, &edited, &factory), 0);
    EXPECT_EQ(Colours(SampleSpotGroup::Library)[5].cmyk[0], 7);

    // RevertSwatch writes the factory values into the record passed in as well as to the server,
    // so the caller need not read the colour again.
    ASSERT_EQ(manager->RevertSwatch(out, library, &edited), 0);
    EXPECT_EQ(edited.L, factory.L);
    EXPECT_EQ(edited.cmyk[0], factory.cmyk[0]);
    EXPECT_EQ(Colours(SampleSpotGroup::Library)[5].L, factory.L);

    // The factory has no such colour, so the call is refused and the record keeps the values it
    // came with.
    stSwatch own = NewSwatch("Not From The Factory");
    EXPECT_NE(manager->RevertSwatch(out, GroupId(SampleSpotGroup::House), &own), 0);
    EXPECT_EQ(own.name, "Not From The Factory");
    EXPECT_EQ(own.L, 32640);
}

TEST_F(SpotColorsManagerTest, ExportedGroupIsANamedColourProfileThatImportsBack)
{
    const auto folder = test::Home();
    ASSERT_EQ(
        manager->ExportProfile(SpotColorGroup, GroupId(SampleSpotGroup::House), folder.string(), "house.icc"),
        0);

    // Read with lcms2 directly, so the check does not depend on the manager's own reading of the
    // file.
    cmsHPROFILE profile = cmsOpenProfileFromFile((folder / "house.icc").c_str(), "r");
    ASSERT_TRUE(profile);
    EXPECT_EQ(cmsGetDeviceClass(profile), cmsSigNamedColorClass);
    const auto* list = static_cast<cmsNAMEDCOLORLIST*>(cmsReadTag(profile, cmsSigNamedColor2Tag));
    ASSERT_TRUE(list);
    const auto colours = Colours(SampleSpotGroup::House);
    ASSERT_EQ(cmsNamedColorCount(list), colours.size());
    // cmsNamedColorInfo is not told the size of this buffer, so it has to be large enough for
    // whatever name the list holds.
    char name[cmsMAX_PATH];
    cmsUInt16Number pcs[3];
    ASSERT_TRUE(cmsNamedColorInfo(list, 2, name, nullptr, nullptr, pcs, nullptr));
    EXPECT_EQ(wxString(name), colours[2].name);
    // The swatch holds L in the same 16-bit encoding as the profile's connection space, so the
    // numbers compare directly.
    EXPECT_EQ(pcs[0], colours[2].L);
    // The list belongs to the profile and goes with it, so the profile is closed after the list's
    // last use.
    cmsCloseProfile(profile);

    wxString id;
    // Position 0 puts the new group first, which the row check confirms.
    ASSERT_EQ(manager->ImportProfile(SpotColorGroup, "House Again", "house.icc",
                                     (folder / "house.icc").string(), 0, id),
              0);
    EXPECT_EQ(Row("House Again"), 0);
    const auto imported = Colours("House Again");
    ASSERT_EQ(imported.size(), colours.size());
    EXPECT_EQ(imported[2].name, colours[2].name);
    EXPECT_EQ(std::tie(imported[2].L, imported[2].a, imported[2].b),
              std::tie(colours[2].L, colours[2].a, colours[2].b));

    ASSERT_EQ(manager->ExportProfile(Output, OutputId("Halvo Plain"), folder.string(), "plain.icc"), 0);
    // A readable profile, but of another class than named colours, so it is refused; a folder in
    // place of a file is refused too.
    EXPECT_NE(
        manager->ImportProfile(SpotColorGroup, "Plain", "plain.icc", (folder / "plain.icc").string(), -1, id),
        0);
    EXPECT_NE(manager->ImportProfile(SpotColorGroup, "Folder", "x", folder.string(), -1, id), 0);
}

/// A group is named alike whether it is made, renamed or imported, and as a restore takes it: a name that is all
/// blanks, or longer than 63 characters, is refused and leaves the groups as they were.
TEST_F(SpotColorsManagerTest, EveryDoorNamesAGroupByTheSameRule)
{
    const auto folder = test::Home();
    ASSERT_EQ(
        manager->ExportProfile(SpotColorGroup, GroupId(SampleSpotGroup::House), folder.string(), "house.icc"),
        0);
    const wxString out = OutputId("Halvo Plain");
    const auto groups = [&] { return server->Data().Get("spotColors"); };
    const Json::Value before = groups();
    for (const wxString& name : {wxString(" \t "), wxString(64, 'G')})
    {
        wxString id;
        EXPECT_NE(manager->ImportProfile(SpotColorGroup, name, "house.icc", (folder / "house.icc").string(), -1, id),
                  0)
            << name;
        EXPECT_NE(manager->CreateColorProfile(out, 0, name), 0) << name;
        EXPECT_NE(manager->RenameProfile(Row(SampleSpotGroup::House), name), 0) << name;
        EXPECT_EQ(groups(), before) << name;
    }
    // With 63 characters, one fewer than the name refused above, the same file is accepted.
    wxString id;
    ASSERT_EQ(manager->ImportProfile(SpotColorGroup, wxString(63, 'G'), "house.icc", (folder / "house.icc").string(),
                                     -1, id),
              0);
    EXPECT_EQ(ProblemWithDocument("spotColors", groups()), std::nullopt) << "what the import takes, a restore takes";
}

TEST_F(SpotColorsManagerTest, ADefaultChangedElsewhereIsReportedOnTheServersThread)
{
    // Lives on the test's stack, so the callback is withdrawn before the test ends. Notices are
    // pushed on the server's thread and read here after Flush and WithdrawCallBacks, which is why
    // they need no lock.
    struct Listener
    {
        std::vector<SpotColorsNotice> notices;
        std::thread::id clientThread = std::this_thread::get_id();
    } listener;
    manager->SetEventsCallBack(
        [](void* context, void* data) {
            auto& self = *static_cast<Listener*>(context);
            EXPECT_NE(std::this_thread::get_id(), self.clientThread);
            self.notices.push_back(*static_cast<SpotColorsNotice*>(data));
        },
        &listener, false);
    auto& profiles = server->Get<SimulatedProfilesManager>();
    const wxString coated = OutputId("Halvo Coated");
    ASSERT_TRUE(profiles.ChangeElsewhere([&](ProfileCatalog& catalog) {
        catalog.SetDefault(*catalog.Find(enumProfileType::Output, coated));
        return true;
    }));
    server->Flush();
    manager->WithdrawCallBacks(&listener);
    ASSERT_EQ(listener.notices.size(), 1u);
    EXPECT_EQ(listener.notices[0].code, SpotColorsNotice::OutputDefaultChanged);
    wxString id;
    EXPECT_TRUE(manager->GetDefaultProfile(Output, id));
    EXPECT_EQ(id, coated);
}

TEST_F(SpotColorsManagerTest, NeighbourPatchesCentreOnTheColourAndSpreadWithTheStep)
{
    const wxString out = OutputId("Halvo Plain");
    const stSwatch colour = Colours(SampleSpotGroup::House)[0];
    // Returns the sum of the second list, which the test takes as the measure of spread, together
    // with the patches. There are 21 patches of four values, 84 in all, and one number per patch
    // in the second list.
    const auto spread = [&](long gradation, long style) {
        std::vector<int> patches, second;
        EXPECT_EQ(manager->GetSubsetPatchVariation(out, GroupId(SampleSpotGroup::House), &colour, gradation,
                                                   style, patches, second),
                  0);
        EXPECT_EQ(patches.size(), 21u * 4);
        EXPECT_EQ(second.size(), 21u);
        // Patch 7, counted from 0, is the colour itself: values 28 to 31.
        EXPECT_THAT(std::vector<int>(patches.begin() + 7 * 4, patches.begin() + 8 * 4),
                    ElementsAre(colour.cmyk[0], colour.cmyk[1], colour.cmyk[2], colour.cmyk[3]));
        return std::pair(std::accumulate(second.begin(), second.end(), 0), patches);
    };
    // Step 1 must give a smaller sum than step 7; at the same step, another style must give other
    // patches.
    const auto fine = spread(1, 0);
    const auto coarse = spread(7, 0);
    const auto saturation = spread(7, 1);
    EXPECT_LT(fine.first, coarse.first);
    EXPECT_NE(coarse.second, saturation.second);
}

TEST_F(SpotColorsManagerTest, ColumnLayoutsAreKeptForEachPrefixAndServer)
{
    std::vector<SCColumnInfo> columns;
    manager->GetDisplayColumnInfo("SpotColors/", columns);
    ASSERT_EQ(columns.size(), 5u);
    EXPECT_EQ(columns[0].name, "");
    EXPECT_THAT(columns[2].name.ToStdString(), HasSubstr("CMYK"));

    columns.erase(columns.begin() + 3);
    columns[1].width = 222;
    // SetDisplayColumnInfo takes no prefix: it stores under the one last passed to
    // GetDisplayColumnInfo, here SpotColors/. Reading another prefix in between would send the
    // layout there.
    manager->SetDisplayColumnInfo(columns);
    std::vector<SCColumnInfo> other;
    manager->GetDisplayColumnInfo("SpecialToners/", other);
    // Still five columns, so the four just stored did not reach this prefix.
    EXPECT_EQ(other.size(), 5u);
    manager->SetDisplayColumnInfo({{"", 28, 0}});

    Restart();
    Use();
    std::vector<SCColumnInfo> read;
    manager->GetDisplayColumnInfo("SpotColors/", read);
    // Four columns, the second 222 wide, in spite of the later store under the other prefix.
    EXPECT_EQ(read, columns);
    manager->GetDisplayColumnInfo("SpecialToners/", read);
    EXPECT_EQ(read.size(), 1u);
}
