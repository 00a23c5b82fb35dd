/*
 * Measures how the control bar page and its server manager cope with many bars: refilling and
 * selecting, deleting, and exporting and importing. Bars are written straight into the server's
 * store as copies of a sample bar, and the page or the manager then works on them. The first two
 * tests compare a large count with one ten times smaller, to show that the time grows in step with
 * the count. The last compares the manager with plain file copies, and its reference needs the
 * files that the export has left.
 */
#include "Benchmark.h"
#include "UIPlugins/ColorSetup/ControlBar/View/ControlBarView.h"
#include "server/managers/controlbars/BarSet.h"
#include "server/managers/controlbars/SampleControlBars.h"
#include "server/managers/controlbars/SimulatedControlBars.h"
#include "support/Fixtures.h"

#include <orvane/framework/Files.h>
#include <orvane/ui/wxVListBoxExtended.h>

#include <algorithm>
#include <limits>

namespace fs = std::filesystem;

namespace
{

constexpr int Runs = 5;
/// Each run of a delete makes its bars again first, so fewer runs: enough that one slow run is not the figure.
/// The two sides take their runs in turn, so that a change in the machine's load falls on both alike.
constexpr int DeleteRuns = 5;
// 1,048,576 bytes, added as spaces after a small sample EPS.
constexpr size_t EpsBytes = 1 << 20;
constexpr size_t SampleBars = 5;

class ControlBars : public test::AppTest
{
protected:
    /// The normal server's set with `count` more bars, copies of "Press sheet".
    void MakeBars(size_t count, const std::string& eps = {})
    {
        Server().ChangeElsewhere([&](Store& store) {
            // Starts from the stored set but cuts it back to the sample bars, so that repeated
            // calls replace the bars made before instead of piling up. The pattern is copied out
            // first, because resizing may move the bar it was found in.
            BarSet set = ReadBarSet(store, BarServerKind::Normal);
            const StoredBar pattern = *set.Find("Press sheet");
            set.bars.resize(SampleBars);
            for (size_t index = 0; index < count; ++index)
            {
                StoredBar bar = pattern;
                // The five digits keep the names in numeric order when sorted as text: "Bar 00009"
                // comes before "Bar 00010".
                bar.details.m_name = wxString::Format("Bar %05zu", index);
                if (!eps.empty())
                {
                    bar.details.m_epsInfo.m_type = "CUSTOM";
                    bar.details.m_epsInfo.m_fileName = "strip.eps";
                    // Each bar gets a blob of its own, under a key made from its name, so the
                    // store really holds `count` copies of the EPS.
                    store.PutBlob(EpsKey(BarServerKind::Normal, bar.details.m_name), eps);
                }
                set.bars.push_back(bar);
            }
            ++set.revision;
            WriteBarSet(store, BarServerKind::Normal, set);
            return true;
        });
        // Lets the page handle the change before anything is timed or selected.
        WaitForIdle();
    }

    ControlBarView& Page() { return *dynamic_cast<ControlBarView*>(OpenPage("Control Bar")); }

    // Makes the bars once, outside the measured part, since refilling and selecting leave them in
    // place for the next run. The count check proves that the page shows the new bars before
    // timing starts.
    double TimeRefill(size_t count)
    {
        MakeBars(count);
        ControlBarView& page = Page();
        EXPECT_EQ(page.BarNames().size(), count + 5);
        return bench::BestOf(Runs, [&] {
            page.FillControlBarList(0);
            wxCommandEvent all(wxEVT_MENU, wxID_SELECTALL);
            page.ProcessWindowEvent(all);
        });
    }

    /// One delete of `count` bars, made and selected first.
    double TimeDelete(size_t count)
    {
        // The page is opened outside both functions, so opening it is not timed.
        ControlBarView& page = Page();
        auto& list = test::Find<wxVListBoxExtended>(&page);
        // Takes a single run, because a delete uses up its bars. The second function makes them
        // again and selects them before the timed one; the caller repeats the whole.
        return bench::BestOf(
            1,
            [&] {
                // The answer has to be ready before the command is sent, because the delete asks
                // while the command is being handled.
                test::ExpectMessage("delete the selected control bars", wxID_YES);
                wxCommandEvent remove(wxEVT_MENU, ControlBarView::DeleteId);
                page.ProcessWindowEvent(remove);
                // Only the five sample bars may remain, which proves that the timed command
                // deleted all the others.
                EXPECT_EQ(page.BarNames().size(), 5u);
            },
            [&] {
                MakeBars(count);
                list.DeselectAll();
                // For 20 bars this selects rows 5 to 24 and leaves the first five alone.
                for (size_t row = 5; row < count + 5; ++row)
                    list.Select(static_cast<int>(row));
                // The page hears of the selection once, after all the rows are selected, not once
                // for each row.
                wxCommandEvent select(wxEVT_LISTBOX, ControlBarView::ListId);
                list.ProcessWindowEvent(select);
            });
    }
};

TEST_F(ControlBars, RefillAndSelectAllGrowWithTheBars)
{
    Connect();
    const double small = TimeRefill(200);
    const double large = TimeRefill(2000);
    // Ten times the bars may take up to 12 times as long: enough for linear growth with some
    // noise, while quadratic growth would give nearly 100.
    bench::Report("Refilling the list and Select All, 2,000 bars against 200", large, small, 12);
}

TEST_F(ControlBars, DeletingGrowsWithTheBarsDeleted)
{
    Connect();
    double small = std::numeric_limits<double>::max();
    double large = small;
    for (int run = 0; run < DeleteRuns; ++run)
    {
        small = std::min(small, TimeDelete(20));
        large = std::min(large, TimeDelete(200));
    }
    bench::Report("Deleting bars at once, 200 against 20", large, small, 12);
}

TEST_F(ControlBars, ExportAndImportCostLittleMoreThanCopying)
{
    constexpr size_t Count = 200;
    Connect();
    const std::string eps = SampleEps("strip") + std::string(EpsBytes, ' ');
    MakeBars(Count, eps);
    auto& manager = Server().Get<SimulatedControlBars>();
    manager.Initialize(nullptr, nullptr);
    // The manager writes its files to the first folder; the reference copies them to the second
    // and back.
    const TemporaryFolder exported;
    const TemporaryFolder copied;
    wxArrayString names;
    wxArrayString paths;
    for (size_t index = 0; index < Count; ++index)
    {
        names.push_back(wxString::Format("Bar %05zu", index));
        paths.push_back(wxString::FromUTF8((exported.Path() / (names.back().utf8_string() + ".cbar")).string()));
    }

    // A run exports all the bars, then imports each file over the bar it came from, which the
    // check for an existing name confirms. The session is saved once, at the end of the run.
    const double ours = bench::BestOf(3, [&] {
        ASSERT_EQ(manager.ExportControlBar(names, paths), 0);
        for (const wxString& path : paths)
        {
            wxString name;
            ASSERT_EQ(manager.GetBarNameFromFileName(path, name), 0);
            ASSERT_TRUE(manager.IsBarAlreadyExists(name));
            ASSERT_EQ(manager.ImportControlBar(path), ::ControlBarManager::Imported);
        }
        ASSERT_EQ(manager.SaveSession(), 0);
    });
    // Must come after the runs above, whose exported files it copies.
    const double reference = bench::BestOf(3, [&] {
        for (const wxString& path : paths)
        {
            const fs::path from = path.utf8_string();
            const fs::path there = copied.Path() / from.filename();
            // From the second run on, the files are already there from the run before, and the
            // copy would fail without overwriting.
            fs::copy_file(from, there, fs::copy_options::overwrite_existing);
            fs::copy_file(there, from, fs::copy_options::overwrite_existing);
        }
    });
    bench::Report("Exporting and importing 200 bars with 1 MB EPS files, against copying them there and back",
                  ours, reference, 3);
}

} // namespace
