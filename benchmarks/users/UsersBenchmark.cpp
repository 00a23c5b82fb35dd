#include "Benchmark.h"
#include "UIPlugins/Users/CompareRightsView.h"
#include "UIPlugins/Users/UsersGroupsView.h"
#include "UIPlugins/Users/UsersInfoPanel.h"
#include "main/Notebooks.h"
#include "support/UsersTab.h"

#include <limits>

namespace
{

constexpr int Runs = 7;
// A fill of the Users page for 50 users takes under two milliseconds: each sample of a fill times enough fills to
// last this long, on either side, and the samples are taken in rounds.
constexpr double SampleMs = 40;
constexpr int Rounds = 5;
constexpr int SamplesInTurn = 3;

class UsersPages : public test::UsersTab
{
protected:
    /// `groups` local groups; the first has `members` accounts, the others one each.
    void MakeDirectory(int groups, int members)
    {
        Server().Edit(SimulatedUsers::Document, [&](Json::Value& users) {
            users["Accounts"] = Json::arrayValue;
            users["Groups"] = Json::arrayValue;
            for (int i = 0; i < std::max(groups, members); ++i)
            {
                Json::Value account;
                account["Account"] = "user" + std::to_string(i);
                account["FirstName"] = "First" + std::to_string(i);
                account["LastName"] = "Last";
                account["Description"] = "Member of the benchmark";
                users["Accounts"].append(account);
            }
            for (int i = 0; i < groups; ++i)
            {
                Json::Value group;
                group["Name"] = "Group " + std::to_string(i);
                group["Description"] = "A group of the benchmark";
                for (int member = 0; member < (i == 0 ? members : 1); ++member)
                    group["Members"].append("user" + std::to_string(member));
                for (const Json::Value& key : users["Privileges"])
                {
                    if ((i + key.asString().size()) % 2 == 0)
                        group["Privileges"].append(key);
                }
                users["Groups"].append(group);
            }
        });
        WaitForIdle();
        (void)Users().Initialize(nullptr, nullptr);
    }

    /// The shortest fill of the Users page for a group of `fewer` members and for one of `more`. The two take
    /// their samples in turn, each on a directory made anew for it, so that a change in the machine's load falls on
    /// both alike.
    std::pair<double, double> TimeMembers(int fewer, int more)
    {
        auto& view = PageOf<UsersGroupsView>(SubTab::UsersGroups);
        const auto fill = [&](int members) {
            MakeDirectory(2, members);
            view.GetUsersPage()->Initialize();
            const auto work = [&] { view.GetUsersPage()->FillUserDetails("Group 0"); };
            const auto prepare = [&] { view.GetUsersPage()->FillUserDetails("Group 1"); };
            return bench::BestOfRepeated(SamplesInTurn, bench::RepeatsFor(SampleMs, work, prepare), work, prepare);
        };
        std::pair<double, double> best{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
        for (int round = 0; round < Rounds; ++round)
        {
            best.first = std::min(best.first, fill(fewer));
            best.second = std::min(best.second, fill(more));
        }
        return best;
    }

    double TimeGrid(int groups)
    {
        MakeDirectory(groups, 1);
        auto& view = PageOf<CompareRightsView>(SubTab::CompareRights);
        return bench::BestOf(Runs, [&] { EXPECT_EQ(view.Populate(), 0); });
    }

    double TimeGroupList(int groups)
    {
        MakeDirectory(groups, 1);
        auto& view = PageOf<UsersGroupsView>(SubTab::UsersGroups);
        return bench::BestOf(Runs, [&] { EXPECT_EQ(view.Populate(), 0); });
    }
};

TEST_F(UsersPages, PagesGrowNoFasterThanTheirRows)
{
    OpenUsers(SubTab::UsersGroups);
    const auto [members50, members500] = TimeMembers(50, 500);
    const double list100 = TimeGroupList(100);
    const double list1000 = TimeGroupList(1000);
    ShowPage(SubTab::CompareRights);
    const double grid10 = TimeGrid(10);
    const double grid100 = TimeGrid(100);

    bench::Report("The Users page for a group of 500 users, against 50", members500, members50, 12);
    bench::Report("The rights grid for 100 groups by 7 privileges, against 10 groups", grid100, grid10, 12);
    bench::Report("The group list with 1,000 groups, against 100", list1000, list100, 12);
}

} // namespace
