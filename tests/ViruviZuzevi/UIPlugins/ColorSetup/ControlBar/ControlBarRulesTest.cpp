/*
 * Calls the control bar's rule functions with fixed inputs and compares the exact text or value
 * they return: unit conversion, number formats, bar names, export paths, the EPS choice and the
 * settings text for the editor. The tests share no state, so their order does not matter. The test
 * that switches the locale runs on a fixture derived from GuiTest, while the others are plain
 * tests.
 */
#include "UIPlugins/ColorSetup/ControlBar/Dialogs/HelpDialog.h"
#include "UIPlugins/ColorSetup/ControlBar/Editor/EditorSettings.h"
#include "UIPlugins/ColorSetup/ControlBar/Rules/BarKeys.h"
#include "UIPlugins/ColorSetup/ControlBar/Rules/BarRules.h"
#include "support/Fixtures.h"

#include <json/reader.h>

using testing::ElementsAre;

namespace
{

wxArrayString Texts(std::initializer_list<const char*> texts)
{
    wxArrayString array;
    for (const char* text : texts)
        array.push_back(text);
    return array;
}

TEST(ControlBarRules, DistanceSpinsConvertBetweenUnits)
{
    struct Case
    {
        double value;
        BarUnit from;
        BarUnit to;
        const char* shown;
    };
    // The target unit sets the format: one decimal for inches and millimeters, none for points. 10
    // mm is 0.3937 inch and shows as "0.4"; 36 points are half an inch, so 12.7 mm. Equal units
    // still go through the formatting, hence "1000.0".
    const Case cases[] = {
        {0.5, BarUnit::Inch, BarUnit::Millimeter, "12.7"}, {1.0, BarUnit::Inch, BarUnit::Millimeter, "25.4"},
        {12.7, BarUnit::Millimeter, BarUnit::Inch, "0.5"}, {1.0, BarUnit::Inch, BarUnit::Point, "72"},
        {72, BarUnit::Point, BarUnit::Inch, "1.0"},        {10.0, BarUnit::Millimeter, BarUnit::Inch, "0.4"},
        {36, BarUnit::Point, BarUnit::Millimeter, "12.7"}, {1000, BarUnit::Inch, BarUnit::Inch, "1000.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertSpinDistance(c.value, c.from, c.to), c.shown) << c.value;
}

/// For the locale, which needs the toolkit.
class ControlBarNumbers : public test::GuiTest
{
};

TEST_F(ControlBarNumbers, LegacyDistancesAreHeldInInchesAndStoredWithAPoint)
{
    const double inches = ToInches(10, BarUnit::Millimeter);
    EXPECT_NEAR(inches, 10 / 25.4, 1e-6);
    // 10 / 25.4 inch times 72 points gives 28.346, rounded to two decimals.
    EXPECT_EQ(wxString::Format("%.2f", FieldFromInches(inches, BarUnit::Point)), "28.35");
    EXPECT_EQ(RecordFromInches(inches, BarUnit::Point), "28.35");
    EXPECT_EQ(RecordFromInches(1.234, BarUnit::Inch), "1.23");

    // German writes a decimal comma. Records must keep the point under it, or a file saved in one
    // locale would be misread in another; the typed field follows the locale.
    const test::ScopedLocale german(wxLANGUAGE_GERMAN);
    EXPECT_EQ(RecordFromInches(1.5, BarUnit::Inch), "1.50");
    EXPECT_DOUBLE_EQ(ReadRecordNumber("2.5 mm"), 2.5);
    EXPECT_DOUBLE_EQ(ReadFieldNumber("2,5"), 2.5);
    EXPECT_DOUBLE_EQ(ReadRecordNumber("abc"), 0.0);
}

TEST(ControlBarRules, UnitKeysAndLabels)
{
    EXPECT_EQ(UnitOfKey("millimeter"), BarUnit::Millimeter);
    // An unknown key or number falls back to inches, whereas an unmatched EPS type gives an empty
    // label.
    EXPECT_EQ(UnitOfKey("FEET"), BarUnit::Inch);
    EXPECT_EQ(KeyOfUnit(7), "INCH");
    EXPECT_EQ(UnitLabel("POINT"), "Points");
    EXPECT_EQ(EpsTypeLabel("custom"), "");
    EXPECT_EQ(TextLocationLabel("BOTTOM"), "Bottom");
}

TEST(ControlBarRules, ADuplicateTakesTheFirstFreeNumberWhateverTheCase)
{
    // BAR2 blocks Bar2, so 3 is the first free number. A number is added even when the plain name
    // is free.
    EXPECT_EQ(UniqueBarName("Bar", Texts({"Bar", "Bar1", "BAR2"})), "Bar3");
    EXPECT_EQ(UniqueBarName("Bar", Texts({"Other"})), "Bar1");
}

TEST(ControlBarRules, ExportTargetsLieInTheFolderAndNeverMeet)
{
    // The slash becomes an underscore, so "A/B" would collide with the real "A_B". The bar whose
    // name needed no change keeps it, and the results stay in input order.
    EXPECT_THAT(ExportTargets("/out", Texts({"A/B", "A_B", "Plain"})),
                ElementsAre("/out/A_B (2).cbar", "/out/A_B.cbar", "/out/Plain.cbar"));
    EXPECT_THAT(ExportTargets("/out", Texts({"x/y", "x/y"})), ElementsAre("/out/x_y.cbar", "/out/x_y (2).cbar"));
}

TEST(ControlBarRules, TheReplaceQuestionNamesTheLastFileFirst)
{
    EXPECT_EQ(ReplaceQuestion(Texts({"/f/A.cbar", "/f/B.cbar"})),
              "/f/B.cbar, /f/A.cbar already exists. \nDo you want to replace it?");
}

TEST(ControlBarRules, OnlyAFileChosenInThisRunIsSentAgain)
{
    stEPSInfo eps;
    eps.m_fileName = "old.eps";
    eps.m_filePath = "/tmp/old.eps";
    // An empty path means nothing was picked, so the earlier file stays and is not marked as new.
    ApplyEpsChoice(eps, "CUSTOM", {});
    EXPECT_FALSE(eps.m_isNewFile);
    EXPECT_EQ(eps.m_fileName, "old.eps");

    ApplyEpsChoice(eps, "CUSTOM", "/home/me/old.eps");
    EXPECT_TRUE(eps.m_isNewFile);
    EXPECT_EQ(eps.m_filePath, "/home/me/old.eps");

    // NONE clears the mark even though a path is passed.
    ApplyEpsChoice(eps, "NONE", "/home/me/old.eps");
    EXPECT_FALSE(eps.m_isNewFile);
    EXPECT_EQ(eps.m_type, "NONE");
}

TEST(ControlBarRules, TheEditorSettingsAreOneJsonObjectInTheirLayout)
{
    const wxString text = SettingsText({{"User", "ad\"min"}, {"URL", "a\\b\n"}});
    // The comparison covers every space of the layout; the parser then confirms that the escapes
    // are valid JSON and give back the original quote.
    EXPECT_EQ(text, " { \"User\" : \"ad\\\"min\" ,\"URL\" : \"a\\\\b\\u000a\"  } ");
    Json::Value parsed;
    std::string errors;
    const std::string narrow = text.utf8_string();
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    ASSERT_TRUE(reader->parse(narrow.data(), narrow.data() + narrow.size(), &parsed, &errors)) << errors;
    EXPECT_EQ(parsed["User"], "ad\"min");
}

TEST(ControlBarRules, LanguagesAndUnitsForTheEditor)
{
    EXPECT_EQ(ClientLanguageCode("ja_JP"), "jp");
    EXPECT_EQ(ClientLanguageCode("fr_CA"), "en");
    EXPECT_EQ(ServerLanguageCode("cs_CZ"), "cz");
    EXPECT_EQ(ServerLanguageCode("de"), "de");
    EXPECT_EQ(UnitCode("Points"), "Pts");
    EXPECT_EQ(UnitCode("Furlongs"), "Furlongs");
}

TEST(ControlBarRules, AnUnwrappedHelpTextTakesALinePer300Pixels)
{
    // 600 / 300 is 2 lines, a line break adds one, and 601 rounds up to 3.
    EXPECT_EQ(HelpDialog::LineCount(600, "text"), 2);
    EXPECT_EQ(HelpDialog::LineCount(600, "te\nxt"), 3);
    EXPECT_EQ(HelpDialog::LineCount(601, "text"), 3);
}

} // namespace
