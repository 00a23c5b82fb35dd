/*
 * Saves edited curves through the page's lists and checks which profile on the server ends up with
 * them. The answers to the modal dialogs are queued before the call that brings the dialogs up, in
 * the order in which they will appear. Save() then runs the whole exchange and waits for the page
 * to settle, after which HasTheEdits() reads the stored data set and ExpectListsShowServer()
 * compares the page with the server.
 */
#include "UIPlugins/Resources/Profiles/Dialogs/OverwriteExistingProfileDlg.h"
#include "UIPlugins/Resources/Profiles/Dialogs/SaveLockedProfileDlg.h"
#include "support/ProfilesPage.h"

namespace
{

using namespace SampleProfile;
using namespace testing;
using Overwrite = OverwriteExistingProfileDlg;
using Panel = ProfilesScrollPanel;

// The middle point bends the curve away from a straight line, and 0.5 and 0.25 are exact as
// floats, so comparing with == is sound.
const DataSet::Curves Edited(4, {{0, 0}, {0.5f, 0.25f}, {1, 1}});

class ProfileSave : public test::ProfilesPageTest
{
protected:
    /// Saves edited curves, as the curve editor does.
    SaveResult Save(const wxString& profile)
    {
        const DataSet set = DataSet::Standard({0.9f, 0.9f, 0.8f});
        SetCurves(*set.Get(), Edited);
        // The member goes in as the profile to save and its address as the place for the result,
        // so after a copy it points to the copy's record.
        m_saved = Record(profile);
        const SaveResult result = Lists().SaveColorEditor(m_saved, set.Get(), &m_saved);
        WaitForIdle();
        return result;
    }

    bool HasTheEdits(const wxString& profile)
    {
        // The data set is looked up by profile id, and a profile without a stored one simply
        // counts as having no edits.
        const auto blob = Server().Data().GetBlob(ProfileDataSetKey(Held(profile).id));
        return blob && CurvesOf(*DataSet::FromBlob(*blob).Get()) == Edited;
    }

    static void ExpectSave(const wxString& description = {})
    {
        ExpectDescription<SaveLockedProfileDlg>(description, "Save");
    }

    stProfile* m_saved = nullptr;
};

TEST_F(ProfileSave, ALockedProfileIsSavedAsACopy)
{
    Open();
    const Texts before = Names(Kind::Output);
    test::ExpectDialog<SaveLockedProfileDlg>([&](SaveLockedProfileDlg& dialog) {
        auto& list = test::Find<ProfilesListCtrl>(&dialog);
        EXPECT_EQ(list.GetItemCount(), std::ssize(before));
        EXPECT_EQ(dialog.GetProfileDescription(), "Halvo Coated Copy 1");
        test::Screenshot(&dialog, "profiles-save");
        // Rows 0 and 1 are locked profiles, for which a copy is proposed; row 2 is unlocked, so
        // its own description comes up.
        for (const auto& [row, proposal] :
             {std::pair{2, Gloss}, {0, "Halvo Plain Copy 1"}, {1, "Halvo Coated Copy 1"}})
        {
            list.SetSelection(CZqListSelection::Only(row));
            EXPECT_TRUE(test::WaitUntil([&] { return dialog.GetProfileDescription() == proposal; }));
        }
        test::Type(test::Find<wxTextCtrl>(&dialog), "  ");
        EXPECT_FALSE(dialog.FindWindow(wxID_OK)->IsEnabled());
        // Blanks alone have just disabled OK, so a real description is needed before Save can be
        // clicked.
        dialog.SetProfileDescription("Halvo Coated Copy 1");
        test::Click(&dialog, "Save");
    });
    EXPECT_EQ(Save(Coated), SaveResult::Saved);
    EXPECT_EQ(m_saved, Record("Halvo Coated Copy 1"));
    EXPECT_THAT(Names(Kind::Output), SizeIs(before.size() + 1));
    EXPECT_THAT(Selected(), ElementsAre("Halvo Coated Copy 1"));
    ExpectListsShowServer();

    RestartAndOpen();
    EXPECT_TRUE(HasTheEdits("Halvo Coated Copy 1"));
    EXPECT_FALSE(HasTheEdits(Coated));
}

TEST_F(ProfileSave, AnUnlockedProfileIsSavedInPlaceOrUnderANewDescription)
{
    Open();
    const wxString longName(wxUniChar('n'), 80);
    Elsewhere([&](ProfileCatalog& all) {
        all.Rename(*all.FindByDescription(Newsprint), {{"en_US", longName}});
    });
    ExpectSave();
    EXPECT_EQ(Save(longName), SaveResult::Saved);
    EXPECT_TRUE(HasTheEdits(longName));

    ExpectSave("Cover");
    EXPECT_EQ(Save(Matte), SaveResult::Saved);
    // Matte stays and still holds the German description, so the new profile gets it with a
    // number.
    EXPECT_EQ(Held("Cover").icc4Descriptions.at("de_DE"), "Matter Umschlag__1");
    EXPECT_TRUE(HasTheEdits("Cover") && !HasTheEdits(Matte));

    ExpectDescription<SaveLockedProfileDlg>({}, "Cancel");
    EXPECT_EQ(Save(Gloss), SaveResult::NotSaved);
    // No dialog is queued here: an RGB source profile is turned down without a question.
    EXPECT_EQ(Save(StudioRGB), SaveResult::NotSaved);
    ExpectListsShowServer();
}

TEST_F(ProfileSave, SavingOverAnotherProfileTakesItsDescriptionAndLabel)
{
    Open();
    // A copy, because the entry is gone from the catalog when its id and label are compared.
    const ProfileEntry old = Held(Gloss);
    // Four dialogs follow each other. Choosing Plain raises the overwrite question, and Cancel
    // there leads back to the save dialog, where Gloss is chosen and its overwriting confirmed.
    ExpectSave(Plain);
    test::ExpectDialog<Overwrite>([](Overwrite& dialog) {
        EXPECT_THAT(test::TextOf(&dialog), HasSubstr("Type a new profile description:"));
        EXPECT_EQ(dialog.GetProfileDescription(), "Halvo Plain Copy 1");
        test::Click(&dialog, "Cancel");
    });
    ExpectSave(Gloss);
    ExpectDescription<Overwrite>({}, "OK");
    EXPECT_EQ(Save(Matte), SaveResult::Saved);

    EXPECT_EQ(Catalog().Find(old.id), nullptr);
    EXPECT_TRUE(HasTheEdits(Gloss) && !HasTheEdits(Matte));
    EXPECT_EQ(Cell(Gloss, "Label in Driver"), old.labelInDriver);
    EXPECT_EQ(Cell(PhotoLink, "Output Profile"), "Unassigned");
    ExpectListsShowServer();
}

TEST_F(ProfileSave, APaperWhiteAlwaysGoesIntoACopy)
{
    Open();
    stProfile* copy = nullptr;
    ExpectSave();
    EXPECT_EQ(Lists().SaveLockedPaperSimProfileWorkflow(Record(OffsetCoated), copy), SaveResult::Saved);
    EXPECT_EQ(copy, Record("Offset Coated Copy 1"));

    Server().GetFaults().RefuseNextChange();
    ExpectSave();
    test::ExpectMessage("\"Offset Coated Copy 2\" could not be saved");
    // Before this call the pointer still holds the first copy, so the null afterwards shows that a
    // refused save clears it.
    EXPECT_EQ(Lists().SaveLockedPaperSimProfileWorkflow(Record(OffsetCoated), copy), SaveResult::NotSaved);
    EXPECT_EQ(copy, nullptr);
    ExpectListsShowServer();
}

TEST_F(ProfileSave, ADisconnectionInEitherDialogAbortsTheSave)
{
    Open();
    test::ExpectDialog<SaveLockedProfileDlg>([this](wxDialog&) { DropConnection(); });
    EXPECT_EQ(Save(Recycled), SaveResult::ServerGone);

    Open();
    ExpectSave(Gloss);
    test::ExpectDialog<Overwrite>([this](wxDialog&) { DropConnection(); });
    EXPECT_EQ(Save(Recycled), SaveResult::ServerGone);
    EXPECT_FALSE(HasTheEdits(Recycled) || HasTheEdits(Gloss));
}

} // namespace
