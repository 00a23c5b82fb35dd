#include "main/AbstractFeatureView.h"
#include "server/managers/ServerSettingsRules.h"
#include "support/Fixtures.h"

#include <wx/dataview.h>

namespace
{

using RecordPages = test::AppTest;

/// The largest table that the server takes is shown whole, and its columns of long texts stay within a bound, so
/// that the page is filled at once rather than measuring every cell.
TEST_F(RecordPages, TheLargestTableThatTheServerTakesIsShownWhole)
{
    namespace Bounds = RecordListBounds;
    Json::Value table;
    Json::Value row;
    for (Json::ArrayIndex column = 0; column < Bounds::MostColumns; ++column)
    {
        table["columns"].append("Column " + std::to_string(column + 1));
        row.append(std::string(Bounds::LongestText, 'x'));
    }
    for (Json::ArrayIndex i = 0; i < Bounds::MostRows; ++i)
        table["rows"].append(row);
    ASSERT_TRUE(Server().ChangeElsewhere([&](Store& store) {
        store.Put("vdpResources", table);
        return true;
    }));
    Connect();
    auto& page = OpenPage<AbstractFeatureView>("VDP Resources");
    WaitForIdle();
    auto& list = test::Find<wxDataViewListCtrl>(&page);
    EXPECT_EQ(list.GetItemCount(), Bounds::MostRows);
    ASSERT_EQ(list.GetColumnCount(), Bounds::MostColumns);
    EXPECT_EQ(list.GetTextValue(Bounds::MostRows - 1, Bounds::MostColumns - 1), std::string(Bounds::LongestText, 'x'));
    EXPECT_LE(list.GetColumn(0)->GetWidth(), page.FromDIP(480)) << "a column of long texts shows their beginnings";
    test::Screenshot(&page, "VdpResourcesLargest");
}

} // namespace
