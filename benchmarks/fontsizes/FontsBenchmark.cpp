/*
 * Times the font page's refill, sort and print data, and hands each figure to the report with a
 * reference and a limit for their ratio. The simulated server's font document is rewritten with a
 * given number of fonts and its manager reads it again, after which the page is driven as an
 * operator would. The fonts stay in the server between steps, so the later measurements work on
 * the 5,000 that the second fill leaves.
 */
#include "Benchmark.h"
#include "UIPlugins/Resources/Fonts/FontRules.h"
#include "UIPlugins/Resources/Fonts/FontsView.h"
#include "controls/ReportList/ProfilesListCtrl.h"
#include "server/managers/fonts/SimulatedFonts.h"
#include "support/Fixtures.h"
#include "util/LocalPrint.h"

#include <json/writer.h>
#include <wx/listctrl.h>

#include <fstream>

namespace
{

constexpr int Runs = 5;

class Fonts : public test::AppTest
{
protected:
    void MakeFonts(int count)
    {
        Server().Edit(SimulatedFonts::Document, [&](Json::Value& fonts) {
            fonts["PostScript"] = Json::arrayValue;
            for (int i = 0; i < count; ++i)
            {
                Json::Value font;
                // 7919 is a prime that divides neither count, so each number below `count` comes
                // once, out of order, and the sort has work to do: with 500 fonts, i = 1 gives
                // "Font 419".
                font["Name"] = "Font " + std::to_string((i * 7919) % count);
                font["Format"] = 1;
                font["Locked"] = i % 10 == 0;
                fonts["PostScript"].append(font);
            }
        });
        WaitForIdle();
        Server().Get<SimulatedFonts>().ReInitialize(PS_FONT);
    }

    /// A refill of the page, then a sort by name.
    double TimeRefillAndSort(FontsView& view, int count)
    {
        // Kept out of the timed runs, so that neither making the fonts nor reading them again
        // counts.
        MakeFonts(count);
        return bench::BestOf(Runs, [&] {
            view.RefreshFontList(0, false);
            wxCommandEvent sort(wxEVT_FONTS_COLUMN_SORT);
            sort.SetInt(1);
            // The handlers run before this returns, so the work they do falls within the timed
            // run.
            view.ProcessWindowEvent(sort);
        });
    }

    // Makes no fonts of its own: it times whatever the last MakeFonts left.
    double TimeRefill(FontsView& view)
    {
        return bench::BestOf(Runs, [&] { view.RefreshFontList(0, false); });
    }

    double TimeToolkitList(const std::vector<stFontType>& fonts)
    {
        auto* list = new wxListCtrl(&Window(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
        list->InsertColumn(0, wxString());
        list->InsertColumn(1, "Font Name");
        list->InsertColumn(2, "Type");
        const double time = bench::BestOf(Runs, [&] {
            // Each run starts from an empty list, so clearing the rows of the run before is part
            // of the time.
            list->DeleteAllItems();
            for (const stFontType& font : fonts)
            {
                const long row = list->InsertItem(list->GetItemCount(), wxString());
                list->SetItem(row, 1, font.name);
                list->SetItem(row, 2, "PostScript");
            }
        });
        list->Destroy();
        return time;
    }
};

TEST_F(Fonts, RefillSortAndPrintDataGrowWithTheFonts)
{
    Connect();
    FontsView& view = OpenPage<FontsView>("Fonts");
    const double small = TimeRefillAndSort(view, 500);
    const double large = TimeRefillAndSort(view, 5000);
    const double ours = TimeRefill(view);
    const double toolkit = TimeToolkitList(Server().Get<SimulatedFonts>().GetFonts(PS_FONT));

    wxArrayString names;
    for (const stFontType& font : Server().Get<SimulatedFonts>().GetFonts(PS_FONT))
        names.push_back(font.name);
    const std::filesystem::path file = test::Home() / "print" / "fonts.json";
    const double printData = bench::BestOf(Runs, [&] {
        EXPECT_TRUE(SavePrintText(file, FontListPrintText("Aurora", "PostScript", "PostScript Font List", names)));
    });
    const double jsonOnce = bench::BestOf(Runs, [&] {
        Json::Value document(Json::objectValue);
        document["FontsTotalRows"] = static_cast<int>(names.size());
        document["ServerName"] = "Aurora";
        document["FontType"] = "PostScript";
        document["TitleName"] = "PostScript Font List";
        for (size_t i = 0; i < names.size(); ++i)
            document["FontText" + std::to_string(i)] = names[i].utf8_string();
        // The temporary stream closes at the end of the statement, so the run includes handing the
        // bytes to the file.
        std::ofstream(test::Home() / "reference.json") << Json::writeString(Json::StreamWriterBuilder(), document);
    });

    // Ten times the fonts cost about 10 times as much if the work is linear and about 100 if it is
    // quadratic; 12 tells the two apart.
    bench::Report("Refill and sort of 5,000 fonts, against 500", large, small, 12);
    bench::Report("Refill of 5,000 fonts, against a wxListCtrl filled with the same cells", ours, toolkit, 0.5);
    bench::Report("The print-data file for 5,000 fonts, against JsonCpp writing it once", printData, jsonOnce, 1.5);
}

} // namespace
