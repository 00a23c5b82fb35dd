/*
 * Works the column header with the mouse and checks column widths, reported events, sort arrows
 * and the order of the rows. The lists start with columns 120 pixels wide, so their dividers lie
 * at 120 and 240, and the points in the tests are worked out from that. Where a test drags several
 * times, a later drag starts from the divider's new place. Some steps use real input, others send
 * single events to leave out a motion or to lose the mouse capture in between.
 */
#include "ListFixture.h"

#include <orvane/appdata/Themer.h>

#include <wx/dcmemory.h>

using ListHeader = ListTest;
namespace real = test::real;

namespace
{

/// Two small triangles, the first pointing down, as a page would give them for the sort indicators.
std::unique_ptr<wxImageList> SortArrows()
{
    constexpr int Side = 9;
    auto arrows = std::make_unique<wxImageList>(Side, Side);
    for (const bool down : {true, false})
    {
        wxBitmap picture(Side, Side);
        {
            // The DC has to be gone before the bitmap is added to the image list, since a bitmap
            // should not be used elsewhere while it is selected into a DC. The inner block sees to
            // that.
            wxMemoryDC dc(picture);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(GetTheme("ListControl").headerText);
            // With a side of 9 the first triangle has its tip at (4, 7) below a base at height 2,
            // the second its tip at (4, 1) above a base at height 6.
            const wxPoint points[] = {{0, down ? 2 : 6}, {Side - 1, down ? 2 : 6}, {Side / 2, down ? 7 : 1}};
            dc.DrawPolygon(3, points);
        }
        // White becomes the mask colour, so the header shows through around the triangle.
        arrows->Add(picture, *wxWHITE);
    }
    return arrows;
}

} // namespace

TEST_F(ListHeader, DraggedDividerShowsAGuideAndSetsTheWidth)
{
    auto& list = MakeList(3);
    const auto guideAt = [&](int x) {
        // Samples the height of row 10, which is below the three rows, so that no cell text can be
        // taken for the line.
        return PixelAt(test::Capture(&RowWindow()), {x, Cell(10).y}) == GetTheme("HeaderView").line;
    };

    real::MoveTo(Header(), {ColumnWidth, 10});
    real::Press();
    real::MoveTo(Header(), {170, 10});
    test::Screenshot(&List(), "list-divider-guide");
    EXPECT_TRUE(guideAt(170));
    EXPECT_FALSE(guideAt(ColumnWidth));
    real::Release();
    EXPECT_FALSE(guideAt(170));
    EXPECT_EQ(list.GetColumnWidth(0), 170);
    EXPECT_EQ(Heard(), Lines{"column resized 0"});

    list.SetColumnMinWidth(0, 90);
    // Ends left of the window, where the width would be negative; the minimum of 90 holds instead.
    // The divider is then at 90, where the next press takes it.
    real::Drag(Header(), {170, 10}, {-5, 10});
    EXPECT_EQ(list.GetColumnWidth(0), 90);
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);

    test::SendMouse(Header(), wxEVT_LEFT_DOWN, {90, 10}, 0, true);
    // The width must come from the release point itself, as no motion event has reported 150.
    test::SendMouse(Header(), wxEVT_LEFT_UP, {150, 10});
    EXPECT_EQ(list.GetColumnWidth(0), 150) << "released with no motion seen";
}

TEST_F(ListHeader, VetoedOrInterruptedDragChangesNothing)
{
    auto& list = MakeList(3);
    test::SendMouse(Header(), wxEVT_LEFT_DOWN, {ColumnWidth, 10}, 0, true);
    wxMouseCaptureLostEvent lost;
    Header().ProcessWindowEvent(lost);
    test::SendMouse(Header(), wxEVT_MOTION, {200, 10}, 0, true);
    test::SendMouse(Header(), wxEVT_LEFT_UP, {200, 10});

    // Bound after the first half, so that the interrupted drag is tested without the help of a
    // veto.
    Page().Bind(wxEVT_LIST_COL_BEGIN_DRAG, [](wxListEvent& event) { event.Veto(); });
    test::Drag(Header(), {ColumnWidth, 10}, {200, 10});
    EXPECT_EQ(list.GetColumnWidth(0), ColumnWidth);
    EXPECT_EQ(Heard(), Lines{});
}

TEST_F(ListHeader, DoubleClickOnADividerShrinksTheColumn)
{
    auto& list = MakeList(3);
    list.SetColumnMinWidth(1, 50);
    // The right divider goes first, while it is still at 240. Shrinking column 0 to 16 beforehand
    // would have moved it to 136.
    real::DoubleClick(Header(), {2 * ColumnWidth, 10});
    real::DoubleClick(Header(), {ColumnWidth, 10});
    EXPECT_EQ(list.GetColumnWidth(0), 16);
    EXPECT_EQ(list.GetColumnWidth(1), 50);
}

TEST_F(ListHeader, ClicksNameTheirColumn)
{
    MakeList(3);
    const int width = Header().GetSize().x;
    // Points three pixels to either side of a divider, 117 and 123, still count as clicks on the
    // title there. The last two are measured from the right edge: one is reported as column -2,
    // the other gives no event.
    const std::pair<wxPoint, Lines> clicks[] = {{{ColumnWidth - 3, 10}, {"column click 0"}},
                                                {{ColumnWidth - 2, 22}, {"column click 0"}},
                                                {{ColumnWidth + 3, 10}, {"column click 1"}},
                                                {{width - 10, 10}, {"column click -2"}},
                                                {{width - 20, 22}, {}}};
    for (const auto& [point, heard] : clicks)
    {
        test::ClickAt(Header(), point);
        EXPECT_EQ(Heard(), heard) << point.x << ", " << point.y;
    }
    test::SendMouse(Header(), wxEVT_RIGHT_UP, {ColumnWidth + 30, 10});
    EXPECT_EQ(Heard(), Lines{"column right click 1"});
}

TEST_F(ListHeader, ClickedTitleSortsTheRowsWithTheirSelection)
{
    auto& list = MakeList(5);
    Select({0, 1});
    list.SetSortingColumn(0, true, false);
    Page().Bind(wxEVT_LIST_COL_CLICK, [&](wxListEvent& event) {
        // The sign of -1 turns a - b into b - a, so the five rows end up in descending order. The
        // selected rows 0 and 1 move to 4 and 3, while the focus is expected at index 0.
        list.SortItems([](long a, long b, long sign) { return static_cast<int>(sign * (a - b)); }, -1);
        // Both clicks pass the same arguments, yet the second one has to turn the arrow round,
        // from red to green.
        list.SetSortingColumn(event.GetColumn(), false, true);
    });
    const auto arrowIn = [&](int col, const wxColour& colour) {
        return CountPixels(test::Capture(&Header()), {col * ColumnWidth, 0, ColumnWidth, 20}, colour) > 0;
    };

    real::Click(Header(), {ColumnWidth + 40, 10});
    EXPECT_EQ(list.GetItemText(0, 2), "c4");
    EXPECT_EQ(Selected(), (Rows{3, 4}));
    EXPECT_EQ(Focused(), 0);
    EXPECT_TRUE(arrowIn(1, *wxRED));
    EXPECT_FALSE(arrowIn(0, *wxGREEN));

    real::Click(Header(), {ColumnWidth + 40, 10});
    EXPECT_TRUE(arrowIn(1, *wxGREEN)) << "the other direction";

    const auto arrows = SortArrows();
    list.SetImageList(arrows.get(), HeaderImageList);
    test::WaitUntilDrawn(&list);
    test::Screenshot(&list, "list-sorted");
    // The arrows die with this function, before the fixture deletes the list, so the list must let
    // go of them here.
    list.SetImageList(nullptr, HeaderImageList);
}

TEST_F(ListHeader, PopupCommandsWithoutADataSourceChangeNothing)
{
    MakeList(3);
    for (const int id : {100, 101, 102, 103, 200})
    {
        wxCommandEvent command(wxEVT_MENU, id);
        List().ProcessWindowEvent(command);
    }
    EXPECT_EQ(Titles(), (Lines{"A", "B", "C"}));
}
