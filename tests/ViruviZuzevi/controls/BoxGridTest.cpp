#include "controls/BoxGrid.h"
#include "support/Fixtures.h"

namespace
{

TEST(BoxGridColumns, AsManyAsTheWidestOfEachColumnLeaveRoomFor)
{
    struct Case
    {
        std::vector<int> widths;
        int room;
        int most;
        int columns;
    };
    // The gap between columns is 10.
    const Case cases[] = {
        {{300, 300, 300}, 920, 3, 3},      // exactly
        {{300, 300, 300}, 919, 3, 2},      // one short: two, and the third below the first
        {{300, 200, 100, 400}, 710, 2, 2}, // columns of 400 and 300
        {{300, 200, 100, 400}, 709, 2, 1},
        {{300, 300}, 5000, 1, 1},          // never more than asked for
        {{300}, 5000, 4, 1},               // nor than there are boxes
        {{300, 300}, 100, 2, 1},           // one column, even where a box is wider than the room
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColumnsThatFit(c.widths, 10, c.room, c.most), c.columns) << c.room << " px, " << c.most;
}

} // namespace
