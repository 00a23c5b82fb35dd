// The size list's refresh, sort and Select All, with ten times the sizes.

#include "Benchmark.h"
#include "UIPlugins/Resources/SizeCatalog/SubstrateSizeView.h"
#include "support/Fixtures.h"

#include <orvane/managers/SubstrateSizeManager.h>
#include <orvane/ui/CZqListCtrl.h>

namespace
{

constexpr int ManySizes = 2000;
constexpr int FewSizes = 200;
constexpr int Runs = 7;
// For ten times the sizes: linear work gives a ratio near 10, quadratic work one near 100.
constexpr double Limit = 12;

class SizesBenchmark : public test::AppTest
{
protected:
    /// A catalogue of `count` sizes, in no order, some of them unpublished.
    void FillCatalogue(int count)
    {
        Server().Edit("sizeCatalog", [&](Json::Value& document) {
            Json::Value& sizes = document["sizes"] = Json::arrayValue;
            for (int i = 0; i < count; ++i)
            {
                // 7919 shares no factor with 200 or 2,000, so each n comes exactly once. With 200
                // sizes, i = 1 gives n = 119: "Size 00119", "319 419", LongEdge, published, not
                // custom, with the key "key_00119".
                const int n = (i * 7919) % count;
                Json::Value size;
                size["name"] = wxString::Format("Size %05d", n).utf8_string();
                size["size"] = wxString::Format("%d %d", 200 + n % 700, 300 + n % 1000).utf8_string();
                size["feedEdge"] = n % 2 ? "LongEdge" : "ShortEdge";
                size["published"] = n % 5 != 0;
                size["custom"] = n % 3 == 0;
                if (n % 3 != 0)
                    size["key"] = wxString::Format("key_%05d", n).utf8_string();
                sizes.append(size);
            }
        });
        // The manager must take in the edited document before the page is opened or refreshed.
        Server().Get<SubstrateSizeManager>().Initialize(nullptr, nullptr);
    }

    double TimeRefresh(SubstrateSizeView& view)
    {
        return bench::BestOf(Runs, [&] {
            view.PrefChanged();
            wxCommandEvent selectAll(wxEVT_MENU, wxID_SELECTALL);
            view.ProcessWindowEvent(selectAll);
            // Paints at once what the steps above marked for redrawing, so that the drawing counts
            // in this run.
            view.List()->Update();
        });
    }
};

TEST_F(SizesBenchmark, RefreshSortAndSelectAll)
{
    Connect();
    FillCatalogue(FewSizes);
    auto& view = OpenPage<SubstrateSizeView>("Size Catalog");
    const double few = TimeRefresh(view);
    // The page stays open; the PrefChanged in each timed run brings it the larger catalogue.
    FillCatalogue(ManySizes);
    const double many = TimeRefresh(view);
    // Every size must be selected, the 400 unpublished ones too, or the time would be for less
    // work than reported.
    EXPECT_EQ(view.List()->GetSelectedItemCount(), ManySizes);
    bench::Report("Refresh, sort and Select All with 2,000 sizes, against 200", many, few, Limit);
}

} // namespace
