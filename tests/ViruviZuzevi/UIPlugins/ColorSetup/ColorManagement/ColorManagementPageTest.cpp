#include "UIPlugins/ColorSetup/ColorManagement/DCColorManagementMsgView.h"
#include "support/Fixtures.h"

#include <orvane/appdata/Analytics.h>
#include <orvane/framework/DataSource.h>
#include <orvane/ui/VyrPlainButton.h>

#include <wx/hyperlink.h>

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
