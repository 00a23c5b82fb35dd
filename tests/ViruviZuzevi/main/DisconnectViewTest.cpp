/*
 * Drives the page that stands in for a server that is not connected, both alone in a host window
 * and inside the main view. Alone, the page is created for a sample server, and a click on its
 * button connects that server. Inside the view, the server connects first and the page stays
 * hidden until the connection ends. The texts arrive some time after the action that causes them,
 * so the tests wait for them before comparing.
 */
#include "FrameTest.h"

#include "main/Disconnected/CDisconnectView.h"
#include "server/GeneralState.h"

#include <orvane/appdata/Settings.h>
#include <orvane/ui/CNProgressBar.h>

using testing::HasSubstr;

namespace
{

class DisconnectView : public FrameTest
{
protected:
    CDisconnectView& ShowPage(const wxString& server)
    {
        auto* page = new CDisconnectView(&Server(server).DataSource(), true, &Frame());
        ShowAlone(page, {1000, 620});
        m_page = page;
        return *page;
    }

    // The weak reference becomes null by itself if the page has already gone, and stays null in a
    // test that never calls ShowPage, so nothing is destroyed twice.
    ~DisconnectView() override
    {
        if (m_page)
            m_page->Destroy(); // before the host
    }

    static bool Shows(CDisconnectView& page, const char* text)
    {
        return test::WaitUntil([&] { return test::TextOf(&page).find(text) != std::string::npos; });
    }

    wxWeakRef<wxWindow> m_page;
};

TEST_F(DisconnectView, DescribesItsServerOnceThatIsSelectedAndConnectsIt)
{
    CDisconnectView& page = ShowPage(SampleServer::Color);
    EXPECT_THAT(test::TextOf(&page), HasSubstr("(Halvo C900 Color Press)... "));
    EXPECT_THAT(test::TextOf(&page), testing::Not(HasSubstr("Total Memory:")));

    test::Click(&page, "Connect");
    ASSERT_TRUE(Shows(page, "Graphic Arts Package"));
    WaitForIdle();
    EXPECT_TRUE(Server().IsConnected());
    EXPECT_THAT(test::TextOf(&page), HasSubstr("32.0 GB"));
    const auto& gauge = test::Find<CNProgressBar>(&page);
    EXPECT_EQ(gauge.GetLabel(), "310.0 GB of 500.0 GB");
    // The label gives the free space first, while the gauge shows the used share: (500 - 310) /
    // 500 is 38 percent.
    EXPECT_EQ(gauge.GetValue(), 38);
    Frame().Raise();
    test::Screenshot(&page, "frame-not-connected");
}

TEST_F(DisconnectView, InTheWindowItFollowsTheStateAndKeepsTheLastDiskFigures)
{
    Connect(SampleServer::Monochrome);
    auto* page = new CDisconnectView(&Server().DataSource(), true, &View());
    View().SetDisconnectView(page);
    EXPECT_FALSE(page->IsShown());
    EXPECT_FALSE(test::Find<wxButton>(page, "Connect").IsEnabled());
    page->StartCollection();
    ASSERT_TRUE(Shows(*page, "Total Memory:"));

    // The figure is in kilobytes, so 1024 is shown as "1.0 MB" below. It is set while connected,
    // and must still be shown after the disconnection.
    SetFreeDiskSpace(Server(), 1024);
    WaitForIdle();
    Shell().Center().Disconnect();
    WaitUntilDisconnected();

    EXPECT_TRUE(page->IsShown());
    EXPECT_THAT(test::TextOf(page), HasSubstr("Disconnected"));
    EXPECT_TRUE(test::Find<CNProgressBar>(page).GetLabel().StartsWith("1.0 MB of"));
    EXPECT_TRUE(test::Find<wxButton>(page, "Connect").IsEnabled());
}

TEST_F(DisconnectView, AZentracInstallationConnectsOnlyItsOwnServers)
{
    Settings::Update([](HostSettings& settings) { settings.zentracInstalled = true; });
    HalvoServer& server = Server(SampleServer::Older);
    CDisconnectView& page = ShowPage(SampleServer::Older);

    test::ExpectMessage("Invalid server DNS name or IP address");
    test::Click(&page, "Connect");
    WaitForIdle();
    EXPECT_FALSE(server.IsConnected());

    server.SetCapability("Zentrac", true);
    test::Click(&page, "Connect");
    EXPECT_TRUE(test::WaitUntil([&] { return server.IsConnected(); }));
}

} // namespace
