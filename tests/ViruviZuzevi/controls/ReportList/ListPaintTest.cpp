/*
 * Checks the list by its pixels. The ListPaint tests fill a list, capture the row window or the
 * header as an image, and count or sample colours at known places. RectOf() turns a cell's place
 * into a place in that image, so the checks also hold for a scrolled list. The last two tests call
 * the width and height rules directly and need no list.
 */
#include "ListFixture.h"

#include "controls/ReportList/ListRowPainter.h"

#include <orvane/appdata/Themer.h>

namespace
{

const wxColour Orange(240, 140, 20);

class ListPaint : public ListTest
{
protected:
    static constexpr int BarColumn = 2;

    /// Icons, the three swatches, long names and bars of 0, 25, 50, 75, 100 and 125 percent.
    void MakeShowcase()
    {
        auto& list = MakeEmptyList(wxLC_REPORT | wxLC_HRULES | wxLC_VRULES);
        list.SetImageList(Squares(), wxIMAGE_LIST_SMALL);
        list.InsertColumn(0, "", wxLIST_FORMAT_LEFT, 30);
        list.InsertColumn(1, "Name", wxLIST_FORMAT_LEFT, 200);
        list.InsertColumn(BarColumn, "Coverage", ListFormatPercentBar, 108);
        list.InsertColumn(3, "Size", wxLIST_FORMAT_RIGHT, 90);
        list.InsertColumn(4, "Kind", wxLIST_FORMAT_CENTRE, 300);
        const int images[] = {ListImage::RoundSwatch, ListImage::SquareSwatch, ListImage::LockedSwatch, 0};
        for (int row = 0; row < 200; ++row)
        {
            list.InsertItem(row, images[row % 4]);
            list.SetItemTextColour(row, Orange);
            list.SetItem(row, 1,
                         row % 3 ? "Warm orange" : "A name that is far too long for the column it is in");
            list.SetItem(row, BarColumn, wxString::Format("%d", row % 6 * 25));
            list.SetItem(row, 3, wxString::Format("%d KB", row * 37));
            list.SetItem(row, 4, "Spot colour");
        }
    }

    // GetSubItemRect() counts from the top left of the whole list, a capture from that of the
    // window, so the scroll offset has to be taken away. With an offset of 60, an x of 230 becomes
    // 170.
    wxRect RectOf(long row, int col)
    {
        wxRect rect = RowWindow().GetSubItemRect(row, col);
        rect.SetPosition(RowWindow().CalcScrolledPosition(rect.GetPosition()));
        return rect;
    }

    // Captures anew on each call, so a change of focus or colour made just before it shows in the
    // result.
    wxColour FillOf(long row) { return PixelAt(test::Capture(&RowWindow()), Cell(row, 1)); }
};

} // namespace

TEST_F(ListPaint, ShowsSwatchesIconsBarsAndRules)
{
    MakeShowcase();
    Select({4});
    test::Screenshot(&List(), "list-report");
    const wxImage shot = test::Capture(&RowWindow());
    const auto count = [&](long row, int col, const wxColour& colour) {
        return CountPixels(shot, RectOf(row, col), colour);
    };

    EXPECT_NEAR(count(0, 0, Orange), 190, 30) << "round";
    EXPECT_EQ(count(1, 0, Orange), 14 * 14) << "square";
    EXPECT_LT(count(2, 0, Orange), count(0, 0, Orange) - 50) << "the padlock covers part of it";
    EXPECT_GT(count(2, 0, Orange), 20);
    EXPECT_EQ(count(3, 0, *wxRED), 16 * 16);

    // 25 percent is 24 pixels, so 100 percent is 96 in a column of 108. 125 percent would be 120
    // but ends at 98. Row 4 is selected, so its bar must stay blue on the selection too.
    for (const auto& [row, length] : {std::pair{0, 0}, {1, 24}, {2, 48}, {4, 96}, {5, 98}})
    {
        const wxRect cell = RectOf(row, BarColumn);
        EXPECT_EQ(CountPixels(shot, {cell.x, Cell(row).y, cell.width, 1}, *wxBLUE), length) << "row " << row;
    }

    const wxRect name = RectOf(3, 1);
    // These 2 by 10 pixels lie just left of the rule. The long name of row 3 has to end before
    // them.
    EXPECT_EQ(CountPixels(shot, {name.GetRight() - 3, name.y + 1, 2, 10}, *wxWHITE), 20) << "shortened";
    const wxColour& rule = GetTheme("ListControl").line;
    EXPECT_EQ(PixelAt(shot, {Cell(0, 1).x, 0}), *wxWHITE);
    EXPECT_EQ(PixelAt(shot, {Cell(0, 1).x, name.y}), rule);
    EXPECT_EQ(PixelAt(shot, {name.GetRight() - 1, Cell(1).y}), rule);
}

TEST_F(ListPaint, TitlesStayOverTheirColumnsWhenScrolled)
{
    MakeShowcase();
    test::WaitUntilDrawn(&List());
    RowWindow().Scroll(4, 100);
    test::Screenshot(&List(), "list-scrolled");
    ASSERT_EQ(RowWindow().GetScrollOffsetX(), 60);
    EXPECT_EQ(List().GetTopItem(), 100);

    const wxImage header = test::Capture(&Header());
    const wxImage rows = test::Capture(&RowWindow());
    for (const int col : {1, 2, 3})
    {
        // A title's line lies one pixel to the right of the line between the cells. Column 0 is 30
        // wide and out of view at an offset of 60, so it is not compared.
        const int edge = RectOf(101, col).GetRight();
        EXPECT_EQ(PixelAt(header, {edge, 2}), GetTheme("HeaderView").line);
        EXPECT_EQ(PixelAt(rows, {edge - 1, Cell(101).y}), GetTheme("ListControl").line);
    }
}

TEST_F(ListPaint, SelectionFillShowsWhetherTheListHasTheFocus)
{
    const Theme& theme = GetTheme("ListControl");
    auto& list = MakeList(5);
    auto* button = new wxButton(&Page(), wxID_ANY, "", {0, 0}, {60, 18}, wxBU_EXACTFIT);
    Select({1});
    test::real::Focus(list);
    EXPECT_EQ(FillOf(1), theme.selection);
    EXPECT_EQ(FillOf(2), *wxWHITE);

    test::real::PressKey(WXK_TAB);
    EXPECT_EQ(wxWindow::FindFocus(), button);
    EXPECT_EQ(FillOf(1), theme.unfocusedSelection);
    // A colour set on the list replaces the theme's unfocused fill, and the special selection goes
    // before both: the row looks focused although the button has the focus.
    list.SetHighlightOutofFocusColor(Orange, *wxBLACK);
    EXPECT_EQ(FillOf(1), Orange);
    list.SetSpecialSelection(true);
    EXPECT_EQ(FillOf(1), theme.selection);

    list.Freeze();
    list.Refresh();
    EXPECT_EQ(FillOf(1), *wxWHITE);
    list.Thaw();
    EXPECT_EQ(FillOf(1), theme.selection);

    test::real::PressKey(WXK_TAB);
    EXPECT_TRUE(RowWindow().HasFocus());
}

TEST(ListPaintRules, OnlyAPositiveNumberHasABar)
{
    // The width is not cut to the full 96 here: 150 percent gives 144. Very large numbers stop at
    // 960, ten times the full width, while "inf" gives no bar.
    for (const auto& [text, width] : {std::pair{"50", 48},
                                      {"150", 144},
                                      {"12.5", 12},
                                      {"-20", 0},
                                      {"nan", 0},
                                      {"inf", 0},
                                      {"none", 0},
                                      {"1e300", 960}})
        EXPECT_EQ(PercentBarWidth(text, 96), width) << text;
}

TEST(ListPaintRules, ChineseTextGetsAnExtraPixel)
{
    for (const auto& [locale, pixels] : {std::pair{"zh_CN", 1}, {"zh", 1}, {"tw", 1}, {"de_DE", 0}, {"", 0}})
        EXPECT_EQ(TextHeightAdjustment(locale), pixels) << locale;
}
