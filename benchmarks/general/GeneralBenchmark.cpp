/*
 * Times two parts of the general pages: showing and saving a complete configuration summary, and
 * handling a consumables event that brings nothing new. The summary is measured at two sizes to
 * see how its cost grows. The event is measured against the first one a new page gets, with the
 * server held so that its own events do not mix in.
 */
#include "Benchmark.h"
#include "UIPlugins/General/Info/ConsumablesPanel.h"
#include "UIPlugins/General/Info/GeneralInfoView.h"
#include "UIPlugins/General/SetupSummary/SetupSummaryPairControl.h"
#include "UIPlugins/General/SetupSummary/SummaryExport.h"
#include "server/GeneralState.h"
#include "support/Fixtures.h"

#include <orvane/ui/wxVListBoxExtended.h>

namespace
{

constexpr int Runs = 15;
constexpr int KeysInSection = 100;

class General : public test::AppTest
{
protected:
    struct Times
    {
        double show;
        double save;
    };

    Times TimeCompleteSummary(int keys)
    {
        Server().Edit(GeneralDocument::Summary, [&](Json::Value& summary) {
            summary["Sections"].clear();
            for (int key = 0; key < keys; ++key)
            {
                // Indexing past the end grows the JSON array, so sections and pairs appear as they
                // are reached. Key 250 goes to section 2, pair 50, as "Key 100250".
                Json::Value& section = summary["Sections"][key / KeysInSection];
                section[0] = "Section " + std::to_string(key / KeysInSection);
                Json::Value& pair = section[1][key % KeysInSection];
                pair[0] = "Key " + std::to_string(100000 + key);
                pair[1] = "Value";
            }
        });
        // On the second call Server Configuration is still the current page; going by way of
        // General Info makes opening it a change of page again.
        OpenPage("General Info");
        wxWindow* page = OpenPage("Server Configuration");
        auto& sections = test::Find<wxVListBoxExtended>(page);
        auto& pairs = test::Find<SetupSummaryPairControl>(page);
        const auto choose = [&](size_t row) {
            sections.SetSelection(static_cast<int>(row));
            // Selecting a row in code sends no event, so the one a click would cause is sent by
            // hand.
            wxCommandEvent event(wxEVT_LISTBOX, sections.GetId());
            sections.ProcessWindowEvent(event);
            pairs.Update();
        };

        // The last row shows the complete summary. Row 0 is chosen before each run, so that every
        // run is a real change of section.
        const double show = bench::BestOf(
            Runs, [&] { choose(sections.GetItemCount() - 1); }, [&] { choose(0); });
        // One section has at most 100 keys, so a count above `keys` means that the whole summary
        // is listed.
        EXPECT_GT(static_cast<int>(pairs.GetItemCount()), keys);
        const wxString file = wxString::FromUTF8((test::Home() / "summary.txt").string());
        const double save = bench::BestOf(
            Runs, [&] { EXPECT_TRUE(ExportSummaryAsText(Server().Get<SetupSummaryManager>(), file)); });
        return {show, save};
    }
};

TEST_F(General, CompleteSummaryGrowsWithItsKeys)
{
    Connect();
    const Times small = TimeCompleteSummary(1000);
    const Times large = TimeCompleteSummary(10000);
    bench::Report("Showing the complete summary, 10,000 keys against 1,000", large.show, small.show, 12);
    bench::Report("Saving it as text, 10,000 keys against 1,000", large.save, small.save, 12);
}

TEST_F(General, UnchangedConsumablesCostLittle)
{
    Connect();
    SRVINFO_Consumable record;
    record.m_toners.emplace_back(8);
    for (int index = 0; Vyr_CTonerLevel & level : record.m_toners[0])
    {
        level.m_attribute = index < 6 ? wxString::Format("ATTR_VPMCV%d", 4 + index) : wxString();
        level.m_nameLcl = wxString::Format("Part %d", index);
        // The index moves on here, after its other uses: Part 0 gets 10 percent and Part 7 gets
        // 80.
        level.m_percentage = 10 * ++index;
    }

    // Each first event needs a page that has had none. Held, the server sends none of its own.
    Server().GetFaults().Hold(true);
    std::unique_ptr<GeneralInfoView> page;
    const auto makePage = [&] {
        page = std::make_unique<GeneralInfoView>(ViewState::Show, &CurrentSession(), &Frame(),
                                                 SubTab::GeneralInfo);
        page->Initialize();
        page->SetSize(1000, 700);
    };
    const auto report = [&] {
        wxCommandEvent event(wxEVT_DC_SERVERINFO_CONSUMABLE_EVENT);
        // The event does not own the record, so the same one serves every run.
        event.SetClientData(static_cast<wxClientData*>(&record));
        page->ProcessWindowEvent(event);
    };

    // Leaves the last page made, which has had the record once.
    const double first = bench::BestOf(Runs, report, makePage);
    const std::vector<wxWindow*> windows = test::FindAll(page.get());
    const std::vector<wxWeakRef<wxWindow>> alive(windows.begin(), windows.end());
    // No new page is made between these runs, so each brings the values already shown.
    const double unchanged = bench::BestOf(Runs, report);
    // A weak reference turns null when its window is destroyed, so this fails if an event rebuilt
    // the bars instead of keeping them.
    EXPECT_TRUE(std::ranges::all_of(alive, [](const auto& window) { return window.get() != nullptr; }));
    bench::Report("A consumables event that changes no bar, against the first", unchanged, first, 0.2);

    // The page goes before the server is released, so that nothing sent afterwards can reach it.
    page.reset();
    Server().GetFaults().Hold(false);
}

} // namespace
