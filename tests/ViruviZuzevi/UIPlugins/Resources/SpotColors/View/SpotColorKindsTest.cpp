/*
 * Covers the kinds of spot colour that have dialogs of their own: substitute colours, clear toners
 * and the two-colour mapping. A test prepares the server's capabilities and stored documents first
 * and opens the page afterwards, since the page takes them up when it opens. It then registers
 * handlers that fill in the dialogs, sends the command and compares the page with the store. The
 * refusal tests repeat this through a fault table and restore their starting state in the set-up,
 * because an earlier run may have succeeded.
 */
#include "SpotColorsPage.h"

#include "UIPlugins/Resources/SpotColors/Dialogs/ColorNameDialog.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/SpotColorsNewColorDialog.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/SubstituteColorDialog.h"
#include "UIPlugins/Resources/SpotColors/Dialogs/TwoColorDialog.h"
#include "controls/DCToolButton.h"
#include "server/managers/spotcolors/SpotColorDocuments.h"
#include "support/FaultTable.h"

#include <wx/radiobut.h>

using namespace testing;

namespace
{

constexpr auto Substitutes = SampleSpotGroup::Substitutes;
constexpr auto ClearGroup = SampleSpotGroup::ClearToner;

class SpotColorKinds : public SpotColorsPage
{
protected:
    /// A server whose first group is the clear-toner group, holding its own "Clear" only.
    void OpenWithClearToner()
    {
        // The connection comes first and the page last, so that the page's first reading already
        // finds the capabilities and the group.
        Connect();
        Server().SetCapability(SpotCapability::ClearToner, true);
        Server().SetCapability("SpecialityColors", false);
        ASSERT_TRUE(Server().ChangeElsewhere([](Store& store) {
            Json::Value document = store.Get(SpotDocuments::GroupsKey(false));
            // A new array is built because the clear-toner group has to come before the groups
            // that are there already.
            Json::Value groups(Json::arrayValue);
            Json::Value clear;
            clear["id"] = "group-clear";
            clear["name"] = ClearGroup;
            clear["kind"] = SpotDocuments::Kind::ClearToner;
            clear["factory"] = true;
            clear["addColorAllowed"] = true;
            clear["uploadable"] = false;
            // The count has to agree with the single colour that is written for this group below.
            clear["count"] = 1;
            groups.append(clear);
            // Opened a second time, the server holds the group already; a group id is there once.
            for (const Json::Value& group : document["groups"])
                if (group["id"] != clear["id"])
                    groups.append(group);
            document["groups"] = groups;
            store.Put(SpotDocuments::GroupsKey(false), document);
            // The colours are replaced and not added to, so opening a second time drops toners
            // made in the meantime and leaves "Clear" alone.
            store.Put(SpotDocuments::ColoursKey(false, "group-clear"),
                      SpotDocuments::WriteColours(
                          {{"Clear", SpotDocuments::EncodeLab({97, 0, 0}), {}, std::nullopt}}));
            return true;
        }));
        OpenPage<SpotColorsView>("Spot Colors");
        SelectGroup(ClearGroup);
    }

    static wxTextCtrl& SubstituteBox(wxWindow& dialog, int row)
    {
        // The boxes have consecutive ids, so rows 0, 1 and 2 are 257, 258 and 259. The dialog must
        // have the box, as the result is used without a check.
        return *static_cast<wxTextCtrl*>(dialog.FindWindow(257 + row));
    }
};

} // namespace

TEST_F(SpotColorKinds, ANewSubstituteColourIsAddedUnderItsEncodedNameAndEditedInItsOwnDialog)
{
    Open();
    SelectGroup(Substitutes);
    const Texts before = Stored(Substitutes);
    test::ExpectDialog<SpotColorsNewSubsColorDialog>([](SpotColorsNewSubsColorDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "New Substitute Color");
        test::Click(*dialog.FindWindow(254)); // device codes
        // The rows are red, green and blue in that order, so 10, 20 and 30 give the name
        // "<10r,20g,30b>" that is looked for below.
        for (const auto& [row, text] : {std::pair{0, "10"}, {1, "20"}, {2, "30"}})
            test::Type(SubstituteBox(dialog, row), text);
        test::Screenshot(&dialog, "spot-new-substitute");
        test::Click(&dialog, "OK");
    });
    ViewCommand(SpotColorsView::NewSubstituteColorId);
    ASSERT_TRUE(test::DialogsAreDone());
    const Texts after = Stored(Substitutes);
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_THAT(after, Contains("<10r,20g,30b>"));
    // The page shows the colours in stored order, which lets the edit below use a position in the
    // stored list as a row.
    EXPECT_EQ(Names(), after);

    // The edit opens the substitute dialog on the colour, and its converted colour in the colour dialog.
    const auto row = std::ranges::find(after, "<10r,20g,30b>") - after.begin();
    SelectSwatches({row});
    test::ExpectDialog<SpotColorsNewSubsColorDialog>([](SpotColorsNewSubsColorDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Edit Substitute Color");
        // The dialog has to win the kind of value and the numbers back from the colour, so the
        // choice made when it was created is set again.
        EXPECT_TRUE(static_cast<wxRadioButton*>(dialog.FindWindow(254))->GetValue());
        EXPECT_EQ(SubstituteBox(dialog, 1).GetValue(), "20");
        // The colour dialog opens on top of this one, so its handler is registered here, before
        // the click on Edit.
        test::ExpectDialog<SpotColorsNewColorDialog>([](SpotColorsNewColorDialog& editor) {
            EXPECT_EQ(editor.GetTitle(), "Edit Converted Color");
            test::Screenshot(&editor, "spot-converted-colour");
            test::Click(&editor, "OK");
        });
        test::Click(&dialog, "Edit");
        // The name is made from the values, so changing green from 20 to 40 also renames the
        // colour; the old name must be gone afterwards.
        test::Type(SubstituteBox(dialog, 1), "40");
        test::Click(&dialog, "OK");
    });
    Command(SpotColorsSwatchListPanel::EditId);
    ASSERT_TRUE(test::DialogsAreDone());
    EXPECT_THAT(Stored(Substitutes), Contains("<10r,40g,30b>"));
    EXPECT_THAT(Stored(Substitutes), Not(Contains("<10r,20g,30b>")));
    EXPECT_EQ(Names(), Stored(Substitutes));

    // Substitute colours stay in substitute groups.
    SelectGroup(SampleSpotGroup::House);
    const Texts house = Stored(SampleSpotGroup::House);
    // No dialog is expected here: with House selected the command has to end before it asks for
    // anything.
    ViewCommand(SpotColorsView::NewSubstituteColorId);
    EXPECT_EQ(Stored(SampleSpotGroup::House), house);
}

TEST_F(SpotColorKinds, TheTwoColorToolIsShownWhereTheServerMapsAndOpensTheMapping)
{
    Open();
    EXPECT_FALSE(View().GetTool(SpotColorsView::TwoColorMappingId)->IsShown());

    Server().SetCapability(SpotCapability::TwoColorMapping, true);
    // The page is opened again because the capability was set after the first one had been built.
    Open();
    DCToolButton& tool = *View().GetTool(SpotColorsView::TwoColorMappingId);
    EXPECT_TRUE(tool.IsShown());
    EXPECT_TRUE(tool.IsEnabled());
    test::ExpectDialog<SpotColorsTwoColorDlg>([](SpotColorsTwoColorDlg& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Define 2-Color Print Mapping");
        test::Screenshot(&dialog, "spot-two-colour-from-view");
        test::Click(*dialog.FindWindow(267)); // the first row prints as a spot colour
        test::Click(&dialog, "OK");
    });
    ViewCommand(SpotColorsView::TwoColorMappingId);
    ASSERT_TRUE(test::DialogsAreDone());
    std::vector<ColorMapData> mapping;
    Manager().GetTwoColorMapping(mapping);
    ASSERT_EQ(mapping.size(), 2u);
    // A row that prints as a spot colour names its group, so an id that is not empty shows that
    // the click reached the server.
    EXPECT_FALSE(mapping[0].colorGroupId.empty()) << "the mapping was saved";

    Open(SampleServer::Color, UserLevel::Operator);
    EXPECT_FALSE(View().GetTool(SpotColorsView::TwoColorMappingId)->IsEnabled()) << "a limited login";
}

TEST_F(SpotColorKinds, ARefusedTwoColorSaveIsToldAndTheServerKeepsItsMapping)
{
    Server().SetCapability(SpotCapability::TwoColorMapping, true);
    Open();
    const auto stored = [&] {
        std::vector<ColorMapData> mapping;
        Manager().GetTwoColorMapping(mapping);
        return mapping;
    };
    // This is the mapping before anything was saved, and the measure for the runs in which the
    // save is refused.
    const std::vector<ColorMapData> plain = stored();
    for (const test::Refusal refusal : {test::Refusal::Once, test::Refusal::ForGood})
    {
        test::RunFaultTable(
            Server().GetFaults(), refusal,
            {.setUp =
                 [&] {
                     // A run whose save went through leaves a mapping behind. Removing it gives
                     // the next run the plain mapping again, without which the comparison after a
                     // refusal would fail.
                     ASSERT_TRUE(Server().ChangeElsewhere([](Store& store) {
                         Json::Value document = store.Get(SpotDocuments::GroupsKey(false));
                         document.removeMember("twoColorMapping");
                         store.Put(SpotDocuments::GroupsKey(false), document);
                         return true;
                     }));
                 },
             .run =
                 [&] {
                     // The handler is registered for each run, since each run opens the dialog
                     // once.
                     test::ExpectDialog<SpotColorsTwoColorDlg>([](SpotColorsTwoColorDlg& dialog) {
                         test::Click(*dialog.FindWindow(267)); // the first row prints as a spot colour
                         test::Click(&dialog, "OK");
                         // A refused save keeps the dialog open with the mapping; the operator gives up.
                         if (dialog.IsModal())
                             test::Click(&dialog, "Cancel");
                     });
                     ViewCommand(SpotColorsView::TwoColorMappingId);
                     ASSERT_TRUE(test::DialogsAreDone());
                 },
             .answers = [](wxDialog& dialog) -> std::optional<int> {
                 // This dialog is worked by the handler registered in the run, so the table gets
                 // wxID_NONE for it and no answer for other dialogs.
                 if (dynamic_cast<SpotColorsTwoColorDlg*>(&dialog))
                     return wxID_NONE;
                 return std::nullopt;
             },
             .check =
                 [&](const test::FaultCase& run) {
                     // After a refusal the whole mapping is compared, so a partly saved one fails
                     // as well. After a success it is enough that the first row has its group.
                     if (run.Refused())
                         EXPECT_EQ(stored(), plain);
                     else
                         EXPECT_FALSE(stored().at(0).colorGroupId.empty());
                 }});
    }
}

TEST_F(SpotColorKinds, ClearTonerColoursAreNamedInTheirOwnDialogAndClearItselfStays)
{
    OpenWithClearToner();
    test::ExpectDialog<NewClearTonerDialog>([](NewClearTonerDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "New Clear Toner");
        test::Type(test::Find<wxTextCtrl>(&dialog), "Gloss");
        test::Screenshot(&dialog, "spot-new-clear-toner");
        test::Click(&dialog, "OK");
    });
    ViewCommand(SpotColorsView::NewSpotColorId);
    ASSERT_TRUE(test::DialogsAreDone());
    // The store may hold the toners in any order, but the page has to put "Clear" first, so only
    // the page's names are compared in order.
    EXPECT_THAT(Stored(ClearGroup), UnorderedElementsAre("Clear", "Gloss"));
    EXPECT_EQ(Names(), (Texts{"Clear", "Gloss"})) << "the group's own toner comes first";

    // Row 0 is "Clear", so row 1 is the toner just added.
    SelectSwatches({1});
    test::ExpectDialog<NewClearTonerDialog>([](NewClearTonerDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Edit Clear Toner");
        test::Type(test::Find<wxTextCtrl>(&dialog), "Matte");
        test::Click(&dialog, "OK");
    });
    Command(SpotColorsSwatchListPanel::EditId);
    ASSERT_TRUE(test::DialogsAreDone());
    EXPECT_THAT(Stored(ClearGroup), UnorderedElementsAre("Clear", "Matte"));
    EXPECT_EQ(Names(), (Texts{"Clear", "Matte"}));

    // The group's own toner opens no dialog.
    SelectSwatches({0});
    // No handler is registered, as the command must leave this toner alone without asking.
    Command(SpotColorsSwatchListPanel::EditId);
    EXPECT_TRUE(test::DialogsAreDone());
    EXPECT_THAT(Stored(ClearGroup), UnorderedElementsAre("Clear", "Matte"));
}

TEST_F(SpotColorKinds, EachRefusedChangeOfANewOrEditedColourIsToldAndTheListShowsTheServer)
{
    for (const test::Refusal refusal : {test::Refusal::Once, test::Refusal::ForGood})
    {
        // Opening inside the loop gives the second refusal a new page and not the selection left
        // by the first.
        Open();
        // A new substitute colour, and the edit of one.
        for (const bool edit : {false, true})
        {
            test::RunFaultTable(
                Server().GetFaults(), refusal,
                {.setUp =
                     [&] {
                         SelectGroup(Substitutes);
                         FocusSwatches();
                         // The edit needs a selected colour; for a new colour the selection makes
                         // no difference to the check.
                         SelectSwatches({0});
                     },
                 .run =
                     [&] {
                         if (edit)
                             Command(SpotColorsSwatchListPanel::EditId);
                         else
                             ViewCommand(SpotColorsView::NewSubstituteColorId);
                     },
                 .answers = [edit](wxDialog& dialog) -> std::optional<int> {
                     // The edit changes the tolerance, and so the name.
                     if (edit && dynamic_cast<SpotColorsNewSubsColorDialog*>(&dialog))
                         static_cast<wxRadioButton*>(dialog.FindWindow(256))->SetValue(true);
                     return std::nullopt;
                 },
                 .check = [&](const test::FaultCase&) { EXPECT_EQ(Names(), Stored(Substitutes)); }});
        }
    }

    for (const test::Refusal refusal : {test::Refusal::Once, test::Refusal::ForGood})
    {
        // This also resets the group to "Clear" alone, so the second refusal starts as the first
        // did.
        OpenWithClearToner();
        // A new clear toner, and the rename of one.
        for (const bool edit : {false, true})
        {
            test::RunFaultTable(
                Server().GetFaults(), refusal,
                {.setUp =
                     [&] {
                         SelectGroup(ClearGroup);
                         FocusSwatches();
                         // The rename needs a toner besides "Clear". If a "Pearl" from the runs
                         // before is still there, the group has two and nothing is added; with
                         // "Clear" alone, "Gloss" is put in.
                         if (edit && Stored(ClearGroup).size() < 2)
                         {
                             stSwatch swatch;
                             swatch.name = "Gloss";
                             ASSERT_EQ(Manager().AddColor(View().GetCurrentSelectedOutputProfileID(),
                                                          "group-clear", -1, &swatch, false),
                                       0);
                             // The toner was added past the page, which still shows the group
                             // without it. Leaving the group and coming back makes the page read
                             // the colours again.
                             SelectGroup(SampleSpotGroup::House);
                             SelectGroup(ClearGroup);
                         }
                         // The rename takes row 1, because "Clear" in row 0 opens no dialog and
                         // the change would never be tried.
                         SelectSwatches({edit ? 1 : 0});
                     },
                 .run =
                     [&] {
                         if (edit)
                             Command(SpotColorsSwatchListPanel::EditId);
                         else
                             ViewCommand(SpotColorsView::NewSpotColorId);
                     },
                 .answers = [edit](wxDialog& dialog) -> std::optional<int> {
                     // Only the name is filled in here. The two cases use different names, so the
                     // rename cannot collide with a toner added before it.
                     if (dynamic_cast<NewClearTonerDialog*>(&dialog))
                         test::Find<wxTextCtrl>(&dialog).SetValue(edit ? "Satin" : "Pearl");
                     return std::nullopt;
                 },
                 .check =
                     [&](const test::FaultCase&) {
                         // The page puts "Clear" first whatever the stored order is, so the names
                         // are compared without regard to order.
                         EXPECT_THAT(Names(), UnorderedElementsAreArray(Stored(ClearGroup)));
                     }});
        }
    }
}
