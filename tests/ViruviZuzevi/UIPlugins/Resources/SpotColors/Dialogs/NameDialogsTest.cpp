/*
 * Tests the small dialogs that ask for a group name, a prefix and suffix, or a colour name. The
 * script given to ExpectDialog runs inside RunModal, so it must end with a button that closes the
 * dialog, and results are read only after RunModal has returned. The dialogs ask a callback about
 * a name when OK is pressed, but the callbacks do not all mean the same: for groups true says that
 * the name is taken, for colours it says that the name may be used.
 */
#include "UIPlugins/Resources/SpotColors/Dialogs/ColorNameDialog.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/GroupNameDialogs.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/PrefixSuffixDialog.h"
#include "support/Fixtures.h"
#include "util/Modal.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

using NameDialogs = test::GuiTest;

wxButton& Button(wxWindow& dialog, int id)
{
    // The id must belong to a button of the dialog, because nothing checks the lookup or the cast.
    return *static_cast<wxButton*>(dialog.FindWindow(id));
}

wxTextCtrl& Field(wxWindow& dialog)
{
    return test::Find<wxTextCtrl>(&dialog);
}

bool IsDefault(wxWindow& dialog, int id)
{
    // Only a top-level window has a default item, so the window passed in has to be the dialog
    // itself and not one of its children.
    auto* top = static_cast<wxTopLevelWindow*>(&dialog);
    return top->GetDefaultItem() == dialog.FindWindow(id);
}

TEST_F(NameDialogs, TheGroupNameDialogsCheckTheNameTheirOwnWay)
{
    struct Case
    {
        bool isImport;
        const char* typed;
        bool okEnabled;
        const char* asked; ///< what the manager is asked, when OK can be pressed
    };
    // A new group's name is trimmed before it is checked, while an imported one keeps its blanks.
    // A name of blanks alone disables OK in both.
    const Case cases[] = {{false, "  Brand  ", true, "Brand"},
                          {false, "   ", false, nullptr},
                          {false, "", false, nullptr},
                          {true, "   ", false, nullptr},
                          {true, " Brand ", true, " Brand "}};
    for (const Case& each : cases)
    {
        std::vector<wxString> asked;
        const auto taken = [&](const wxString& name) {
            asked.push_back(name);
            // Reports each name as free, so that OK succeeds and the recorded list shows exactly
            // what was asked.
            return false;
        };
        std::unique_ptr<GroupNameDialogBase> dialog;
        if (each.isImport)
            dialog = std::make_unique<SpotColorsImportGroupDialog>(&Frame(), DialogId::Level1,
                                                                   "Choose New File Description", taken);
        else
            dialog =
                std::make_unique<SpotColorsNewGroupDialog>(&Frame(), DialogId::Level1, "New Group", taken);

        // Lives outside the script so that it can be compared once the dialog has closed.
        bool okEnabled = false;
        test::ExpectDialog([&](wxDialog& shown) {
            test::Type(Field(shown), each.typed);
            okEnabled = Button(shown, wxID_OK).IsEnabled();
            if (!each.isImport)
            {
                EXPECT_TRUE(IsDefault(shown, okEnabled ? wxID_OK : wxID_CANCEL)) << each.typed;
            }
            // With OK disabled the dialog has to be left through Cancel, or RunModal would not
            // return.
            test::Click(okEnabled ? Button(shown, wxID_OK) : Button(shown, wxID_CANCEL));
        });
        const int result = RunModal(*dialog);
        EXPECT_EQ(okEnabled, each.okEnabled) << each.typed;
        if (!each.asked)
            continue;
        EXPECT_EQ(result, wxID_OK);
        // The check runs once for one press of OK, and with the same text that GetGroupName gives
        // afterwards.
        EXPECT_THAT(asked, ElementsAre(each.asked));
        wxString name;
        dialog->GetGroupName(name);
        EXPECT_EQ(name, each.asked);
    }
}

TEST_F(NameDialogs, ATakenGroupNameIsRefusedAndTheProposalNeedsNoTyping)
{
    const auto taken = [](const wxString& name) { return name == "Brand"; };
    SpotColorsNewGroupDialog dialog(&Frame(), DialogId::Level1, "New Group", taken);
    dialog.SetGroupName("Brand");
    test::ExpectDialog([&](wxDialog& shown) {
        EXPECT_TRUE(Button(shown, wxID_OK).IsEnabled());
        long from = 0;
        long to = 0;
        Field(shown).GetSelection(&from, &to);
        // All five letters of the proposed "Brand" are selected, so typing replaces it, and OK is
        // enabled without any typing.
        EXPECT_EQ(to - from, 5);
        test::Screenshot(&shown, "spot-new-group");
        test::Click(Button(shown, wxID_OK));
        // After the refusal the dialog is still open with the name in place, ready to be changed.
        EXPECT_EQ(Field(shown).GetValue(), "Brand");
        test::Type(Field(shown), "Brand 2");
        test::Click(Button(shown, wxID_OK));
    });
    // Registered before RunModal, as the message appears while the dialog is running.
    test::ExpectMessage("The group \"Brand\" already exists. Please enter a different group name.");
    EXPECT_EQ(RunModal(dialog), wxID_OK);
    wxString name;
    dialog.GetGroupName(name);
    EXPECT_EQ(name, "Brand 2");
    EXPECT_EQ(test::Messages().at(0).caption, "Spot Colors");
}

TEST_F(NameDialogs, ThePrefixAndSuffixChooserGivesTheChosenPairOnlyAfterOK)
{
    // The blank at the end of a prefix belongs to it and must come back with the choice.
    const wxArrayString prefixes = wxSplit("PANTONE |HKS ", '|');
    const wxArrayString suffixes = wxSplit("C|U|M", '|');
    for (const int answer : {wxID_OK, wxID_CANCEL})
    {
        SpotColorsRenameColorDlg dialog(&Frame(), prefixes, suffixes, wxID_ANY, "Another title");
        // The dialog keeps its own title whatever the caller passes.
        EXPECT_EQ(dialog.GetTitle(), "Rename Dialog");
        test::ExpectDialog([&](wxDialog& shown) {
            test::Screenshot(&shown, "spot-prefix-suffix");
            const auto choices = test::FindAll<wxChoice>(&shown);
            ASSERT_EQ(choices.size(), 2U);
            EXPECT_EQ(choices[0]->GetStringSelection(), "PANTONE ");
            test::Choose(*choices[1], "U");
            test::Click(Button(shown, answer));
        });
        EXPECT_EQ(RunModal(dialog), answer);
        // Starts from a visible mark, so the empty results after Cancel show that the call clears
        // both strings instead of leaving them alone.
        wxString prefix = "-";
        wxString suffix = "-";
        dialog.GetPrefixSuffixSelection(prefix, suffix);
        EXPECT_EQ(prefix + '|' + suffix, answer == wxID_OK ? "PANTONE |U" : "|");
    }
}

TEST_F(NameDialogs, AColourNameIsCheckedAsItIsTyped)
{
    NewClearTonerDialog dialog(&Frame(), DialogId::Level1, "New Clear Toner", false, false);
    const wxString longest(NewClearTonerDialog::LongestName, 'a');
    test::ExpectDialog([&](wxDialog& shown) {
        wxTextCtrl& field = Field(shown);
        test::Type(field, "   ");
        EXPECT_FALSE(Button(shown, wxID_OK).IsEnabled());
        EXPECT_TRUE(IsDefault(shown, wxID_CANCEL));

        // Blanks at the ends do not count towards the limit: these are 33 characters with a name
        // of 31. One letter more is refused with a message, and the text from before comes back.
        test::Type(field, " " + longest + " ");
        EXPECT_TRUE(Button(shown, wxID_OK).IsEnabled());
        test::Type(field, longest + "a");
        EXPECT_EQ(field.GetValue(), " " + longest + " ");

        // A letter outside ASCII is taken back without a word, and the cursor goes back over the refused
        // letter.
        test::Type(field, "Clear");
        field.SetInsertionPointEnd();
        field.WriteText(wxString::FromUTF8("\xc3\xa9"));
        EXPECT_EQ(field.GetValue(), "Clear");
        // The cursor stands after the five letters that remain, where it was before the refused
        // one was written.
        EXPECT_EQ(field.GetInsertionPoint(), 5);
        test::Click(Button(shown, wxID_OK));
    });
    test::ExpectMessage("Color names must be 1 to 31 characters long.");
    EXPECT_EQ(RunModal(dialog), wxID_OK);
    EXPECT_EQ(dialog.GetColorName(), "Clear");
    // The single message is the one about the length, so neither the blanks nor the letter outside
    // ASCII raised one.
    ASSERT_EQ(test::Messages().size(), 1U);
}

TEST_F(NameDialogs, ATakenColourNameIsRefusedInTheWordsOfItsView)
{
    for (const bool speciality : {false, true})
    {
        NewClearTonerDialog dialog(&Frame(), DialogId::Level1, "Edit", true, speciality);
        // True means that the name may be used, so "Silver" is refused and "Own" accepted. The
        // check compares exactly, so " Own " can only pass because it is trimmed first.
        dialog.SetNameCheck([](const wxString& name) { return name == "Gold" || name == "Own"; });
        // A name stored before the rules were as they are now is shown as it is, and may stay.
        const wxString stored(40, 'x');
        dialog.SetClearTonerName(stored);
        test::ExpectDialog([&](wxDialog& shown) {
            EXPECT_TRUE(Button(shown, wxID_OK).IsEnabled());
            test::Type(Field(shown), "Silver");
            test::Click(Button(shown, wxID_OK));
            test::Type(Field(shown), " Own ");
            test::Click(Button(shown, wxID_OK));
        });
        // The same refusal is worded for specialty colours or for clear toners according to the
        // last constructor argument, and so is the caption.
        test::ExpectMessage(
            speciality ? "The specialty color \"Silver\" already exists, please enter a different name."
                       : "The clear toner \"Silver\" already exists. Please enter a different clear "
                         "toner name.");
        EXPECT_EQ(RunModal(dialog), wxID_OK);
        EXPECT_EQ(dialog.GetColorName(), "Own");
        EXPECT_EQ(test::Messages().back().caption, speciality ? "Specialty Colors" : "Spot Colors");

        NewClearTonerDialog unchanged(&Frame(), DialogId::Level1, "Edit", true, speciality);
        // Only the stored name passes this check. OK is pressed without typing, which shows that
        // an overlong name goes through as long as it stays unchanged.
        unchanged.SetNameCheck([&](const wxString& name) { return name == stored; });
        unchanged.SetClearTonerName(stored);
        test::ExpectDialog([&](wxDialog& shown) { test::Click(Button(shown, wxID_OK)); });
        EXPECT_EQ(RunModal(unchanged), wxID_OK);
    }
}

} // namespace
