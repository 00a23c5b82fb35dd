/*
 * Plays the settings dialogs of profiles and device links against the sample server, including the
 * questions about labels, media types, descriptions and pairs that others already hold. Each test
 * queues its answers first, in the order of the dialogs, and then opens the settings through
 * Settings() or a double click. Declining a question brings the settings dialog back with its
 * entries kept, so one command can take several passes. What counts is checked on the server and
 * in the page's lists.
 */
#include "UIPlugins/Resources/Profiles/Dialogs/OverwriteExistingProfileDlg.h"
#include "UIPlugins/Resources/Profiles/Settings/DescriptionGrid.h"
#include "UIPlugins/Resources/Profiles/Settings/DeviceLinkErrorDlg.h"
#include "UIPlugins/Resources/Profiles/Settings/DeviceLinkProfileSettingsDialog.h"
#include "UIPlugins/Resources/Profiles/Settings/ProfileSettingsDialog.h"
#include "UIPlugins/Resources/Profiles/SidePanels/ProfileDetailsPanel.h"
#include "support/ProfilesPage.h"
#include "util/MessageDialog.h"

namespace
{

using namespace SampleProfile;
using namespace testing;
using LinkDialog = DeviceLinkProfileSettingsDialog;
using Overwrite = OverwriteExistingProfileDlg;

/// Picks the entry in whichever choice has it.
void Pick(wxDialog& dialog, const wxString& entry)
{
    // The first choice that has the entry wins, which matters for entries offered more than once.
    // A missing entry is reported but does not end the script, so the dialog still gets its OK.
    for (wxChoice* choice : test::FindAll<wxChoice>(&dialog))
    {
        if (choice->FindString(entry, true) != wxNOT_FOUND)
            return test::Choose(*choice, entry);
    }
    ADD_FAILURE() << "Not offered: " << entry;
}

/// Expects a dialog, which gets OK after `script`.
template <class Dialog = ProfileSettingsDialog>
void ExpectEntries(std::function<void(std::type_identity_t<Dialog>&)> script)
{
    // The script is captured by value because it runs long after this function has returned. The
    // type_identity parameter keeps Dialog out of deduction, so a plain lambda converts and the
    // default dialog type applies.
    test::ExpectDialog<Dialog>([=](Dialog& dialog) {
        script(dialog);
        test::Click(&dialog, "OK");
    });
}

class ProfileSettingsFlow : public test::ProfilesPageTest
{
protected:
    void Settings(const wxString& profile)
    {
        Select({profile});
        Command(ProfilesView::SettingsId);
    }
};

TEST_F(ProfileSettingsFlow, AnOutputProfileTakesALabelAndMediaTypesFromOthers)
{
    Open();
    ExpectEntries([](wxDialog& dialog) {
        test::Type(test::Find<wxTextCtrl>(&dialog), "Silk");
        for (const char* entry : {"Output-2", "Textured", "CMYK+Clear"})
            Pick(dialog, entry);
        test::Click(&dialog, "Matte 300 gsm");
    });
    // Cancel refuses to take the label from its holder and reopens the settings, where the second
    // pass finds the typed description kept and Coated still holding Output-2.
    test::ExpectMessage("Output-2 is in use by another profile.\nPress OK to overwrite Output-2 profile "
                        "assignment to Gloss Brochure.",
                        wxID_CANCEL);
    ExpectEntries([this](ProfileSettingsDialog& dialog) {
        EXPECT_EQ(dialog.GetProfileDescription(), "Silk");
        EXPECT_EQ(Held(Coated).labelInDriver, "Output-2");
    });
    test::ExpectMessage("Output-2 is in use");
    test::ExpectMessage("Matte 300 gsm is in use");

    Select({Gloss});
    wxRect row;
    List(Kind::Output).GetItemRect(2, row);
    // Two and a half row heights down is the middle of the third row, the one with index 2: at a
    // height of 20 that is y = 50, within 40 to 59.
    test::SendMouse(*List(Kind::Output).GetRowWindow(), wxEVT_LEFT_DCLICK, {40, row.height * 5 / 2});
    // The double click does not go through Settings(), so the test waits until the dialogs are
    // over and the new description has arrived.
    ASSERT_TRUE(test::WaitUntil([&] { return test::DialogsAreDone() && Holds("Silk"); }));
    ExpectListsShowServer();
    EXPECT_THAT(test::TextOf(&test::Find<ProfileDetailsPanel>(&View())),
                AllOf(HasSubstr("Silk"), HasSubstr("Output-2"), HasSubstr("Textured")));

    RestartAndOpen();
    EXPECT_EQ(Cell("Silk", "Label in Driver"), "Output-2");
    EXPECT_EQ(Cell("Silk", "Calibration"), "Textured / 175 Dot");
    EXPECT_EQ(Cell("Silk", "Press color mode"), "CMYK+Clear");
    EXPECT_THAT(Held("Silk").mediaTypes, testing::Contains("Matte 300 gsm"));
    // Joining both cells checks at once that Coated lost its label and Matte its media type.
    EXPECT_EQ(Cell(Coated, "Label in Driver") + Cell(Matte, "Media type"), "");
    EXPECT_EQ(Cell(PhotoLink, "Output Profile"), "Silk");
}

TEST_F(ProfileSettingsFlow, ARefusedSettingStopsTheRestAndIsNamedWithWhatWasSavedBeforeIt)
{
    Open();
    ProfileEntry before = Held(Gloss);
    // Settings are saved in the order label, calibration, press color mode, media types,
    // description. Refusing the third leaves two saved and two untouched, which is what the
    // message must say.
    Server().GetFaults().Refuse("SetPressColorMode");
    ExpectEntries([](wxDialog& dialog) {
        test::Type(test::Find<wxTextCtrl>(&dialog), "Silk");
        for (const char* entry : {"Output-5", "Textured", "CMYK+Clear"})
            Pick(dialog, entry);
    });
    test::ExpectDialog<MessageDialog>([](MessageDialog& box) {
        EXPECT_EQ(box.GetMessage(), "The server did not save the press color mode.\n\n"
                                    "Saved before it: the label in the driver, the calibration.\n"
                                    "Left as before: the media types, the description.");
        test::Screenshot(&box, "profile-settings-refused");
        test::Click(&box, "OK");
    });
    Settings(Gloss);

    ProfileEntry after = Held(Gloss);
    EXPECT_EQ(after.labelInDriver, "Output-5");
    EXPECT_EQ(after.calibration, "Textured");
    EXPECT_EQ(after.PressColorMode(), before.PressColorMode());
    EXPECT_FALSE(Holds("Silk"));
    ExpectListsShowServer();
}

TEST_F(ProfileSettingsFlow, ATakenDescriptionReplacesItsHolderOnlyInThePassThatAgreedToIt)
{
    Open();
    const ProfileEntry edited = Held(Recycled);
    // In the first pass the user agrees to replace Gloss but then declines to take the label. The
    // second pass goes back to the profile's own description, so the earlier consent must not
    // delete Gloss.
    ExpectEntries([](wxDialog& dialog) {
        test::Type(test::Find<wxTextCtrl>(&dialog), Gloss);
        Pick(dialog, "Output-2");
    });
    ExpectDescription<Overwrite>({}, "OK");
    test::ExpectMessage("is in use", wxID_CANCEL);
    ExpectEntries([](wxDialog& dialog) {
        test::Type(test::Find<wxTextCtrl>(&dialog), Recycled);
        Pick(dialog, "Unassigned");
    });
    Settings(Recycled);
    EXPECT_TRUE(Holds(Gloss) && Holds(Recycled));

    // Going back to its own description in the question does not make a profile replace itself.
    ExpectDescription<ProfileSettingsDialog>(Gloss, "OK");
    ExpectDescription<Overwrite>(Recycled, "OK");
    Settings(Recycled);
    EXPECT_TRUE(Holds(Gloss) && Holds(Recycled));

    ExpectDescription<ProfileSettingsDialog>(Gloss, "OK");
    ExpectDescription<Overwrite>({}, "OK");
    Settings(Recycled);
    // The description now belongs to the id of the edited profile, so it was the former holder
    // that was removed.
    EXPECT_EQ(Held(Gloss).id, edited.id);
    EXPECT_THAT(Selected(), ElementsAre(Gloss));
    EXPECT_EQ(Cell(PhotoLink, "Output Profile"), "Unassigned");
    ExpectListsShowServer();
}

TEST_F(ProfileSettingsFlow, TheHolderOfARequiredLabelCannotBeOverwritten)
{
    Open();
    Elsewhere([](ProfileCatalog& catalog) {
        catalog.SetLabel(*catalog.FindByDescription(StudioRGB), "Standard");
        catalog.Import(Kind::RGBSource, "s",
                       GenerateProfile({.device = ProfileRecipe::RgbDisplay, .description = "Screen"}));
    });
    // Studio Monitor cannot be replaced while it alone carries the Standard label. In the second
    // pass Screen takes that label itself, so the replacement goes through after the question
    // about the label. The entry found as Studio Monitor at the end is therefore the former
    // Screen.
    ExpectDescription<ProfileSettingsDialog>(StudioRGB, "OK");
    ExpectDescription<Overwrite>({}, "OK");
    test::ExpectMessage("\"Studio Monitor\" cannot be overwritten.");
    ExpectEntries([](wxDialog& dialog) { Pick(dialog, "Standard"); });
    ExpectDescription<Overwrite>({}, "OK");
    test::ExpectMessage("Standard is in use");
    Settings("Screen");
    EXPECT_FALSE(Holds("Screen"));
    EXPECT_EQ(Cell(StudioRGB, "Label in Driver"), "Standard");
    ExpectListsShowServer();
}

TEST_F(ProfileSettingsFlow, NothingIsDeletedForALockedProfileThatCannotTakeTheDescription)
{
    Open();
    Elsewhere([](ProfileCatalog& catalog) { catalog.FindByDescription(Matte)->lockCount = 1; });
    // The lock count was written straight into the entry, so the page is filled again before the
    // settings open.
    View().Populate();
    ExpectEntries([](wxDialog& dialog) {
        test::Find<DescriptionGrid>(&dialog).SetCellValue(0, DescriptionGrid::Description, Gloss);
    });
    ExpectDescription<Overwrite>({}, "OK");
    // The refusal comes after the user has agreed to overwrite, and Gloss must still exist then.
    test::ExpectMessage("\"Gloss Brochure\" cannot be overwritten.");
    ExpectDescription<ProfileSettingsDialog>({}, "Cancel");
    Settings(Matte);
    EXPECT_TRUE(Holds(Gloss) && Holds(Matte));
}

TEST_F(ProfileSettingsFlow, Version4DescriptionsAreMadeUniqueAndReachTheLinks)
{
    Open();
    Elsewhere(
        [](ProfileCatalog& all) { all.Link(*all.FindByDescription(PhotoLink), LinkSide::Output, Matte); });
    ExpectEntries([](wxDialog& dialog) {
        auto& grid = test::Find<DescriptionGrid>(&dialog);
        grid.SetCellValue(0, DescriptionGrid::Description, "Cover");
        grid.SetCellValue(1, DescriptionGrid::Description, "Hausstandard");
    });
    Settings(Matte);
    // The grid's first row is en_US and its second de_DE. Only the German text was already taken,
    // so it alone gets a number.
    EXPECT_EQ(Held("Cover").icc4Descriptions,
              (LocaleDescriptions{{"de_DE", "Hausstandard__1"}, {"en_US", "Cover"}}));
    EXPECT_EQ(Cell(PhotoLink, "Output Profile"), "Cover");

    // Without a row for the interface's locale
    ExpectEntries([](wxDialog& dialog) {
        // Changing the region turns en_US into en_GB, and the profile must still be found as
        // Cover.
        test::Find<DescriptionGrid>(&dialog).SetCellValue(0, DescriptionGrid::Region, "GB");
    });
    Settings("Cover");
    EXPECT_TRUE(Held("Cover").icc4Descriptions.contains("en_GB"));
    ExpectListsShowServer();

    ExpectDescription<ProfileSettingsDialog>("Gray", "OK");
    Settings(Gray18);
    EXPECT_THAT(Names(Kind::GraySource), ElementsAre(Gray22, "Gray"));
}

TEST_F(ProfileSettingsFlow, ALinkTakesThePairOfAnotherOnlyAfterYes)
{
    Open();
    ExpectEntries<LinkDialog>([](wxDialog& dialog) {
        test::Type(test::Find<wxTextCtrl>(&dialog), "Mine");
        Pick(dialog, OffsetCoated);
        Pick(dialog, Plain);
    });
    // After No the settings return with the chosen pair, while the other link still has its own.
    // Only Yes in the second pass strips that link of both sides.
    ExpectDescription<DeviceLinkErrorDlg>({}, "No");
    ExpectEntries<LinkDialog>([this](LinkDialog& dialog) {
        EXPECT_EQ(dialog.GetOutputString(), Plain);
        EXPECT_EQ(Cell(OffsetLink, "Output Profile"), Plain);
    });
    ExpectDescription<DeviceLinkErrorDlg>({}, "Yes");
    Settings(WaitingLink);

    EXPECT_EQ(Cell(OffsetLink, "Source Profile") + Cell(OffsetLink, "Output Profile"),
              "UnassignedUnassigned");
    EXPECT_EQ(Cell("Mine", "Source Profile") + Cell("Mine", "Output Profile"),
              wxString(OffsetCoated) + Plain);

    ExpectDescription<LinkDialog>(PhotoLink, "OK");
    ExpectDescription<Overwrite>({}, "OK");
    Settings("Mine");
    // Mine took over the description of PhotoLink and replaced it, so two links remain.
    EXPECT_THAT(Names(Kind::DeviceLink), ElementsAre(OffsetLink, PhotoLink));
    ExpectListsShowServer();
}

TEST_F(ProfileSettingsFlow, EntriesGoToTheirProfileOrNowhere)
{
    Open();
    const auto renameWhile = [&](const char* profile, const char* description,
                                 const std::function<void()>& event) {
        test::ExpectDialog<ProfileSettingsDialog>([=](wxDialog& dialog) {
            test::Type(test::Find<wxTextCtrl>(&dialog), description);
            event();
            // The event may already have closed the dialog, as a lost connection can, and then
            // there is no OK to click.
            if (dialog.IsModal())
                test::Click(&dialog, "OK");
        });
        Settings(profile);
    };
    const auto deleting = [this](const char* profile) {
        return [=, this] {
            Elsewhere([=](ProfileCatalog& all) { all.Delete(*all.FindByDescription(profile)); });
        };
    };

    // Deleting Gloss shifts the rows while the dialog is open, yet the new description must reach
    // Recycled. In the next call the edited profile itself disappears and "Gone" must turn up
    // nowhere.
    renameWhile(Recycled, "Moved", deleting(Gloss));
    renameWhile("Moved", "Gone", deleting("Moved"));
    EXPECT_THAT(Names(Kind::Output), ElementsAre(Plain, Coated, Matte, Damaged, SixColor, PressRGB));
    ExpectListsShowServer();

    // Taking the log empties it, so the check at the end sees only changes sent after this point.
    Server().GetFaults().TakeChangeLog();
    renameWhile(Damaged, "Cut off", [this] { DropConnection(); });
    EXPECT_THAT(Server().GetFaults().TakeChangeLog(), IsEmpty());
}

} // namespace
