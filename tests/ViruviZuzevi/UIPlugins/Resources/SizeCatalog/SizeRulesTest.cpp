/*
 * Checks the functions that read, write, convert and order dimensions, and those that propose and
 * check size names, without a page or a server. Stored texts are in points and use a decimal point
 * in whatever locale, while the text for the operator follows the locale, so some tests switch to
 * German and need the application for it.
 */
#include "UIPlugins/Resources/SizeCatalog/CustomSizeRules.h"
#include "UIPlugins/Resources/SizeCatalog/SizeDimensions.h"
#include "support/Fixtures.h"

namespace
{

/// The locale is the toolkit's, which needs the application.
using DecimalComma = test::GuiTest;

TEST_F(DecimalComma, DimensionTextsReadAndWriteAPointUnderADecimalCommaLocale)
{
    const test::ScopedLocale german(wxLANGUAGE_GERMAN_GERMANY);
    EXPECT_EQ(DimensionsText({612.5, 792}), "612.50 792.00");
    EXPECT_EQ(ReadDimensions("612.5 792"), (SizeInPoints{612.5, 792}));
    EXPECT_EQ(ReadDimensions("\"612 792\""), (SizeInPoints{612, 792})) << "quotes";
    // ReadDimensions is lenient and gives 0 for what it cannot read. ConvertPageSize below gives
    // no value instead: its flag decides whether a height of 0 passes, and a decimal comma is
    // refused even under the German locale.
    EXPECT_EQ(ReadDimensions("612"), (SizeInPoints{612, 0})) << "no blank: the whole text is the width";
    EXPECT_EQ(ReadDimensions("a b"), (SizeInPoints{0, 0}));
    EXPECT_EQ(ConvertPageSize("612.25 0", true), (SizeInPoints{612.25, 0}));
    EXPECT_FALSE(ConvertPageSize("612 0", false)) << "a height is needed";
    EXPECT_FALSE(ConvertPageSize("612,5 792", false));
    EXPECT_EQ(FormatDisplayDimension("612 792", true, "", "Millimeters", false), "215,9 x 279,4 mm")
        << "only what the operator reads follows the locale";
}

TEST(SizeDimensions, FactorySizesShowTheSideTheirFeedEdgeNamesFirst)
{
    // The sides are turned only for a factory size in a catalogue that is not width-based. Then
    // 612 x 792 with "LongEdge" shows 792 first, and 792 x 612 with "ShortEdge" shows 612 first.
    const struct
    {
        SizeInPoints stored;
        bool custom;
        const char* feedEdge;
        bool widthBased;
        SizeInPoints shown;
    } cases[] = {
        {{792, 612}, false, "ShortEdge", false, {612, 792}},
        {{792, 612}, true, "ShortEdge", false, {792, 612}}, // custom sizes keep their order
        {{612, 792}, false, "LongEdge", false, {792, 612}},
        {{612, 792}, false, "longedge", false, {612, 792}}, // the edge is compared case-sensitively
        {{792, 612}, false, "ShortEdge", true, {792, 612}}, // so do width-based catalogues
    };
    for (const auto& c : cases)
        EXPECT_EQ(DisplayOrder(c.stored, c.custom, c.feedEdge, c.widthBased), c.shown) << c.feedEdge;
}

TEST_F(DecimalComma, UnitsRoundAndRangesAreHeld)
{
    // 612 / 72 x 25.4 = 215.9, compared with a tolerance until it is rounded. In inches 612 / 72
    // is exactly 8.5.
    EXPECT_NEAR(ConvertUnit(612, SizeUnit::Millimeters), 215.9, 1e-4);
    EXPECT_EQ(RoundToHundredths(ConvertUnit(612, SizeUnit::Millimeters)), 215.9);
    EXPECT_EQ(ConvertUnit(612, SizeUnit::Inches), 8.5);
    EXPECT_NEAR(UnitToPoints(215.9, SizeUnit::Millimeters), 612, 1e-3);
    // -0.125 has an exact binary form, so this is a true half: -12.5 hundredths become -13.
    EXPECT_EQ(RoundToHundredths(-0.125), -0.13) << "halves away from zero";
    EXPECT_EQ(SizeUnitOf("Points"), SizeUnit::Inches);

    // In points: 144 is 2 inches or 50.8 mm, and 936 is 13 inches or 330.2 mm, the limits used
    // below.
    const DimensionRange width{144, 936};
    EXPECT_EQ(width.Hold(2000), 936);
    EXPECT_EQ(width.Hold(10), 144);
    EXPECT_FALSE(IsOutsideShownRange(330.204, 50.8, 330.2)) << "equal once written with two decimals";
    EXPECT_TRUE(IsOutsideShownRange(330.21, 50.8, 330.2));
    const test::ScopedLocale german(wxLANGUAGE_GERMAN_GERMANY);
    EXPECT_TRUE(IsOutsideShownRange(400, 50.8, 330.2)) << "a decimal comma reads back all the same";
}

TEST(CustomSizeRules, NamesProposedAndTaken)
{
    // The first name is taken, and so is the one with 1, although it is in lower case, so the
    // proposal goes on to 2. IsSizeNameTaken does regard case, and it gets the size's present name
    // so that an edit may keep it.
    std::vector<SubstrateSizeData> sizes(3);
    sizes[0].name = "New Custom Size";
    sizes[1].name = "new custom size 1";
    sizes[2].name = "Letter";
    EXPECT_EQ(GetUniqueSubstrateName("New Custom Size", sizes), "New Custom Size 2");
    EXPECT_EQ(GetUniqueSubstrateName("Poster", sizes), "Poster");
    EXPECT_FALSE(IsSizeNameTaken("Letter", "Letter", sizes)) << "its own name";
    EXPECT_TRUE(IsSizeNameTaken("Letter", "Tabloid", sizes));
    EXPECT_FALSE(IsSizeNameTaken("LETTER", "Tabloid", sizes)) << "case-sensitive";
    EXPECT_EQ(CheckSizeName(wxString('x', 64)), NameState::Fine);
    EXPECT_EQ(CheckSizeName(wxString('x', 65)), NameState::TooLong);
    EXPECT_EQ(CheckSizeName("   "), NameState::Blank);
}

} // namespace
