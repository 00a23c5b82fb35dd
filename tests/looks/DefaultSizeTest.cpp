#include "Sight.h"

#include "controls/GAHeaderPanel.h"

namespace
{

class DefaultSize : public look::PageWalk, public testing::WithParamInterface<const char*>
{
protected:
    /// From the page's edges to its boxes of settings, left and right.
    static std::pair<int, int> SideMargins(wxWindow* page)
    {
        int left = INT_MAX, right = INT_MIN;
        for (const GAHeaderPanel* box : test::FindAll<GAHeaderPanel>(page))
        {
            const wxRect rect(page->ScreenToClient(box->GetScreenPosition()), box->GetSize());
            left = std::min(left, rect.GetLeft());
            right = std::max(right, rect.GetRight());
        }
        return {left, page->GetClientSize().x - 1 - right};
    }
};

TEST_P(DefaultSize, EveryPageShowsEverythingInTheDefaultWindow)
{
    const wxString server = GetParam();
    Connect(server);
    ASSERT_TRUE(test::WaitUntil([&] { return Shell().Tree().GetClientSize().y >= Shell().Tree().HeightOfRows(); }))
        << "the window opens tall enough for the whole tree";

    std::map<wxString, std::pair<int, int>> margins;
    for (const wxString& name : PageNames())
    {
        wxWindow* page = Visit(server, name);
        // A page waits disabled while it is read from the server, and the toolkit takes the focus from it then;
        // once filled, it takes the focus unless the server list or the tree kept it.
        EXPECT_NE(wxWindow::FindFocus(), nullptr) << name << ": the keyboard's focus is lost";
        ExpectNothingOutOfSight(name, page);
        EXPECT_THAT(look::CommandsOutOfSight(page), testing::IsEmpty()) << name;
        EXPECT_THAT(look::HiddenHeaders(page), testing::IsEmpty()) << name << ": its title and count";
        // Aurora's printers have eight commands: beside their title and count, they show their icons alone.
        if (server != SampleServer::Color || name != "Virtual Printers")
        {
            EXPECT_THAT(look::CommandsWithoutText(page), testing::IsEmpty())
                << name << ": every command with its text";
        }
        EXPECT_THAT(look::WiderThanPage(page), testing::IsEmpty()) << name << " fits the window's width";
        if (OpenEverySection(page))
        {
            test::Screenshot(&Window(), server + "-" + name + "-open");
            EXPECT_THAT(look::CutCells(page), testing::IsEmpty()) << name << ", every section open";
        }
        if (name == "Trapping" || name == "Halftone Simulation")
            margins[name] = SideMargins(page);
    }
    if (margins.size() == 2)
    {
        EXPECT_EQ(margins["Halftone Simulation"], margins["Trapping"]) << "the boxes line up from page to page";
    }
}

INSTANTIATE_TEST_SUITE_P(SampleServers, DefaultSize,
                         testing::Values(SampleServer::Color, SampleServer::Monochrome, SampleServer::Older));

} // namespace
