/*
 * Drives the users and groups tab against a simulated server and compares the texts on screen with
 * what that server holds. The fixture finds a group's row by name, selects it as a click would and
 * reads the users page back as plain strings. Selecting a group and turning to the users page both
 * wait for idle, so a test can read the result at once. Tests that change the server's rights or
 * its users document call Refill() before they look again.
 */
#include "UIPlugins/Users/GroupInfoPanel.h"
#include "UIPlugins/Users/QelUsersGroupsListBox.h"
#include "UIPlugins/Users/UsersGroupsView.h"
#include "UIPlugins/Users/UsersInfoPanel.h"
#include "support/UsersTab.h"
#include "main/Notebooks.h"

#include <wx/button.h>
#include <wx/stattext.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace
{

constexpr auto LongName = "Sales & Marketing, Customer Proof Approval and Regional Print Buyers";

class UsersPages : public test::UsersTab
{
protected:
    UsersGroupsView& Groups() { return PageOf<UsersGroupsView>(SubTab::UsersGroups); }

    // Selecting a row from code sends no event in wxWidgets, so the listbox event is built and
    // processed by hand; without it the title and the two pages would not hear of the new group.
    void SelectGroup(int row)
    {
        QelUsersGroupsListBox& list = *Groups().GetGroupList();
        list.SetSelection(row);
        wxCommandEvent event(wxEVT_LISTBOX, list.GetId());
        event.SetEventObject(&list);
        event.SetInt(row);
        list.ProcessWindowEvent(event);
        WaitForIdle();
    }

    // Compares column 0, the bare name, exactly; the count is in column 1 and plays no part. The
    // first match wins, and wxNOT_FOUND (-1) means that no row has the name.
    int RowOf(const wxString& group)
    {
        QelUsersGroupsListBox& list = *Groups().GetGroupList();
        for (size_t row = 0; row < list.GetItemCount(); ++row)
        {
            if (list.GetItem(static_cast<int>(row))->GetColumnValue(0) == group)
                return static_cast<int>(row);
        }
        return wxNOT_FOUND;
    }

    void ShowUsersPage()
    {
        // Pages count from 0, so 1 is the second one. SetSelection, unlike ChangeSelection, also
        // sends the page-change events of wxWidgets book controls.
        Groups().GetNotebook()->SetSelection(1);
        WaitForIdle();
    }

    /// The texts of the users page, row by row.
    std::vector<std::string> UserRows()
    {
        std::vector<std::string> rows;
        UsersInfoPanel& page = *Groups().GetUsersPage();
        // GetItemCount() includes the blank rows that GetRowCount() leaves out.
        for (size_t row = 0; row < page.GetItemCount(); ++row)
        {
            const UsersInfoPanel::Row texts = page.GetRow(row);
            // Name and account are joined as they are, so the blank before "(" belongs to the
            // row's own texts, and a blank row comes out as " | ".
            rows.push_back((texts.name + texts.account + " | " + texts.third).utf8_string());
        }
        return rows;
    }
};

TEST_F(UsersPages, TheSummaryShowsTheServersTotalsAndFollowsItsRights)
{
    OpenUsers(SubTab::UsersGroups);
    EXPECT_EQ(Tab().GetLdapPanel()->GetValue(0), "10 (8 Local + 2 LDAP)");
    EXPECT_EQ(Tab().GetLdapPanel()->GetValue(1), "7 (6 Local + 1 LDAP)");
    EXPECT_EQ(Tab().GetLdapPanel()->GetValue(2), "Enabled");
    EXPECT_EQ(Tab().GetLocalPanel()->GetValue(0), "8");
    EXPECT_EQ(Tab().GetLocalPanel()->GetValue(2), "Disabled");
    EXPECT_TRUE(Tab().GetConfigureButton()->IsEnabled());
    test::Screenshot(&Frame(), "users-groups");
    // Configure starts the server's configuration, whose first window is enough here.
    bool configured = false;
    // The handler has to be in place before the click: a modal dialog runs its own event loop
    // until EndModal().
    test::ExpectDialog([&](wxDialog& dialog) {
        configured = true;
        dialog.EndModal(wxID_CANCEL);
    });
    test::Click(*Tab().GetConfigureButton());
    WaitForIdle();
    EXPECT_TRUE(configured);

    // Without user authentication the totals go; the button still follows the right to configure.
    Server().SetCapability("UserAuthentication", false);
    Server().LogIn(UserLevel::Operator);
    // One refill after both changes lets the tab see the lost capability and the lower level
    // together.
    Refill();
    EXPECT_FALSE(Tab().GetLdapPanel()->IsShown());
    EXPECT_FALSE(Tab().GetLocalPanel()->IsShown());
    EXPECT_FALSE(Tab().GetConfigureButton()->IsEnabled());

    Server().SetCapability("UserAuthentication", true);
    Server().LogIn(UserLevel::Administrator);
    Refill();
    EXPECT_TRUE(Tab().GetLdapPanel()->IsShown());
    EXPECT_TRUE(Tab().GetConfigureButton()->IsEnabled());
}

TEST_F(UsersPages, EachGroupShowsItsCountDescriptionAndPrivileges)
{
    OpenUsers(SubTab::UsersGroups);
    QelUsersGroupsListBox& list = *Groups().GetGroupList();
    ASSERT_EQ(list.GetItemCount(), 6U);
    // The item text has two blanks before the count, and the count column brings one of them
    // itself, as " (2 Users)" below shows.
    EXPECT_EQ(list.GetItemText(RowOf("Guests")), "Guests  (1 User)");
    EXPECT_EQ(list.GetItemText(RowOf("Archive")), "Archive  (0 Users)");
    // No group has been selected by the test yet, so the page opens with one already chosen.
    EXPECT_EQ(Groups().GetTitle()->GetLabelText(), "Administrators");
    EXPECT_EQ(Groups().GetInfoPage()->GetTotalUsersText(), "2");

    SelectGroup(RowOf("Colour Lab"));
    EXPECT_EQ(Groups().GetTitle()->GetLabelText(), "Colour Lab");
    EXPECT_EQ(Groups().GetInfoPage()->GetTotalUsersText(), "2");
    EXPECT_EQ(Groups().GetInfoPage()->GetDescriptionText(), "Profiles, calibration and proofs.");
    EXPECT_THAT(Groups().GetInfoPage()->GetPrivilegeTexts(),
                ElementsAre("Print in Color and B&W", "Create Server Presets", "Calibration"));

    // A long name is cut at its end and its count stays whole; the title keeps its "&".
    const int row = RowOf(LongName);
    const wxString shown = list.ShownName(row, list.GetClientSize().x);
    EXPECT_TRUE(shown.EndsWith("...")) << shown;
    // Each BeforeLast('.') takes off one dot of the "..."; what remains must be the beginning of
    // the full name.
    EXPECT_TRUE(wxString(LongName).StartsWith(shown.BeforeLast('.').BeforeLast('.').BeforeLast('.')));
    EXPECT_EQ(list.GetItem(row)->GetColumnValue(1), " (2 Users)");
    SelectGroup(row);
    // GetLabelText() strips mnemonic marks, so "&" is found here only if the label was set with
    // "&&".
    EXPECT_THAT(Groups().GetTitle()->GetLabelText().utf8_string(), HasSubstr("Sales & Marketing"));
    test::Screenshot(&Frame(), "users-group-info");
}

TEST_F(UsersPages, TheUsersPageShowsOnlyTheSelectedGroupsMembers)
{
    OpenUsers(SubTab::UsersGroups);
    SelectGroup(RowOf("Operators"));
    // Choosing a group while the users page is hidden does not initialize that page; showing it
    // does.
    EXPECT_FALSE(Groups().GetUsersPage()->IsInitialized());
    ShowUsersPage();
    EXPECT_THAT(UserRows(), ElementsAre("Operator (Operator) | Built-in account",
                                        "Tobi Okafor (tokafor) | Press operator, night shift",
                                        "Lea Vesna (lvesna) | Colour management", "Piet Quill (pquill) | Proofing",
                                        "scanner (scanner) | Scan station"));
    test::Screenshot(&Frame(), "users-members");

    SelectGroup(RowOf("Administrators"));
    // Members and rows differ here: 2 members, but 5 rows with the 3 blank ones left from the
    // longer group.
    EXPECT_EQ(Groups().GetUsersPage()->GetRowCount(), 2U);
    std::vector<std::string> rows = UserRows();
    // The three blank rows that follow keep the page as long as before; nobody of the other group is left.
    ASSERT_EQ(rows.size(), 5U);
    EXPECT_EQ(rows[0], "Administrator (Administrator) | Built-in account");
    EXPECT_EQ(rows[1], "Mira Brandt (mbrandt) | Prepress lead");
    for (size_t i = 2; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], " | ");

    // A group that is a member shows as one, with its own icon.
    SelectGroup(RowOf(LongName));
    EXPECT_THAT(UserRows().front(), HasSubstr("Guests (Guests) | Group"));
}

TEST_F(UsersPages, AServerWithoutGroupsLeavesNoGroupOnScreen)
{
    OpenUsers(SubTab::UsersGroups);
    Server().Edit(SimulatedUsers::Document, [](Json::Value& users) {
        // Built as an array from the start, so the document still holds a list, not null, if no
        // group is kept. Collecting into a second array also avoids removing entries from the one
        // being walked.
        Json::Value kept(Json::arrayValue);
        for (const Json::Value& group : users["Groups"])
        {
            // The groups marked LDAP are the ones that stay, and the list must still come out
            // empty, so such groups are not shown in it.
            if (group["LDAP"].asBool())
                kept.append(group);
        }
        users["Groups"] = kept;
    });
    Refill();
    EXPECT_EQ(Groups().GetGroupList()->GetItemCount(), 0U);
    EXPECT_EQ(Groups().GetTitle()->GetLabelText(), "");
    EXPECT_EQ(Groups().GetInfoPage()->GetTotalUsersText(), "0");
    EXPECT_TRUE(Groups().GetInfoPage()->GetPrivilegeTexts().empty());
}

} // namespace
