/*
 * Checks the functions that word privileges, user counts and account names for the users pages.
 * They are called directly with plain values, without a window or a server, and compared with the
 * exact text.
 */
#include "UIPlugins/Users/UsersTexts.h"

#include <gtest/gtest.h>

TEST(UsersTexts, NamePrivilegesForListsAndStaticTexts)
{
    EXPECT_EQ(PrivilegeText("AUTH_RIGHT_PRINT_COLOR", PrivilegeShownIn::List), "Print in Color and B&W");
    // A static text takes a single "&" as a mnemonic mark, so it must be doubled there, also in a
    // key that the table does not know.
    EXPECT_EQ(PrivilegeText("AUTH_RIGHT_PRINT_COLOR", PrivilegeShownIn::StaticText), "Print in Color and B&&W");
    EXPECT_EQ(PrivilegeText("AUTH_RIGHT_CALIBRATE", PrivilegeShownIn::StaticText), "Calibration");
    // Case counts, and a key that the table does not know is shown as it stands.
    EXPECT_EQ(PrivilegeText("auth_right_print", PrivilegeShownIn::List), "auth_right_print");
    EXPECT_EQ(PrivilegeText("AUTH_R&D", PrivilegeShownIn::StaticText), "AUTH_R&&D");
}

TEST(UsersTexts, CountUsersAndTotals)
{
    EXPECT_EQ(GroupUserCountText(0), "(0 Users)");
    EXPECT_EQ(GroupUserCountText(1), "(1 User)");
    EXPECT_EQ(GroupUserCountText(2), "(2 Users)");
    // The total is the sum of both parts. In the large case below it is 5000000000, past the
    // 32-bit limit of 4294967295, where a 32-bit sum would wrap to 705032704.
    EXPECT_EQ(CombinedCountText(3, 2), "5 (3 Local + 2 LDAP)");
    EXPECT_EQ(CombinedCountText(0, 0), "0 (0 Local + 0 LDAP)");
    // Counts are as wide as the server's.
    EXPECT_EQ(CombinedCountText(4'000'000'000UL, 1'000'000'000UL),
              "5000000000 (4000000000 Local + 1000000000 LDAP)");
}

stUserInfo User(const wxString& account, const wxString& first = {}, const wxString& last = {})
{
    stUserInfo user;
    user.accountName = account;
    user.firstName = first;
    user.lastName = last;
    return user;
}

TEST(UsersTexts, NameAccountsAndTheBuiltInOnes)
{
    // A first name alone keeps the joining blank ("Only "), and with no names the account stands
    // in. Built-in accounts are found whatever their case, "ADMIN" giving "Administrator", while
    // account "x" with the first name "Operator" is not taken for one.
    const struct
    {
        stUserInfo user;
        wxString display;
        wxString builtIn;
    } cases[] = {
        {User("mbrandt", "Mira", "Brandt"), "Mira Brandt", ""},
        {User("scanner"), "scanner", ""},
        {User("", "Only"), "Only ", ""},
        {User("ADMIN"), "ADMIN", "Administrator"},
        {User("x", "Operator"), "Operator ", ""},
        {User("operator"), "operator", "Operator"},
        {User("Guest"), "Guest", "Guest"},
    };
    for (const auto& each : cases)
    {
        // Adds the account to a failure message, since all cases share the same two checks.
        SCOPED_TRACE(each.user.accountName.utf8_string());
        EXPECT_EQ(DisplayNameOf(each.user), each.display);
        EXPECT_EQ(BuiltInAccountName(DisplayNameOf(each.user), each.user.accountName), each.builtIn);
    }
}
