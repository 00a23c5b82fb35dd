/*
 * Checks that a change made to the server's store by another process reaches the pages open in
 * this one. Work is registered at file scope under a name, and a test has it run in the other
 * process by passing that name with the server's file. The work prints its word only if the edit
 * was accepted, so the test first compares the output and then waits for its own page to change.
 */
#include "UIPlugins/General/SetupSummary/SetupSummaryPairControl.h"
#include "UIPlugins/General/SetupSummary/SetupSummaryView.h"
#include "server/GeneralState.h"
#include "support/Fixtures.h"
#include "support/OtherCopy.h"

#include <orvane/ui/wxVListBoxExtended.h>

namespace
{

// The name must match the one given to RunOtherProcess.
const test::OtherProcessWork renameHistory("rename-history", [](test::OtherCopy& copy, std::ostream& confirmed) {
    if (copy.Server().Edit(GeneralDocument::Updates,
                           [](Json::Value& lists) { lists["History"][0]["Name"] = "Installed by the other copy"; }))
        confirmed << "renamed\n";
});

const test::OtherProcessWork moveServer("move-server", [](test::OtherCopy& copy, std::ostream& confirmed) {
    if (copy.Server().Edit(GeneralDocument::Setup, [](Json::Value& setup) { setup["Location"] = "Annex"; }))
        confirmed << "moved\n";
});

class GeneralOfTheOtherCopy : public test::AppTest
{
protected:
    SetupSummaryView& Page() { return test::Find<SetupSummaryView>(&Window()); }
    wxVListBoxExtended& Sections() { return test::Find<wxVListBoxExtended>(&Page()); }

    // Tells whether a row of the section on show has just this key and value.
    bool Shows(const wxString& key, const wxString& value)
    {
        auto& pairs = test::Find<SetupSummaryPairControl>(&Page());
        // GetItemAt gives null past the last row, which ends the loop.
        for (int index = 0; const SetupSummaryPairControlItem* row = pairs.GetItemAt(index); ++index)
        {
            if (row->GetColumnValue(0) == key && row->GetColumnValue(1) == value)
                return true;
        }
        return false;
    }
};

TEST_F(GeneralOfTheOtherCopy, ItsChangeOfTheSetupShowsOnTheServerConfigurationWhichKeepsItsSection)
{
    Connect();
    OpenPage("Server Configuration");
    // The last entry is the summary of all sections.
    const int summary = static_cast<int>(Sections().GetItemCount()) - 1;
    test::WaitUntilDrawn(&Sections());
    test::ClickAt(Sections(), Sections().GetItemRect(summary).GetPosition() + wxPoint(10, 10));
    WaitForIdle();
    ASSERT_EQ(Sections().GetSelection(), summary);
    // Makes sure that the value is not there beforehand, so its later appearance must come from
    // the other process.
    ASSERT_FALSE(Shows("Location", "Annex"));

    ASSERT_EQ(test::RunOtherProcess(Server().File(), "move-server"), "moved\n");
    ASSERT_TRUE(test::WaitUntil([&] { return Shows("Location", "Annex"); }));
    // The refresh must leave the operator's section selected and not fall back to the first.
    EXPECT_EQ(Sections().GetSelection(), summary);
    test::Screenshot(&Window(), "server-configuration-after-the-other-copys-change");
}

TEST_F(GeneralOfTheOtherCopy, ItsChangeOfTheUpdatesShowsOnTheirPage)
{
    Connect();
    wxWindow* history = OpenPage("History");
    ASSERT_EQ(test::RunOtherProcess(Server().File(), "rename-history"), "renamed\n");
    // The page was opened before the change and is not opened again, so it has to refresh itself.
    ASSERT_TRUE(test::WaitUntil([&] { return test::TextOf(history).find("Installed by the other copy") != std::string::npos; }));
}

} // namespace
