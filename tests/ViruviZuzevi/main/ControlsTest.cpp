/*
 * Puts some of the frame's controls on a window by themselves and checks how title bars, notebooks
 * and the message box look and answer. Titles are judged by captured pixels, the rest by events,
 * sizes and return codes.
 */
#include "main/CWndAreaTitleBar.h"
#include "main/Disconnected/CJobStatusPanel.h"
#include "main/Notebooks.h"
#include "support/Fixtures.h"
#include "util/MessageDialog.h"
#include "util/Modal.h"

#include <orvane/appdata/ResourceService.h>

namespace
{

using FrameControls = test::GuiTest;

/// The title is the only white on a bar.
bool ShowsTitle(CWndAreaTitleBar& bar)
{
    // A capture taken before the bar is painted would show no title.
    test::WaitUntilDrawn(&bar);
    const wxImage image = test::Capture(&bar);
    // Each pixel has three bytes, one for each colour. The brightest single byte decides, so a
    // strong red, green or blue elsewhere on the bar would pass for a title too.
    const std::span pixels(image.GetData(), image.GetWidth() * image.GetHeight() * 3);
    return std::ranges::max(pixels) > 230;
}

TEST_F(FrameControls, CollapsingHidesOnlyTheTitleOfAHorizontalBar)
{
    using namespace TitleBarStyle;
    auto* panel = new wxPanel(&Frame());
    auto* above = new CWndAreaTitleBar("Server Info", panel, wxID_ANY, Horizontal | Framed);
    auto* left = new CWndAreaTitleBar("Upwards", panel, wxID_ANY, SideTitle);
    auto* right = new CWndAreaTitleBar("Downwards", panel, wxID_ANY, Clockwise);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(left, wxSizerFlags().Expand());
    // Without Expand() the bar stretches along the row but keeps its own height, which is measured
    // below.
    sizer->Add(above, wxSizerFlags(1).Border());
    sizer->Add(right, wxSizerFlags().Expand());
    panel->SetSizer(sizer);
    ShowAlone(panel, {400, 200});
    test::Screenshot(panel, "frame-title-bars");

    EXPECT_EQ(above->GetSize().y, left->GetSize().x + 2);
    EXPECT_TRUE(ShowsTitle(*above));
    for (CWndAreaTitleBar* bar : {above, left, right})
    {
        bar->SetCollapsedState(true);
        // False is expected for the horizontal bar alone; the upright ones keep their title when
        // collapsed.
        EXPECT_EQ(ShowsTitle(*bar), bar != above);
    }
}

TEST_F(FrameControls, ATitleBarPassesOnOnlyItsOwnButtons)
{
    std::vector<std::pair<int, int>> clicks;
    Frame().Bind(wxEVT_BUTTON,
                 [&](wxCommandEvent& event) { clicks.emplace_back(event.GetId(), event.GetInt()); });
    auto* bar = new CWndAreaTitleBar("Area", &Frame(), 50, TitleBarStyle::Horizontal);
    bar->AddButton(7, true, GetBitmapResource("help_16.png"), GetBitmapResource("bullet_16.png"));

    test::Click(*bar->FindWindow(7));
    // This button is a child of the bar but was not added with AddButton(), so its click must not
    // come through. The click that does carries the bar's id, 50, as its int.
    test::Click(*new wxButton(bar, 8));
    test::Pump();
    EXPECT_THAT(clicks, testing::ElementsAre(std::pair(7, 50)));
}

TEST_F(FrameControls, TheNotebooksGiveTheirPagesAllTheRoom)
{
    auto* panel = new wxPanel(&Frame());
    panel->SetSizer(new wxBoxSizer(wxVERTICAL));
    const std::vector<CNOwnerDrawNotebook*> books{new CViruviZuzeviNB, new CCategoryNB};
    for (CNOwnerDrawNotebook* book : books)
    {
        book->Create(panel, wxID_ANY);
        // The first book has seven images, so 6 is the last valid index.
        for (const int image : {0, 4, 6})
            book->AddPage(new wxPanel(book), wxString::Format("Page %d", image), image == 0, image);
        panel->GetSizer()->Add(book, wxSizerFlags(1).Expand());
    }
    // The empty list leaves this book's pages with image numbers that do not exist; the book still
    // has to show and switch its tabs.
    books[1]->SetImageList(new wxImageList(16, 16));
    panel->GetSizer()->Add(new CJobStatusPanel(panel), wxSizerFlags().Expand().Border());
    ShowAlone(panel, {480, 480});
    test::Screenshot(panel, "frame-notebooks");

    EXPECT_EQ(books[0]->GetImageCount(), 7);
    EXPECT_EQ(books[1]->GetImageCount(), 0);
    for (CNOwnerDrawNotebook* book : books)
    {
        test::ClickAt(*book, book->GetTabRect(2).GetPosition() + wxPoint(8, 8));
        EXPECT_EQ(book->GetSelection(), 2);
        EXPECT_EQ(book->GetCurrentPage()->GetSize().x, book->GetClientSize().x);
    }
}

TEST_F(FrameControls, AMessageBoxAnswersWithItsButtonAndNeverAgreesByBeingClosed)
{
    // The handler is registered first, because ShowMessage() returns only after the box has been
    // answered.
    const auto answer = [&](long style, const std::function<void(wxDialog&)>& operate) {
        test::ExpectDialog<MessageDialog>(operate);
        return ShowMessage(&Frame(),
                           "Black & white? The change applies to every job that is waiting to be printed, "
                           "and cannot be undone.",
                           "Question", style);
    };
    const auto close = [](wxDialog& dialog) { dialog.Close(); };

    EXPECT_EQ(answer(wxYES_NO | wxCANCEL,
                     [](wxDialog& dialog) {
                         test::Screenshot(&dialog, "frame-message");
                         test::Click(*dialog.FindWindow(wxID_YES));
                     }),
              wxID_YES);
    // Closing gives the least committing answer on offer: No, then Cancel, and OK only where the
    // box has no other button.
    EXPECT_EQ(answer(wxYES_NO, close), wxID_NO);
    EXPECT_EQ(answer(wxOK | wxCANCEL, close), wxID_CANCEL);
    EXPECT_EQ(answer(wxOK | wxICON_ERROR, close), wxID_OK);
}

} // namespace
