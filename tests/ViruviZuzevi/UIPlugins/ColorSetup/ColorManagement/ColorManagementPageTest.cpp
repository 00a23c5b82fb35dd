#include "UIPlugins/ColorSetup/ColorManagement/DCColorManagementMsgView.h"
#include "support/Fixtures.h"

#include <orvane/appdata/Analytics.h>
#include <orvane/framework/DataSource.h>
#include <orvane/managers/VirtualPrinterManager.h>
#include <orvane/ui/VyrPlainButton.h>

#include <wx/choice.h>
#include <wx/hyperlink.h>
#include <wx/notebook.h>

#include <fstream>

using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

constexpr auto PageName = "Color Management";

class ColorManagementPage : public test::AppTest
{
protected:
    DCColorManagementMsgView& Open(int level = UserLevel::Administrator)
    {
        Connect(SampleServer::Color, level);
        return OpenPage<DCColorManagementMsgView>(PageName);
    }
    VyrPlainButton& SetDefaults()
    {
        return test::Find<VyrPlainButton>(&test::Find<DCColorManagementMsgView>(&Window()));
    }

    /// The inputs of each "DC_DefineJobDefaults" that reaches the host, as "source colourTab refresh".
    std::vector<std::string> m_requests;
    void CatchJobDefaultsRequests()
    {
        Host().Serve("DC_DefineJobDefaults", [this](ZAZE_ReqObj& request) {
            const bool ours = request.Input<ZAZE_DataSource*>("APFDataSource") == &Server().DataSource();
            m_requests.push_back((ours ? "server " : "other ") +
                                 std::to_string(request.Input<long>("SelectColorTab")) + " " +
                                 std::to_string(request.Input<long>("RefreshVPData")));
            return 0L;
        });
    }
};

TEST_F(ColorManagementPage, SetDefaultsAsksForTheJobDefaultsOnTheirColourTab)
{
    Open();
    CatchJobDefaultsRequests();
    test::WaitUntilDrawn(&SetDefaults());
    test::Screenshot(&Window(), "color-management");
    test::Click(SetDefaults());
    WaitForIdle();
    ASSERT_EQ(m_requests, std::vector<std::string>{"server 1 1"}) << "nobody hears the virtual printers yet";

    std::ifstream journal(Analytics::JournalFile());
    const std::string lines((std::istreambuf_iterator<char>(journal)), {});
    EXPECT_THAT(lines, HasSubstr("Set Defaults"));
}

TEST_F(ColorManagementPage, SetDefaultsChangesTheServersJobDefaultsOnTheColourTab)
{
    Open();
    test::WaitUntilDrawn(&SetDefaults());
    test::ExpectDialog([](wxDialog& editor) {
        auto& pages = test::Find<wxNotebook>(&editor);
        EXPECT_EQ(pages.GetPageText(pages.GetSelection()), "Color");
        test::Choose(*wxWindow::FindWindowByName("ZqRenderingIntent", &editor), "Saturation");
        test::Choose(*wxWindow::FindWindowByName("Output profile CMYK", &editor), "Matte Uncoated");
        test::Screenshot(&editor, "job-defaults-colour");
        test::Click(&editor, "OK");
    });
    test::Click(SetDefaults());
    ASSERT_TRUE(test::WaitUntil([] { return test::DialogsAreDone(); }));
    WaitForIdle();

    Restart();
    Connect(SampleServer::Color);
    auto& printers = Server().Get<VirtualPrinterManager>();
    printers.RefreshData();
    const std::optional<VirtualPrinterData> defaults = printers.GetDefaultSettingsCopy();
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->GetValue("ZqRenderingIntent"), "Saturation");
    EXPECT_EQ(defaults->GetValue("ZqPureBlack"), "On") << "what was not touched stays";
    EXPECT_THAT(defaults->OutputProfiles(),
                testing::Contains(std::pair<wxString, wxString>("CMYK", "Matte Uncoated")));
    EXPECT_THAT(defaults->LockedKeys(), testing::ElementsAre("Resolution"));
}

TEST_F(ColorManagementPage, TheLinkOpensTheHelpOnPressAndHasNoMenu)
{
    Open();
    auto& link = test::Find<wxGenericHyperlinkCtrl>(&Window());
    test::SendMouse(link, wxEVT_RIGHT_DOWN, {3, 3});
    test::SendMouse(link, wxEVT_RIGHT_UP, {3, 3});
    WaitForIdle();
    EXPECT_THAT(test::OpenedUrls(), IsEmpty());
    test::SendMouse(link, wxEVT_LEFT_DOWN, {3, 3}, 0, true);
    ASSERT_TRUE(test::WaitUntil([] { return !test::OpenedUrls().empty(); }));
    EXPECT_THAT(test::OpenedUrls().back().utf8_string(), HasSubstr("editcolordefaults"));
}

TEST_F(ColorManagementPage, WithoutTheWorkflowRightTheButtonIsOff)
{
    Open(UserLevel::Operator);
    EXPECT_FALSE(SetDefaults().IsEnabled());
}

} // namespace
