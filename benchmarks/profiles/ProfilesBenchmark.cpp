/*
 * Measures how the profiles page and the numbering of copies scale with the number of profiles,
 * and how the page's fill compares with a plain wxListCtrl. Profiles are written straight into the
 * server's store in one edit, after which the manager is refreshed once. The store only grows
 * within a test, so the small size has to be timed before the large one.
 */
#include "Benchmark.h"
#include "UIPlugins/Resources/Profiles/Rules/Descriptions.h"
#include "support/ProfilesPage.h"

#include <wx/listctrl.h>

namespace
{

constexpr int Runs = 7;

class Profiles : public test::ProfilesPageTest
{
protected:
    /// Adds numbered profiles until the server has `total`; every fourth is a device link.
    void GrowTo(size_t total)
    {
        // The two files are generated once and shared by the added entries, which differ in name
        // only, so growing the store stays cheap.
        const std::string output = GenerateProfile({.description = "-", .gridPoints = 2});
        const std::string link = GenerateProfile({.device = ProfileRecipe::CmykLink, .description = "-"});
        Seed([&](ProfileCatalog& catalog) {
            // Numbering goes on from the present count: after GrowTo(200), GrowTo(2000) adds
            // Profile 200 to Profile 1999. A total that is already reached adds nothing.
            for (size_t n = catalog.Entries().size(); n < total; ++n)
            {
                const wxString name = wxString::Format("Profile %zu", n);
                const bool isLink = n % 4 == 0;
                ProfileEntry& added = *catalog.Import(isLink ? Kind::DeviceLink : Kind::Output, name,
                                                      isLink ? link : output, {{"en_US", name}});
                if (!isLink)
                    continue;
                catalog.Link(added, LinkSide::Source, SampleProfile::Newsprint);
                // Profile 204, for example, links Newsprint to Profile 203, the output profile
                // added one pass earlier. The entries must therefore be added in ascending order.
                catalog.Link(added, LinkSide::Output, wxString::Format("Profile %zu", n - 1));
            }
        });
    }

    /// Changes the store without a notice for each profile.
    void Seed(const std::function<void(ProfileCatalog&)>& change)
    {
        Server().ChangeElsewhere([&](Store& store) {
            return ProfileCatalog::Edit(store,
                                        [&](ProfileCatalog& catalog) {
                                            change(catalog);
                                            return true;
                                        })
                .has_value();
        });
        // The edit bypasses the manager, so it has to be refreshed before the page or a
        // description search is timed.
        Manager().Refresh();
    }

    double TimeOf(const std::function<void()>& fill)
    {
        return bench::BestOf(Runs, [&] {
            fill();
            // The events that the fill leaves pending are handled inside the timed work, so work
            // put off until later is counted too.
            test::Pump();
        });
    }

    double TimeToShowThePage()
    {
        return TimeOf([&] { View().Populate(); });
    }

    /// The page's fill, against the toolkit's own list given the cells that the page shows. The two take their
    /// runs in turn, so that a change in the machine's load falls on both alike, and each run starts with its
    /// window on top and drawn.
    std::pair<double, double> TimeAgainstAPlainList()
    {
        // The texts are copied out before the timing starts, so reading the page's lists is not
        // charged to the plain list. The rows of all the groups end up in one sequence.
        std::vector<Texts> rows;
        for (const stProfileScrollItem& group : Lists().GetGroups())
        {
            for (long row = 0; row < group.list->GetItemCount(); ++row)
            {
                rows.emplace_back();
                for (int column = 0; column < group.list->GetColumnCount(); ++column)
                    rows.back().push_back(group.list->GetItemText(row, column));
            }
        }

        // The frame is the parent and deletes the list with its other children, so nothing here
        // does.
        auto* list = new wxListCtrl(&Frame(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
        for (const wxString& title : ColumnTitles(Kind::Output))
            list->AppendColumn(title);
        ShowAlone(list);
        // The page and the plain list sit in different top-level windows; the preparing steps
        // below raise one or the other.
        wxWindow* page = wxGetTopLevelParent(&View());
        return bench::BestOfInTurn(
            Runs,
            [&] {
                View().Populate();
                test::Pump();
            },
            [&] {
                list->DeleteAllItems();
                for (long row = 0; row < std::ssize(rows); ++row)
                {
                    // The row starts with an empty first column; the texts are set from column 1
                    // on.
                    list->InsertItem(row, wxString());
                    for (int column = 1; column < std::ssize(rows[row]); ++column)
                        list->SetItem(row, column, rows[row][column]);
                }
                test::Pump();
            },
            [&] {
                page->Raise();
                test::WaitUntilDrawn(&View());
            },
            [&] {
                Frame().Raise();
                test::WaitUntilDrawn(list);
            });
    }

    double TimeToNumberACopy(int taken)
    {
        const std::string file = GenerateProfile({.device = ProfileRecipe::RgbDisplay, .description = "-"});
        Seed([&](ProfileCatalog& catalog) {
            for (int n = 1; n <= taken; ++n)
            {
                const wxString name = wxString::Format("Proof Copy %d", n);
                // Names left by an earlier call are kept: after a call with 100, a call with 1000
                // adds only Proof Copy 101 to Proof Copy 1000.
                if (!catalog.FindByDescription(name))
                    catalog.Import(Kind::RGBSource, name, file, {{"en_US", name}});
            }
        });
        const ProfilesManager& manager = Manager();
        // Shows that the numbers up to `taken` are really in use, so that the search has to get
        // past them: with 100 taken, the next is Proof Copy 101.
        EXPECT_EQ(GetCopyDescription(manager, "Proof"), wxString::Format("Proof Copy %d", taken + 1));
        return bench::BestOf(Runs, [&] {
            // The result is the time of 50 searches, not of one. Both sizes repeat it alike, so
            // their ratio is unaffected.
            for (int repeat = 0; repeat < 50; ++repeat)
                GetUniqueProfileDescription(manager, "Proof", " Copy ");
        });
    }
};

TEST_F(Profiles, ShowingThePage)
{
    Open();
    GrowTo(200);
    const double few = TimeToShowThePage();
    GrowTo(2000);
    const double many = TimeToShowThePage();
    // Makes sure that the page was timed with the full number of profiles, sample profiles
    // included.
    ASSERT_EQ(Lists().GetProfilesCount(), 2000);
    bench::Report("Showing 2,000 profiles, against 200", many, few, 12);
    const auto [ours, plain] = TimeAgainstAPlainList();
    bench::Report("Showing 2,000 profiles, against filling a wxListCtrl", ours, plain, 1);
}

TEST_F(Profiles, NumberingACopy)
{
    Connect();
    // Kept in a variable so that it runs first. With 1,000 copies already stored, the check for
    // Proof Copy 101 would fail.
    const double few = TimeToNumberACopy(100);
    bench::Report("A free description after 1,000 copies, against 100", TimeToNumberACopy(1000), few, 15);
}

} // namespace
