/*
 * Opens the spot colour dialog for new and existing colours and checks what reaches the server.
 * The first test confirms the dialog unchanged and looks at the stored group and the change log.
 * The second refuses the server's changes and follows the proposed name, which must be offered
 * again unless a colour took it. In both, the page's list has to match the stored group
 * afterwards.
 */
#include "SpotColorsPage.h"

#include "UIPlugins/Resources/SpotColors/Dialogs/SpotColorsNewColorDialog.h"
#include "support/FaultTable.h"


using namespace testing;

TEST_F(SpotColorsPage, TheColourDialogAddsANewColourAndStoresAnEditedOne)
{
    Open();
    SelectGroup(SampleSpotGroup::House);
    const Texts before = Stored(SampleSpotGroup::House);
    // Registered before the command, because the dialog opens and is answered while the command
    // runs.
    test::ExpectDialog<SpotColorsNewColorDialog>(
        [](SpotColorsNewColorDialog& dialog) { test::Click(&dialog, "OK"); });
    ViewCommand(SpotColorsView::NewSpotColorId);
    ASSERT_TRUE(test::DialogsAreDone());
    EXPECT_EQ(Stored(SampleSpotGroup::House).size(), before.size() + 1);
    EXPECT_EQ(Names(), Stored(SampleSpotGroup::House));

    SelectSwatches({2});
    // Empties the log of the addition above, so that the check after the edit sees that edit
    // alone.
    Server().GetFaults().TakeChangeLog();
    test::ExpectDialog<SpotColorsNewColorDialog>([](SpotColorsNewColorDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Edit Spot Color");
        test::Click(&dialog, "OK");
    });
    Command(SpotColorsSwatchListPanel::EditId);
    ASSERT_TRUE(test::DialogsAreDone());
    // Confirming the dialog has to store the existing swatch with a single change, not delete it
    // and add another.
    EXPECT_EQ(Server().GetFaults().TakeChangeLog(), std::vector<std::string>{"EditSwatch"});
    EXPECT_EQ(Names(), Stored(SampleSpotGroup::House));
}

TEST_F(SpotColorsPage, ARefusedNewColourIsToldAndItsProposedNameIsOfferedAgain)
{
    Open();
    // The name that the next colour dialog will propose, as it asks for one.
    const auto nextProposal = [&] {
        // Creating a name advances the counter, so the next line sets it back. Without that,
        // looking at the proposal would use it up and the dialog would offer the following one.
        const wxString name = Swatches().CreateNewColorName("Untitled");
        --Swatches().NewColorNameCounter();
        return name;
    };
    for (const test::Refusal refusal : {test::Refusal::Once, test::Refusal::ForGood})
    {
        wxString offered;
        test::RunFaultTable(Server().GetFaults(), refusal,
                            {.setUp =
                                 [&] {
                                     SelectGroup(SampleSpotGroup::House);
                                     FocusSwatches();
                                     // Read before the command runs, since an accepted colour
                                     // moves the counter on.
                                     offered = nextProposal();
                                 },
                             .run = [&] { ViewCommand(SpotColorsView::NewSpotColorId); },
                             .check =
                                 [&](const test::FaultCase& run) {
                                     EXPECT_EQ(Names(), Stored(SampleSpotGroup::House));
                                     // A name that no colour took is offered again.
                                     if (run.Refused())
                                     {
                                         // A refused colour has to give its number back, or every
                                         // failed attempt would leave a gap in the names.
                                         EXPECT_EQ(nextProposal(), offered);
                                     }
                                     else
                                     {
                                         EXPECT_THAT(Names(), Contains(offered));
                                     }
                                 }});
    }
}
