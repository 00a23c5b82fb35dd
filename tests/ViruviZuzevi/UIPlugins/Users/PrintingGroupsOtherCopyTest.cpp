/*
 * Checks that printing groups changed by a second process on the same server file appear on an
 * open page, which keeps its selected group. The work is registered under a name, which the test
 * passes to RunOtherProcess together with the file.
 */
#include "UIPlugins/Users/PrintingGroupsView.h"
#include "support/OtherCopy.h"
#include "support/UsersTab.h"

#include <orvane/ui/wxVListBoxExtended.h>

using testing::ElementsAre;

namespace
{

const test::OtherProcessWork changeGroups("change-printing-groups", [](test::OtherCopy& copy,
                                                                     std::ostream& confirmed) {
    // Each line is written only when its step succeeded, so the test's comparison of the output
    // proves both.
    auto& users = copy.Get<SimulatedUsers>();
    if (users.AddPrintingGroup("Proofs", "Secret-1") == UsersManager::Added)
        confirmed << "added\n";
    if (users.DeletePrintingGroup("Sales") == 0)
        confirmed << "deleted\n";
});

class PrintingGroupsOfTheOtherCopy : public test::UsersTab
{
protected:
    PrintingGroupsView& Page() { return PageOf<PrintingGroupsView>(SubTab::PrintingGroups); }

    std::vector<wxString> Listed()
    {
        std::vector<wxString> names;
        wxVListBoxExtended& list = *Page().GetGroupList();
        for (size_t row = 0; row < list.GetItemCount(); ++row)
            names.push_back(list.GetItemText(static_cast<int>(row)));
        return names;
    }

    // Empty when no row is selected.
    wxString Selected()
    {
        const int row = Page().GetGroupList()->GetSelection();
        return row < 0 ? wxString() : Page().GetGroupList()->GetItemText(row);
    }
};

TEST_F(PrintingGroupsOfTheOtherCopy, ItsGroupsShowOnThePageWhichKeepsItsSelection)
{
    OpenUsers(SubTab::PrintingGroups, UserLevel::Administrator, SampleServer::Monochrome);
    ASSERT_THAT(Listed(), ElementsAre("Sales", "Design"));
    // "Design" moves from row 1 to row 0 once "Sales" is deleted. A page that kept only the row
    // number would end up on "Proofs".
    Page().GetGroupList()->SetSelection(1);

    ASSERT_EQ(test::RunOtherProcess(Server().File(), "change-printing-groups"), "added\ndeleted\n");
    ASSERT_TRUE(test::WaitUntil([&] { return Listed() == std::vector<wxString>{"Design", "Proofs"}; }));
    EXPECT_EQ(Selected(), "Design");
    test::Screenshot(&Frame(), "printing-groups-after-the-other-copys-change");
    EXPECT_TRUE(test::Messages().empty());
}

} // namespace
