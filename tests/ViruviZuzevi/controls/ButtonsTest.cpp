/*
 * Puts the collapse arrow, the image and text button, the check box panel and the file panel on a
 * frame and checks what the user sees and what the owner hears. Button events are caught on the
 * frame, the parent of the controls, and drawing is checked by reading pixels from a capture.
 * Posted events have to be pumped, and a changed control drawn again, before a result is read.
 * File dialogs and questions are answered by expectations, which must be set before the call that
 * opens them.
 */
#include "controls/CheckBoxesPanel.h"
#include "controls/CollapseButton.h"
#include "controls/ImageTextButton.h"
#include "controls/OpenSavePanel.h"
#include "support/Fixtures.h"

#include <orvane/appdata/ResourceService.h>

#include <fstream>

using testing::ElementsAre;
using testing::Pair;

namespace
{

using Buttons = test::GuiTest;

} // namespace

TEST_F(Buttons, ACollapseArrowTogglesItsSectionAndLeavesTheWheelToTheOwner)
{
    constexpr int Section = 77;
    auto* button = new CollapseButton("Output Profiles", GetBitmapResource("tool_chevron.png"),
                                      GetBitmapResource("arrow_down.png"), &Frame(), Section);
    ShowAlone(button, {400, 28});
    std::vector<std::pair<long, int>> clicks;
    int wheelTurns = 0;
    // The section number comes in the extra long and the new state in the int, so one handler can
    // serve several sections.
    Frame().Bind(wxEVT_COLLAPSEBUTTON_CLICKED,
                 [&](wxCommandEvent& event) { clicks.emplace_back(event.GetExtraLong(), event.GetInt()); });
    Frame().Bind(wxEVT_MOUSEWHEEL, [&](wxMouseEvent&) { ++wheelTurns; });
    auto& arrow = test::Find<HyperBitmap>(button);

    // The click expands, the double click counts as one toggle and collapses, SetState changes the
    // state without an event, and the last click collapses again. That makes three entries.
    test::real::Click(*button, {200, 10});
    test::real::DoubleClick(arrow, {4, 4});
    button->SetState(eExpanded);
    test::Screenshot(button, "collapse-button");
    test::real::Click(arrow, {4, 4});
    EXPECT_THAT(clicks,
                ElementsAre(Pair(Section, eExpanded), Pair(Section, eCollapsed), Pair(Section, eCollapsed)));

    // Wheel turns over the arrow and over the button itself must each reach the frame once, or a
    // page would stop scrolling when the pointer crosses a header.
    test::SendMouse(arrow, wxEVT_MOUSEWHEEL, {4, 4});
    test::SendMouse(*button, wxEVT_MOUSEWHEEL, {200, 10});
    EXPECT_EQ(wheelTurns, 2);
}

TEST_F(Buttons, AnImageTextButtonPlacesItsIconAndPostsItsText)
{
    auto* button = new ImageTextButton(&Frame(), wxID_ADD);
    wxImage icon(10, 10);
    icon.SetRGB(wxRect(0, 0, 10, 10), 255, 0, 0);
    button->SetText("Add  ");
    button->SetBitmap(icon, ImageTextButton::ImageAlign::TextFirst);
    ShowAlone(button, {200, 30});
    // TextFirst puts the icon at the far end: x 192 of 200 is red, and so within the red square.
    EXPECT_EQ(test::Capture(button).GetRed(192, 15), 255);

    wxString clicked;
    Frame().Bind(
        cnEVENT_IMAGETEXTBUTTONCLICK, [&](wxCommandEvent& event) { clicked = event.GetString(); }, wxID_ADD);
    test::Click(*button);
    test::Pump();
    // The two spaces at the end of the label are not part of what the event carries.
    EXPECT_EQ(clicked, "Add");

    button->SetAsSeparator();
    test::WaitUntilDrawn(button);
    const wxImage separator = test::Capture(button);
    // Row 15 is the middle of the 30 pixels, where the separator line runs.
    EXPECT_EQ(separator.GetGreen(192, 15), wxGREY_PEN->GetColour().Green());
    // The red icon has no green in it, and centred it would cover rows 10 to 19. Some green in row
    // 11 shows that it is no longer drawn.
    EXPECT_NE(separator.GetGreen(192, 11), 0);
}

TEST_F(Buttons, ADisabledImageTextButtonReadsFainter)
{
    auto* button = new ImageTextButton(&Frame(), wxID_ADD);
    button->SetText("MMMMMMMM");
    ShowAlone(button, {200, 30});
    // Takes the brightest pixel along the middle row. The wide letters cross that row many times,
    // so the result does not hang on one smoothed edge.
    const auto brightest = [&] {
        const wxImage image = test::Capture(button);
        int most = 0;
        for (int x = 0; x < image.GetWidth(); ++x)
            most = std::max<int>(most, image.GetRed(x, image.GetHeight() / 2));
        return most;
    };
    EXPECT_GT(brightest(), 200) << "white on black";
    button->Enable(false);
    test::WaitUntilDrawn(button);
    // White blended half way into black is about 128, so 160 leaves some room.
    EXPECT_LT(brightest(), 160) << "half way to the black";
}

TEST_F(Buttons, TheCategoryPanelMarksItsSpecialRowsAndScrollsOnlyWhenItMust)
{
    wxArrayString labels;
    for (int position = 0; position < 13; ++position)
        labels.push_back(wxString::Format("Category %d", position));
    auto* panel = new CheckBoxesPanel(&Frame(), labels, CheckBoxesPanel::PreselectMode);
    ShowAlone(panel, {400, 220});

    const auto& boxes = panel->GetCheckBoxes();
    ASSERT_EQ(boxes.size(), labels.size());
    EXPECT_EQ(panel->FindWindow(512), boxes[9]);
    ASSERT_THAT(test::FindAll<wxStaticText>(panel), testing::SizeIs(1));
    // The single heading was created straight after the fifth box, which sets the first five apart
    // from the rest.
    EXPECT_EQ(test::Find<wxStaticText>(panel).GetPrevSibling(), boxes[4]);

    panel->UpdateUI();
    test::WaitUntilDrawn(panel);
    test::Screenshot(panel, "check-boxes-panel");
    panel->Scroll(0, panel->GetScrollLines(wxVERTICAL));
    EXPECT_TRUE(panel->GetScreenRect().Contains(boxes.back()->GetScreenRect()));

    // The panel was scrolled to its end just before. Once all 13 boxes fit, the bar must go and
    // the view must return to the top, or the first box would stay out of sight.
    test::Resize(Frame(), {400, 700});
    panel->UpdateUI();
    test::WaitUntilDrawn(panel);
    EXPECT_FALSE(panel->HasScrollbar(wxVERTICAL));
    EXPECT_TRUE(panel->GetScreenRect().Contains(boxes.front()->GetScreenRect()));
}

TEST_F(Buttons, TheSavePanelGivesTheChosenFormatsExtensionAndAsksBeforeThatReplacesAFile)
{
    OpenSavePanel panel(&Frame());
    for (const char* extension : {"jpg", "gif", "png"})
        panel.fileExtSupported.push_back(extension);
    const auto typed = test::Home() / "logo.png";
    const auto gif = test::Home() / "logo.gif";

    // The dialog answers with the typed name and format 1. Counted from 0 in jpg, gif, png that is
    // gif, which replaces the typed png.
    test::ExpectFileDialog({typed}, 1);
    EXPECT_EQ(panel.showSavePanel(), wxString(gif.string()));

    // The name that would be overwritten arises only after the dialog has closed, so the panel has
    // to ask about logo.gif itself. The answer No gives no file name at all.
    std::ofstream(gif) << "GIF";
    test::ExpectFileDialog({typed}, 1);
    test::ExpectMessage("logo.gif", wxID_NO);
    EXPECT_EQ(panel.showSavePanel(), std::nullopt);

    test::ExpectFileDialog({gif, typed});
    EXPECT_EQ(panel.showOpenPanel().size(), 2U);
    // For opening, format 0 is all supported extensions in one filter.
    EXPECT_EQ(panel.selectFormatForOpen(0), "*.jpg;*.gif;*.png");
}
