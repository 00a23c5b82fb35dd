#include "UIPlugins/Workflows/JobPresets/JobPresetsView.h"
#include "support/Fixtures.h"

#include <orvane/managers/JobPresetsManager.h>

#include <wx/listbox.h>

using testing::HasSubstr;

namespace
{

using JobPresetsPage = test::AppTest;

TEST_F(JobPresetsPage, TheConsoleFillsThePageAndMakesPresetsThatPrintersAreOffered)
{
    Connect(SampleServer::Monochrome);
    auto& page = OpenPage<JobPresetsView>("Job Presets");
    ASSERT_TRUE(page.Console());
    WaitForIdle();
    EXPECT_EQ(page.Console()->GetSize(), page.GetClientSize()) << "the console fills the page";
    auto& list = test::Find<wxListBox>(page.Console());
    EXPECT_EQ(list.GetCount(), 3u);
    test::Screenshot(&Window(), "job-presets");

    test::ExpectDialog([](wxDialog& ask) {
        test::Type(test::Find<wxTextCtrl>(&ask), "Proofing");
        test::Click(&ask, "OK");
    });
    test::Click(page.Console(), "New Preset...");
    WaitForIdle();
    std::vector<wxString> names;
    Server().Get<JobPresetsManager>().GetPresetNamesList(names);
    EXPECT_EQ(names.back(), "Proofing");
    EXPECT_EQ(list.GetCount(), 4u);
}

TEST_F(JobPresetsPage, AUserWithoutRightsCannotMakeOrDeletePresets)
{
    Server(SampleServer::Monochrome).SetCapability("Right.ManageWorkflow", false);
    Connect(SampleServer::Monochrome);
    auto& page = OpenPage<JobPresetsView>("Job Presets");
    WaitForIdle();
    EXPECT_FALSE(test::Find<wxButton>(page.Console(), "New Preset...").IsEnabled());
    EXPECT_FALSE(test::Find<wxButton>(page.Console(), "Delete Preset").IsEnabled());
}

} // namespace
