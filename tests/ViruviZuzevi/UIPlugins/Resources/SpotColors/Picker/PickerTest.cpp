#include "UIPlugins/Resources/SpotColors/Picker/SpotColorsPickColorScreen.h"
#include "support/Fixtures.h"

using testing::ElementsAre;

namespace
{

/// Neighbours that tell where they come from: patch i of a colour c has the bytes c[0] + i, c[1], ...
class CountingSource : public NeighbourPatchSource
{
public:
    size_t colorants = 4;
    size_t patchCount = SpotColorsPickColorScreen::PatchCount;
    size_t secondCount = SpotColorsPickColorScreen::PatchCount;
    std::vector<PatchColorants> asked;

    void GetPatchVariations(const PatchColorants& colour, std::vector<int>& patches,
                            std::vector<int>& second) override
    {
        asked.push_back(colour);
        for (size_t patch = 0; patch < patchCount; ++patch)
        {
            for (size_t colorant = 0; colorant < colorants; ++colorant)
                patches.push_back(colour[colorant] + (colorant == 0 ? static_cast<int>(patch) - 7 : 0));
        }
        second.assign(secondCount, 1);
    }
    bool IsMonitorCompensation() const override { return false; }
};

class Picker : public test::GuiTest
{
protected:
    Picker()
    {
        m_picker = new SpotColorsPickColorScreen(&Frame(), wxID_ANY);
        m_picker->SetPatchSource(&m_source);
        Frame().Bind(wxEVT_SPOTCOLORCURRENTPICK, [this](wxCommandEvent& event) {
            m_picked.push_back(*static_cast<PatchColorants*>(event.GetClientData()));
        });
        // The cells are placed at the first paint, so the picker is shown only once the frame has its size:
        // a busy toolkit may otherwise paint it once at the frame's earlier size.
        m_picker->Hide();
        ShowAlone(m_picker, wxSize(440, SpotColorsPickColorScreen::Height));
        m_picker->Show();
        Frame().Layout();
        m_picker->OnOriColorChange({100, 50, 25, 10});
        WaitUntilDrawn();
    }

    void WaitUntilDrawn() { test::WaitUntilDrawn(m_picker); }

    /// The middle of a cell, in the picker.
    wxPoint Middle(size_t cluster, size_t index) const
    {
        const auto& corners = m_picker->Cell(cluster, index).corners;
        return wxPoint((corners[1].x + corners[3].x) / 2, (corners[2].y + corners[5].y) / 2);
    }

    unsigned char FirstByte(size_t cluster, size_t index) const { return m_picker->Cell(cluster, index).colour[0]; }

    CountingSource m_source;
    SpotColorsPickColorScreen* m_picker = nullptr;
    std::vector<PatchColorants> m_picked;
};

TEST_F(Picker, TheCellsAndArrowsLieWhereTheFirstPaintPutThem)
{
    const auto corners = [&](size_t cluster) {
        std::vector<std::pair<int, int>> points;
        for (const wxPoint& point : m_picker->Cell(cluster, 0).corners)
            points.emplace_back(point.x, point.y);
        return points;
    };
    using P = std::pair<int, int>;
    EXPECT_THAT(corners(1), ElementsAre(P(204, 119), P(204, 100), P(220, 91), P(236, 100), P(236, 119), P(220, 129)));
    EXPECT_THAT(corners(0), ElementsAre(P(76, 120), P(76, 100), P(93, 90), P(110, 100), P(110, 120), P(93, 130)));
    EXPECT_THAT(corners(2), ElementsAre(P(330, 120), P(330, 100), P(347, 90), P(364, 100), P(364, 120), P(347, 130)));
    EXPECT_THAT(m_picker->ArrowPositions(), ElementsAre(wxPoint(245, 154), wxPoint(275, 102), wxPoint(243, 45),
                                                        wxPoint(178, 46), wxPoint(145, 100), wxPoint(178, 155)));
    test::Screenshot(m_picker, "spot-picker");

    Frame().SetClientSize(wxSize(600, 260));
    test::WaitUntilDrawn(m_picker);
    EXPECT_EQ(m_picker->Cell(1, 0).corners[0], wxPoint(204, 119));
}

TEST_F(Picker, TheTwentyOneNeighboursFillTheClustersInOrder)
{
    // Patches 1-7 go to the left cluster, 8-14 to the middle, 15-21 to the right; the eighth is the colour.
    EXPECT_EQ(FirstByte(0, 0), 93);
    EXPECT_EQ(FirstByte(1, 0), 100);
    EXPECT_EQ(FirstByte(1, 6), 106);
    EXPECT_EQ(FirstByte(2, 6), 113);

    const std::tuple<size_t, size_t, size_t> cases[] = {
        {3, 21, 21}, // three colorants a patch: the others are 0
        {4, 21, 20}, // no whole second list: the cells stay
        {4, 0, 21},  // no patches at all: the cells stay
    };
    for (const auto& [colorants, patches, second] : cases)
    {
        m_source.colorants = colorants;
        m_source.patchCount = patches;
        m_source.secondCount = second;
        m_picker->OnOriColorChange({static_cast<unsigned char>(colorants * 10), 60, 70, 80, 90});
        // After the first case the cells keep its colours.
        EXPECT_THAT(m_picker->Cell(1, 0).colour, ElementsAre(30, 60, 70, 0, 0, 0, 0, 0)) << patches << second;
    }
}

TEST_F(Picker, ARealClickOnACellThenOnAnArrowPicksIt)
{
    test::real::Click(*m_picker, Middle(0, 3));
    ASSERT_TRUE(test::WaitUntil([&] { return m_picked.size() == 1; }));
    EXPECT_EQ(m_picked[0][0], 96); // left cluster, cell 3: patch 4
    EXPECT_EQ(FirstByte(1, 0), 96) << "the clusters are centred on the picked colour";

    // The yellow arrow picks middle cell 1, the green one middle cell 6.
    const auto arrow = [&](size_t index) { return m_picker->ArrowPositions()[index] + wxPoint(10, 10); };
    test::real::Click(*m_picker, arrow(2));
    ASSERT_TRUE(test::WaitUntil([&] { return m_picked.size() == 2; }));
    EXPECT_EQ(m_picked[1][0], 96 + 1);
    test::real::Click(*m_picker, arrow(3));
    ASSERT_TRUE(test::WaitUntil([&] { return m_picked.size() == 3; }));
    EXPECT_EQ(m_picked[2][0], 97 + 6);
    EXPECT_EQ(m_picker->GetCurrentColor()[0], 103);
}

TEST_F(Picker, OnlyAPressAndReleaseInsideOverACellPick)
{
    const size_t asked = m_source.asked.size();
    // A release without a press inside, and a release between the cells, pick nothing.
    test::SendMouse(*m_picker, wxEVT_LEFT_UP, Middle(1, 2));
    test::SendMouse(*m_picker, wxEVT_LEFT_DOWN, wxPoint(2, 2));
    test::SendMouse(*m_picker, wxEVT_LEFT_UP, wxPoint(2, 2));
    test::SendMouse(*m_picker, wxEVT_LEFT_DOWN, Middle(1, 2));
    wxMouseCaptureLostEvent lost(m_picker->GetId());
    m_picker->ProcessWindowEvent(lost);
    test::SendMouse(*m_picker, wxEVT_LEFT_UP, Middle(1, 2));
    wxYield();
    EXPECT_EQ(m_source.asked.size(), asked);
    EXPECT_TRUE(m_picked.empty());

    test::SendMouse(*m_picker, wxEVT_LEFT_DOWN, Middle(1, 2));
    test::SendMouse(*m_picker, wxEVT_LEFT_UP, Middle(1, 2));
    EXPECT_TRUE(test::WaitUntil([&] { return m_picked.size() == 1; }));
    EXPECT_EQ(m_picked[0][0], 102);
}

} // namespace
