/*
 * Fills a simulated server with far more entries than its sample has, then walks its fullest pages
 * and looks for anything cut, hidden or blank. The server is filled before the connection, so the
 * pages meet the full data when they first read it. Names are mostly short with a long one at
 * regular steps, so both kinds share a list. After the page as a whole is checked, its lists are
 * scrolled to three places and their cells checked at each, and the last place is the one in the
 * picture.
 */
#include "Sight.h"

#include "server/managers/controlbars/BarSet.h"
#include "server/managers/fonts/SimulatedFonts.h"
#include "server/managers/joblog/JobLogDocument.h"
#include "server/managers/joblog/SampleJobLog.h"
#include "server/managers/profiles/ProfileCatalog.h"
#include "server/managers/profiles/samples/ProfileGenerator.h"
#include "server/managers/profiles/samples/SampleProfiles.h"

#include <orvane/ui/CZqListCtrl.h>

#include "controls/ReportList/ProfilesQelProfilesListCtrl.h"

#include <wx/scrolwin.h>

namespace
{

// Multiplied by 7919 below, the highest index gives 79,182,081, well within an int.
constexpr int Jobs = 10'000;
constexpr int Fonts = 2'000;
constexpr int Bars = 200;
constexpr int Profiles = 120;

/// Titles as a shop's workstations send them, the longest among them.
const char* const Titles[] = {
    "Quarterly report, final.pdf",
    "Annual report 2025 – approved by the board, with the auditor's notes (print version).pdf",
    "Café flyer – Ünïcode.pdf",
    "日本語マニュアル 第3版.pdf",
    "Poster A2 \"Summer sale\".pdf",
    "Invoice 10432.ps",
};
// Five users against six titles: the same pair comes back only after 30 jobs.
const char* const Users[] = {"operator", "maria", "jürgen", "Alexandra.Konstantinopoulou", "admin"};

/// A server after a long season: the log, the fonts, the bars and the profiles that a busy shop keeps.
class BusyDay : public look::PageWalk
{
protected:
    void FillTheServer(HalvoServer& server)
    {
        server.Edit(JobLogDocument::Key, [](Json::Value& document) {
            // The sample's log is thrown away, while the fonts, bars and profiles below are added
            // to what is there.
            document = Json::Value(Json::objectValue);
            for (int i = 0; i < Jobs; ++i)
            {
                PrintedJob job;
                job.title = wxString::FromUTF8(Titles[i % std::size(Titles)]);
                job.user = wxString::FromUTF8(Users[i % std::size(Users)]);
                // Every 97th job, the first included, has the widest number. The others have 1 to
                // 400 pages: job 1 gives 7919 % 400 + 1 = 320, of which 160 are in color.
                job.pages = i % 97 == 0 ? 99'999 : 1 + i * 7919 % 400;
                job.copies = 1 + i % 3;
                job.colorPages = job.pages / 2;
                // The jobs lie 360 apart, in rising order. The LL suffix makes the sum 64 bits
                // wide.
                job.printedAt = 1793606400 + i * 360LL;
                AppendEntry(document, EntryOfPrintedJob(job));
            }
        });
        server.Edit(SimulatedFonts::Document, [](Json::Value& fonts) {
            for (int i = 0; i < Fonts; ++i)
            {
                Json::Value font;
                // 40 of the 2,000 names are long, at 0, 50, 100 and so on. These fonts are also
                // locked, since 50 is a multiple of 10.
                font["Name"] = i % 50 == 0 ? wxString::Format("Halden Sans Condensed Extra Bold Italic %d", i)
                                                 .utf8_string()
                                           : "Font " + std::to_string(i);
                font["Format"] = 1;
                font["Locked"] = i % 10 == 0;
                fonts["PostScript"].append(font);
            }
        });
        server.ChangeElsewhere([](Store& store) {
            BarSet set = ReadBarSet(store, BarServerKind::Normal);
            // A copy, because the loop appends to the set's bars, which may move the ones already
            // there. The sample has to hold a bar of this name.
            const StoredBar pattern = *set.Find("Press sheet");
            for (int i = 0; i < Bars; ++i)
            {
                StoredBar bar = pattern;
                bar.details.m_name = i % 20 == 0 ? wxString::Format("Customer proof, coated stock %03d", i)
                                                 : wxString::Format("Bar %03d", i);
                set.bars.push_back(bar);
            }
            // Raised once for the whole batch, before the set is written back.
            ++set.revision;
            WriteBarSet(store, BarServerKind::Normal, set);
            return true;
        });
        // Generated once and imported under 120 names, with a small grid, so that filling the
        // catalog stays quick.
        const std::string output = GenerateProfile({.description = "-", .gridPoints = 2});
        server.ChangeElsewhere([&](Store& store) {
            // The first import that fails ends the loop with false, and has_value turns the
            // outcome of the edit into the outer callback's answer.
            return ProfileCatalog::Edit(store,
                                        [&](ProfileCatalog& catalog) {
                                            for (int n = 0; n < Profiles; ++n)
                                            {
                                                const wxString name =
                                                    n % 10 == 0
                                                        ? wxString::Format("Gloss Brochure Heavy Coated %d", n)
                                                        : wxString::Format("Profile %d", n);
                                                if (!catalog.Import(enumProfileType::Output, name, output,
                                                                    {{"en_US", name}}))
                                                    return false;
                                            }
                                            return true;
                                        })
                .has_value();
        });
    }

    /// Scrolls each list of the page to its middle and its end, where other rows are in view.
    static void ScrollLists(wxWindow* page, double part)
    {
        for (CZqListCtrl* list : test::FindAll<CZqListCtrl>(page))
        {
            // The last row is the count less one: of 10,000 rows, a part of 0.5 shows row 4999 and
            // 1.0 shows row 9999. An empty list has no row to show.
            if (list->GetItemCount() > 0)
                list->EnsureVisible(static_cast<long>((list->GetItemCount() - 1) * part));
        }
        for (ProfilesQelProfilesListCtrl* list : test::FindAll<ProfilesQelProfilesListCtrl>(page))
        {
            if (list->GetItemCount() > 0)
                list->EnsureVisible(static_cast<long>((list->GetItemCount() - 1) * part));
        }
        // The profiles' lists show all their rows, and the panel around them scrolls.
        for (wxScrolledWindow* area : test::FindAll<wxScrolledWindow>(page))
        {
            // Scroll counts in steps, not pixels: with 900 pixels hidden and a step of 10, half
            // way is 45. An area that does not scroll vertically has a step of 0, which must not
            // divide, and -1 leaves the horizontal position alone.
            int step = 1;
            area->GetScrollPixelsPerUnit(nullptr, &step);
            const int hidden = area->GetVirtualSize().y - area->GetClientSize().y;
            if (step > 0 && hidden > 0)
                area->Scroll(-1, static_cast<int>(hidden * part / step));
        }
    }
};

TEST_F(BusyDay, TheFullestPagesShowEverything)
{
    FillTheServer(Server(SampleServer::Color));
    Connect(SampleServer::Color);
    const bool doubleScale = Window().GetContentScaleFactor() > 1;
    // Keeps the pictures of the two scales apart.
    const wxString prefix = doubleScale ? "double-busy-" : "busy-";
    for (const char* name : {"Job Log", "Fonts", "Control Bar", "Profiles", "Spot Colors"})
    {
        wxWindow* page = Visit(prefix + SampleServer::Color, name);
        // Opened before the checks, so that the contents of folded sections are measured too.
        OpenEverySection(page);
        EXPECT_THAT(look::CommandsOutOfSight(page), testing::IsEmpty()) << name;
        EXPECT_THAT(look::CutOff(page), testing::IsEmpty()) << name;
        EXPECT_THAT(look::BlankStrips(page), testing::IsEmpty()) << name;
        EXPECT_THAT(look::WiderThanPage(page), testing::IsEmpty()) << name;
        // At twice the scale, commands may show their icons alone.
        if (!doubleScale)
        {
            EXPECT_THAT(look::CommandsWithoutText(page), testing::IsEmpty()) << name;
        }
        for (const double part : {0.0, 0.5, 1.0})
        {
            ScrollLists(page, part);
            // Lets the scrolled rows be laid out and drawn before their cells are measured.
            WaitForIdle();
            EXPECT_THAT(look::CutCells(page), testing::IsEmpty()) << name << ", scrolled to " << part;
        }
        // The loop above ended at 1.0, so the lists stand at their end here. Spaces become
        // hyphens: "Job Log" gives "Job-Log-end".
        wxString picture = prefix + SampleServer::Color + "-" + name + "-end";
        picture.Replace(" ", "-");
        test::Screenshot(&Window(), picture);
    }
}

} // namespace
