/*
 * Drives SwatchColumns directly, with neither a window nor a server. Each test loads a layout,
 * applies view switches, menu commands or moves, and compares Displayed() with the expected names,
 * order and widths. The clear toner view puts a shorter layout in front of the normal one, which
 * stays readable through Normal() and comes back when the view is left. Load() replaces whatever
 * the object held, so one object can serve several starting layouts.
 */
#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchColumns.h"

#include <gmock/gmock.h>

using namespace testing;

TEST(SwatchColumnsRules, TheClearTonerViewKeepsTheNormalLayoutAndGivesItBack)
{
    SwatchColumns columns;
    columns.Load({{"", 28, 0}, {"Name", 150, 0}, {"CMYK", 240, 0}, {"Lab Original", 180, 0}});
    const auto normal = columns.Displayed();
    EXPECT_EQ(columns.Width("CMYK"), 240) << "the colorant column keeps its stored width";

    columns.SetClearTonerView(false);
    EXPECT_EQ(columns.Displayed(), normal) << "leaving a view that is not on changes nothing";
    // The second call must not save again: by then the two-column layout is displayed, and saving
    // it would lose the four columns to be restored.
    columns.SetClearTonerView(true);
    columns.SetClearTonerView(true);
    EXPECT_EQ(columns.Displayed().size(), 2u);
    EXPECT_EQ(columns.Normal(), normal) << "entering twice keeps the layout of before";

    // The rename comes while the clear toner view is on, so it has to reach the saved layout as
    // well, or the old title would return with it.
    EXPECT_TRUE(columns.RenameColorants("CMYKOG"));
    // The comparison ignores case, so the same name in lower case counts as no change and returns
    // false.
    EXPECT_FALSE(columns.RenameColorants("cmykog"));
    columns.SetClearTonerView(false);
    ASSERT_EQ(columns.Displayed().size(), normal.size());
    EXPECT_EQ(columns.Displayed()[2].name, "CMYKOG") << "the saved layout follows the colour mode";
    EXPECT_EQ(columns.Displayed()[2].width, 240);
}

TEST(SwatchColumnsRules, MenuCommandsStayInsideTheColumnsThereAre)
{
    SwatchColumns columns;
    // Seven entries with one and the same name show that a stored layout is cut by the column
    // limit and not by removing duplicates.
    std::vector<SCColumnInfo> stored(7, {"Name", 100, 0});
    columns.Load(stored);
    EXPECT_EQ(columns.Displayed().size(), SwatchColumns::MostColumns);

    columns.Load({{"Name", 100, 0}});
    EXPECT_THAT(columns.Hidden(), ElementsAre("Color", "CMYK", "Lab Original", "Lab Converted"));
    // Four columns are hidden, so the valid entries are 0 to 3 and 4 is the first one to be
    // refused.
    EXPECT_FALSE(columns.Add(4, 0)) << "an entry past the hidden ones";
    // Entry 0 is offered as "Color", but the column it adds carries an empty name, the same one
    // that the patch column has in a stored layout.
    EXPECT_TRUE(columns.Add(0, 0));
    EXPECT_EQ(columns.Displayed()[0].name, "") << "the patch goes before the clicked column";
    // Two columns are left here. The first call takes one away, and the second must be ignored
    // because it would leave none.
    columns.Remove(0);
    columns.Remove(0);
    EXPECT_EQ(columns.Displayed().size(), 1u) << "the last column stays";

    SwatchColumns empty;
    empty.Load({});
    // Neither index exists in an empty layout, so the swap has to check its range before it
    // touches a column.
    empty.Swap(0, 1);
    EXPECT_TRUE(empty.Displayed().empty());
}

TEST(SwatchColumnsRules, AColumnDroppedOnABorderLandsThere)
{
    // Borders are counted from the left: border n is the left edge of column n, and with five
    // columns border 5 is the right edge of the last. Moving column 3 to border 1 puts "Lab
    // Original" directly before "Name". When a column moves to the right, taking it out shifts the
    // later ones, so column 1 dropped on border 5 ends at index 4.
    struct Case
    {
        int column;
        int border;
        std::vector<wxString> titles; ///< empty: nothing moves
    };
    const std::vector<Case> cases = {
        {1, 5, {"", "CMYK", "Lab Original", "Lab Converted", "Name"}}, // the right edge of the last
        {1, 9, {"", "CMYK", "Lab Original", "Lab Converted", "Name"}}, // beyond it counts as that edge
        {3, 1, {"", "Lab Original", "Name", "CMYK", "Lab Converted"}},
        {3, 0, {"Lab Original", "", "Name", "CMYK", "Lab Converted"}},
        {2, 2, {}}, // its own left edge
        {2, 3, {}}, // its own right edge
        {5, 0, {}}, // no such column
        {0, -1, {}},
    };
    for (const Case& each : cases)
    {
        SwatchColumns columns;
        columns.Load({{"", 28, 0},
                      {"Name", 180, 0},
                      {"CMYK", 180, 0},
                      {"Lab Original", 180, 0},
                      {"Lab Converted", 180, 0}});
        const std::vector<SCColumnInfo> before = columns.Displayed();
        // The return value tells whether the order changed, so a drop on either edge of the column
        // itself is false just like an invalid index.
        EXPECT_EQ(columns.MoveToBorder(each.column, each.border), !each.titles.empty())
            << each.column << " to " << each.border;
        std::vector<wxString> titles;
        for (const SCColumnInfo& column : columns.Displayed())
            titles.push_back(column.name);
        if (each.titles.empty())
            EXPECT_EQ(columns.Displayed(), before);
        else
            EXPECT_EQ(titles, each.titles) << each.column << " to " << each.border;
    }
}
