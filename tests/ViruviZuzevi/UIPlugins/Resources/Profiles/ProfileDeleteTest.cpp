/*
 * Deletes profiles through the page's command or the Delete key and compares the lists with the
 * server. A test queues the dialogs in the order a deletion asks: the confirmation, the question
 * about the calibration, and the replacement for a default profile. The command comes after them.
 * Changes by others are made through Elsewhere, some while a question is still open. Several tests
 * end by checking that the calibrator session has been given back.
 */
#include "UIPlugins/Resources/Profiles/Dialogs/DeleteDefaultProfileDlg.h"
#include "support/ProfilesPage.h"

namespace
{

using namespace SampleProfile;
using namespace testing;

constexpr auto One = "delete the selected profile?";
// The plural is expected whenever more than one profile is selected, even if some of them turn out
// to stay.
constexpr auto Several = "delete the selected profiles?";
constexpr auto CalibrationQuestion = "Deleting the profile";

class ProfileDelete : public test::ProfilesPageTest
{
protected:
    void Delete() { Command(ProfilesView::DeleteId); }

    // The profile has to exist, as the search result is used unchecked.
    void MakeDefault(const char* profile)
    {
        Elsewhere([=](ProfileCatalog& catalog) { catalog.SetDefault(*catalog.FindByDescription(profile)); });
    }

    bool OffersCalibration(const wxString& name)
    {
        // Looks in the first calibration set alone. The leading colons choose the global Contains
        // over the matcher of the same name in testing.
        return ::Contains(Catalog().Options().calibrationSets.front().calibrations, name);
    }

    // Tries the session by opening it and gives it back at once, so the check does not itself keep
    // the calibrator busy.
    bool CalibratorIsFree()
    {
        const bool opened = Manager().OpenCalibratorSession();
        Manager().CloseCalibratorSession();
        return opened;
    }
};

TEST_F(ProfileDelete, DeletesASelectionAcrossListsWithTheDefaultAmongIt)
{
    Open();
    MakeDefault(Matte);
    // Ties a link to both profiles that are about to go, so that both of its cells must end as
    // "Unassigned".
    Elsewhere([](ProfileCatalog& catalog) {
        catalog.Link(*catalog.FindByDescription(OffsetLink), LinkSide::Source, Newsprint);
        catalog.Link(*catalog.FindByDescription(OffsetLink), LinkSide::Output, Matte);
    });
    const size_t before = Catalog().Entries().size();
    Select({Newsprint, Matte});
    EXPECT_THAT(Selected(), ElementsAre(Newsprint, Matte));
    EXPECT_FALSE(IsToolEnabled(ProfilesView::SettingsId));
    test::Screenshot(&Window(), "profiles-several");

    test::ExpectMessage(Several, wxID_YES);
    test::ExpectMessage(CalibrationQuestion);
    test::ExpectDialog<DeleteDefaultProfileDlg>([](DeleteDefaultProfileDlg& dialog) {
        auto& choice = test::Find<wxChoice>(&dialog);
        // The list leaves out the profile being deleted, and also SixColor, whose colorants
        // differ.
        EXPECT_THAT(choice.GetStrings(), ElementsAre(Plain, Coated, Gloss, Recycled, Damaged, PressRGB));
        EXPECT_THAT(test::TextOf(&dialog), HasSubstr("Select a replacement Output Profile:"));
        test::Screenshot(&dialog, "profiles-delete-default");
        test::Choose(choice, Gloss);
        test::Click(&dialog, "OK");
    });
    test::real::Focus(*List(Kind::Output).GetRowWindow());
    test::real::PressKey(WXK_DELETE);
    // The key press is handled later, from the event queue, so the test waits for the dialogs to
    // finish and for the profile to disappear.
    ASSERT_TRUE(test::WaitUntil([&] { return test::DialogsAreDone() && !Holds(Matte); }));

    ExpectListsShowServer();
    EXPECT_THAT(Catalog().Entries(), SizeIs(before - 2));
    EXPECT_FALSE(Holds(Newsprint) || OffersCalibration("Heavy Matte"));
    EXPECT_TRUE(Held(Gloss).isDefault);
    EXPECT_EQ(Cell(OffsetLink, "Source Profile") + Cell(OffsetLink, "Output Profile"),
              "UnassignedUnassigned");
    EXPECT_THAT(Selected(), ElementsAre(StandardRGB));
    EXPECT_TRUE(CalibratorIsFree());
}

TEST_F(ProfileDelete, TheNextRowTakesTheSelectionAndLockedProfilesStay)
{
    Open();
    Command(wxID_DELETE);

    Select({Newsprint});
    test::ExpectMessage(One, wxID_NO);
    Delete();
    EXPECT_THAT(Selected(), ElementsAre(Newsprint));
    // Deleting Newsprint selects HouseStandard, and deleting that selects OffsetUncoated, without
    // a new selection by the test.
    for (const char* next : {HouseStandard, OffsetUncoated})
    {
        test::ExpectMessage(One, wxID_YES);
        Delete();
        EXPECT_THAT(Selected(), ElementsAre(next));
    }
    ExpectListsShowServer();
}

TEST_F(ProfileDelete, AProfileThatCannotGoDoesNotStopTheOthers)
{
    Open();
    Select({Gloss, Matte, Recycled});
    // The refusal hits Gloss, the first of the three. Matte stays because its calibration question
    // is cancelled, and Recycled must be deleted all the same.
    Server().GetFaults().RefuseNextChange();
    test::ExpectMessage(Several, wxID_YES);
    test::ExpectMessage("Error in Deleting Profile");
    test::ExpectMessage(CalibrationQuestion, wxID_CANCEL);
    Delete();
    EXPECT_TRUE(Holds(Gloss) && Holds(Matte) && !Holds(Recycled));
    EXPECT_TRUE(CalibratorIsFree());

    // With the calibrator in use Matte cannot go, and SixColor has no possible replacement as
    // default, so both stay.
    Server().SetCapability(ProfileCapability::CalibratorInUse, true);
    Select({Matte, SixColor});
    test::ExpectMessage(Several, wxID_YES);
    test::ExpectMessage("Calibration tool must be closed");
    test::ExpectDialog<DeleteDefaultProfileDlg>([](DeleteDefaultProfileDlg& dialog) {
        EXPECT_FALSE(dialog.FindWindow(wxID_OK)->IsEnabled()) << "No other profile has these colorants.";
        test::Click(&dialog, "Cancel");
    });
    Delete();
    EXPECT_TRUE(Holds(Matte) && Holds(SixColor));
    ExpectListsShowServer();
}

TEST_F(ProfileDelete, DeletesTheProfileThatWasAskedAboutThoughTheRowsMove)
{
    Open();
    Select({Recycled, Damaged});
    // While the question is open, Gloss and Damaged vanish and a new profile arrives. Recycled
    // must go by its identity, not by its old row, and the missing Damaged must raise no error.
    test::ExpectMessage(Several, wxID_YES, [this] {
        Elsewhere([](ProfileCatalog& catalog) {
            catalog.Delete(*catalog.FindByDescription(Gloss));
            catalog.Delete(*catalog.FindByDescription(Damaged));
            catalog.Import(Kind::Output, "n", GenerateProfile({.description = "New"}));
        });
    });
    Delete();
    EXPECT_THAT(Names(Kind::Output), ElementsAre(Plain, Coated, Matte, SixColor, PressRGB, "New"));
    ExpectListsShowServer();
}

TEST_F(ProfileDelete, ADisconnectionEndsItAll)
{
    Open();
    MakeDefault(Matte);
    Select({Matte, Recycled});
    test::ExpectMessage(Several, wxID_YES);
    test::ExpectMessage(CalibrationQuestion);
    test::ExpectDialog<DeleteDefaultProfileDlg>([this](wxDialog&) { DropConnection(); });
    // The dialogs above are only queued so far, so this clears the log right before the deletion.
    // No DeleteProfile may follow, not even for Recycled, which is not the default.
    Server().GetFaults().TakeChangeLog();
    Delete();
    EXPECT_THAT(Server().GetFaults().TakeChangeLog(), Not(testing::Contains("DeleteProfile")));

    Open();
    ExpectListsShowServer();
    EXPECT_TRUE(CalibratorIsFree());
}

TEST_F(ProfileDelete, WithAnotherMakersCalibrationALinkKeepsItsOutputCell)
{
    Server().SetCapability("NonHalvoCalibration", true);
    Open();
    Select({Gloss, Matte});
    // No question about the calibration is expected with this capability, yet the calibration goes
    // with the profile.
    test::ExpectMessage(Several, wxID_YES);
    Delete();
    EXPECT_FALSE(Holds(Gloss) || OffersCalibration("Heavy Matte"));
    EXPECT_EQ(Cell(PhotoLink, "Output Profile"), Gloss);
}

TEST_F(ProfileDelete, TheRenameHandlersVetoWhatTheServerWouldNotTake)
{
    Open();
    // Calls a handler directly with a made-up event and reports whether it let the edit pass. The
    // new name matters to the end handler; the start handler gets an empty text.
    const auto allows = [&](auto handler, const char* profile, const char* text) {
        Select({profile});
        wxListEvent event;
        event.m_col = 1;
        event.m_item.SetText(text);
        (Lists().*handler)(event);
        return event.IsAllowed();
    };
    EXPECT_FALSE(allows(&ProfilesScrollPanel::OnStartLabelEdit, OffsetCoated, ""));
    EXPECT_TRUE(allows(&ProfilesScrollPanel::OnStartLabelEdit, Newsprint, ""));
    test::ExpectMessage("could not be renamed");
    EXPECT_FALSE(allows(&ProfilesScrollPanel::OnEndLabelEdit, Newsprint, Gloss));
    EXPECT_TRUE(allows(&ProfilesScrollPanel::OnEndLabelEdit, HouseStandard, "Ours"));
    // Renaming changes the description shown and must leave the German one in the profile alone.
    EXPECT_EQ(Held("Ours").icc4Descriptions.at("de_DE"), "Hausstandard");
}

} // namespace
