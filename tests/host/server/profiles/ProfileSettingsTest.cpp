/*
 * Exercises the settings of profiles: labels, media types, defaults, calibrations and the two
 * sides of device links. A setting is changed through the manager and read back from its records;
 * some tests restart the host in between to show that the value was stored and not just held in
 * the client's lists. Descriptions are mostly turned into ids at the moment of use, since a
 * profile that is deleted and imported again gets a new id. The longest test takes a list of
 * changes through refusal, success and refresh.
 */
#include "ProfilesFixture.h"

using ProfileSettings = ProfilesFixture;

TEST_F(ProfileSettings, LabelsAndMediaTypesAreTakenFromTheirHolders)
{
    wxString text;
    const wxArrayString wanted = List("Gloss 160 gsm,Silk 90 gsm");
    // The check leaves out the profile asked about: Gloss holds the 160 gsm type itself and gets
    // false, while Recycled is told which of the wanted types another profile holds.
    EXPECT_FALSE(manager->IsMediaSettingsExist(Id(Gloss), wanted, text));
    EXPECT_TRUE(manager->IsMediaSettingsExist(Id(Recycled), wanted, text));
    EXPECT_EQ(text, "Gloss 160 gsm");

    // Assigning takes the type away from Gloss, which is left with Gloss 120 gsm; the label
    // Output-3 moves in the same way.
    EXPECT_EQ(manager->UpdateMultiAssociation(Id(Recycled), wanted), 0);
    EXPECT_EQ(manager->UpdateLabelInDriver(Output, Id(Recycled), "Output-3"), 0);
    EXPECT_EQ(Profile(Gloss).labelInDriver, "");
    EXPECT_NE(manager->UpdateLabelInDriver(Output, Id(Recycled), "Source-2"), 0);
    EXPECT_NE(manager->UpdateMultiAssociation(Id(Recycled), List("Papyrus")), 0);

    RestartHost();
    wxArrayString names;
    manager->GetMultiAssociationForProfile(Id(Gloss), names, text);
    EXPECT_EQ(text, "Gloss 120 gsm");
    manager->GetMultiAssociationForProfile(Id(Recycled), names, text);
    EXPECT_EQ(names, wanted);
    EXPECT_EQ(manager->GetAssociations(Output)[2].profileId, Id(Recycled));
    EXPECT_TRUE(manager->IsSetAssocToNoneAllowedForProfId(Output, Id(Recycled)));
    EXPECT_FALSE(manager->IsSetAssocToNoneAllowedForProfId(RGBSource, Id(StandardRGB)));
}

TEST_F(ProfileSettings, EachSetOfColorantsHasItsOwnDefault)
{
    ASSERT_EQ(manager->SetDefaultProfile(Output, &Profile(Gloss)), 0);
    EXPECT_FALSE(Profile(Plain).isDefault);
    EXPECT_EQ(manager->GetDefaultProfile(Output, ProcessColorants), Id(Gloss));
    // SixColor has other colorants, so making Gloss the default displaces Plain but not SixColor.
    EXPECT_EQ(manager->GetDefaultProfile(Output, Profile(SixColor).GetColorants()), Id(SixColor));
    EXPECT_EQ(manager->GetDefaultProfile(RGBSource, ""), Id(StandardRGB));
    EXPECT_NE(manager->SetDefaultProfile(Output, nullptr), 0);
    EXPECT_TRUE(manager->IsColorantSupported("Orange_green"));
    EXPECT_FALSE(manager->IsColorantSupported("Orange_Gold"));
}

TEST_F(ProfileSettings, ACalibrationGoesOnlyWhenNoProfileUsesIt)
{
    EXPECT_TRUE(manager->IsOtherProfilesUseCalibration(&Profile(Gloss)));
    EXPECT_FALSE(manager->IsOtherProfilesUseCalibration(&Profile(Matte)));
    EXPECT_NE(manager->DeleteCalibration("Heavy Matte"), 0);
    // One name per calibration set is wanted, in the order of the sets: one name is too few, a
    // second Plain is not in the second set, and a third name has no set.
    for (const char* unfit : {"Plain", "Plain,Plain", "Plain,200 Line,200 Line"})
        EXPECT_NE(manager->SetCalibration(Id(Matte), List(unfit)), 0) << unfit;

    ASSERT_EQ(manager->SetCalibration(Id(Matte), List("Textured,200 Line")), 0);
    EXPECT_EQ(manager->DeleteCalibration("Heavy Matte"), 0);
    RestartHost();
    EXPECT_EQ(manager->GetCalibration("Textured"), List("Textured,200 Line"));
    EXPECT_EQ(manager->GetAllCalibrations()[0], List("Plain,Coated,Textured"));
}

TEST_F(ProfileSettings, CalibrationsCanBeHandedOnWhereASetOffersNone)
{
    server->ChangeElsewhere([](Store& store) {
        Json::Value document = store.Get("profiles");
        document["calibrationSets"][1]["calibrations"].clear();
        store.Put("profiles", document);
        return true;
    });
    // With the second set empty, a single name is a full choice, and the manager hands it back
    // with a blank for that set. That result must be accepted as input again, which is what
    // copying from Matte to Gloss does.
    ASSERT_EQ(manager->SetCalibration(Id(Matte), List("Textured")), 0);
    EXPECT_EQ(manager->SetCalibration(Id(Gloss), manager->GetCalibration(Id(Matte))), 0);
    EXPECT_THAT(manager->GetCalibration(Id(Gloss)), ElementsAre("Textured", ""));
}

TEST_F(ProfileSettings, TheCalibrationToolHasOneUserAtATime)
{
    EXPECT_TRUE(manager->OpenCalibratorSession());
    EXPECT_FALSE(manager->OpenCalibratorSession());
    // Ending the session without closing the tool has to free it, or a client that drops out would
    // keep others away.
    server->EndSession();
    EXPECT_TRUE(manager->OpenCalibratorSession());
    manager->CloseCalibratorSession();
    server->SetCapability(ProfileCapability::CalibratorInUse, true);
    EXPECT_FALSE(manager->OpenCalibratorSession());
}

TEST_F(ProfileSettings, ALinkWaitsForItsDeletedProfileAndGetsItBackOnImport)
{
    // These references are used after the deletion below: the manager keeps a deleted profile's
    // record readable and updates the link's record in place.
    const stProfile& gloss = Profile(Gloss);
    const stProfile& link = Profile(PhotoLink);
    const std::string file = Export(gloss);
    const long row = Row(Gloss);
    ASSERT_EQ(Delete(Gloss), 0);

    EXPECT_EQ(Row(Matte), row);
    EXPECT_EQ(gloss.description, Gloss);
    EXPECT_EQ(link.deviceLinkOutputId, UnassignedProfileId);
    EXPECT_THAT(manager->GetIndexDeviceLinkAssociated(Output, gloss.id), ElementsAre(link.id));
    EXPECT_THAT(manager->GetDeviceLinkSourceOutput(link.id), FieldsAre(StandardRGB, Gloss, true, false));

    // Confirming the settings as they are does not end the wait.
    ASSERT_EQ(manager->UpdateDeviceLinkProfile(link.id, StandardRGB, ""), 0);
    ASSERT_TRUE(Import(Output, Gloss, file));
    // The import makes a new profile with a new id, and the link finds it by its description.
    EXPECT_NE(Id(Gloss), gloss.id);
    EXPECT_EQ(link.deviceLinkOutputId, Id(Gloss));
    EXPECT_THAT(manager->GetDeviceLinkAssociatedWithDesc(Output, Gloss), ElementsAre(link.id));
}

TEST_F(ProfileSettings, AnImportedLinkNamesItsProfilesAndNeverDoublesAPair)
{
    const stProfile* link =
        Import(DeviceLink, "Second",
               GenerateProfile(
                   {.device = ProfileRecipe::CmykLink, .linkSource = MissingSource, .linkOutput = Coated}));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->colorSpace + link->deviceLinkOutputId, "CMYKUNASSIGNED");
    EXPECT_THAT(manager->GetDeviceLinkSourceOutput(link->id), FieldsAre(MissingSource, Coated, false, true));

    // An RGB source does not fit it, and the output that came with the request is not set either.
    EXPECT_NE(manager->UpdateDeviceLinkProfile(link->id, StandardRGB, Coated), 0);
    // Nobody does not exist, so Newsprint must not be set either; the next check shows the source
    // still unassigned.
    EXPECT_NE(manager->UpdateDeviceLinkProfile(link->id, Newsprint, "Nobody"), 0);
    EXPECT_EQ(link->deviceLinkSourceId, UnassignedProfileId);

    // This overload takes a profile type first and sets that one side by id; the other takes
    // source and output descriptions together.
    ASSERT_EQ(manager->UpdateDeviceLinkProfile(Output, link->id, Id(Coated)), 0);
    // Both links name MissingSource, but the import gives it to WaitingLink alone: Second already
    // has Coated as its output, and two links may not join the same pair.
    ASSERT_TRUE(Import(CMYKSource, MissingSource, GenerateProfile({})));
    EXPECT_EQ(Profile(WaitingLink).deviceLinkSourceId, Id(MissingSource));
    EXPECT_EQ(link->deviceLinkSourceId, UnassignedProfileId);
}

TEST_F(ProfileSettings, ARefusedChangeLeavesServerAndListsAsTheyWere)
{
    const wxString path = FileWith(GenerateProfile({.descriptions = {{"en_US", "New"}}}));
    s_color_dataset* set = nullptr;
    manager->LoadOutputProfile(Id(Matte), &set);
    stProfile* imported = nullptr;
    wxString id;
    // The entries run in order and build on each other: the imports make A and B, the copies C and
    // D, and E comes from A. Profiles are looked up when a lambda runs, so an entry moved ahead of
    // the one that makes its profile would throw in Profile.
    const std::pair<std::string, std::function<long()>> changes[] = {
        {"ImportProfile", [&] { return manager->ImportProfile(Output, "A", "a", path, &imported); }},
        {"ImportICCv4Profile",
         [&] { return manager->ImportICCv4Profile(Output, "b", {"en_US"}, {"B"}, path, &imported); }},
        {"CopyProfile", [&] { return manager->CopyProfile(Output, "C", "C", Id(Gloss), id); }},
        {"CopyICC4Profile", [&] { return manager->CopyICC4Profile(Output, "D", Id(Matte), {}, id); }},
        {"AddDesc", [&] { return manager->AddDesc(Output, Id("A"), "E"); }},
        {"AddICC4Desc",
         [&] {
             return manager->AddICC4Desc(Output, Id("B"), {{"en_US", "F"}}, Profile("B").icc4Descriptions);
         }},
        {"RenameProfile", [&] { return manager->RenameProfile(Output, Row("C"), "G"); }},
        {"RenameProfile2", [&] { return manager->RenameProfile2(Output, Row("D"), {"en_US"}, {"H"}, Profile("D").icc4Descriptions);
         }},
        {"SetDefaultProfile", [&] { return manager->SetDefaultProfile(Output, &Profile("E")); }},
        {"UpdateLabelInDriver", [&] { return manager->UpdateLabelInDriver(Output, Id("E"), "Output-1"); }},
        {"UpdateMultiAssociation", [&] { return manager->UpdateMultiAssociation(Id(Gloss), {}); }},
        {"SetCalibration", [&] { return manager->SetCalibration(Id("E"), List("Coated,200 Line")); }},
        {"DeleteCalibration", [&] { return manager->DeleteCalibration("Textured"); }},
        {"SetPressColorMode", [&] { return manager->SetPressColorMode(Id("E"), "CMYK+Clear"); }},
        {"UpdateDeviceLinkProfile", [&] { return manager->UpdateDeviceLinkProfile(Id(OffsetLink), "", ""); }},
        {"SaveOutputProfile", [&] { return manager->SaveOutputProfile(Id("E"), set); }},
        {"DeleteProfile", [&] { return Delete(Gloss); }}};

    // A snapshot of both sides: the fields that the client's records show, then the profiles
    // document and the profile keys that the server has stored.
    const auto state = [&] {
        wxString lists = wxJoin(manager->GetAllCalibrations()[0], ',');
        for (const auto type : {Output, DeviceLink})
        {
            for (const stProfile* record : *manager->GetProfiles(type))
            {
                wxArrayString names;
                wxString mediaTypes;
                manager->GetMultiAssociationForProfile(record->id, names, mediaTypes);
                lists << record->description << record->isDefault << record->labelInDriver
                      << record->calibration << record->pressColorMode << record->deviceLinkOutputId
                      << mediaTypes;
            }
        }
        return std::tuple(lists, server->Data().Get("profiles"), server->Data().Keys("profile"));
    };
    for (const auto& [name, change] : changes)
    {
        SCOPED_TRACE(name);
        const auto before = state();
        server->GetFaults().Refuse(name);
        EXPECT_NE(change(), 0);
        EXPECT_TRUE(state() == before);

        server->GetFaults().Clear();
        // The same call succeeds once the fault is cleared, so the refusal came from the fault and
        // not from its arguments.
        EXPECT_EQ(change(), 0);
        const auto after = state();
        EXPECT_FALSE(after == before);
        // Refreshing must change nothing: the lists as the manager updated them have to equal the
        // lists read anew from the server.
        manager->Refresh();
        EXPECT_TRUE(state() == after);
    }
    manager->FreeDataSet(set);
}
