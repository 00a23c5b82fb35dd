/*
 * Checks the line of text that describes a job's paper, built from a table of job properties and a
 * preferred unit, and the removal of a leading byte order mark. Each paper case is turned into a
 * full property table, in which just the entry, the tray and the custom size vary.
 */
#include "UIPlugins/Resources/SpotColors/View/PaperLine.h"

#include <gtest/gtest.h>

namespace
{

struct PaperCase
{
    const char* entry;
    const char* tray;
    const char* customPrintSize; ///< value; its localized value is "Custom" unless the value is empty
    const char* unit;
    const char* expected;
};

// Every property is a pair of value and localized value. The entry and the tray vary in the
// localized part alone, so a case with an empty tray shows that the line goes by that text and not
// by the value "Tray2".
JobPropertyTable TableOf(const PaperCase& paper)
{
    JobPropertyTable table;
    table["ZqPCName"] = {"7", paper.entry};
    table["InputSlot"] = {"Tray2", paper.tray};
    table["ZqMediaType"] = {"Coated", "Coated"};
    table["ZqMediaWeight"] = {"160", "160 gsm"};
    table["PageSize"] = {"A3", "A3"};
    table["CustomPageSize"] = {"612 792", "612 792"};
    const wxString custom = paper.customPrintSize;
    table["CustomPrintSize"] = {custom, custom.empty() ? "" : "Custom"};
    return table;
}

TEST(PaperLine, TrayAndCatalogueEntryChooseTheFormatAndACustomSizeIsGivenInThePreferredUnit)
{
    // An entry of "-1" is treated like no entry, so no brackets appear. Custom sizes are stored in
    // points: 612 / 72 = 8.5 and 792 / 72 = 11 inches. An unknown unit falls back to points.
    const PaperCase cases[] = {
        {"", "", "", "Inches", "Coated; 160 gsm; A3"},
        {"-1", "Tray 2", "", "Inches", "Tray 2; Coated; 160 gsm; A3"},
        {"Heavy Gloss", "", "", "Inches", "Heavy Gloss(Coated; 160 gsm; A3)"},
        {"Heavy Gloss", "Tray 2", "", "Inches", "Tray 2: Heavy Gloss(Coated; 160 gsm; A3)"},
        // "False" keeps the standard size even though a custom one is there.
        {"", "", "False", "Inches", "Coated; 160 gsm; A3"},
        {"", "", "True", "Inches", "Coated; 160 gsm; 8.5 x 11 in"},
        {"", "", "True", "Points", "Coated; 160 gsm; 612 x 792 pt"},
        {"", "", "True", "Furlongs", "Coated; 160 gsm; 612 x 792 pt"},
    };
    for (const PaperCase& paper : cases)
        EXPECT_EQ(PaperLineText(TableOf(paper), paper.unit), paper.expected) << paper.expected;
}

TEST(PaperLine, OnlyALeadingByteOrderMarkIsDropped)
{
    EXPECT_EQ(WithoutByteOrderMark(L"\uFEFFHalvo Coated"), "Halvo Coated");
    // A mark at the end is part of the text and has to stay.
    EXPECT_EQ(WithoutByteOrderMark(L"Halvo\uFEFF"), L"Halvo\uFEFF");
    EXPECT_EQ(WithoutByteOrderMark(""), "");
}

} // namespace
