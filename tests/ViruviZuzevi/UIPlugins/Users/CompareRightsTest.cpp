#include "UIPlugins/Users/CheckStaticBitmap.h"
#include "UIPlugins/Users/CompareRightsView.h"
#include "UIPlugins/Users/GridControl.h"
#include "support/UsersTab.h"

#include <wx/stattext.h>

namespace
{

class CompareRights : public test::UsersTab
{
protected:
    CompareRightsView& Page() { return PageOf<CompareRightsView>(SubTab::CompareRights); }

    /// Each privilege's row: its text, then a mark for each group, "x" or "-".
    std::vector<std::string> Rows()
    {
        const auto texts = test::FindAll<wxStaticText>(Page().GetGrid());
        const auto marks = test::FindAll<CheckStaticBitmap>(Page().GetGrid());
        const int groups = Page().GetGrid()->GetColumnCount() - 1;
        std::vector<std::string> rows;
        for (size_t row = 0; row + 1 < texts.size() - groups; ++row)
        {
            std::string line = texts[groups + 1 + row]->GetLabelText().utf8_string() + ' ';
            for (int column = 0; column < groups; ++column)
                line += marks[row * groups + column]->checked ? 'x' : '-';
            rows.push_back(line);
        }
        return rows;
    }
};

TEST_F(CompareRights, TheGridHasAColumnForEachGroupAndAMarkForEachPrivilege)
{
    OpenUsers(SubTab::CompareRights);
    ASSERT_NE(Page().GetGrid(), nullptr);
    EXPECT_EQ(Page().GetGrid()->GetColumnCount(), 7);
    const auto texts = test::FindAll<wxStaticText>(Page().GetGrid());
    EXPECT_EQ(texts[0]->GetLabelText(), "Privileges");
    // A long group name is cut, and whole in its tool tip.
    EXPECT_EQ(texts[6]->GetToolTipText(), "Sales & Marketing, Customer Proof Approval and Regional Print Buyers");
    EXPECT_TRUE(texts[6]->GetLabelText().StartsWith("Sales & Marketing"));
    EXPECT_TRUE(texts[6]->GetLabelText().EndsWith("..."));
    // Administrators, Operators, Guests, Colour Lab, Archive, Sales & Marketing
    EXPECT_THAT(Rows(), testing::ElementsAre("Print in Color and B&W xx-x-x", "Print in B&W xxx---",
                                             "Halvo Mailbox xx---x", "Create Server Presets x--x--",
                                             "Manage Workflows x-----", "Calibration xx-x--"));
    // Every text keeps room from its cell's edges, the privileges aligned to the right among them.
    test::WaitUntilDrawn(&Frame());
    for (const wxStaticText* text : texts)
    {
        const int room = text->GetParent()->GetClientSize().x - text->GetRect().GetRight() - 1;
        EXPECT_GE(std::min(text->GetPosition().x, room), text->FromDIP(8)) << text->GetLabelText();
    }
    test::Screenshot(&Frame(), "compare-rights");

    // A privilege that this program does not know is shown by its key.
    Server().Edit(SimulatedUsers::Document, [](Json::Value& users) {
        users["Privileges"].append("AUTH_RIGHT_ARCHIVE");
        users["Groups"][3]["Privileges"].append("AUTH_RIGHT_ARCHIVE");
    });
    Refill();
    EXPECT_EQ(Rows().back(), "AUTH_RIGHT_ARCHIVE ---x--");

    // A privilege granted on the server shows at the next fill, in a grid of its own.
    Server().Edit(SimulatedUsers::Document, [](Json::Value& users) {
        users["Groups"][4]["Privileges"].append("AUTH_RIGHT_MANAGE_WORKFLOW");
    });
    Refill();
    EXPECT_EQ(test::FindAll<GridControl>(&Page()).size(), 1U);
    EXPECT_EQ(Rows()[4], "Manage Workflows x---x-");
    EXPECT_EQ(Rows().back(), "AUTH_RIGHT_ARCHIVE ---x--");
}

TEST_F(CompareRights, AServerWithoutLocalGroupsShowsNoGrid)
{
    OpenUsers(SubTab::CompareRights);
    Server().Edit(SimulatedUsers::Document, [](Json::Value& users) { users["Groups"] = Json::arrayValue; });
    Refill();
    EXPECT_EQ(Page().GetGrid(), nullptr);
    EXPECT_TRUE(Page().IsFilled());
}

} // namespace
