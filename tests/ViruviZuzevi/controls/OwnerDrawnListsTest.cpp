/*
 * Checks list boxes that draw their own rows. A row of the pair list is drawn into an SVG file and
 * its texts are read back with their positions, which shows where each column starts and ends
 * without comparing pixels. Items are built on the heap and moved into the list, which keeps them
 * from then on. The tree list is driven by clicks at positions worked out from the text height, so
 * its row heights must follow the same sums as the test.
 */
#include "controls/CNTreeListBox.h"
#include "controls/PairControl.h"
#include "controls/ReadOnlyVListBoxExtended.h"
#include "support/Fixtures.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>

#include <wx/dcsvg.h>
#include <wx/xml/xml.h>

using testing::ElementsAre;

namespace
{

// A text as it was drawn, perhaps shortened, with its left and right edge in the coordinates of
// the row.
struct DrawnText
{
    wxString text;
    int left;
    int right;
};

class DrawablePairControl : public PairControl
{
public:
    using PairControl::PairControl;

    /// Draws a row into an SVG file, and reads its texts back from there.
    std::vector<DrawnText> Draw(size_t row)
    {
        const wxString path = (test::Home() / "row.svg").string();
        std::vector<DrawnText> texts;
        {
            // The file is complete only once the DC is destroyed, so this scope has to end before
            // the file is read.
            wxSVGFileDC dc(path, 500, 30, 96);
            OnDrawItem(dc, {0, 0, 500, 30}, row);
        }
        Collect(wxXmlDocument(path).GetRoot(), texts);
        return texts;
    }

private:
    // The loop goes along the siblings and the recursion goes down, so texts come in drawing order
    // however deeply the groups are nested.
    void Collect(const wxXmlNode* node, std::vector<DrawnText>& texts)
    {
        for (; node; node = node->GetNext())
        {
            // The attribute picks out the texts among the shapes and groups, and gives the width
            // from which the right edge follows.
            if (node->HasAttribute("textLength"))
            {
                const int x = wxAtoi(node->GetAttribute("x"));
                texts.push_back({node->GetNodeContent(), x, x + wxAtoi(node->GetAttribute("textLength"))});
            }
            Collect(node->GetChildren(), texts);
        }
    }
};

class PairList : public test::GuiTest
{
protected:
    // The weights share out the width. 10 gives 10, 3 and 10; 0 leaves all three columns without a
    // weight.
    void AddColumns(int weight)
    {
        m_list->AddColumnType(PairControl::TextColumn, weight);
        m_list->AddColumnType(PairControl::ImageColumn, weight * 3 / 10);
        m_list->AddColumnType(PairControl::TextColumn, weight);
    }

    void AddRow(const wxString& label, int image, const wxString& value)
    {
        auto item = std::make_unique<PairControlItem>();
        // The label is aligned right and the value left, so both lie against the image column
        // between them.
        item->AddColumnValue(label, wxNullFont, PairControlItem::AlignRight);
        item->AddColumnValue(image);
        item->AddColumnValue(value, wxNullFont, PairControlItem::AlignLeft);
        m_list->AddItem(std::move(item));
    }

    DrawablePairControl* m_list = new DrawablePairControl(&Frame());
};

using TreeList = test::GuiTest;

} // namespace

TEST_F(PairList, LongValuesAreShortenedInsideTheirColumns)
{
    wxImageList images(24, 24);
    images.Add(GetBitmapResource("lock2_24.png"));
    m_list->SetImageList(images);
    m_list->SetMinRowHeight(30);
    m_list->SetLineColor(GetTheme("PairList").line, GetTheme().accent);
    AddColumns(10);
    auto heading = std::make_unique<PairControlItem>(PairControlItem::SingleCell);
    heading->AddColumnValue("Color", GetTheme().headingFont, PairControlItem::AlignLeft);
    m_list->AddItem(std::move(heading));
    AddRow("A setting whose name goes on and on and on:", 0, "An output profile for heavy coated paper.icc");
    AddRow("Copies:", -1, "1");
    ShowAlone(m_list, {500, 120});
    test::Screenshot(m_list, "pair-list");

    // Row 0 is the heading, so row 1 has the long texts. Both keep their last three characters
    // behind four dots, "on:" and "icc", so the kind of file can still be read.
    const auto texts = m_list->Draw(1);
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_TRUE(texts[0].text.EndsWith("....on:")) << texts[0].text;
    EXPECT_TRUE(texts[1].text.EndsWith("....icc")) << texts[1].text;
    // From 210 to 244 there are 34 pixels, which hold the 24 pixel image.
    EXPECT_EQ(texts[0].right, 210);
    EXPECT_EQ(texts[1].left, 244);
    EXPECT_LE(texts[1].right, 452);

    // At y 45 this is the second of the 30 pixel rows. The first column ends between x 211 and
    // 212; 490 is still on the row but past its columns, which gives -1.
    for (const auto& [x, expected] : {std::pair(0, 0), {211, 0}, {212, 1}, {244, 2}, {490, -1}})
    {
        int flags = 0;
        long column = -1;
        EXPECT_EQ(m_list->HitTest({x, 45}, flags, &column), 1);
        EXPECT_EQ(column, expected) << x;
    }
    int flags = 0;
    // Three rows of 30 end at 90, so y 100 is below the last.
    EXPECT_EQ(m_list->HitTest({5, 100}, flags), wxNOT_FOUND);
}

TEST_F(PairList, EachTextColumnStartsAfterTheOneBefore)
{
    auto item = std::make_unique<PairControlItem>();
    // The uneven weights give columns of different widths, so a start taken from the wrong
    // neighbour would run into the text before it.
    for (int weight : {5, 1, 1, 2})
    {
        m_list->AddColumnType(PairControl::TextColumn, weight);
        item->AddColumnValue("iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii", wxNullFont,
                             PairControlItem::AlignLeft);
    }
    m_list->AddItem(std::move(item));

    const auto texts = m_list->Draw(0);
    ASSERT_EQ(texts.size(), 4U);
    for (size_t column = 1; column < texts.size(); ++column)
        EXPECT_GT(texts[column].left, texts[column - 1].right);
}

TEST_F(PairList, DrawsWithoutImagesOrWeightsAndKeepsCountOfItsRows)
{
    // The weights add up to 0 and there is no image list, though the rows ask for image 0. Drawing
    // must neither divide by that sum nor fetch the image.
    AddColumns(0);
    for (const char* label : {"a", "b", "c"})
        AddRow(label, 0, "value");
    m_list->SetSelection(2);
    ShowAlone(m_list);

    EXPECT_EQ(m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 2);
    // The search upwards begins above row 2, so it does not find that row again.
    EXPECT_EQ(m_list->GetNextItem(2, wxLIST_NEXT_ABOVE, wxLIST_STATE_SELECTED), -1);
    // Row 3 is one past the end and gives -1. Removing row 0 moves the others up, so b comes
    // first.
    EXPECT_EQ(m_list->RemoveItem(3), -1);
    EXPECT_EQ(m_list->RemoveItem(0), 1);
    EXPECT_EQ(m_list->GetItemAt(0)->GetColumnValue(0), "b");
    m_list->ClearAll();
    // The empty list has to get through a paint as well.
    test::WaitUntilDrawn(m_list);
    EXPECT_EQ(m_list->GetItemAt(0), nullptr);
}

TEST_F(TreeList, AClickOnTheToggleGrowsThatRowAlsoAfterScrolling)
{
    auto* list = new CNTreeListBox(&Frame(), 606);
    list->SetParentBitmapCollapsed(GetBitmapResource("tool_chevron.png"));
    list->SetParentBitmapExpanded(GetBitmapResource("arrow_down.png"));
    for (int row = 0; row < 20; ++row)
    {
        auto item = std::make_unique<CNTreeListBoxItem>();
        item->SetParentItem(0, wxString::Format("Backup %d", row), wxNullFont);
        // The gap between the numbers 0 and 7 leaves no empty line: the two texts follow each
        // other in the row.
        item->SetParentItem(7, "Aurora", wxNullFont);
        item->m_childTexts = wxSplit("Fonts,Profiles,Presets", ',');
        list->AddItem(std::move(item));
    }
    ShowAlone(list, {360, 320});
    std::vector<int> toggles;
    Frame().Bind(
        wxEVT_MENU, [&](wxCommandEvent& event) { toggles.push_back(event.GetInt()); }, 606);
    const int line = list->GetTextExtent("|_").y + 2;
    // A closed row is its two parent lines and 18 pixels. Opened, it gains three child lines and
    // 16 pixels, which makes the 5 * line + 34 below.
    const int collapsed = 2 * line + 18;

    list->ScrollToRow(10);
    // Row 10 is at the top, so a point just below its height is in row 11. At x 100 the click
    // meets the text and must not open the row.
    test::real::Click(*list, {100, collapsed + 12});
    EXPECT_EQ(list->GetItemText(11), "Backup 11\nAurora");

    // x 8 on the first line is the toggle. Row 11 must grow, not the row that has the same place
    // in an unscrolled list.
    test::real::Click(*list, {8, collapsed + 8 + line / 2});
    EXPECT_EQ(list->GetItemText(11), "Backup 11\nAurora\nFonts\nProfiles\nPresets");
    EXPECT_EQ(list->GetItemRect(11).height, 5 * line + 34);
    EXPECT_EQ(list->GetItemRect(10).height, collapsed);
    EXPECT_EQ(list->GetSelectedItem(), list->GetItem(11));
    test::WaitUntilDrawn(list);
    test::Screenshot(list, "tree-list");

    list->ScrollToRow(11);
    test::ClickAt(*list, {8, 8 + line / 2});
    test::Pump();
    // 1 stands for opened and 0 for closed. The first click, on the text, sent nothing.
    EXPECT_THAT(toggles, ElementsAre(1, 0));
}

TEST_F(TreeList, AReadOnlyListBoxIgnoresTheRightButton)
{
    auto* list = new ReadOnlyVListBoxExtended(&Frame(), wxID_ANY);
    list->AddItem({});
    ShowAlone(list);
    Frame().Bind(wxEVT_CUSTOM_LISTBOX_RCLICKED, [](wxCommandEvent&) { ADD_FAILURE(); });
    test::SendMouse(*list, wxEVT_RIGHT_DOWN, {5, 5});
    // A posted event would arrive only now, so without this the handler could not fail the test.
    test::Pump();
    EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
}
