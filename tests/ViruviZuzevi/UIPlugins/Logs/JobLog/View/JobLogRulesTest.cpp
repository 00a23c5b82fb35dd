/*
 * Checks the job log's plain rules without a window or a server: which buttons are on, what the
 * status line says, and which way a clicked column sorts.
 */
#include "UIPlugins/Logs/JobLog/View/JobLogRules.h"

#include <orvane/framework/ServerFeatureList.h>

#include <gtest/gtest.h>
#include <wx/intl.h>

namespace
{

TEST(JobLogRules, TheLoginTheLogAndTheManagersFlagDecideTheButtons)
{
    struct Case
    {
        int level;
        bool allowed;
        bool entries;
        bool selected;
        JobLogButtons buttons;
    };
    // The level sets the upper limit, and the other flags only take away. An operator with a
    // selected entry gets {true, false, false, true, true}, so nothing that clears; a guest gets
    // the last button alone. Without entries, or when not allowed, even an administrator gets
    // none.
    const Case cases[] = {
        {UserLevel::Administrator, true, false, false, {}},
        {UserLevel::Administrator, true, true, false, {true, true, true, true, false}},
        {UserLevel::Administrator, true, true, true, {true, true, true, true, true}},
        {UserLevel::Operator, true, true, true, {true, false, false, true, true}},
        {UserLevel::Operator, true, false, false, {}},
        {UserLevel::Guest, true, true, true, {false, false, false, false, true}},
        {UserLevel::Administrator, false, true, true, {}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(ButtonsFor(each.level, each.allowed, each.entries, each.selected), each.buttons)
            << "level " << each.level << (each.allowed ? "" : ", not allowed") << (each.entries ? ", entries" : "")
            << (each.selected ? ", selected" : "");
}

TEST(JobLogRules, TheStatusLineCountsTheShownEntries)
{
    EXPECT_EQ(ItemsText(3, 10, wxLANGUAGE_ENGLISH), "3 of 10 Items");
    EXPECT_EQ(ItemsText(10, 10, wxLANGUAGE_ENGLISH), "10 Items");
    EXPECT_EQ(ItemsText(0, 0, wxLANGUAGE_UNKNOWN), "0 Items");
    // The Croatian form puts the number last, but only when everything is shown; a filtered count
    // keeps the "3 of 10" form.
    EXPECT_EQ(ItemsText(10, 10, wxLANGUAGE_CROATIAN), "Items: 10");
    EXPECT_EQ(ItemsText(3, 10, wxLANGUAGE_CROATIAN), "3 of 10 Items");
}

TEST(JobLogRules, TheSortedColumnTurnsRoundAndAnotherStartsAscending)
{
    EXPECT_FALSE(SortAscendingAfterClick("title", "title", true));
    EXPECT_TRUE(SortAscendingAfterClick("title", "title", false));
    // The last argument is the old column's direction and counts only if the same column is
    // clicked again.
    EXPECT_TRUE(SortAscendingAfterClick("title", "time", false));
    EXPECT_TRUE(SortAscendingAfterClick("Title", "title", true)) << "Names compare exactly.";
}

} // namespace
