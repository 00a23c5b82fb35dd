/*
 * Tests the page from end to end: what it displays for a group and an output profile, and how
 * edits, refusals, pasting and links behave. Each test opens the page through the fixture, acts on
 * it as an operator would, and checks the rows on screen against the server's own list or known
 * sample colours. Messages are expected before the step that raises them. Refusals come from the
 * server's fault switch, which the tests use directly or through a table of cases.
 */
#include "SpotColorsPage.h"

#include "UIPlugins/ColorSetup/ColorManagement/DCColorManagementMsgView.h"
#include "UIPlugins/Resources/Profiles/ProfilesView.h"
#include "controls/LinkTexts.h"
#include "support/FaultTable.h"

#include <wx/dir.h>

using namespace testing;

namespace
{
constexpr auto House = SampleSpotGroup::House;
constexpr auto Plain = "Halvo Plain";
constexpr auto SixColors = "Extended Gamut";

/// The output profiles the page has exported for its conversions.
size_t ExportedProfiles(SpotColorsManager& manager)
{
    wxArrayString files;
    // The directory may not exist, and then the count is 0, which is also what the check after
    // leaving the page expects.
    if (wxDirExists(manager.GetTemporaryDirectory()))
        wxDir::GetAllFiles(manager.GetTemporaryDirectory(), &files, "*_TempProfile*.icc", wxDIR_FILES);
    return files.size();
}
} // namespace

TEST_F(SpotColorsPage, ShowsTheGroupsAndTheColoursOfTheChosenOutputProfile)
{
    Open();
    wxArrayString names, ids;
    Manager().GetProfiles(enumProfileType::SpotColorGroup, names, ids);
    // The order is compared as well as the names, so the list must show the groups as the server
    // returns them.
    EXPECT_EQ(Groups(), Texts(names.begin(), names.end()));
    EXPECT_EQ(SwatchRows().GetItemCount(), SampleLibrarySize) << "the first group is shown at once";

    SelectGroup(House);
    EXPECT_EQ(Names(), Stored(House));
    EXPECT_THAT(Cell(0, SwatchColumnKind::Colorants).ToStdString(), MatchesRegex("<.* C, .* M, .* Y, .* K>"));
    EXPECT_EQ(Cell(0, SwatchColumnKind::LabOriginal), "42, -2, -38");
    EXPECT_FALSE(Cell(0, SwatchColumnKind::LabConverted).empty());
    EXPECT_THAT(View().GetInfoPanel().GetDateLine().ToStdString(), HasSubstr("Number of colors: 8"));
    EXPECT_EQ(View().GetPropertiesPanel().GetTitle(), "Harbour Blue");
    EXPECT_EQ(View().GetPropertiesPanel().GetBarTexts().size(), 4u);
    EXPECT_THAT(View().GetPropertiesPanel().GetDeltaE().ToStdString(), StartsWith("Delta - E :  "));
    test::Screenshot(&Window(), "spot-colors");

    // These values belong to the output profile the page opened with. They are kept so that the
    // switch can be seen to change them and the switch back to restore them exactly.
    const wxString cmyk = Cell(0, SwatchColumnKind::Colorants);
    const wxString converted = Cell(0, SwatchColumnKind::LabConverted);
    // The last row is watched along with the first, so that a refresh which reached only the top
    // or selected row would be noticed.
    const auto lastRow = static_cast<long>(Stored(House).size()) - 1;
    const wxString lastCmyk = Cell(lastRow, SwatchColumnKind::Colorants);
    const auto lab = View().GetPropertiesPanel().GetLabTexts();
    const wxString deltaE = View().GetPropertiesPanel().GetDeltaE();
    const auto bars = View().GetPropertiesPanel().GetBarTexts();
    ChooseOutput("Halvo Coated");
    EXPECT_NE(View().GetPropertiesPanel().GetLabTexts(), lab) << "the panel shows the other profile's values";
    EXPECT_NE(View().GetPropertiesPanel().GetBarTexts(), bars);
    EXPECT_EQ(Names(), Stored(House)) << "the same colours, in rows that take the other profile's values";
    EXPECT_NE(Cell(0, SwatchColumnKind::Colorants), cmyk);
    EXPECT_NE(Cell(lastRow, SwatchColumnKind::Colorants), lastCmyk);
    // Compares addresses: the selected swatch must be the very object that the list now holds in
    // first place, not one left from before the switch.
    EXPECT_EQ(Swatches().GetSelectedSwatch(), Swatches().Swatches().front().get()) << "as after a refill";
    EXPECT_EQ(View().GetPropertiesPanel().GetTitle(), "Harbour Blue");
    // The default profile carries the suffix in the choice box, so the plain name alone would not
    // match its entry.
    ChooseOutput(Plain + wxString("{default}"));
    EXPECT_EQ(Cell(0, SwatchColumnKind::Colorants), cmyk);
    EXPECT_EQ(View().GetPropertiesPanel().GetLabTexts(), lab);
    EXPECT_EQ(View().GetPropertiesPanel().GetDeltaE(), deltaE);
    EXPECT_EQ(View().GetPropertiesPanel().GetBarTexts(), bars);
    // Two profiles have been used so far, the default and the coated one. Going back to the
    // default must reuse its export, or the count would be 3.
    EXPECT_EQ(ExportedProfiles(Manager()), 2u) << "each profile chosen is exported once";
    ChooseOutput(SixColors);
    // With six colorants the column title, the cell texts and the number of bars all have to
    // follow: CMYKOG stands for six letters and so six bars, against four before.
    EXPECT_EQ(Swatches().Columns().ColorantTitle(), "CMYKOG");
    EXPECT_NE(Cell(0, SwatchColumnKind::Colorants), cmyk);
    EXPECT_THAT(Cell(0, SwatchColumnKind::Colorants).ToStdString(), HasSubstr(" Orange, "));
    EXPECT_NE(Cell(0, SwatchColumnKind::LabConverted), converted);
    EXPECT_EQ(View().GetPropertiesPanel().GetBarTexts().size(), 6u);

    ChooseOutput("Halvo Plain{default}");
    SelectGroup(SampleSpotGroup::Substitutes);
    SelectSwatches({1});
    // The percentages are shares of 255: 128 / 255 gives 50.2%. Three channels fill three bars,
    // and the fourth text stays empty.
    EXPECT_THAT(View().GetPropertiesPanel().GetBarTexts(true),
                ElementsAre("R:255 (100%)", "G:128 (50.2%)", "B:0 (0%)", ""));
    test::Screenshot(&Window(), "spot-colors-substitute");
    // Called directly, so that the clean-up can be checked while the fixture still has the page
    // and its manager.
    View().OnLeaving();
    EXPECT_EQ(ExportedProfiles(Manager()), 0u) << "leaving the page removes the exported profiles";
}

TEST_F(SpotColorsPage, AnOutputSwitchLeavesTheFirstColourAloneSelectedAndShowsItsNewValues)
{
    Open();
    SelectGroup(House);
    ChooseOutput("Halvo Coated");
    // The coated values are read once, with the first colour selected by the group change, and
    // serve as the reference for every round below.
    const auto coatedLab = View().GetPropertiesPanel().GetLabTexts();
    const auto coatedBars = View().GetPropertiesPanel().GetBarTexts();
    const wxString coatedFirst = Cell(0, SwatchColumnKind::Colorants);
    const wxString plain = Plain + wxString("{default}");
    const auto selectedRows = [&] {
        std::vector<long> rows;
        // The search starts after the row it is given, so -1 makes it begin at row 0. It returns
        // -1 when no selected row is left, which ends the loop.
        for (long row = SwatchRows().GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
             row = SwatchRows().GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
            rows.push_back(row);
        return rows;
    };

    // The starting selections cover the first row with another, one row elsewhere, two rows
    // without the first, and the first alone. Each must end with row 0 alone selected and focused.
    for (const auto& before : {std::initializer_list<long>{0, 2}, {3}, {1, 4}, {0}})
    {
        // Each round returns to the default profile first, because choosing the coated one again
        // would otherwise be no switch at all.
        ChooseOutput(plain);
        SelectSwatches(before);
        ChooseOutput("Halvo Coated");
        const std::string what = "with " + std::to_string(before.size()) + " rows selected from row " +
                                 std::to_string(*before.begin());
        EXPECT_THAT(selectedRows(), ElementsAre(0)) << what;
        EXPECT_EQ(SwatchRows().GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED), 0) << what;
        EXPECT_EQ(View().GetPropertiesPanel().GetTitle(), "Harbour Blue") << what;
        EXPECT_EQ(View().GetPropertiesPanel().GetLabTexts(), coatedLab) << what;
        EXPECT_EQ(View().GetPropertiesPanel().GetBarTexts(), coatedBars) << what;
        EXPECT_EQ(Cell(0, SwatchColumnKind::Colorants), coatedFirst) << what;
    }
}

TEST_F(SpotColorsPage, AGroupChangeIsToldByItsIdentifierNotItsName)
{
    Connect();
    auto& manager = Server().Get<SimulatedSpotColors>();
    // The page is not open yet, so the test initializes the manager itself before it asks for the
    // groups.
    manager.Initialize(nullptr, nullptr);
    wxArrayString names, ids;
    manager.GetProfiles(enumProfileType::SpotColorGroup, names, ids);
    // RenameProfile takes a position in the list of groups, which Index finds from the sample
    // name. The rename comes before the page opens, so the page starts with the new name.
    ASSERT_EQ(manager.RenameProfile(names.Index(SampleSpotGroup::Brand), "HOUSE COLORS"), 0);
    OpenPage<SpotColorsView>("Spot Colors");

    SelectGroup(House);
    // The first colour tells the two groups apart: Brand Red belongs to the renamed group, while
    // the house group begins with Harbour Blue.
    SelectGroup("HOUSE COLORS");
    EXPECT_EQ(Names(), Stored("HOUSE COLORS"));
    EXPECT_EQ(Names()[0], "Brand Red");
}

TEST_F(SpotColorsPage, EditsOfColoursSurviveARestart)
{
    Open();
    SelectGroup(House);
    RenameInPlace(1, "Signal Amber");
    SelectSwatches({2});
    Command(SpotColorsSwatchListPanel::DuplicateId);
    // The duplicate stands directly below its source: row 2 was copied, so the copy is row 3 and
    // the later rows move down by one.
    EXPECT_EQ(Names()[3], "Leaf Green copy 1");

    FocusSwatches();
    // Row 4 holds Night Grey, pushed down by the copy. Moving it up swaps the two, so Night Grey
    // becomes row 3 and the copy row 4.
    SelectSwatches({4});
    Command(SpotColorsSwatchListPanel::MoveUpId);
    test::ExpectMessage("delete the selected Spot Colors", wxID_YES);
    // The list has 9 rows at this point, 8 and the copy. Without rows 0, 5 and 6, there remain
    // rows 1 to 4 and the last two, which are the six names expected below.
    SelectSwatches({0, 5, 6});
    Command(wxID_DELETE);
    EXPECT_TRUE(test::DialogsAreDone());

    const Texts expected = {"Signal Amber",      "Leaf Green", "Night Grey",
                            "Leaf Green copy 1", "Stone",      "Lagoon"};
    EXPECT_EQ(Names(), expected);
    EXPECT_EQ(Stored(House), expected);
    EXPECT_THAT(View().GetInfoPanel().GetDateLine().ToStdString(), HasSubstr("Number of colors: 6"));

    // Names compared after the restart come from a newly opened page, so they show that the server
    // kept the edits, not just the list.
    RestartAndOpen();
    SelectGroup(House);
    EXPECT_EQ(Names(), expected);
}

TEST_F(SpotColorsPage, ARefusedRenameLeavesTheNameAndSaysSo)
{
    Open();
    SelectGroup(House);
    // One change is refused, so the name is valid here and the message must come from the server's
    // refusal. The later names fail on their own account.
    Server().GetFaults().RefuseNextChange();
    test::ExpectMessage("Swatch is not edited.");
    RenameInPlace(0, "Anything");
    EXPECT_EQ(Names(), Stored(House));
    EXPECT_EQ(Names()[0], "Harbour Blue");

    test::ExpectMessage("only ASCII characters");
    RenameInPlace(0, wxString::FromUTF8("Blå"));
    test::ExpectMessage("1 to 31 characters");
    // 32 characters is one more than the longest name allowed.
    RenameInPlace(0, wxString('x', 32));
    // The log holds one entry, for the rename that the server refused. The name with a non-ASCII
    // letter and the one that was too long were stopped before they reached the server.
    EXPECT_EQ(Server().GetFaults().TakeChangeLog(), std::vector<std::string>{"RenameSwatches"});
}

TEST_F(SpotColorsPage, EachRefusedCommandTellsTheOperatorAndTheListShowsTheServer)
{
    Open();
    // Every command runs under both kinds of refusal, which makes ten tables for the five
    // commands.
    for (const test::Refusal refusal : {test::Refusal::Once, test::Refusal::ForGood})
    {
        for (const int command :
             std::initializer_list<int>{wxID_DELETE, wxID_CUT, wxID_PASTE, SpotColorsSwatchListPanel::DuplicateId,
                                        SpotColorsSwatchListPanel::MoveDownId})
        {
            test::RunFaultTable(
                Server().GetFaults(), refusal,
                {.setUp =
                     [&] {
                         SelectGroup(House);
                         FocusSwatches();
                         // Paste needs something to paste, so two colours are copied first.
                         // Copying uses the selection, which is why the rows are selected again
                         // afterwards.
                         if (command == wxID_PASTE)
                         {
                             SelectSwatches({0, 2});
                             Command(wxID_COPY);
                         }
                         if (command == wxID_DELETE || command == wxID_CUT)
                             SelectSwatches({1, 2});
                         else
                             SelectSwatches({1});
                     },
                 .run = [&] { Command(command); },
                 .answers = {},
                 .check = [&](const test::FaultCase&) { EXPECT_EQ(Names(), Stored(House)); }});
        }
    }
}

TEST_F(SpotColorsPage, EachRefusedRenameEditOrRevertTellsTheOperatorAndTheRowShowsTheServer)
{
    Open();
    // Counts up across all runs, giving Renamed 1, Renamed 2 and so on. A repeated name could
    // already be the row's own from an earlier run, and then the rename would change nothing.
    int renamed = 0;
    struct Flow
    {
        const char* name;
        wxString group;
        std::function<void()> run;
    };
    // Revert runs on the library group and the other two on the house group. The check therefore
    // takes the group from the flow, not from a constant.
    const Flow flows[] = {
        {"rename", House, [&] { RenameInPlace(1, wxString::Format("Renamed %d", ++renamed)); }},
        {"edit", House, [&] { Command(SpotColorsSwatchListPanel::EditId); }},
        {"revert", SampleSpotGroup::Library, [&] { Command(SpotColorsSwatchListPanel::RevertId); }},
    };
    for (const Flow& flow : flows)
    {
        for (const test::Refusal refusal : {test::Refusal::Once, test::Refusal::ForGood})
        {
            SCOPED_TRACE(flow.name);
            test::RunFaultTable(Server().GetFaults(), refusal,
                                {.setUp =
                                     [&] {
                                         SelectGroup(flow.group);
                                         FocusSwatches();
                                         SelectSwatches({1});
                                     },
                                 .run = flow.run,
                                 .check =
                                     [&](const test::FaultCase&) {
                                         EXPECT_EQ(Names(), Stored(flow.group));
                                         // The row has to stay selected as well as correct. The
                                         // pointer is compared with the list's present entry for
                                         // row 1, so a selection left on an outdated swatch would
                                         // fail.
                                         EXPECT_EQ(Swatches().GetSelectedSwatch(), Swatches().Swatches()[1].get());
                                     }});
        }
    }
}

TEST_F(SpotColorsPage, PastedColoursArriveReversedAndAreRenamedOnlyWhereTheNameIsTaken)
{
    Open();
    SelectGroup(House);
    SelectSwatches({0, 1, 2});
    Command(wxID_COPY);
    SelectSwatches({1});
    Command(wxID_PASTE);
    // The result is as if each colour were put in at row 1 in turn: Harbour Blue, then Signal
    // Orange above it, then Leaf Green on top. All three names are taken in this group, so each
    // gets a copy number.
    const Texts here = {"Harbour Blue", "Leaf Green copy 1", "Signal Orange copy 1", "Harbour Blue copy 1",
                        "Signal Orange"};
    const Texts names = Names();
    ASSERT_GE(names.size(), here.size());
    EXPECT_EQ(Texts(names.begin(), names.begin() + here.size()), here);
    EXPECT_EQ(Names(), Stored(House));

    SelectGroup(SampleSpotGroup::Brand);
    // Pastes the colours copied from the house group at the start; nothing has been copied since.
    // None of the names exist here, so they stay as they are, still in reverse order.
    Command(wxID_PASTE);
    EXPECT_EQ(Stored(SampleSpotGroup::Brand),
              (Texts{"Leaf Green", "Signal Orange", "Harbour Blue", "Brand Red", "Brand Navy", "Brand Mint"}))
        << "at the first colour, which a new group has selected, with the names as they were";

    SelectGroup(SampleSpotGroup::Substitutes);
    // The names are read before the paste, since the expected result is that the group stays
    // exactly as it was.
    const Texts substitutes = Stored(SampleSpotGroup::Substitutes);
    Command(wxID_PASTE);
    EXPECT_EQ(Stored(SampleSpotGroup::Substitutes), substitutes)
        << "colours do not go into a substitute group";
}

TEST_F(SpotColorsPage, TheLinksToTheProfilesAndColourPresetsOpenThosePages)
{
    Open();
    const auto follow = [&](int link) {
        // Sends the event a click on the link would send, with the link's id. The page is opened
        // anew each time, because following the first link leaves it for another page.
        wxCommandEvent click(wxEVT_CUSTOMSTATICTEXT, link);
        OpenPage<SpotColorsView>("Spot Colors").GetEventHandler()->ProcessEvent(click);
        WaitForIdle();
    };
    follow(SpotColorsView::EditProfilesLinkId);
    EXPECT_TRUE(test::WaitUntil([&] { return test::Find<ProfilesView>(&Window()).IsShownOnScreen(); }));
    follow(SpotColorsView::EditColorPresetLinkId);
    EXPECT_TRUE(
        test::WaitUntil([&] { return test::Find<DCColorManagementMsgView>(&Window()).IsShownOnScreen(); }));
}
