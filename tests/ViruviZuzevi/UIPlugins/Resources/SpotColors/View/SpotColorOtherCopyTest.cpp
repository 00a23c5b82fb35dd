/*
 * Tests the spot colours page while someone else works on the same server file. The other side is
 * either a real second process, which runs a piece of work registered under a name, or a lock held
 * on the file from within the test. The page has to show the other's changes, keep its own
 * selection, wait for the lock with the window still answering, and report when the wait runs out.
 * In the second half both operators edit one colour, with the other's change stored after our
 * dialog has opened and before its OK.
 */
#include "SpotColorsPage.h"

#include "UIPlugins/Resources/SpotColors/Dialogs/SpotColorsNewColorDialog.h"
#include "support/HeldStore.h"
#include "support/OtherCopy.h"

#include <ranges>

#include <orvane/framework/Files.h>


#include <sys/wait.h>

namespace
{

// Used by the work in the other process and by the checks on the page, so the two cannot drift
// apart.
constexpr auto TheirGroup = "From the other copy";

// The name is what the tests pass to start this work, so both have to match. The word is written
// only after the server accepted the group; a failure leaves the output without it, and the
// comparison in the test fails.
const test::OtherProcessWork addGroup("add-group", [](test::OtherCopy& copy, std::ostream& confirmed) {
    if (copy.Get<SimulatedSpotColors>().CreateColorProfile({}, 0, TheirGroup) == 0)
        confirmed << "added\n";
});

TEST_F(SpotColorsPage, AGroupThatAnotherCopyAddsShowsOnThePage)
{
    Open();
    const TemporaryFolder folder;
    // The process writes its confirmation to "other"; what it has to say about a failure is read
    // from "other.errors" beside it.
    const pid_t other = test::StartOtherProcess(Server().File(), "add-group", folder.Path() / "other");
    int status = 0;
    // With WNOHANG waitpid returns 0 while the process still runs, so the condition is polled and
    // the test is not stuck in one blocking call. The exit status is not looked at; the
    // confirmation file decides.
    ASSERT_TRUE(test::WaitUntil([&] { return waitpid(other, &status, WNOHANG) == other; }));
    ASSERT_EQ(ReadWholeFile(folder.Path() / "other"), "added\n")
        << ReadWholeFile(folder.Path() / "other.errors").value_or("");
    // The page is filled again, as the operator's refresh would fill it.
    ASSERT_TRUE(test::WaitUntil([&] {
        const Texts groups = Groups();
        return std::ranges::count(groups, wxString(TheirGroup)) == 1;
    }));
}

TEST_F(SpotColorsPage, AnImportWaitsForAnotherOperatorWithTheWindowAnsweringAndTellsWhenItGivesUp)
{
    Open();
    const auto folder = test::Home() / "exchange";
    std::filesystem::create_directories(folder);
    // The same house group is exported under two file names. Each import should give a group named
    // after its file, which lets the two halves of the test be told apart.
    for (const char* file : {"Waited For.icc", "Given Up.icc"})
        ASSERT_EQ(Manager().ExportProfile(enumProfileType::SpotColorGroup,
                                          Manager().GetProfileIdFromName(SampleSpotGroup::House), folder.string(),
                                          file),
                  0);

    // The other operator lets go while the import waits for the file, which a timer of the window sees.
    {
        // This hold ends with its block, before the second half takes a hold of its own on the
        // same file.
        test::HeldStore held(Server().File());
        // Set up before the command, so that it is already watching when the import first asks for
        // the file. Being declared after the hold, it is also destroyed before it.
        const test::LetGoOnceAsked watch(held, Server().GetFaults(), "ImportProfile");
        test::ExpectFileDialog({folder / "Waited For.icc"});
        ViewCommand(SpotColorsView::ImportId);
        EXPECT_TRUE(watch.LetGoWhileWaiting());
        EXPECT_EQ(std::ranges::count(Groups(), wxString("Waited For")), 1);
    }

    // The lock outlasts the wait.
    test::HeldStore held(Server().File());
    // A short limit makes the import give up after about 100 ms, while the lock stays until the
    // end of the test.
    Server().SetBusyWait(std::chrono::milliseconds(100));
    // Taken before the import, so that the last check can show that giving up added no group.
    const Texts groups = Groups();
    test::ExpectFileDialog({folder / "Given Up.icc"});
    test::ExpectMessage("Error occurred while importing the profile. The server is busy with another operator.");
    ViewCommand(SpotColorsView::ImportId);
    EXPECT_TRUE(test::DialogsAreDone());
    EXPECT_EQ(Groups(), groups);
}

TEST_F(SpotColorsPage, ARenameWaitsForAnotherOperatorWithTheWindowAnswering)
{
    Open();
    SelectGroup(SampleSpotGroup::House);
    {
        test::HeldStore held(Server().File());
        // The watch is tied to the change named "RenameSwatches", the one that the renaming in the
        // list leads to.
        const test::LetGoOnceAsked watch(held, Server().GetFaults(), "RenameSwatches");
        RenameInPlace(1, "Signal Amber");
        EXPECT_TRUE(watch.LetGoWhileWaiting());
        EXPECT_EQ(Names()[1], "Signal Amber");
    }

    // The lock outlasts the wait, and the colour keeps its name.
    test::HeldStore held(Server().File());
    Server().SetBusyWait(std::chrono::milliseconds(100));
    test::ExpectMessage("The server is busy with another operator.");
    RenameInPlace(1, "Late Amber");
    EXPECT_TRUE(test::DialogsAreDone());
    // "Signal Amber" comes from the first half of the test; the refused "Late Amber" must not
    // remain in the row.
    EXPECT_EQ(Names()[1], "Signal Amber");
}

TEST_F(SpotColorsPage, ARenameWhileAnotherProcessHoldsTheWholeFileIsRefusedAsBusyAndThePageGoesOn)
{
    Open();
    SelectGroup(SampleSpotGroup::House);
    const wxString before = Names()[1];
    // Hold::Whole takes more than the plain hold of the tests above.
    test::HeldStore held(Server().File(), test::Hold::Whole);
    Server().SetBusyWait(std::chrono::milliseconds(200));
    // How many times the page reports the busy server is left open, so any number is accepted here
    // and the check below asks for at least one.
    const test::AnyNumberOfMessages busy("The server is busy with another operator.");
    RenameInPlace(1, "Held Amber");
    WaitForIdle();
    EXPECT_TRUE(std::ranges::any_of(test::Messages(), [](const test::Message& message) {
        return message.text.Contains("The server is busy with another operator.");
    }));
    // A busy file must not be taken for a lost connection.
    EXPECT_TRUE(Server().IsConnected());
    // Let go by hand, not at the end of the scope, as the page needs the file again to show the
    // kept name.
    held.LetGo();
    EXPECT_TRUE(test::DialogsAreDone());
    // The size is checked before the index because the list can be short or empty while it is
    // being filled again.
    EXPECT_TRUE(test::WaitUntil([&] { return Names().size() > 1 && Names()[1] == before; }))
        << "the page shows the colour under the name that the server kept";
}

TEST_F(SpotColorsPage, ARefillForAnotherCopysChangeKeepsTheSelectedGroupAndColour)
{
    Open();
    // A group past the first, with colours past its first.
    wxString group;
    // The first group is passed over because a refill that simply selected the first row would
    // otherwise go unnoticed. Three colours are needed for the same reason: index 2 is then a
    // colour that a reset to the first would lose.
    for (const wxString& name : Groups() | std::views::drop(1))
    {
        SelectGroup(name);
        if (Names().size() >= 3)
        {
            group = name;
            break;
        }
    }
    // Without a suitable group the rest would prove nothing, so the test stops here and prints the
    // groups it found.
    ASSERT_FALSE(group.empty()) << ::testing::PrintToString(Groups());
    SelectSwatches({2});
    const wxString colour = Names()[2];

    ASSERT_EQ(test::RunOtherProcess(Server().File(), "add-group"), "added\n");
    ASSERT_TRUE(test::WaitUntil([&] { return std::ranges::count(Groups(), wxString(TheirGroup)) == 1; }));
    // The new group can show before the refill has finished restoring the selection, so the page
    // is left to settle first.
    WaitForIdle();
    const ProfilesListCtrl& groups = View().GetGroupList();
    // Starting from -1 finds the first selected row; the search that goes on from that row further
    // down must return -1, which proves that no second group is selected.
    const long row = groups.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    ASSERT_GE(row, 0);
    EXPECT_EQ(groups.GetItemText(row), group);
    EXPECT_EQ(groups.GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), -1);
    ASSERT_NE(Swatches().GetSelectedSwatch(), nullptr);
    EXPECT_EQ(Swatches().GetSelectedSwatch()->name, colour);
    EXPECT_EQ(Swatches().GetSelectedSwatches().size(), 1U);
    test::Screenshot(&Window(), "spot-colors-after-the-other-copys-group");
}

} // namespace

namespace
{

constexpr int CyanBox = 237;
/// A colorant value that the dialog shows exactly, as half per cent steps do not all fall on bytes.
constexpr unsigned char FortyPerCent = 102;
// 20 % of 255 is 51, a whole byte, so the stored value can be compared exactly.
constexpr auto TwentyPerCent = "20";

/// The other operator edits the first house colour in their dialog, as ours is open on it: one colorant,
/// that of `colorant`, to 40 %.
void EditFirstHouseColour(test::OtherCopy& copy, int colorant, std::ostream& confirmed)
{
    auto& colours = copy.Get<SimulatedSpotColors>();
    wxString output;
    // The other copy has no page with a chosen output profile, so it works on the default; SetUp
    // checks that our page has that one selected too.
    colours.GetDefaultProfile(enumProfileType::Output, output);
    const wxString house = colours.GetProfileIdFromName(SampleSpotGroup::House);
    SpotColorsManager::SwatchList list;
    // Returning without a word is how a failure is reported: the caller looks for "edited" in the
    // output.
    if (colours.GetAllColorSwatches(output, house, list) != 0 || list.empty())
        return;
    // Copied by value, since releasing the list on the next line ends the use of its records.
    const stSwatch read = *list.front();
    colours.ReleaseAllColorSwatches(list);
    stSwatch edited = read;
    edited.cmyk[colorant] = FortyPerCent;
    // Both the new record and the one read before are handed over. The difference between them
    // shows which colorant this operator changed, and so lets changes of different colorants be
    // merged.
    if (colours.EditSwatch(output, house, &edited, &read) == 0)
        confirmed << "edited\n";
}

// Index 1 of `cmyk` is magenta, which our operator leaves alone; the cyan of the next work, index
// 0, is the one that our operator changes too.
const test::OtherProcessWork editMagenta("edit-magenta", [](test::OtherCopy& copy, std::ostream& confirmed) {
    EditFirstHouseColour(copy, 1, confirmed);
});
const test::OtherProcessWork editCyan("edit-cyan", [](test::OtherCopy& copy, std::ostream& confirmed) {
    EditFirstHouseColour(copy, 0, confirmed);
});

const test::OtherProcessWork renameFirst("rename-first", [](test::OtherCopy& copy, std::ostream& confirmed) {
    auto& colours = copy.Get<SimulatedSpotColors>();
    const wxString house = colours.GetProfileIdFromName(SampleSpotGroup::House);
    SpotColorsManager::SwatchList list;
    if (colours.GetAllColorSwatches({}, house, list) != 0 || list.empty())
        return;
    wxArrayString names;
    // The names go in the order of the list, one for each swatch, so that position i names swatch
    // i. Only the first is then replaced; the others keep their names.
    for (const stSwatch* swatch : list)
        names.push_back(swatch->name);
    names[0] = "Renamed Elsewhere";
    // Confirms with "edited", not with a word of its own, because RunOtherCopy accepts just that
    // text.
    if (colours.RenameSwatches({}, house, list, names, false) == 0)
        confirmed << "edited\n";
    colours.ReleaseAllColorSwatches(list);
});

// Has the page open with the first house colour selected, and keeps that colour as it was before
// either operator touched it.
class SpotColorEditOfTwoOperators : public SpotColorsPage
{
protected:
    void SetUp() override
    {
        SpotColorsPage::SetUp();
        Open();
        SelectGroup(SampleSpotGroup::House);
        SelectSwatches({0});
        wxString output;
        ASSERT_TRUE(Manager().GetDefaultProfile(enumProfileType::Output, output));
        ASSERT_EQ(View().GetCurrentSelectedOutputProfileID(), output) << "the other copy works on the default";
        read = StoredFirst();
        // If cyan or magenta were already at 102, the other copy's edit would change nothing and
        // the tests would not meet the case they are for.
        ASSERT_NE(read.cmyk[0], FortyPerCent);
        ASSERT_NE(read.cmyk[1], FortyPerCent);
    }

    /// Our operator sets cyan to 20 % in the dialog, while the other copy does its work; then OK. A refusal
    /// is told in a message that says `refusal`.
    void EditCyanWhile(const std::string& otherWork, const wxString& refusal = {})
    {
        // The other copy's work runs inside the handler, when our dialog has already been opened
        // on the old values. Run any earlier, it would be an ordinary edit of fresh values with
        // nothing to merge or refuse.
        test::ExpectDialog<SpotColorsNewColorDialog>([&](SpotColorsNewColorDialog& dialog) {
            RunOtherCopy(otherWork);
            test::Type(*static_cast<wxTextCtrl*>(dialog.FindWindow(CyanBox)), TwentyPerCent);
            test::Click(&dialog, "OK");
        });
        // The message appears while the command runs, so it has to be expected before that.
        if (!refusal.empty())
            test::ExpectMessage(refusal);
        Command(SpotColorsSwatchListPanel::EditId);
        ASSERT_TRUE(test::DialogsAreDone());
    }

    void RunOtherCopy(const std::string& work)
    {
        const TemporaryFolder folder;
        const pid_t other = test::StartOtherProcess(Server().File(), work, folder.Path() / "other");
        int status = 0;
        // Blocks until the process has ended, so its change is stored before our operator types
        // and presses OK.
        ASSERT_EQ(waitpid(other, &status, 0), other);
        ASSERT_EQ(ReadWholeFile(folder.Path() / "other"), "edited\n")
            << ReadWholeFile(folder.Path() / "other.errors").value_or("");
    }

    /// The first house colour as the server holds it.
    stSwatch StoredFirst()
    {
        SpotColorsManager::SwatchList list;
        Manager().GetAllColorSwatches(View().GetCurrentSelectedOutputProfileID(),
                                      Manager().GetProfileIdFromName(SampleSpotGroup::House), list);
        // Copied before the release. An empty list gives a default swatch, which then fails the
        // comparisons instead of being read out of bounds.
        const stSwatch first = list.empty() ? stSwatch{} : *list.front();
        Manager().ReleaseAllColorSwatches(list);
        return first;
    }
    /// The record of the first row, which it shows.
    const stSwatch& Shown() { return *reinterpret_cast<const stSwatch*>(SwatchRows().GetItemData(0)); }

    // The first house colour as stored before the edits, the baseline for what must stay
    // unchanged.
    stSwatch read;
};

TEST_F(SpotColorEditOfTwoOperators, EachKeepsTheColorantThatTheOtherDidNotChange)
{
    EditCyanWhile("edit-magenta");

    const stSwatch stored = StoredFirst();
    // Typed as 20 %, stored as 51; the other copy's magenta arrives as 102. Both survive because
    // each operator changed a different colorant.
    EXPECT_EQ(stored.cmyk[0], 51) << "ours";
    EXPECT_EQ(stored.cmyk[1], FortyPerCent) << "theirs";
    EXPECT_EQ(stored.cmyk[2], read.cmyk[2]);
    // A merge is no conflict, so the operator is told nothing.
    EXPECT_TRUE(test::Messages().empty());
    EXPECT_EQ(Shown().cmyk[1], FortyPerCent) << "the page shows the colour as the server merged it";
    EXPECT_EQ(Shown().cmyk[0], 51);
}

TEST_F(SpotColorEditOfTwoOperators, AnEditOfAColourThatTheOtherRenamedSaysSo)
{
    EditCyanWhile("rename-first", "was deleted or renamed by another operator");

    EXPECT_EQ(StoredFirst().name, "Renamed Elsewhere");
    // The refused edit must not reach the colour under its new name either.
    EXPECT_EQ(StoredFirst().cmyk[0], read.cmyk[0]) << "nothing stored";
    EXPECT_EQ(Shown().name, "Renamed Elsewhere");
}

TEST_F(SpotColorEditOfTwoOperators, TheLaterOfTwoChangesOfOneColorantIsRefusedAndTheServersValuesShown)
{
    // Both change cyan from the same starting value: the other copy stores 102 first, then ours
    // asks for 51 and is refused.
    EditCyanWhile("edit-cyan", "was changed by another operator");

    EXPECT_EQ(StoredFirst().cmyk[0], FortyPerCent) << "the first change stays";
    // Magenta was changed by neither side.
    EXPECT_EQ(StoredFirst().cmyk[1], read.cmyk[1]);
    // The page may have been filled again for the other copy's change meanwhile.
    SelectGroup(SampleSpotGroup::House);
    EXPECT_EQ(Shown().cmyk[0], FortyPerCent) << "the page shows the server's";
    test::Screenshot(&View(), "spot-colors-after-a-refused-edit");
}

} // namespace
