#include "SpotColorsPage.h"

#include "UIPlugins/Resources/SpotColors/Dialogs/SpotColorsNewColorDialog.h"

using namespace testing;

TEST_F(SpotColorsPage, TheColourDialogAddsANewColourAndStoresAnEditedOne)
{
    Open();
    SelectGroup(SampleSpotGroup::House);
    const Texts before = Stored(SampleSpotGroup::House);
    test::ExpectDialog<SpotColorsNewColorDialog>(
        [](SpotColorsNewColorDialog& dialog) { test::Click(&dialog, "OK"); });
    ViewCommand(SpotColorsView::NewSpotColorId);
    ASSERT_TRUE(test::DialogsAreDone());
    EXPECT_EQ(Stored(SampleSpotGroup::House).size(), before.size() + 1);
    EXPECT_EQ(Names(), Stored(SampleSpotGroup::House));

    SelectSwatches({2});
    Server().GetFaults().TakeChangeLog();
    test::ExpectDialog<SpotColorsNewColorDialog>([](SpotColorsNewColorDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Edit Spot Color");
        test::Click(&dialog, "OK");
    });
    Command(SpotColorsSwatchListPanel::EditId);
    ASSERT_TRUE(test::DialogsAreDone());
    EXPECT_EQ(Server().GetFaults().TakeChangeLog(), std::vector<std::string>{"EditSwatch"});
    EXPECT_EQ(Names(), Stored(SampleSpotGroup::House));
}
