// The report list against the toolkit's own list control, with the same cells.

#include "Benchmark.h"
#include "controls/ReportList/ProfilesListCtrl.h"
#include "controls/ReportList/ProfilesQelListMainWindow.h"
#include "support/Fixtures.h"

#include <wx/listctrl.h>

#include <limits>
#include <random>

namespace
{

constexpr int ManyRows = 20'000;
constexpr int FewRows = 200;
constexpr int Columns = 6;
constexpr int Runs = 5;
/// For work of a few milliseconds, which one interruption would spoil.
constexpr int ShortRuns = 20;

int CompareData(long a, long b, long direction)
{
    return static_cast<int>(direction * ((a > b) - (a < b)));
}

class ListBenchmark : public test::GuiTest
{
protected:
    ListBenchmark()
    {
        for (int cell = 0; cell < ManyRows * Columns; ++cell)
            m_texts.push_back(wxString::Format("Cell %06d", cell));
    }

    /// The list is alone on screen for as long as it lives.
    template <class List>
    std::unique_ptr<List> MakeList()
    {
        auto list = std::make_unique<List>(&Frame(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                           wxLC_REPORT | wxLC_HRULES);
        for (int col = 0; col < Columns; ++col)
            list->InsertColumn(col, "Title", wxLIST_FORMAT_LEFT, 100);
        ShowAlone(list.get());
        return list;
    }

    template <class List>
    void Fill(List& list, int rows)
    {
        for (int row = 0; row < rows; ++row)
        {
            list.InsertItem(row, m_texts[row * Columns]);
            for (int col = 1; col < Columns; ++col)
                list.SetItem(row, col, m_texts[row * Columns + col]);
        }
    }

    template <class List>
    double TimeFill()
    {
        const auto list = MakeList<List>();
        const auto fill = [&] {
            Fill(*list, ManyRows);
            test::WaitUntilDrawn(list.get());
        };
        return bench::BestOf(Runs, fill, [&] { list->DeleteAllItems(); });
    }

    template <class List>
    double TimeSort()
    {
        const auto list = MakeList<List>();
        Fill(*list, ManyRows);
        const auto shuffle = [&] {
            std::mt19937 random(1);
            for (int row = 0; row < ManyRows; ++row)
                list->SetItemData(row, static_cast<long>(random()));
            test::WaitUntilDrawn(list.get());
        };
        return bench::BestOf(
            Runs, [&] { list->SortItems(CompareData, 1); }, shuffle);
    }

    /// Until the parent has had every selection event and the rows are repainted: our list against the toolkit's.
    /// The two take their runs in turn, each alone on screen, so that a change in the machine's load falls on both.
    std::pair<double, double> TimeSelectAll()
    {
        const auto ours = MakeList<ProfilesListCtrl>();
        const auto toolkit = MakeList<wxListCtrl>();
        Fill(*ours, ManyRows);
        Fill(*toolkit, ManyRows);
        int heard = 0;
        for (const wxWindow* list : {static_cast<wxWindow*>(ours.get()), static_cast<wxWindow*>(toolkit.get())})
            Frame().Bind(
                wxEVT_LIST_ITEM_SELECTED, [&heard](wxListEvent&) { ++heard; }, list->GetId());
        const auto selectAll = [&](auto& list) {
            list.SetItemState(-1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            wxTheApp->ProcessPendingEvents();
            Frame().Update();
            EXPECT_EQ(std::exchange(heard, 0), ManyRows);
        };
        const auto showAloneDeselected = [&](auto& list) {
            ours->Show(ours.get() == static_cast<wxWindow*>(&list));
            toolkit->Show(toolkit.get() == static_cast<wxWindow*>(&list));
            ShowAlone(&list);
            list.SetItemState(-1, 0, wxLIST_STATE_SELECTED);
            test::WaitUntilDrawn(&list);
            heard = 0;
        };
        return bench::BestOfInTurn(
            ShortRuns, [&] { selectAll(*ours); }, [&] { selectAll(*toolkit); },
            [&] { showAloneDeselected(*ours); }, [&] { showAloneDeselected(*toolkit); });
    }

    /// The time of one scroll with its repaint, from the middle of the list, for a list of `many` rows and for
    /// one of `few`. The two lists take their runs in turn, so that a change in the machine's load falls on both.
    std::pair<double, double> TimeScrolls(int many, int few)
    {
        constexpr int Steps = 40;
        struct Side
        {
            std::unique_ptr<ProfilesListCtrl> list;
            int rows;
            double best = std::numeric_limits<double>::max();
        };
        Side sides[] = {{MakeList<ProfilesListCtrl>(), many}, {MakeList<ProfilesListCtrl>(), few}};
        for (Side& side : sides)
            Fill(*side.list, side.rows);

        for (int run = 0; run < ShortRuns; ++run)
        {
            for (Side& side : sides)
            {
                for (Side& other : sides)
                    other.list->Show(&other == &side);
                ShowAlone(side.list.get());
                test::WaitUntilDrawn(side.list.get());

                ProfilesQelListMainWindow& window = *side.list->GetMainWnd();
                side.best = std::min(side.best, bench::BestOf(1, [&] {
                    for (int step = 0; step < Steps; ++step)
                    {
                        window.Scroll(0, side.rows / 2 + step);
                        wxTheApp->ProcessIdle();
                        window.Update();
                    }
                }));
            }
        }
        return {sides[0].best / Steps, sides[1].best / Steps};
    }

private:
    std::vector<wxString> m_texts;
};

} // namespace

TEST_F(ListBenchmark, Fill)
{
    bench::Report("Fill 20,000 rows of 6 columns", TimeFill<ProfilesListCtrl>(), TimeFill<wxListCtrl>(),
                  0.25);
}

TEST_F(ListBenchmark, Sort)
{
    bench::Report("Sort 20,000 rows", TimeSort<ProfilesListCtrl>(), TimeSort<wxListCtrl>(), 1);
}

TEST_F(ListBenchmark, SelectAll)
{
    const auto [ours, toolkit] = TimeSelectAll();
    bench::Report("Select 20,000 rows, with events and repaint", ours, toolkit, 1);
}

TEST_F(ListBenchmark, Scroll)
{
    const auto [many, few] = TimeScrolls(ManyRows, FewRows);
    bench::Report("Repaint after a scroll, 20,000 rows against 200", many, few, 1.2);
}
