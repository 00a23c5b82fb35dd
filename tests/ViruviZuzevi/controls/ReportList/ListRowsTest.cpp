/*
 * Checks how the list keeps its rows, columns, selection, events, sizes and hit tests in step
 * while it is changed. The tests act through the list's own methods or through simulated clicks
 * and keys, then read the state back from the list, its row window or its header. Row events are
 * queued, so a test that looks at them has to run the event loop first. Heard() returns the lines
 * logged since its last call and empties the log, which is why some tests call it just to drop
 * what the setup caused.
 */
#include "ListFixture.h"

#include <orvane/appdata/Themer.h>

using ListRows = ListTest;

TEST_F(ListRows, SelectionAndFocusFollowInsertedAndDeletedRows)
{
    auto& list = MakeList(6);
    Select({2, 5});
    list.SetItemState(5, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
    Heard();

    // The insertion at 0 moves rows 2 and 5 to 3 and 6. An index past the end appends: 99 becomes
    // 7, as there are seven rows by then.
    EXPECT_EQ(list.InsertItem(0, "first"), 0);
    EXPECT_EQ(list.InsertItem(99, "last"), 7);
    EXPECT_EQ(Selected(), (Rows{3, 6}));
    EXPECT_EQ(Focused(), 6);

    list.DeleteItem(6);
    EXPECT_EQ(Focused(), 6) << "the next row takes over";
    // The first deletion left rows 0 to 6 with the focus on 6, the old row 7. This one removes the
    // last row, so the focus has to step back to 5.
    list.DeleteItem(6);
    EXPECT_EQ(Focused(), 5) << "after the last, the one before";
    EXPECT_EQ(Selected(), Rows{3});
    EXPECT_EQ(Heard(), (Lines{"inserted 0", "inserted 7", "deleted 6", "deleted 6"}));

    list.DeleteAllItems();
    // The second call finds an empty list and must add no further events.
    list.DeleteAllItems();
    EXPECT_EQ(Heard(), (Lines{"deleted all -1", "focused -1"}));
    EXPECT_EQ(Selected(), Rows{});
    EXPECT_EQ(list.GetSelectionIndex(), NoRow);
}

TEST_F(ListRows, RowEventsWaitForTheEventLoopAndCarryTheRow)
{
    MakeList(6);
    std::vector<wxListEvent> events;
    Page().Bind(
        wxEVT_LIST_ITEM_SELECTED, [&](wxListEvent& event) { events.push_back(event); }, ListId);

    Select({4});
    // Row 4 goes from index 4 to 3 while its event is still queued. The event has to bring the
    // text and data taken at the time of the selection, since reading them on delivery would give
    // "a5". Likewise the new text of row 1 must not reach its event.
    List().DeleteItem(0);
    Select({1});
    List().SetItemText(1, "changed");
    Select({0});
    EXPECT_TRUE(events.empty());
    test::Pump();
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0].GetText(), "a4") << "as the row was then";
    EXPECT_EQ(events[0].GetData(), 4U);
    EXPECT_EQ(events[1].GetText(), "a2");
    EXPECT_EQ(events[2].GetText(), "a1");
    EXPECT_EQ(events[2].GetEventObject(), &List());
}

TEST_F(ListRows, AHandlerMayRunTheEventLoopAndDestroyTheList)
{
    MakeList(6);
    Rows heard;
    Page().Bind(wxEVT_LIST_ITEM_SELECTED, [&](wxListEvent& event) {
        heard.push_back(event.GetIndex());
        // The handler for row 1 runs the event loop, which delivers row 2 inside it. That inner
        // call destroys the list, so the event of row 3 must be dropped and the outer call must
        // return without touching the list.
        if (event.GetIndex() == 1)
            test::Pump();
        else
            List().Destroy();
    });
    Select({1, 2, 3});
    test::Pump();
    EXPECT_EQ(heard, (Rows{1, 2}));
}

TEST_F(ListRows, SelectionSnapshotRestoresTheState)
{
    auto& list = MakeList(8);
    Select({2, 5});
    list.SetItemState(5, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
    const CZqListSelection snapshot = list.GetSelection();
    // Two rows are selected but the size is 6, so these are not just the numbers of the selected
    // rows. It fits one entry for each row from 0 to 5, the last selected one.
    EXPECT_EQ(snapshot.selectedRows.size(), 6U);

    // NoRow as the index applies the state to every row.
    list.SetItemState(NoRow, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    EXPECT_EQ(list.GetSelectedItemCount(), 8);
    list.SetSelection(snapshot);
    EXPECT_EQ(Selected(), (Rows{2, 5}));
    EXPECT_EQ(Focused(), 5);

    // With no row selected, GetSelectionIndex() answers with the focused row.
    list.SetSelection({.selectedRows = {}, .focusedRow = 3});
    EXPECT_EQ(list.GetSelectionIndex(), 3);
    list.SetSelection({});
    EXPECT_EQ(list.GetSelection(), CZqListSelection());
}

TEST_F(ListRows, SnapshotOfASingleSelectionKeepsARowThatLacksTheFocus)
{
    auto& list = MakeList(4, wxLC_SINGLE_SEL);
    Select({0});
    // The callback gets the data of two rows, and b - a puts the largest first. The selected row 0
    // moves to 3 while the focus stays on index 0. Restoring the snapshot must not pull the
    // selection over to the focused row.
    list.SortItems([](long a, long b, long) { return static_cast<int>(b - a); }, 0);
    list.SetSelection(list.GetSelection());
    EXPECT_EQ(Selected(), Rows{3});
    EXPECT_EQ(Focused(), 0);
}

TEST_F(ListRows, FindsByPrefixTextAndData)
{
    auto& list = MakeList(0);
    for (const char* text : {"Alpha", "beta", "Gamma"})
        list.SetItemData(list.InsertItem(list.GetItemCount(), text), text[0]);

    // The arguments are start row, column, text and whether a prefix is enough. A prefix search
    // ignores case, wraps round at the end and accepts a start past the last row, as with 3 below.
    // The exact search minds case, and a start of -1 finds nothing.
    EXPECT_EQ(list.FindItem(1, 0, "al", true), 0) << "wraps round";
    EXPECT_EQ(list.FindItem(0, 0, "GA", true), 2);
    EXPECT_EQ(list.FindItem(3, 0, "b", true), 1);
    EXPECT_EQ(list.FindItem(0, 0, "delta", true), NoRow);
    EXPECT_EQ(list.FindItem(0, "beta"), 1);
    EXPECT_EQ(list.FindItem(0, "Beta"), NoRow);
    EXPECT_EQ(list.FindItem(-1, "beta"), NoRow);
    // The cast picks the search by data. Each row's data is the first letter of its text, so 'G'
    // finds "Gamma".
    EXPECT_EQ(list.FindItem(0, wxUIntPtr{'G'}), 2);
    EXPECT_EQ(list.FindItem(0, Cell(1), 0), 1);

    list.DeleteAllItems();
    EXPECT_EQ(list.FindItem(0, wxPoint(5, 5), 0), NoRow);
}

TEST_F(ListRows, ScrollsToRowsThatWereJustAdded)
{
    auto& list = MakeList(3);
    for (int row = 3; row < 200; ++row)
        list.InsertItem(row, "more");
    const auto isInView = [&](long row) {
        wxRect rect;
        RowWindow().GetItemRect(row, rect);
        return rect.y >= 0 && rect.GetBottom() < RowWindow().GetClientSize().y;
    };

    // Called before the new rows have been drawn, so the list must not scroll by the range it had
    // with three rows.
    list.EnsureVisible(199);
    test::WaitUntilDrawn(&list);
    EXPECT_TRUE(isInView(199));

    Select({7});
    // Besides putting row 50 at the top, this clears the selection.
    list.ScrollToItem(50);
    EXPECT_EQ(list.GetTopItem(), 50);
    EXPECT_EQ(Selected(), Rows{});

    // The view still starts far down when only two rows are left, so it has to come back to the
    // top by itself.
    while (list.GetItemCount() > 2)
        list.DeleteItem(0);
    test::WaitUntilDrawn(&list);
    EXPECT_TRUE(isInView(0));
}

TEST_F(ListRows, ColumnWidthsObeyTheirLimits)
{
    auto& list = MakeList(0);
    const struct
    {
        // A width of 0 to 9 becomes 10 whatever the minimum is, as with 60 and 5. From 10 on the
        // minimum counts: 40 becomes 60. A negative width with no meaning, -7, gives 80 even with
        // a minimum of 100.
        int minimum, asked, given;
    } cases[] = {{0, 5, 10}, {60, 5, 10}, {60, 40, 60}, {8, 40, 40}, {100, -7, 80}, {0, wxLIST_AUTOSIZE, 10}};
    for (const auto& [minimum, asked, given] : cases)
    {
        list.SetColumnMinWidth(0, minimum);
        list.SetColumnWidth(0, asked);
        EXPECT_EQ(list.GetColumnWidth(0), given) << asked << " with a minimum of " << minimum;
    }
}

TEST_F(ListRows, AutoSizeFitsTheWidestCellThatIsLeft)
{
    auto& list = MakeList(3);
    list.SetImageList(Squares(), wxIMAGE_LIST_SMALL);
    const wxString longText = "A much longer text than the others";
    const auto fitted = [&] {
        list.SetColumnWidth(1, wxLIST_AUTOSIZE);
        return list.GetColumnWidth(1);
    };

    const int narrow = fitted();
    wxListItem cells[2];
    cells[0].SetId(1);
    cells[1].SetColumn(1);
    cells[1].SetText(longText);
    cells[1].SetImage(0);
    // The 2 is the number of cells. The row's index is the id of the first cell, 1, which is why
    // deleting row 1 below takes the long text away again.
    list.InsertItem(2, cells);
    // Image width, gap, text and margin. The next check needs the width to shrink after the
    // deletion, so a remembered widest cell must not outlive its row.
    EXPECT_EQ(fitted(), 16 + 5 + RowWindow().GetTextExtent(longText).x + 10);
    list.DeleteItem(1);
    EXPECT_EQ(fitted(), narrow);
}

TEST_F(ListRows, LastColumnEndsTwentyPixelsBeforeTheEdge)
{
    auto& list = MakeList(1);
    const int room = RowWindow().GetSize().x - 2 * ColumnWidth;
    // With a room of 300, asking for 50 or 295 gives 280, and 320 stays 320. The last column is
    // stretched or cut to leave 20 pixels, unless it is wider than the room.
    for (const auto& [asked, given] :
         {std::pair{50, room - 20}, {room - 5, room - 20}, {room + 20, room + 20}})
    {
        list.SetColumnWidth(2, asked);
        // The width is adjusted in idle time, so the test calls the idle handler itself.
        list.OnInternalIdle();
        EXPECT_EQ(list.GetColumnWidth(2), given);
    }
}

TEST_F(ListRows, CellsMoveWithTheirColumns)
{
    auto& list = MakeList(2);
    EXPECT_EQ(list.InsertColumn(1, "New"), 1);
    EXPECT_EQ(list.InsertColumn(99, "End"), 4);
    list.DeleteColumn(0);
    EXPECT_EQ(Titles(), (Lines{"New", "B", "C", "End"}));
    EXPECT_EQ(list.GetItemText(1, 0), "");
    EXPECT_EQ(list.GetItemText(1, 1), "b1");

    // Without columns the header takes no space. Selecting, sorting, drawing and clicking must
    // still work with rows that have no cells.
    list.DeleteAllColumns();
    EXPECT_EQ(RowWindow().GetRect(), list.GetClientRect());
    Select({1});
    list.SortItems([](long, long, long) { return 0; }, 0);
    test::WaitUntilDrawn(&list);
    test::ClickAt(RowWindow(), {1, 1});
    EXPECT_EQ(list.GetItemText(1), "");
    EXPECT_EQ(list.GetItemData(1), 0U);
}

TEST_F(ListRows, GeometryAndHitTests)
{
    auto& list = MakeList(100);
    list.SetImageList(Squares(), wxIMAGE_LIST_SMALL);
    list.SetItemImage(0, 1);
    const int height = RowWindow().GetLineHeight();
    wxRect rect;
    list.GetSubItemRect(1, 2, rect);
    // The list counts y from its own top, so row 1 starts below the header, one more pixel and row
    // 0.
    EXPECT_EQ(rect,
              wxRect(2 * ColumnWidth, Header().GetSize().y + 1 + height, list.GetColumnWidth(2), height));

    int flags = 0;
    long col = NoColumn;
    EXPECT_EQ(list.HitTest({5, 5}, flags, &col), 0);
    EXPECT_EQ(flags, 0x4020);
    EXPECT_EQ(list.HitTest(Cell(3, 1), flags, &col), 3);
    EXPECT_EQ(flags, 0x4080);
    EXPECT_EQ(col, 1);
    // A miss to the right of the last column also resets the column, from 1 to 0.
    EXPECT_EQ(list.HitTest({RowWindow().GetHeaderWidth() + 5, 5}, flags, &col), NoRow);
    EXPECT_EQ(col, 0);
    EXPECT_EQ(list.HitTest({5, -3}, flags), NoRow);
    RowWindow().Scroll(0, 10);
    // Rows scrolled out at the top still count: with row 10 at the top, y = -3 lies in row 9.
    // Before scrolling the same point had no row above it.
    EXPECT_EQ(list.HitTest({5, -3}, flags), 9) << "the row above the window";
}

TEST_F(ListRows, ARowKeepsOneColourAtATime)
{
    auto& list = MakeList(1);
    list.SetItemBackgroundColour(0, *wxRED);
    EXPECT_EQ(list.GetItemBackgroundColour(0), *wxRED);
    EXPECT_FALSE(list.GetItemTextColour(0).IsOk());

    list.SetItemTextColour(0, *wxGREEN);
    // Setting the text colour drops the background colour. The getter then answers with the
    // theme's text colour, not with the green just set.
    EXPECT_FALSE(list.GetItemBackgroundColour(0).IsOk());
    EXPECT_EQ(list.GetItemTextColour(0), GetTheme("ListControl").text);
}

TEST_F(ListRows, OwnedImagesSurviveBeingSetAgain)
{
    auto& list = MakeEmptyList(wxLC_LIST);
    auto* images = new wxImageList(16, 16);
    images->Add(Squares()->GetBitmap(0));
    list.AssignImageList(images, wxIMAGE_LIST_SMALL);
    // The list already owns this pointer. Deleting the old images before taking the new ones would
    // leave it with a dangling pointer, which the count below would read.
    list.AssignImageList(images, wxIMAGE_LIST_SMALL);
    list.SetImageList(images, wxIMAGE_LIST_SMALL);
    EXPECT_EQ(list.GetImageList(wxIMAGE_LIST_SMALL)->GetImageCount(), 1);

    list.SetImageList(Squares(), HeaderImageList);
    EXPECT_EQ(list.GetImageList(HeaderImageList), nullptr) << "there is no header";
}

TEST_F(ListRows, ANewStyleStartsAnEmptyList)
{
    auto& list = MakeList(3);
    // Changing the style drops both rows and columns, so callers have to fill the list again.
    list.SetSingleStyle(wxLC_NO_HEADER);
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetColumnCount(), 0);
    EXPECT_FALSE(Header().IsShown());
    EXPECT_EQ(RowWindow().GetRect(), list.GetClientRect());

    list.SetSingleStyle(wxLC_NO_HEADER, false);
    EXPECT_TRUE(Header().IsShown());
    EXPECT_EQ(RowWindow().GetPosition().y, Header().GetSize().y);
}

TEST_F(ListRows, ADestroyedListSendsNothing)
{
    MakeList(3, wxLC_EDIT_LABELS).Edit(1, 1);
    test::Find<wxTextCtrl>(&List()).SetValue("typed");
    Heard();
    // The selection is still queued and the edit field still holds typed text when the list is
    // destroyed. Neither may reach the page.
    Select({1});
    List().Destroy();
    EXPECT_EQ(Heard(), Lines{});
}

TEST_F(ListRows, IconLayoutsPlaceEveryItemWhereItCanBeClicked)
{
    auto& list = MakeEmptyList(wxLC_ICON);
    list.SetImageList(Squares(), wxIMAGE_LIST_NORMAL);
    list.SetImageList(Squares(), wxIMAGE_LIST_SMALL);
    for (const auto& [style, name] :
         {std::pair{wxLC_ICON, "icon"}, {wxLC_SMALL_ICON, "small"}, {wxLC_LIST, "list"}})
    {
        SCOPED_TRACE(name);
        // This empties the list, so each layout gets its 200 items anew, while the image lists set
        // before the loop stay.
        list.SetSingleStyle(style);
        for (int item = 0; item < 200; ++item)
            list.InsertItem(item, wxString::Format("Item %d", item), item % 2);
        test::WaitUntilDrawn(&list);

        test::ClickAt(RowWindow(), Cell(1));
        test::PressKey(RowWindow(), WXK_RIGHT);
        // Items run down a column first, so Right moves on by a whole column. If a column holds 10
        // items, it goes from 1 to 11.
        EXPECT_EQ(Selected(), Rows{1 + list.GetCountPerPage()});
        test::Screenshot(&list, wxString("list-layout-") + name);

        test::PressKey(RowWindow(), WXK_END);
        int flags = 0;
        EXPECT_TRUE(RowWindow().GetClientRect().Contains(Cell(199)));
        EXPECT_EQ(list.HitTest(Cell(199), flags), 199);
    }
}

TEST_F(ListRows, IncompleteRowsAreCompletedWhenDrawnOrReadAndAgainWhenMarked)
{
    auto& list = MakeList(0);
    std::vector<long> completed;
    int generation = 0;
    // Gives a cell for column 2 only, so the text of column 0 must survive. The generation in the
    // text tells a first completion from a repeated one.
    list.SetItemCompleter([&](long row, wxUIntPtr data, std::vector<wxListItem>& cells) {
        completed.push_back(row);
        wxListItem cell;
        cell.SetColumn(2);
        cell.SetText(wxString::Format("late %lu/%d", static_cast<unsigned long>(data), generation));
        cells.push_back(cell);
    });
    const long rows = 500;
    for (long row = 0; row < rows; ++row)
    {
        list.InsertItem(row, wxString::Format("a%ld", row));
        list.SetItemData(row, row * 10);
        list.SetItemIncomplete(row);
    }
    test::WaitUntilDrawn(&list);
    ASSERT_FALSE(completed.empty()) << "the rows in view were drawn";
    EXPECT_LT(completed.size(), static_cast<size_t>(rows)) << "only the rows in view";

    completed.clear();
    EXPECT_EQ(list.GetItemData(rows - 1), static_cast<wxUIntPtr>((rows - 1) * 10));
    EXPECT_TRUE(completed.empty()) << "the data needs no completion";
    EXPECT_EQ(list.GetItemText(rows - 1, 2), "late 4990/0");
    EXPECT_EQ(list.GetItemText(rows - 1, 0), "a499") << "the cells it did not give stay";
    EXPECT_EQ(completed, std::vector<long>{rows - 1});
    list.GetItemText(rows - 1, 2);
    EXPECT_EQ(completed.size(), 1u) << "once";

    generation = 1;
    // -1 marks every row, also those completed before, so row 0 and the last row are both asked
    // for again.
    list.SetItemIncomplete(-1);
    EXPECT_EQ(list.GetItemText(rows - 1, 2), "late 4990/1");
    EXPECT_EQ(list.GetItemText(0, 2), "late 0/1");
}
