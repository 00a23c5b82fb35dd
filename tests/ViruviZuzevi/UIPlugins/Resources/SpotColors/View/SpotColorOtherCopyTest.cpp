#include "SpotColorsPage.h"

#include "support/OtherCopy.h"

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

} // namespace
