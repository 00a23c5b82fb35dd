/*
 * Has another process rename a profile in the same server file and checks that the open page
 * follows without losing its selection. The work registered as "rename-output" runs over there and
 * writes the old description to a stream, whose text the test gets back.
 */
#include "support/OtherCopy.h"
#include "support/ProfilesPage.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace
{

constexpr auto TheirName = "Renamed by the other copy";

/// Renames the first output profile that is not the server's own, and says what it was.
const test::OtherProcessWork renameOutput("rename-output", [](test::OtherCopy& copy, std::ostream& confirmed) {
    auto& manager = copy.Get<SimulatedProfilesManager>();
    for (long row = 0; stProfile* profile = manager.GetProfileFromIndex(enumProfileType::Output, row); ++row)
    {
        if (profile->IsLocked())
            continue;
        const wxString old = profile->GetDisplayName();
        // Only a successful rename is reported, so empty output means failure to the test.
        if (manager.RenameProfile(enumProfileType::Output, row, TheirName) == 0)
            confirmed << old.utf8_string() << '\n';
        return;
    }
});

class ProfilesOfTheOtherCopy : public test::ProfilesPageTest
{
};

TEST_F(ProfilesOfTheOtherCopy, AProfileThatItRenamesShowsOnThePageWhichKeepsItsSelection)
{
    Open();
    OpenGroup(Kind::Output);
    const wxString chosen = Names(Kind::Output).back();
    Select({chosen});

    const std::string old = test::RunOtherProcess(Server().File(), "rename-output");
    ASSERT_FALSE(old.empty());
    // The last character is the line break. Had the selected profile been the one renamed, the
    // selection check below could not hold.
    ASSERT_NE(wxString::FromUTF8(old.substr(0, old.size() - 1)), chosen);
    ASSERT_TRUE(test::WaitUntil([&] { return std::ranges::count(Names(Kind::Output), wxString(TheirName)) == 1; }));
    EXPECT_THAT(Names(Kind::Output), Not(Contains(wxString::FromUTF8(old.substr(0, old.size() - 1)))));
    EXPECT_THAT(Selected(), ElementsAre(chosen));
    ExpectListsShowServer();
}

} // namespace
