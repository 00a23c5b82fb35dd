/*
 * Drags rows of the swatch list, with and without Ctrl, and checks that the list and the server's
 * stored group agree afterwards. The first test keeps an expected name list and applies each
 * accepted drag to it by hand, so its steps build on one another and cannot be reordered. The
 * second repeats a move and a copy under refused server changes.
 */
#include "ViruviZuzevi/UIPlugins/Resources/SpotColors/View/SpotColorsPage.h"

#include "UIPlugins/Resources/SpotColors/Clipboard/SpotColorsDataObject.h"
#include "support/FaultTable.h"

using namespace testing;

namespace
{

constexpr auto House = SampleSpotGroup::House;

class SwatchDrag : public SpotColorsPage
{
protected:
    wxPoint RowPoint(long row) { return RowPointOf(SwatchRows(), row); }
    void DragRow(long row, wxPoint to, int modifiers = 0)
    {
        // The row is selected first, so that the drag carries this one row and not an earlier
        // selection.
        SelectSwatches({row});
        DragRowOf(SwatchRows(), row, to, modifiers);
    }
};

} // namespace

TEST_F(SwatchDrag, ADragMovesTheRowAndACopyDragInsertsADuplicateAtTheDropRow)
{
    Open();
    SelectGroup(House);
    Texts names = Names();
    ASSERT_GE(names.size(), 5u);

    // Below the last row: to the end.
    DragRow(0, RowPoint(static_cast<long>(names.size())) + wxPoint(0, 10));
    // Moves the first name to the end and keeps the rest in order: A B C D E becomes B C D E A.
    std::rotate(names.begin(), names.begin() + 1, names.end());
    EXPECT_EQ(Names(), names);
    EXPECT_EQ(Stored(House), names);
    EXPECT_EQ(Swatches().GetSelectedSwatch()->name, names.back());

    // With Ctrl, a copy goes where it is dropped, under a name of its own.
    DragRow(1, RowPoint(3), wxMOD_CONTROL);
    // The copy of row 1 takes index 3 and pushes the former row 3 down to 4. Its name is built as
    // a temporary before the insertion shifts anything.
    names.insert(names.begin() + 3, names[1] + " copy 1");
    EXPECT_EQ(Names(), names);
    EXPECT_EQ(Stored(House), names);
    EXPECT_EQ(Swatches().GetSelectedSwatch()->name, names[3]);

    // A move that the server refuses leaves the order, and says nothing.
    Server().GetFaults().RefuseNextChange();
    DragRow(0, RowPoint(3));
    EXPECT_EQ(Names(), names);
    EXPECT_EQ(Stored(House), names);
}

TEST_F(SwatchDrag, ARefusedMoveIsSilentByDesignAndARefusedCopyIsTold)
{
    Open();
    for (const test::Refusal refusal : {test::Refusal::Once, test::Refusal::ForGood})
    {
        SCOPED_TRACE(test::NameOf(refusal));
        // Compares with the server instead of a fixed list, because an accepted run changes the
        // group for the runs after it.
        const auto rowsShowServer = [&](const test::FaultCase&) { EXPECT_EQ(Names(), Stored(House)); };
        // A refused move is expected to show no message; the copy below leaves this flag out, so
        // its refusal has to be reported.
        test::RunFaultTable(Server().GetFaults(), refusal,
                            {.setUp = [&] { SelectGroup(House); },
                             .run = [&] { DragRow(0, RowPoint(3)); },
                             .silent = true,
                             .check = rowsShowServer});
        test::RunFaultTable(Server().GetFaults(), refusal,
                            {.setUp = [&] { SelectGroup(House); },
                             .run = [&] { DragRow(1, RowPoint(3), wxMOD_CONTROL); },
                             .check = rowsShowServer});
    }
}
