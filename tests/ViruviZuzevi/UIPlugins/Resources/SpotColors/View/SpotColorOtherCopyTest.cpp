#include "SpotColorsPage.h"

#include "support/OtherCopy.h"

#include <ranges>

#include <orvane/framework/Files.h>

#include <sys/wait.h>

namespace
{

constexpr auto TheirGroup = "From the other copy";

const test::OtherProcessWork addGroup("add-group", [](test::OtherCopy& copy, std::ostream& confirmed) {
    if (copy.Get<SimulatedSpotColors>().CreateColorProfile({}, 0, TheirGroup) == 0)
        confirmed << "added\n";
});

TEST_F(SpotColorsPage, AGroupThatAnotherCopyAddsShowsOnThePage)
{
    Open();
    const TemporaryFolder folder;
    const pid_t other = test::StartOtherProcess(Server().File(), "add-group", folder.Path() / "other");
    int status = 0;
    ASSERT_TRUE(test::WaitUntil([&] { return waitpid(other, &status, WNOHANG) == other; }));
    ASSERT_EQ(ReadWholeFile(folder.Path() / "other"), "added\n")
        << ReadWholeFile(folder.Path() / "other.errors").value_or("");
    // The page is filled again, as the operator's refresh would fill it.
    ASSERT_TRUE(test::WaitUntil([&] {
        const Texts groups = Groups();
        return std::ranges::count(groups, wxString(TheirGroup)) == 1;
    }));
}

TEST_F(SpotColorsPage, ARefillForAnotherCopysChangeKeepsTheSelectedGroupAndColour)
{
    Open();
    // A group past the first, with colours past its first.
    wxString group;
    for (const wxString& name : Groups() | std::views::drop(1))
    {
        SelectGroup(name);
        if (Names().size() >= 3)
        {
            group = name;
            break;
        }
    }
    ASSERT_FALSE(group.empty()) << ::testing::PrintToString(Groups());
    SelectSwatches({2});
    const wxString colour = Names()[2];

    ASSERT_EQ(test::RunOtherProcess(Server().File(), "add-group"), "added\n");
    ASSERT_TRUE(test::WaitUntil([&] { return std::ranges::count(Groups(), wxString(TheirGroup)) == 1; }));
    WaitForIdle();
    const ProfilesListCtrl& groups = View().GetGroupList();
    const long row = groups.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    ASSERT_GE(row, 0);
    EXPECT_EQ(groups.GetItemText(row), group);
    EXPECT_EQ(groups.GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), -1);
    ASSERT_NE(Swatches().GetSelectedSwatch(), nullptr);
    EXPECT_EQ(Swatches().GetSelectedSwatch()->name, colour);
    EXPECT_EQ(Swatches().GetSelectedSwatches().size(), 1U);
    test::Screenshot(&Window(), "spot-colors-after-the-other-copys-group");
}

} // namespace
