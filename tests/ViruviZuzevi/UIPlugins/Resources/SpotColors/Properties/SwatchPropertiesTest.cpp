/*
 * Checks what the properties panel shows for the swatch selected in the spot-colour page: title,
 * colorant bars, Lab values, Delta E, patch and Edit button. The tests open the page on a server,
 * select a group and a row through Show, and read the panel back. Server capabilities and extra
 * groups are set after Connect and before OpenPage, so that the page already finds them when it
 * opens.
 */
#include "ViruviZuzevi/UIPlugins/Resources/SpotColors/SwatchList/ClearTonerGroup.h"
#include "ViruviZuzevi/UIPlugins/Resources/SpotColors/View/SpotColorsPage.h"

#include <wx/button.h>

using namespace testing;

namespace
{

class SwatchProperties : public SpotColorsPage
{
protected:
    SpotColorsSwatchPropertiesPanel& Panel() { return View().GetPropertiesPanel(); }
    wxButton& EditButton()
    {
        return *static_cast<wxButton*>(Panel().FindWindow(SpotColorsSwatchPropertiesPanel::EditButtonId));
    }
    // The gMock string matchers such as StartsWith work on standard strings, not on wxString, so
    // the texts are converted first.
    static std::vector<std::string> Utf8(const std::vector<wxString>& texts)
    {
        std::vector<std::string> utf8;
        for (const wxString& text : texts)
            utf8.push_back(text.utf8_string());
        return utf8;
    }
    void Show(const wxString& group, long row)
    {
        // The group comes first, because the row is counted in the list of the selected group.
        SelectGroup(group);
        SelectSwatches({row});
    }
};

} // namespace

TEST_F(SwatchProperties, EachKindOfColourShowsItsOwnValues)
{
    Open();
    Show(SampleSpotGroup::House, 0);
    EXPECT_EQ(Panel().GetTitle(), Names()[0]);
    EXPECT_THAT(Utf8(Panel().GetBarTexts()),
                ElementsAre(StartsWith("C:"), StartsWith("M:"), StartsWith("Y:"), StartsWith("K:")));
    EXPECT_THAT(Panel().GetLabTexts()[0].utf8_string(), HasSubstr(" / ")) << "the original against the converted";
    EXPECT_THAT(Panel().GetDeltaE().utf8_string(), StartsWith("Delta - E :  "));
    EXPECT_TRUE(EditButton().IsShown());
    test::Screenshot(&Panel(), "spot-properties-colour");

    // A substitute colour given as device codes: its R, G and B against the converted colorants.
    Show(SampleSpotGroup::Substitutes, 1);
    // The percentage in brackets is the code's share of 255: 128 / 255 is 50.2%. RGB has no fourth
    // value, so the last text is empty.
    EXPECT_THAT(Utf8(Panel().GetBarTexts(true)), ElementsAre("R:255 (100%)", "G:128 (50.2%)", "B:0 (0%)", ""));
    EXPECT_EQ(Panel().GetBarTexts().size(), 4u) << "the converted colorants";
    test::Screenshot(&Panel(), "spot-properties-substitute");

    // One given as CMYK percentages fills all four.
    Show(SampleSpotGroup::Substitutes, 0);
    EXPECT_THAT(Utf8(Panel().GetBarTexts(true)), ElementsAre("C:12.5%", "M:0%", "Y:100%", "K:8%"));

    // The group has no row 0 to select. The title of the substitute colour shown before must not
    // stay behind.
    Show(SampleSpotGroup::Empty, 0);
    EXPECT_EQ(Panel().GetTitle(), "") << "nothing is shown without a colour";
}

TEST_F(SwatchProperties, TheClearTonerShowsItsSheetAndDescriptionAndCannotBeEdited)
{
    Connect();
    test::AddClearTonerGroup(Server());
    OpenPage<SpotColorsView>("Spot Colors");
    Show(SampleSpotGroup::ClearToner, 0);
    EXPECT_EQ(Panel().GetTitle(), "Clear");
    EXPECT_FALSE(EditButton().IsEnabled());
    // The sheet is higher than it is wide while a patch is square, so the proportions tell which
    // of the two is shown.
    EXPECT_GT(Panel().GetPatch().GetHeight(), Panel().GetPatch().GetWidth()) << "the sheet, not a patch";
    EXPECT_TRUE(Panel().GetBarTexts().empty());
    test::Screenshot(&Panel(), "spot-properties-clear-toner");

    // The same panel has to undo the clear-toner arrangement, including the disabled button.
    Show(SampleSpotGroup::House, 0);
    EXPECT_EQ(Panel().GetPatch().GetWidth(), Panel().GetPatch().GetHeight()) << "the patch is back";
    EXPECT_TRUE(EditButton().IsEnabled());
}

TEST_F(SwatchProperties, APressRgbServerShowsOriginalsOnlyAndTheNextServerItsOwnArrangement)
{
    Connect();
    Server().SetCapability("PressRGB", true);
    OpenPage<SpotColorsView>("Spot Colors");
    Show(SampleSpotGroup::House, 0);
    EXPECT_FALSE(EditButton().IsShown());
    // Without the separator there is only one value: no converted colour stands beside the
    // original.
    EXPECT_THAT(Panel().GetLabTexts()[0].utf8_string(), Not(HasSubstr(" / ")));
    EXPECT_TRUE(Panel().GetBarTexts().empty());
    test::Screenshot(&Panel(), "spot-properties-press-rgb");

    // The second server has to bring back the button, the converted values and the bars that the
    // first one left out.
    Connect(SampleServer::Older);
    OpenPage<SpotColorsView>("Spot Colors");
    Show(SampleSpotGroup::House, 0);
    EXPECT_TRUE(EditButton().IsShown());
    EXPECT_THAT(Panel().GetLabTexts()[0].utf8_string(), HasSubstr(" / "));
    EXPECT_FALSE(Panel().GetBarTexts().empty());
}
