#include "ViruviZuzevi/UIPlugins/Resources/SpotColors/View/SpotColorsPage.h"

#include "UIPlugins/Resources/SpotColors/Clipboard/SpotColorsDataObject.h"
#include "support/FaultTable.h"

#include <wx/timer.h>

using namespace testing;
namespace real = test::real;

namespace
{

constexpr auto House = SampleSpotGroup::House;

class SwatchDrag : public SpotColorsPage
{
protected:
    wxPoint RowPoint(long row)
    {
        wxRect rect;
        SwatchRows().GetItemRect(0, rect);
        return {60, static_cast<int>(row) * rect.height + rect.height / 2};
    }

    /// Drags the row with the real pointer to `to` in the row window, holding `modifiers` once the drag is
    /// under way. The drag runs a loop of its own, so the rest of the gesture is made from inside it.
    void DragRow(long row, wxPoint to, int modifiers = 0)
    {
        SelectSwatches({row});
        wxWindow& rows = *SwatchRows().GetRowWindow();
        auto* target = dynamic_cast<SpotColorsDropTarget*>(SwatchRows().GetDropTarget());
        ASSERT_NE(target, nullptr);

        bool released = false;
        bool held = false;
        int overTicks = 0;
        int step = 0;
        wxTimer gesture;
        gesture.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (released)
                return;
            if (target->IsDragOver() && modifiers && !held)
            {
                real::HoldModifiers(modifiers, true);
                held = true;
            }
            else if (target->IsDragOver() && ++overTicks > 3)
            {
                released = true;
                real::Release();
                return;
            }
            real::MoveSoon(rows, to + wxPoint(++step % 2, 0));
            gesture.StartOnce(30);
        });

        real::MoveTo(rows, RowPoint(row));
        real::Press();
        gesture.StartOnce(30);
        ASSERT_TRUE(test::WaitUntil([&] { return released; })) << "the drag did not reach the list";
        if (held)
            real::HoldModifiers(modifiers, false);
        WaitForIdle();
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
    std::rotate(names.begin(), names.begin() + 1, names.end());
    EXPECT_EQ(Names(), names);
    EXPECT_EQ(Stored(House), names);
    EXPECT_EQ(Swatches().GetSelectedSwatch()->name, names.back());

    // With Ctrl, a copy goes where it is dropped, under a name of its own.
    DragRow(1, RowPoint(3), wxMOD_CONTROL);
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
        const auto rowsShowServer = [&](const test::FaultCase&) { EXPECT_EQ(Names(), Stored(House)); };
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
