/*
 * Times scrolling, resizing and repainting a list with the accessibility adapter installed, to
 * show that the cost does not grow with the number of rows. The same steps run on a list of 100
 * rows and one of 10,000, and the filling of each is left out of the time.
 */
#include "Benchmark.h"
#include "controls/PairControl.h"
#include "support/Fixtures.h"

#include <orvane/accessibility/AtkAdapter.h>

namespace
{

constexpr int Columns = 8;
constexpr int Steps = 40;

class AccessibleList : public test::GuiTest
{
protected:
    /// The time it takes to scroll through, resize and repaint a list of that length.
    double Cost(int rows)
    {
        auto* list = new PairControl(&Frame());
        for (int column = 0; column < Columns; ++column)
            list->AddColumnType(PairControl::TextColumn, 1);
        for (int row = 0; row < rows; ++row)
        {
            auto item = std::make_unique<PairControlItem>();
            for (int column = 0; column < Columns; ++column)
                item->AddColumnValue(wxString::Format("%05d/%d", row, column), wxNullFont,
                                     PairControlItem::AlignLeft);
            list->AddItem(std::move(item));
        }
        ShowAlone(list, {800, 420});

        const double cost = bench::BestOf(7, [list, rows] {
            for (int step = 0; step < Steps; ++step)
            {
                // Scrolls through the first half at either length: the last step goes to row 48 of
                // 100, or 4,875 of 10,000.
                list->ScrollToRow(step * rows / (2 * Steps));
                list->UpdateWindowUI();
                // A different size at each step, so that no resize is a repeat of the last.
                list->SetSize(800 - step, 420 - step);
                list->Refresh();
                list->Update();
            }
        });
        // Removes the list from the frame, so that the next one is measured without it.
        list->Destroy();
        return cost;
    }
};

} // namespace

TEST_F(AccessibleList, ScrollingAndResizingDoNotDependOnItsLength)
{
    // Installed before either list is created, so that both are measured under it.
    InstallAccessibilityAdapter(Frame());
    const double shortList = Cost(100);
    bench::Report("Scroll and resize an accessible list: 10,000 rows against 100", Cost(10'000), shortList,
                  1.5);
}
