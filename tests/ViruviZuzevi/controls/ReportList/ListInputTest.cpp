/*
 * Sends mouse and keyboard input to the row window and compares the selection, the focus and the
 * exact order of events that the page hears. The steps within a test build on each other: a click
 * or key starts from the selection that the previous one left. Real input covers the usual
 * gestures, while single events set up cases such as a row deleted between press and release.
 * Several tests also check that the mouse capture is given back.
 */
#include "ListFixture.h"

using ListInput = ListTest;
namespace real = test::real;

TEST_F(ListInput, MouseSelectsAndTheParentHearsEachEventOnce)
{
    MakeList(8);
    real::Focus(List());
    real::Click(RowWindow(), Cell(1));
    EXPECT_EQ(Heard(), (Lines{"focused 1", "selected 1"}));
    real::Click(RowWindow(), Cell(3, 1), wxMOD_CONTROL);
    // Ctrl adds row 3 and leaves row 1 selected, so no deselected line appears.
    EXPECT_EQ(Heard(), (Lines{"focused 3", "selected 3"}));
    real::Click(RowWindow(), Cell(5), wxMOD_SHIFT);
    // The range runs from row 3, the last one clicked, to row 5. Row 3 was selected already and is
    // not reported again, and the focus event follows the selections.
    EXPECT_EQ(Heard(), (Lines{"selected 4", "selected 5", "focused 5"}));

    real::Click(RowWindow(), Cell(4), 0, wxMOUSE_BTN_RIGHT);
    // A right click on a selected row leaves the selection alone, whereas one on an unselected
    // row, as on row 6 below, selects it first.
    EXPECT_EQ(Heard(), Lines{"right click 4"});
    EXPECT_EQ(Selected(), (Rows{1, 3, 4, 5}));

    real::MoveTo(RowWindow(), Cell(3));
    real::Press();
    EXPECT_EQ(Selected(), (Rows{1, 3, 4, 5})) << "all of it could be dragged";
    real::Release();
    // A press on a selected row keeps the others, because a drag may follow. The release without a
    // motion then narrows the selection to that row.
    EXPECT_EQ(Selected(), Rows{3});
    Heard();

    real::Click(RowWindow(), Cell(6), 0, wxMOUSE_BTN_RIGHT);
    EXPECT_EQ(Heard(), (Lines{"deselected 3", "focused 6", "selected 6", "right click 6"}));
    real::DoubleClick(RowWindow(), Cell(2));
    EXPECT_EQ(Heard(), (Lines{"deselected 6", "focused 2", "selected 2", "activated 2"}));
    // Row 12 does not exist in a list of 8, so this point is in the empty area.
    real::Click(RowWindow(), Cell(12));
    real::Click(RowWindow(), Cell(12), 0, wxMOUSE_BTN_RIGHT);
    real::Click(RowWindow(), Cell(7), 0, wxMOUSE_BTN_MIDDLE);
    EXPECT_EQ(Heard(), (Lines{"empty left -1", "empty right -1", "middle click 7"}));

    real::Drag(RowWindow(), Cell(2), Cell(14));
    EXPECT_EQ(Heard(), (Lines{"focused 2", "drag 2"}));
    EXPECT_EQ(Selected(), Rows{2});
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);
}

TEST_F(ListInput, KeysMoveAndExtendTheSelection)
{
    auto& list = MakeList(100);
    real::Focus(list);
    // A page key moves one row less than fits on a page: from row 3, Page Down goes to 3 + page
    // and Page Up returns to 3.
    const long page = list.GetCountPerPage() - 1;
    // The order matters, as each step starts from the state left by the one before. Ctrl+Down
    // moves just the focus, from 2 to 3, and Space then adds row 3 to the selection.
    const struct
    {
        int key, modifiers;
        Rows selected;
        long focused;
    } steps[] = {{WXK_DOWN, 0, {1}, 1},
                 {WXK_DOWN, wxMOD_SHIFT, {1, 2}, 2},
                 {WXK_DOWN, wxMOD_CONTROL, {1, 2}, 3},
                 {WXK_SPACE, 0, {1, 2, 3}, 3},
                 {WXK_RIGHT, 0, {1, 2, 3}, 3},
                 {WXK_PAGEDOWN, 0, {3 + page}, 3 + page},
                 {WXK_PAGEUP, 0, {3}, 3},
                 {WXK_HOME, 0, {0}, 0},
                 {WXK_UP, 0, {0}, 0},
                 {WXK_END, 0, {99}, 99}};
    for (const auto& step : steps)
    {
        real::PressKey(step.key, step.modifiers);
        EXPECT_EQ(Selected(), step.selected) << "key " << step.key;
        EXPECT_EQ(Focused(), step.focused) << "key " << step.key;
        // The middle of the focused row must be in view, which means that the list has scrolled
        // along with the keys.
        EXPECT_TRUE(RowWindow().GetClientRect().Contains(Cell(step.focused)));
    }

    Heard();
    std::vector<int> keys;
    Page().Bind(wxEVT_LIST_KEY_DOWN, [&](wxListEvent& event) { keys.push_back(event.GetKeyCode()); });
    real::PressKey(WXK_RETURN);
    real::PressKey(WXK_DELETE);
    // Return activates the row although the handler above does not skip the key event. Delete is
    // reported as a key and does nothing else here.
    EXPECT_EQ(Heard(), Lines{"activated 99"});
    EXPECT_EQ(keys, (std::vector<int>{WXK_RETURN, WXK_DELETE}));
}

TEST_F(ListInput, PageKeysMoveInAListLowerThanARow)
{
    // Leaves 5 pixels for the rows, less than one row, so a page holds no full row and the keys
    // must still move by one.
    MakeList(10).SetSize(300, Header().GetSize().y + 5);
    test::PressKey(RowWindow(), WXK_PAGEDOWN);
    EXPECT_EQ(Focused(), 1);
    test::PressKey(RowWindow(), WXK_PAGEUP);
    EXPECT_EQ(Focused(), 0);
}

TEST_F(ListInput, SelectionEventsTellWhetherCtrlWasHeld)
{
    MakeList(4);
    std::vector<int> codes;
    // The event's integer is 1 when Ctrl was held and 0 otherwise.
    Page().Bind(wxEVT_LIST_ITEM_SELECTED, [&](wxListEvent& event) { codes.push_back(event.GetInt()); });
    test::ClickAt(RowWindow(), Cell(1));
    test::ClickAt(RowWindow(), Cell(2), wxMOD_CONTROL);
    test::Pump();
    EXPECT_EQ(codes, (std::vector{0, 1}));
}

TEST_F(ListInput, ShiftClickFromAnUnselectedRowSelectsOneRow)
{
    MakeList(8);
    test::ClickAt(RowWindow(), Cell(7), wxMOD_SHIFT);
    // No row was selected to extend from, so the range from row 0 to row 7 is not taken.
    EXPECT_EQ(Selected(), Rows{7});
}

TEST_F(ListInput, SingleSelectionNeverHoldsTwoRows)
{
    auto& list = MakeList(6, wxLC_SINGLE_SEL);
    test::ClickAt(RowWindow(), Cell(1));
    test::PressKey(RowWindow(), WXK_DOWN, wxMOD_CONTROL);
    EXPECT_EQ(Selected(), Rows{1});
    test::PressKey(RowWindow(), WXK_SPACE);
    EXPECT_EQ(Selected(), Rows{2});

    list.SortItems([](long a, long b, long) { return static_cast<int>(b - a); }, 0);
    // Descending order moves the selected row from 2 to 5 - 2 = 3, and the selection goes with it.
    EXPECT_EQ(Selected(), Rows{3});
    test::Pump();
    test::ClickAt(RowWindow(), Cell(5), wxMOD_CONTROL);
    EXPECT_EQ(Selected(), Rows{5});
    Select({0, 4});
    EXPECT_EQ(Selected(), Rows{4});
    // NoRow addresses every row; with single selection the last one, row 5, remains.
    list.SetItemState(NoRow, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    EXPECT_EQ(Selected(), Rows{5});
}

TEST_F(ListInput, EveryReleaseFreesTheMouse)
{
    auto& list = MakeList(4);
    // Deleting all rows comes last, because the rounds before it need a row 1 to press on.
    const std::function<void()> meanwhile[] = {[] {}, [&] { list.InsertItem(0, "new"); },
                                               [&] { list.DeleteAllItems(); }};
    for (const auto& change : meanwhile)
    {
        test::Pump();
        test::SendMouse(RowWindow(), wxEVT_LEFT_DOWN, Cell(1), 0, true);
        EXPECT_TRUE(RowWindow().HasCapture());
        change();
        test::SendMouse(RowWindow(), wxEVT_LEFT_UP, Cell(12));
        EXPECT_FALSE(RowWindow().HasCapture());
    }
}

TEST_F(ListInput, APressedRowThatWasDeletedIsNeitherDraggedNorSelected)
{
    auto& list = MakeList(4);
    Select({2, 3});
    test::SendMouse(RowWindow(), wxEVT_LEFT_DOWN, Cell(3), 0, true);
    list.DeleteItem(3);
    // Discards the line about the deletion, so that what follows shows just the effect of the
    // motion and the release.
    Heard();
    test::SendMouse(RowWindow(), wxEVT_MOTION, Cell(1), 0, true);
    test::SendMouse(RowWindow(), wxEVT_LEFT_UP, Cell(1));
    EXPECT_EQ(Heard(), Lines{});
    EXPECT_EQ(Selected(), Rows{2});
}

TEST_F(ListInput, TheParentSeesMouseEventsFirstAndMayKeepThem)
{
    MakeList(4);
    int wheelTurns = 0;
    // Not skipping the event keeps the press from the list, so the click selects nothing.
    Page().Bind(wxEVT_LEFT_DOWN, [](wxMouseEvent&) {});
    Page().Bind(wxEVT_MOUSEWHEEL, [&](wxMouseEvent& event) {
        ++wheelTurns;
        event.Skip();
    });
    test::ClickAt(RowWindow(), Cell(1));
    test::SendMouse(RowWindow(), wxEVT_MOUSEWHEEL, Cell(1));
    test::SendMouse(Header(), wxEVT_MOUSEWHEEL, {5, 5});
    EXPECT_EQ(Selected(), Rows{});
    // One turn came over the rows and one over the header. Mouse events do not travel up to parent
    // windows by themselves in wxWidgets, so the list has to pass them on.
    EXPECT_EQ(wheelTurns, 2);
}

TEST_F(ListInput, TheWheelScrollsTheRows)
{
    constexpr int WheelDown = 5; // the button that X makes of it
    MakeList(100);
    real::Click(RowWindow(), Cell(3), 0, WheelDown);
    // Real input arrives through the event loop, so the top row is polled until it has moved.
    EXPECT_TRUE(test::WaitUntil([&] { return List().GetTopItem() > 0; }));
}
