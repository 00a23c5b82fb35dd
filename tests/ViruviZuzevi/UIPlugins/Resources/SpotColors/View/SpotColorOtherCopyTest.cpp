#include "SpotColorsPage.h"

#include "support/HeldStore.h"
#include "support/OtherCopy.h"

#include <orvane/framework/Files.h>

#include <wx/timer.h>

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

TEST_F(SpotColorsPage, AnImportWaitsForAnotherOperatorWithTheWindowAnsweringAndTellsWhenItGivesUp)
{
    Open();
    const auto folder = test::Home() / "exchange";
    std::filesystem::create_directories(folder);
    for (const char* file : {"Waited For.icc", "Given Up.icc"})
        ASSERT_EQ(Manager().ExportProfile(enumProfileType::SpotColorGroup,
                                          Manager().GetProfileIdFromName(SampleSpotGroup::House), folder.string(),
                                          file),
                  0);

    // The other operator lets go while the import waits for the file, which a timer of the window sees.
    {
        test::HeldStore held(Server().File());
        bool servedWhileWaiting = false;
        wxTimer watch;
        watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (std::ranges::count(Server().GetFaults().TakeChangeLog(), "ImportProfile") && held.IsHeld())
            {
                servedWhileWaiting = true;
                held.LetGo();
            }
        });
        watch.Start(20);
        test::ExpectFileDialog({folder / "Waited For.icc"});
        ViewCommand(SpotColorsView::ImportId);
        watch.Stop();
        EXPECT_TRUE(servedWhileWaiting);
        EXPECT_EQ(std::ranges::count(Groups(), wxString("Waited For")), 1);
    }

    // The lock outlasts the wait.
    test::HeldStore held(Server().File());
    Server().SetBusyWait(std::chrono::milliseconds(100));
    const Texts groups = Groups();
    test::ExpectFileDialog({folder / "Given Up.icc"});
    test::ExpectMessage("Error occurred while importing the profile. The server is busy with another operator.");
    ViewCommand(SpotColorsView::ImportId);
    EXPECT_TRUE(test::DialogsAreDone());
    EXPECT_EQ(Groups(), groups);
}

} // namespace
