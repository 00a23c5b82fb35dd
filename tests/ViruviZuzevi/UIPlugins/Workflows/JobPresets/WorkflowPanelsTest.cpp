/*
 * Exercises the panels that the workflow pages are built from: the setting bar, the header, the
 * tool bar, the detail line, the imposition page and the settings notebook. Clicks are simulated
 * on a panel, and the command events that climb to the frame are collected by Listen and handed
 * out by TakePosted. Other tests read state, sizes or captured pixels directly. Several panels
 * need CreateControls before they have anything to show or to enable.
 */
#include "UIPlugins/Workflows/JobPresets/ImpositionTemplatesView.h"
#include "UIPlugins/Workflows/JobPresets/Panels/JobPresetSettingsNB.h"
#include "UIPlugins/Workflows/JobPresets/Panels/VirtualPrinterDetailPanel.h"
#include "UIPlugins/Workflows/JobPresets/Panels/VirtualPrinterSettingsBarPanel.h"
#include "UIPlugins/Workflows/JobPresets/Panels/WorkflowsHeaderPanel.h"
#include "UIPlugins/Workflows/JobPresets/Panels/WorkflowsToolBar.h"
#include "support/Fixtures.h"

#include <orvane/ui/wxVListBoxExtended.h>

#include <wx/button.h>
#include <wx/imaglist.h>

namespace
{

struct Posted
{
    wxEventType type;
    int value;
    wxString text;
};

class WorkflowPanels : public test::GuiTest
{
protected:
    /// What the panels post to their parent, the frame.
    void Listen()
    {
        // Command events travel from a panel up to its parent, so binding on the frame is enough
        // to hear them. The fields are copied because the event lives only as long as the handler
        // call.
        const auto keep = [this](wxCommandEvent& event) {
            m_posted.push_back({event.GetEventType(), event.GetInt(), event.GetString()});
        };
        Frame().Bind(cnEVENT_VPDETAILSCLICK, keep);
        Frame().Bind(cnEVENT_VPDETAILSEXPAND, keep);
        Frame().Bind(cnEVENT_VPSETTINGBARCLICK, keep);
    }

    // Delivers queued events first, then empties the store, so a test step sees only what was
    // posted since the previous call.
    std::vector<Posted> TakePosted()
    {
        wxTheApp->ProcessPendingEvents();
        return std::exchange(m_posted, {});
    }

    std::vector<Posted> m_posted;
};

TEST_F(WorkflowPanels, TheSettingBarTurnsOnlyAtItsPaintedArrow)
{
    Listen();
    auto* bar = new VirtualPrinterSettingsBarPanel(&Frame(), wxID_ANY);
    bar->SetTitle("Proof");
    bar->SetIndexID(7);
    // The arrow's area is still empty before the first painting, so a click anywhere counts as a
    // click on the bar.
    test::SendMouse(*bar, wxEVT_LEFT_DOWN, {2, 2});
    auto posted = TakePosted();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].type, cnEVENT_VPSETTINGBARCLICK) << "nothing painted, so no arrow";
    EXPECT_TRUE(bar->IsCollapsed());

    bar->AddButton("Edit", wxID_EDIT);
    bar->CreateControls();
    // Showing the bar gets it painted, which gives ArrowArea its place; the next click lands one
    // pixel inside its corner.
    ShowAlone(bar, {400, 30});
    ASSERT_FALSE(bar->ArrowArea().IsEmpty());
    test::SendMouse(*bar, wxEVT_LEFT_DOWN, bar->ArrowArea().GetPosition() + wxSize(1, 1));
    posted = TakePosted();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].type, cnEVENT_VPDETAILSEXPAND);
    EXPECT_EQ(posted[0].value, 1) << "open now";
    // The index set with SetIndexID(7) travels as text, because the event's integer already
    // carries the open state.
    EXPECT_EQ(posted[0].text, "7");
    EXPECT_FALSE(bar->IsCollapsed());
    bar->EnableButton(wxID_EDIT, false);
    EXPECT_FALSE(bar->FindWindow(wxID_EDIT)->IsEnabled());
}

TEST_F(WorkflowPanels, TheHeaderCountsAndReachesButtonsAnywhere)
{
    auto* header = new WorkflowsHeaderPanel("Presets", &Frame(), wxID_ANY);
    constexpr int NewId = 3301;
    constexpr int OutsideId = 3302;
    header->AddButton(NewId, "New");
    header->AddSeparator();
    header->CreateControls();
    header->SetTotal(3);
    EXPECT_EQ(header->TotalText(), "(Total: 3)");

    // This button is a child of the frame and not of the header, yet the header's EnableButton has
    // to reach it by id.
    auto* outside = new wxButton(&Frame(), OutsideId, "Elsewhere");
    header->EnableButton(OutsideId, false);
    EXPECT_FALSE(outside->IsEnabled());
    header->EnableButtons(false);
    EXPECT_FALSE(header->FindWindow(NewId)->IsEnabled());
    EXPECT_TRUE(header->FindWindow(WorkflowButton::SeparatorId)->IsEnabled()) << "separators are left alone";
    header->EnableButton(wxID_ANY, false); // no window has it: nothing happens

    auto* bar = new WorkflowsToolBar(&Frame(), wxID_ANY);
    bar->AddButtons("Add", NewId + 10);
    bar->CreateControls();
    ShowAlone(bar, {300, 30});
    const wxImage face = test::Capture(bar->FindWindow(NewId + 10));
    // Both samples are taken in column 1: red is 234 in row 0 and has fallen to 188 by row 24.
    EXPECT_EQ(face.GetRed(1, 0), 234) << "the face darkens from the top";
    EXPECT_EQ(face.GetRed(1, 24), 188);
    bar->EnableButton(NewId + 10, false);
    EXPECT_FALSE(bar->FindWindow(NewId + 10)->IsEnabled());
}

TEST_F(WorkflowPanels, TheDetailLineShowsTheActionAndReportsItsIndex)
{
    Listen();
    auto* line = new VirtualPrinterDetailPanel(&Frame(), wxID_ANY);
    // An action set before the controls exist is not kept, so it has to be set again after
    // CreateControls.
    line->SetActionType("Hold");
    EXPECT_EQ(line->GetActionType(), "") << "no controls yet";
    line->CreateControls();
    line->SetActionType("Print & Hold");
    EXPECT_EQ(line->GetActionType(), "Print & Hold");
    line->SetIndexID(4);
    test::SendMouse(*line, wxEVT_LEFT_DOWN, {5, 5});
    const auto posted = TakePosted();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].type, cnEVENT_VPDETAILSCLICK);
    EXPECT_EQ(posted[0].text, "4");
}

TEST_F(WorkflowPanels, TheImpositionSketchListsItsSamplesOnceAndOnlyTheListGrows)
{
    auto* view = new ImpositionTemplatesView(ViewState::Show, nullptr, &Frame(), wxID_ANY);
    view->Initialize();
    // A second Initialize must change nothing: one list is found below, with ten rows and not
    // twenty.
    view->Initialize();
    ShowAlone(view, {900, 500});
    EXPECT_EQ(test::FindAll<wxVListBoxExtended>(view).size(), 1u) << "the controls are built once";

    const wxVListBoxExtended& list = *view->List();
    ASSERT_EQ(list.GetItemCount(), 10u);
    EXPECT_EQ(list.GetItem(0)->GetColumnValue(0), "1-up full bleed");
    EXPECT_EQ(list.GetItem(7)->GetColumnValue(0), "cutom 1-up");
    EXPECT_EQ(list.GetSelection(), 0);
    EXPECT_EQ(view->Header()->TotalText(), "(Total: 10)");
    test::Screenshot(view, "imposition-templates");

    const int blank = view->BlankPanel()->GetSize().x;
    const int listWidth = list.GetSize().x;
    // The frame goes from 900 to 1100 wide, and all 200 must go to the list while the blank panel
    // keeps its width.
    Frame().SetClientSize({1100, 500});
    ASSERT_TRUE(test::WaitUntil([&] { return list.GetSize().x == listWidth + 200; }));
    EXPECT_EQ(view->BlankPanel()->GetSize().x, blank);
}

TEST_F(WorkflowPanels, TheSettingsNotebookDrawsItsTabsFromItsPictures)
{
    auto* book = new JobPresetSettingsNB;
    ASSERT_TRUE(book->Create(&Frame(), wxID_ANY));
    ASSERT_TRUE(book->GetTabImages());
    EXPECT_EQ(book->GetImageList(), book->GetTabImages()) << "lent to the notebook";
    EXPECT_EQ(book->GetTabImages()->GetSize(), book->FromDIP(wxSize(20, 20)));
    book->AddPage(new wxPanel(book), "Media");
    book->AddPage(new wxPanel(book), "Finishing");
    ShowAlone(book, {420, 200});
    test::Screenshot(book, "job-preset-notebook");

    const wxRect shown = book->GetTabRect(0);
    const wxRect other = book->GetTabRect(1);
    EXPECT_GE(shown.height, book->FromDIP(24)) << "as high as its pictures";
    EXPECT_GE(other.x, shown.GetRight());
    const wxImage image = test::Capture(book);
    const double scale = double(image.GetWidth()) / book->GetClientSize().x; // the picture is in pixels
    const auto colourAt = [&](const wxRect& tab) {
        // Looks at the middle column, 3 units above the tab's lower edge, and converts window
        // units to picture pixels. With a scale of 2, a tab at x 10 that is 60 wide is read at (10
        // + 30) * 2 = 80.
        const wxPoint middle(int((tab.x + tab.width / 2) * scale), int((tab.y + tab.height - 3) * scale));
        return wxColour(image.GetRed(middle.x, middle.y), image.GetGreen(middle.x, middle.y),
                        image.GetBlue(middle.x, middle.y));
    };
    EXPECT_EQ(colourAt(shown), *wxWHITE);
    EXPECT_EQ(colourAt(other), wxColour("#1F6FD0"));

    // The second tab is clicked last, because selecting it would swap the two colours checked
    // above.
    test::ClickAt(*book, other.GetPosition() + wxSize(other.width / 2, other.height / 2));
    EXPECT_EQ(book->GetSelection(), 1);
}

} // namespace
