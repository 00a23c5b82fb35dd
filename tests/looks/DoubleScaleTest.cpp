#include "Sight.h"

#include "support/Display.h"
#include "support/Environment.h"

#include "UIPlugins/ColorSetup/Trapping/TrapIllustrations.h"
#include "UIPlugins/Workflows/VirtualPrinters/Properties/VirtualPrinterPropertiesPanel.h"
#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrintersView.h"
#include "controls/PairControl.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"
#include "UIPlugins/Resources/SpotColors/View/SpotColorsView.h"
#include "controls/DCToolButton.h"
#include "controls/ReportList/ProfilesListCtrl.h"
#include "controls/ReportList/ProfilesQelListHeaderWindow.h"
#include "controls/ReportList/ProfilesQelListMainWindow.h"
#include "shell/SideList.h"

#include <orvane/ui/CNProgressBar.h>
#include <orvane/ui/CZqListCtrlHeader.h>
#include <orvane/ui/CZqListCtrlRows.h>

#include <wx/generic/statbmpg.h>

#include <functional>

namespace
{

class DoubleScale : public look::PageWalk
{
};

TEST_F(DoubleScale, TheBusiestPagesShowEverythingAtTwiceTheScale)
{
    Connect(SampleServer::Color);
    ASSERT_EQ(Window().GetContentScaleFactor(), 2);
    // The window is as large as the screen allows, and narrower than some tool bars with their texts: those
    // show their commands' icons alone (every page's test below). Here nothing may be cut, squeezed or drawn
    // blurred.
    for (const char* name : {"General Info", "Spot Colors", "Profiles", "Job Log", "Virtual Printers"})
    {
        wxWindow* page = Visit("double-" + wxString(SampleServer::Color), name);
        EXPECT_THAT(look::CutOff(page), testing::IsEmpty()) << name;
        EXPECT_THAT(look::CutCells(page), testing::IsEmpty()) << name;
        EXPECT_THAT(look::ShortenedTexts(page), testing::IsEmpty()) << name;
    }
    // These lay their parts below one another where the window is narrow.
    for (const char* name : {"General Info", "Trapping", "Halftone Simulation", "Spot Colors"})
    {
        wxWindow* page = Visit("double-" + wxString(SampleServer::Color), name);
        EXPECT_THAT(look::WiderThanPage(page), testing::IsEmpty()) << name << " fits the window's width";
    }
    // Below the colours, the swatch's properties leave the list room for more than a strip.
    auto& colours = OpenPage<SpotColorsView>("Spot Colors").GetSwatchList().List();
    EXPECT_GE(colours.GetCountPerPage(), 4) << "rows of colours in sight";
    // Its columns are wider than the pane: the scroll bar that says so has room of its own, so it is in sight.
    int columns = 0;
    for (int col = 0; col < colours.GetColumnCount(); ++col)
        columns += colours.GetColumnWidth(col);
    const wxWindow& rows = *colours.GetMainWnd();
    ASSERT_GT(columns, rows.GetClientSize().x);
    EXPECT_LT(rows.GetClientSize().y, rows.GetSize().y) << "the sideways scroll bar lies over the rows";
}

TEST_F(DoubleScale, OnAScreenOf1280PixelsThePanesOfAPageShareItsWidth)
{
    Connect(SampleServer::Color);
    // As the window is there: as wide as the screen, 640 pixels at twice the scale, and as high.
    Window().SetMinSize(wxDefaultSize);
    test::Resize(Window(), {640, 400});
    for (const char* name : {"Virtual Printers", "Spot Colors"})
    {
        wxWindow* page = Visit("double-640-" + wxString(SampleServer::Color), name);
        EXPECT_THAT(look::CutOff(page), testing::IsEmpty()) << name;
        EXPECT_THAT(look::CutCells(page), testing::IsEmpty()) << name;
        EXPECT_THAT(look::ShortenedTexts(page), testing::IsEmpty()) << name;
        EXPECT_THAT(look::WiderThanPage(page), testing::IsEmpty()) << name;
    }
    // A substitute colour's values lie below one another as well.
    auto& colours = OpenPage<SpotColorsView>("Spot Colors");
    const ProfilesListCtrl& groups = colours.GetGroupList();
    long substitutes = 0;
    while (substitutes < groups.GetItemCount() && groups.GetItemText(substitutes, 0) != "Substitutes")
        ++substitutes;
    ASSERT_LT(substitutes, groups.GetItemCount());
    colours.SelectIndexInList(substitutes);
    WaitForIdle();
    test::WaitUntilDrawn(&Window());
    test::Screenshot(&Window(), "double-640-Aurora-Spot-Colors-Substitutes");
    EXPECT_THAT(look::WiderThanPage(&colours), testing::IsEmpty()) << "Substitutes";
}

TEST_F(DoubleScale, TheControlBarPageKeepsItsTitleAndCount)
{
    Connect(SampleServer::Color);
    wxWindow* page = Visit("double-" + wxString(SampleServer::Color), "Control Bar");
    // Its list has no titles: the header is what says that the rows are control bars. The commands give up
    // their texts for it.
    EXPECT_THAT(look::HiddenHeaders(page), testing::IsEmpty());
    EXPECT_THAT(look::CommandsOutOfSight(page), testing::IsEmpty());
}

using Finder = std::function<std::vector<wxWindow*>(wxWindow* page)>;

/// The shown controls of that kind on the page, with a label that holds `label`.
template <class Kind>
Finder Every(const char* label = "")
{
    return [label](wxWindow* page) {
        std::vector<wxWindow*> found;
        for (Kind* control : test::FindAll<Kind>(page))
        {
            if (control->GetLabel().Contains(label))
                found.push_back(control);
        }
        return found;
    };
}

TEST_F(DoubleScale, OwnerDrawnTextAndPicturesAreDrawnAtTheScreensScale)
{
    struct Drawing
    {
        const char* page;
        const char* what;
        Finder find;
    };
    const Drawing drawings[] = {
        {"Spot Colors", "the percentages beside the swatches", Every<wxGenericStaticBitmap>("%")},
        {"Spot Colors", "the swatch list's rows", Every<ProfilesQelListMainWindow>()},
        {"Spot Colors", "the swatch list's titles", Every<ProfilesQelListHeaderWindow>()},
        {"General Info", "the disk's bar", Every<CNProgressBarEx>()},
        {"Job Log", "the job log's rows", Every<CZqListRows>()},
        {"Job Log", "the job log's titles", Every<CZqListHeader>()},
        {"Job Log", "the tool bar's buttons", Every<DCToolButton>("Export")},
        {"Trapping", "the trap width's picture", Every<TrapWidthPanel>()},
        {"Trapping", "the navigation tree", [&](wxWindow*) { return std::vector<wxWindow*>{&Shell().Tree()}; }},
    };
    Connect(SampleServer::Color);
    for (const Drawing& drawing : drawings)
    {
        wxWindow* page = OpenPage(drawing.page);
        std::vector<wxWindow*> controls;
        ASSERT_TRUE(test::WaitUntil([&] { return !(controls = drawing.find(page)).empty(); })) << drawing.what;
        for (wxWindow* control : controls)
        {
            look::ScrollIntoView(control);
            // The same picture at single scale, enlarged, has no sharp edge within a logical pixel, or few.
            const look::ScaleComparison pictures = look::CompareWithSingleScale(control);
            const int sharp = look::SharpEdges(pictures.shown);
            EXPECT_EQ(pictures.shown.GetSize(), pictures.enlarged.GetSize()) << drawing.what;
            EXPECT_GT(sharp, 2 * look::SharpEdges(pictures.enlarged) + 10)
                << drawing.what << " in " << drawing.page << " look enlarged from single scale";
        }
    }
}

TEST_F(DoubleScale, AVirtualPrintersLockedSettingShowsItsLock)
{
    Connect(SampleServer::Color);
    auto& page = dynamic_cast<VirtualPrintersView&>(*OpenPage("Virtual Printers"));
    const PairControl& settings = *page.PropertiesPanel()->SettingsList();
    ASSERT_TRUE(test::WaitUntil([&] { return settings.GetItemCount() > 0; }));
    // A picture of twice the pixels is as large on the screen as the list's images.
    EXPECT_EQ(settings.GetImageCount(), 1) << "the lock is among the list's pictures";
}

class EveryPageAtDoubleScale : public look::PageWalk, public testing::WithParamInterface<const char*>
{
};

// Leaves the picture of every page at twice the scale, and fails on a toolkit assertion or a GTK critical. Every
// page fits the window's width, keeps its tool bars' titles and counts whole, and every command of its tool
// bars is on the bar or in its chevron's menu.
TEST_P(EveryPageAtDoubleScale, OpensWithoutAComplaintAndFitsTheWidth)
{
    const wxString server = GetParam();
    Connect(server);
    for (const wxString& name : PageNames())
    {
        wxWindow* page = Visit("double-" + server, name);
        EXPECT_THAT(look::HiddenHeaders(page), testing::IsEmpty()) << name << ": its title and count";
        // The commands may show their icons alone, but only those of Virtual Printers, which are many, go behind
        // the chevron.
        if (name == "Virtual Printers")
        {
            EXPECT_THAT(look::CommandsOutOfSight(page), testing::Each(testing::EndsWith(" is behind the chevron")));
        }
        else
        {
            EXPECT_THAT(look::CommandsOutOfSight(page), testing::IsEmpty()) << name;
        }
        EXPECT_THAT(look::UnnamedCommands(page), testing::IsEmpty()) << name;
        EXPECT_THAT(look::WiderThanPage(page), testing::IsEmpty()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(SampleServers, EveryPageAtDoubleScale,
                         testing::Values(SampleServer::Color, SampleServer::Monochrome, SampleServer::Older));

} // namespace

int main(int argc, char** argv)
{
    test::UseDoubleScale();
    testing::InitGoogleMock(&argc, argv);
    return test::RunAll();
}
