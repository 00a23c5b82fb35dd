/*
 * Checks the mapping of the two process colours of a 2-colour print to the colours they print as.
 * The first tests call the TwoColor rules directly, without a server. The others connect to a
 * sample server and drive the dialog through Run, while the stored mapping is read from the
 * SpotColorsManager. Connect has to come before Run, because the manager and the output profile
 * are taken from the current session.
 */
#include "UIPlugins/Resources/SpotColors/Dialogs/TwoColorDialog.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/TwoColorRules.h"
#include "server/managers/spotcolors/samples/SampleSpotColors.h"
#include "support/Fixtures.h"
#include "util/CHelpToolDlg.h"
#include "util/Modal.h"

#include <wx/radiobut.h>

using testing::ElementsAre;

namespace
{

// The window ids of the controls in row 0. Row 1 has the next id for each, which is why the values
// go up by two: the name list of row 1 is 273 + 1 = 274.
enum Control
{
    Process = 263,
    AsProcess = 265,
    AsSpot = 267,
    PrintAs = 269,
    Group = 271,
    Name = 273,
    Suffix = 275
};

TEST(TwoColorRules, AStoredNameSplitsIntoTheColourAndTheSuffixThatLeadsToIt)
{
    const wxArrayString suffixes = wxSplit(" C| U", '|');
    const wxArrayString names = wxSplit("Warm Red|Warm Red U|Blue", '|');
    // Each case holds the prefix, the stored name, and the expected colour and suffix. For "HV
    // Warm Red U", taking off "HV " and " U" leaves "Warm Red", which is in the list; this wins
    // although "Warm Red U" is in the list as well.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"HV ", "HV Warm Red C", "Warm Red", " C"},
        {"HV ", "HV Warm Red U", "Warm Red", " U"}, // the first suffix that leads to a colour wins
        {"HV ", "HV Gone C", "Gone C", " C"},       // no colour: the whole name, and the suffix that matched
        {"", "Blue", "Blue", ""},
        {"HV ", "HV Blue", "Blue", ""}};
    for (const auto& [prefix, full, name, suffix] : cases)
    {
        const TwoColor::SpotName spot = TwoColor::RetrieveColorName(prefix, suffixes, full, names);
        // Joined with a bar, both parts are compared at once and a failure shows them together.
        EXPECT_EQ(spot.name + '|' + spot.suffix, wxString(name) + '|' + suffix) << full;
    }
}

TEST(TwoColorRules, ProcessKeysIgnoreCaseButDisplayNamesDoNot)
{
    EXPECT_EQ(TwoColor::GetSelectionIndex("magenta"), 1);
    // Not a process colour, so there is no index: -1.
    EXPECT_EQ(TwoColor::GetSelectionIndex("ORANGE"), -1);
    EXPECT_EQ(TwoColor::GetLocalizedString("black"), "Black");
    EXPECT_EQ(TwoColor::GetCMYKColorName("Yellow"), "YELLOW");
    EXPECT_EQ(TwoColor::GetCMYKColorName("yellow"), "");
    // A mapping of fewer than two entries shows the missing ones as plain process colours.
    const auto entries = TwoColor::TwoEntriesOf({{"CYAN", "BLACK", ""}});
    EXPECT_EQ(entries.size(), 2U);
    // The added second entry prints as itself and has no group.
    EXPECT_EQ(entries[1], (ColorMapData{"BLACK", "BLACK", ""}));
}

class TwoColorMapping : public test::AppTest
{
protected:
    // Looks the manager up in the current session at each call, so a test need not hold a pointer
    // across Restart.
    SpotColorsManager& Manager()
    {
        auto* manager = CurrentSession().Get<SpotColorsManager>();
        manager->Initialize(nullptr, nullptr);
        return *manager;
    }

    wxString OutputProfile()
    {
        wxString id;
        Manager().GetDefaultProfile(enumProfileType::Output, id);
        return id;
    }

    /// Runs the dialog with `script` and gives its result.
    int Run(const std::function<void(wxDialog&)>& script)
    {
        // A new dialog for each run: what it shows at the start comes from the manager, not from
        // an earlier run.
        SpotColorsTwoColorDlg dialog(&Window(), Manager(), OutputProfile(), DialogId::Level1,
                                     "Define 2-Color Print Mapping");
        test::ExpectDialog([&](wxDialog& shown) { script(shown); });
        return RunModal(dialog);
    }

    static wxWindow& List(wxWindow& dialog, int control, int row)
    {
        return *dialog.FindWindow(control + row);
    }
    static wxItemContainer& Items(wxWindow& dialog, int control, int row)
    {
        // The cast to a reference throws std::bad_cast if the control is not a list, so a wrong id
        // cannot pass unnoticed as an empty list.
        return dynamic_cast<wxItemContainer&>(List(dialog, control, row));
    }
    static wxArrayString Entries(wxWindow& dialog, int control, int row)
    {
        return Items(dialog, control, row).GetStrings();
    }
    static wxString Shown(wxWindow& dialog, int control, int row)
    {
        return Items(dialog, control, row).GetStringSelection();
    }
    static void Pick(wxWindow& dialog, int control, int row)
    {
        test::Click(*dialog.FindWindow(control + row));
    }
};

TEST_F(TwoColorMapping, AMappingToASpotColourAndToCyanIsKeptOverARestart)
{
    Connect(SampleServer::Color);
    wxString spotName;
    EXPECT_EQ(Run([&](wxDialog& dialog) {
                  test::Screenshot(&dialog, "spot-two-color");
                  EXPECT_EQ(Shown(dialog, Process, 0), "Magenta");
                  EXPECT_EQ(Shown(dialog, Process, 1), "Black");
                  // Neither row offers the colour that the other maps.
                  EXPECT_EQ(Entries(dialog, Process, 0).Index("Black"), wxNOT_FOUND);
                  EXPECT_EQ(Entries(dialog, Process, 1).Index("Magenta"), wxNOT_FOUND);

                  // The order matters: the spot choice comes first, then the group, whose colours
                  // fill the name list, and then the name taken from that list.
                  Pick(dialog, AsSpot, 0);
                  test::Choose(List(dialog, Group, 0), SampleSpotGroup::Library);
                  // Taken from the list itself, so the test depends on there being five names but
                  // not on what they are.
                  spotName = Entries(dialog, Name, 0)[4];
                  test::Choose(List(dialog, Name, 0), spotName);
                  test::Choose(List(dialog, Suffix, 0), " U");
                  test::Choose(List(dialog, PrintAs, 1), "Cyan");
                  test::Click(&dialog, "OK");
              }),
              wxID_OK);

    std::vector<ColorMapData> stored;
    Manager().GetTwoColorMapping(stored);
    // A spot colour is stored under its full name, prefix and suffix included, with the id of its
    // group rather than the title shown in the list. A process colour is stored by its upper-case
    // key, without a group.
    EXPECT_THAT(stored, ElementsAre(ColorMapData{"MAGENTA", "HV " + spotName + " U", "group-library"},
                                    ColorMapData{"BLACK", "CYAN", ""}));

    Restart();
    Connect(SampleServer::Color);
    // The new dialog has to split the stored full name into group, name and suffix again to show
    // the same choices.
    Run([&](wxDialog& dialog) {
        EXPECT_TRUE(static_cast<wxRadioButton*>(dialog.FindWindow(AsSpot))->GetValue());
        EXPECT_EQ(Shown(dialog, Group, 0), SampleSpotGroup::Library);
        EXPECT_EQ(Shown(dialog, Name, 0), spotName);
        EXPECT_EQ(Shown(dialog, Suffix, 0), " U");
        EXPECT_EQ(Shown(dialog, PrintAs, 1), "Cyan");
        test::Click(&dialog, "Cancel");
    });
}

TEST_F(TwoColorMapping, ARefusedSaveIsToldAndKeepsTheDialogOpenWithTheMappingForAnotherOk)
{
    Connect(SampleServer::Color);
    // Reads the stored mapping anew at each call, so it can be compared before and after a save.
    // Index 1 is the black row.
    const auto printsAs = [&] {
        std::vector<ColorMapData> stored;
        Manager().GetTwoColorMapping(stored);
        return stored.at(1).printAsColor;
    };
    // Covers one change only: the first OK meets the refusal and the second goes through.
    Server().GetFaults().RefuseNextChange();
    EXPECT_EQ(Run([&](wxDialog& dialog) {
                  test::Choose(List(dialog, PrintAs, 1), "Yellow");
                  // Has to be announced before the click, because the message comes up while the
                  // click is being handled.
                  test::ExpectMessage("Error in Saving 2-Color Print Mapping.");
                  test::Click(&dialog, "OK");
                  EXPECT_TRUE(dialog.IsModal()) << "the dialog stays open";
                  EXPECT_EQ(Shown(dialog, PrintAs, 1), "Yellow") << "with what the operator chose";
                  EXPECT_EQ(printsAs(), "BLACK");
                  test::Click(&dialog, "OK");
              }),
              wxID_OK);
    EXPECT_EQ(printsAs(), "YELLOW") << "the second OK saved it";
}

TEST_F(TwoColorMapping, TwoRowsOfOneGroupNeverPrintAsTheSameColour)
{
    Connect(SampleServer::Color);
    SpotColorsManager& manager = Manager();
    // Names are unique only with their case.
    for (const char* name : {"Red", "RED"})
    {
        stSwatch swatch;
        swatch.name = name;
        swatch.strength = 100;
        // Both colours go in at place 0, so "RED", added last, stands before "Red".
        ASSERT_EQ(manager.AddColor(OutputProfile(), "group-house", 0, &swatch, false), 0);
    }

    Run([&](wxDialog& dialog) {
        // Row 0 takes the group first and row 1 after it; the names expected below depend on this
        // order.
        for (const int row : {0, 1})
        {
            Pick(dialog, AsSpot, row);
            test::Choose(List(dialog, Group, row), SampleSpotGroup::House);
        }
        // The second row took the first name, so the first row gave way to the next: the other case.
        EXPECT_EQ(Shown(dialog, Name, 1), "RED");
        EXPECT_EQ(Shown(dialog, Name, 0), "Red");
        // The second argument makes the search respect case. Without it "Red" would be found as
        // "RED" and the check would fail.
        EXPECT_EQ(Entries(dialog, Name, 0).Index("RED", true), wxNOT_FOUND);
        EXPECT_EQ(Entries(dialog, Name, 1).Index("Red", true), wxNOT_FOUND);

        // Row 1 lets go of "RED", so row 0 offers it again without changing its own choice, and
        // loses "Harbour Blue" instead.
        test::Choose(List(dialog, Name, 1), "Harbour Blue");
        EXPECT_EQ(Shown(dialog, Name, 0), "Red");
        EXPECT_NE(Entries(dialog, Name, 0).Index("RED", true), wxNOT_FOUND);
        EXPECT_EQ(Entries(dialog, Name, 0).Index("Harbour Blue", true), wxNOT_FOUND);

        // A row of a group without colours cannot pass.
        test::Choose(List(dialog, Group, 1), SampleSpotGroup::Empty);
        test::ExpectMessage("Error: Color name not found");
        test::Click(&dialog, "OK");
        // The refused OK left the dialog open, so Cancel is needed to end the run.
        test::Click(&dialog, "Cancel");
    });
}

TEST_F(TwoColorMapping, ItsHelpInspectorCarriesTheSpotColourDialogsTitle)
{
    Connect(SampleServer::Color);
    Run([&](wxDialog& dialog) {
        // Registered while the outer dialog is already running and before the key press that opens
        // the inspector. The inspector has to be closed before the outer dialog can be cancelled.
        test::ExpectDialog<CHelpToolDlg>([](CHelpToolDlg& inspector) {
            EXPECT_EQ(inspector.GetTitle(), "QEL Contextual Help Tool");
            test::Click(&inspector, "OK");
        });
        test::PressKey(dialog, '/', wxMOD_ALT | wxMOD_SHIFT);
        test::Click(&dialog, "Cancel");
    });
}

} // namespace
