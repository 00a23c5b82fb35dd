/*
 * Moves spot colour groups out to ICC files and back through the Spot Colors page. A test
 * registers the expected file dialog, name dialog or message before it sends the command that
 * opens it. An import names the group after the file, up to the first dot and without outer
 * blanks, and asks for another name if that one is in use. The page's list is then compared with
 * what the server stores.
 */
#include "SpotColorsPage.h"

#include "UIPlugins/Resources/SpotColors/Dialogs/GroupNameDialogs.h"

#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>

#include <lcms2.h>

using namespace testing;

namespace
{
constexpr auto House = SampleSpotGroup::House;
} // namespace

TEST_F(SpotColorsPage, AnExportedGroupIsANamedColourProfileThatImportsAsANewGroup)
{
    Open();
    SelectGroup(House);
    const auto folder = test::Home() / "exchange";
    std::filesystem::create_directories(folder);
    test::ExpectFileDialog({folder / "house.icc"});
    ViewCommand(SpotColorsView::ExportId);
    ASSERT_TRUE(test::DialogsAreDone());

    // Little CMS reads the file without the server's help, so a fault shared by export and import
    // cannot hide. The list belongs to the profile, so the names are copied out before it is
    // closed.
    cmsHPROFILE profile = cmsOpenProfileFromFile((folder / "house.icc").c_str(), "r");
    ASSERT_TRUE(profile);
    const auto* list = static_cast<cmsNAMEDCOLORLIST*>(cmsReadTag(profile, cmsSigNamedColor2Tag));
    ASSERT_TRUE(list);
    Texts names;
    for (cmsUInt32Number i = 0; i < cmsNamedColorCount(list); ++i)
    {
        char name[cmsMAX_PATH];
        cmsNamedColorInfo(list, i, name, nullptr, nullptr, nullptr, nullptr);
        names.push_back(name);
    }
    cmsCloseProfile(profile);
    EXPECT_EQ(names, Stored(House));

    // A file named after a group asks for another name.
    std::filesystem::copy_file(folder / "house.icc", folder / "House Colors.v2.icc");
    // Up to its first dot the file is called "House Colors", the name of the group just exported,
    // so the import opens the name dialog.
    test::ExpectFileDialog({folder / "House Colors.v2.icc"});
    test::ExpectDialog<SpotColorsImportGroupDialog>([](SpotColorsImportGroupDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Choose New File Description");
        test::Find<wxTextCtrl>(&dialog).SetValue("House Imported");
        test::Click(test::Find<wxButton>(&dialog, "OK"));
    });
    ViewCommand(SpotColorsView::ImportId);
    ASSERT_TRUE(test::DialogsAreDone());
    EXPECT_THAT(Groups(), Contains("House Imported"));
    EXPECT_EQ(Stored("House Imported"), Stored(House));

    // An output profile is a readable ICC file too, so the import has to refuse it by its content
    // and not by its ending.
    ASSERT_EQ(Manager().ExportProfile(enumProfileType::Output, View().GetCurrentSelectedOutputProfileID(),
                                      folder.string(), "printer.icc"),
              0);
    const Texts groups = Groups();
    test::ExpectFileDialog({folder / "printer.icc"});
    test::ExpectMessage("Not a valid named color profile.");
    ViewCommand(SpotColorsView::ImportId);
    EXPECT_EQ(Groups(), groups);

    const auto settings = ReadWholeFile(Installation::UserConfigDir() /
                                        ("SpotColors_" + Manager().GetSessionName().utf8_string() + ".ini"));
    ASSERT_TRUE(settings);
    EXPECT_THAT(*settings, HasSubstr("SpotExportPath=" + folder.string()));
    EXPECT_THAT(*settings, HasSubstr("SpotImportPath=" + folder.string()));
}

TEST_F(SpotColorsPage, AFileWhoseNameGivesNoGroupNameIsRefusedAndNamedAndOuterBlanksAreDropped)
{
    Open();
    const auto folder = test::Home() / "exchange";
    std::filesystem::create_directories(folder);
    ASSERT_EQ(Manager().ExportProfile(enumProfileType::SpotColorGroup, Manager().GetProfileIdFromName(House),
                                      folder.string(), "house.icc"),
              0);
    // A rename that the server's read-only file refuses is silent; its reason belongs to no later error.
    Server().GetFaults().FailAtCommit(0, ChangeFailure::ReadOnly);
    RenameGroupInPlace(SampleSpotGroup::Brand, "Brand Renamed");
    const Texts groups = Groups();
    ASSERT_THAT(groups, Contains(SampleSpotGroup::Brand));
    // Up to the first dot these give "", " " and " \t", blank once trimmed. The third also tells
    // the first dot from the last, as cutting at the last would leave ".v2".
    for (const char* file : {".icc", " .icc", " \t.v2.icc"})
    {
        SCOPED_TRACE(file);
        std::filesystem::copy_file(folder / "house.icc", folder / file);
        test::ExpectFileDialog({folder / file});
        test::ExpectMessage(wxString::Format("The file \"%s\" gives the group no name", file));
        ViewCommand(SpotColorsView::ImportId);
        EXPECT_TRUE(test::DialogsAreDone());
        EXPECT_THAT(test::Messages().back().text.utf8_string(), EndsWith("before its first dot."));
        EXPECT_EQ(Groups(), groups);
    }

    std::filesystem::copy_file(folder / "house.icc", folder / "  Brand Two .icc");
    // No name dialog is expected: "  Brand Two " is trimmed to "Brand Two", which no group has
    // yet.
    test::ExpectFileDialog({folder / "  Brand Two .icc"});
    ViewCommand(SpotColorsView::ImportId);
    EXPECT_EQ(Stored("Brand Two"), Stored(House));
}

TEST_F(SpotColorsPage, AnImportedProfilesNamesArriveAsTheColourDialogsTakeThem)
{
    // A file whose names have no terminators and one in Latin-1, as other programs write them.
    const auto path = test::Home() / "foreign.icc";
    cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(profile, 2.1);
    cmsSetDeviceClass(profile, cmsSigNamedColorClass);
    cmsSetColorSpace(profile, cmsSigCmykData);
    cmsSetPCS(profile, cmsSigLabData);
    cmsNAMEDCOLORLIST* list = cmsAllocNamedColorList(nullptr, 4, 4, "", "");
    // Forty characters overrun the 32 bytes that the tag has for a name, so the field is full and
    // no zero ends it.
    const std::string longName(40, 'P');
    cmsUInt16Number pcs[3] = {0x8000, 0x8000, 0x8000};
    cmsUInt16Number inks[cmsMAXCHANNELS] = {};
    for (const std::string& name : {longName, longName, longName, std::string("Gr\xFCn")})
        ASSERT_TRUE(cmsAppendNamedColor(list, name.c_str(), pcs, inks));
    ASSERT_TRUE(cmsWriteTag(profile, cmsSigNamedColor2Tag, list));
    // The profile got its own copy when the tag was written, so the list can go before the file is
    // saved.
    cmsFreeNamedColorList(list);
    ASSERT_TRUE(cmsSaveProfileToFile(profile, path.c_str()));
    cmsCloseProfile(profile);

    Open();
    test::ExpectFileDialog({path});
    ViewCommand(SpotColorsView::ImportId);
    ASSERT_TRUE(test::DialogsAreDone());
    SelectGroup("foreign");
    // Names are cut to 31 characters, and a repeated one gets its number inside that limit: 29
    // letters and " 2" make 31 again.
    const Texts expected = {wxString(31, 'P'), wxString(29, 'P') + " 2", wxString(29, 'P') + " 3", "Grun"};
    EXPECT_EQ(Names(), expected);
    EXPECT_EQ(Stored("foreign"), expected);
}
