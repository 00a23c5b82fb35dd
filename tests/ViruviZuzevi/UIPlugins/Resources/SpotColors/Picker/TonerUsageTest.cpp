/*
 * Checks the bars and percentage texts that the toner usage panel derives from a colour's bytes.
 * The colour reaches the panel as client data of a wxEVT_SPOTCOLORTONERPANEL event, and the tests
 * then read the bars and texts back, also after a resize and for a panel without colorants.
 */
#include "UIPlugins/Resources/SpotColors/Picker/SpotColorsPickColorScreen.h"
#include "UIPlugins/Resources/SpotColors/Picker/SpotColorsTonerUsagePanel.h"
#include "support/Fixtures.h"

namespace
{

class TonerUsage : public test::GuiTest
{
protected:
    TonerUsage()
    {
        m_panel = new SpotColorsTonerUsagePanel(&Frame(), "CMYK");
        ShowAlone(m_panel, wxSize(300, 200));
    }

    void Send(const unsigned char* bytes)
    {
        wxCommandEvent event(wxEVT_SPOTCOLORTONERPANEL);
        // The event carries a plain pointer, so the bytes must live until ProcessEvent returns. A
        // null pointer stands for no colour.
        event.SetClientData(const_cast<unsigned char*>(bytes));
        m_panel->GetEventHandler()->ProcessEvent(event);
    }

    wxString Texts() const
    {
        wxString texts;
        for (size_t colorant = 0; colorant < 4; ++colorant)
            texts += m_panel->GetValueText(colorant) + ' ';
        // Trim takes off the trailing spaces, so four empty texts give an empty string.
        return texts.Trim();
    }

    SpotColorsTonerUsagePanel* m_panel = nullptr;
};

TEST_F(TonerUsage, TheBarsAndTextsFollowTheColourAndTheSize)
{
    const unsigned char colour[8] = {255, 128, 0, 51};
    Send(colour);
    // Bytes become whole percentages: 128 * 100 / 255 is 50.2, shown as 50, and 51 gives 20.
    EXPECT_EQ(Texts(), "100 50 0 20");
    // The largest bar is the height less 60.
    EXPECT_EQ(m_panel->GetBar(0).height, 140);
    // 128 * 140 / 255 is 70 in whole numbers.
    EXPECT_EQ(m_panel->GetBar(1).height, 128 * 140 / 255);
    EXPECT_EQ(m_panel->GetBar(2).height, 0);
    // GetBottom is the last row inside the bar, hence the + 1. The bars stand on 170, which is 30
    // above the panel's lower edge.
    EXPECT_EQ(m_panel->GetBar(0).GetBottom() + 1, 170);
    test::WaitUntilDrawn(m_panel);
    test::Screenshot(m_panel, "spot-toner-usage");

    Frame().SetClientSize(wxSize(400, 300));
    EXPECT_TRUE(test::WaitUntil([&] { return m_panel->GetClientSize().y == 300; }));
    EXPECT_EQ(m_panel->GetBar(0).height, 240);
    EXPECT_LE(m_panel->GetBar(3).GetRight(), m_panel->GetClientSize().x - 15);

    Send(nullptr);
    EXPECT_EQ(Texts(), "");
    EXPECT_TRUE(m_panel->GetBar(0).IsEmpty());
    // Eight zero bytes are still a colour: the texts show 0, whereas null leaves them empty.
    const unsigned char blank[8] = {};
    Send(blank);
    EXPECT_EQ(Texts(), "0 0 0 0");
}

TEST_F(TonerUsage, APanelWithoutColorantsDrawsNothing)
{
    auto* empty = new SpotColorsTonerUsagePanel(&Frame(), wxString());
    const unsigned char colour[8] = {10, 20};
    wxCommandEvent event(wxEVT_SPOTCOLORTONERPANEL);
    event.SetClientData(const_cast<unsigned char*>(colour));
    empty->GetEventHandler()->ProcessEvent(event);
    empty->Refresh();
    // Update paints at once, so the drawing code runs inside the test.
    empty->Update();
    EXPECT_TRUE(empty->GetBar(0).IsEmpty());
    EXPECT_EQ(empty->GetValueText(0), "");
}

} // namespace
