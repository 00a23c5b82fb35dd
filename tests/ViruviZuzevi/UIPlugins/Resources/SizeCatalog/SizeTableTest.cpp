/*
 * Tests the table behind the size list directly, with the manager of a connected test server and
 * no list control. Refresh takes the rows over from the manager, Sort reorders them, and the
 * getters answer by row and column through reference arguments. Many checks therefore fill those
 * arguments first and look at what became of them.
 */
#include "UIPlugins/Resources/SizeCatalog/SubstrateSizeDataTable.h"
#include "support/Fixtures.h"

#include <orvane/managers/SubstrateSizeManager.h>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace
{

class SizeTable : public test::ServerTest
{
protected:
    SizeTable() : server(Connect()), manager(server.Get<SubstrateSizeManager>()), table(&manager, nullptr, "") {}

    // If ListGetInfo leaves the count alone, it stays -1 and the result is empty. RowGetText
    // writes straight into the text that emplace_back has just added.
    std::vector<wxString> Column(const wxString& column)
    {
        long rows = -1;
        wxString sort;
        bool ascending = true;
        wxImageList* images = nullptr;
        table.ListGetInfo(rows, sort, ascending, images);
        std::vector<wxString> texts;
        for (long row = 0; row < rows; ++row)
            table.RowGetText(row, column, texts.emplace_back());
        return texts;
    }

    // Members are constructed in this order, which has to stay: the manager comes from the server,
    // and the table takes the manager's address.
    HalvoServer& server;
    SubstrateSizeManager& manager;
    SubstrateSizeDataTable table;
};

TEST_F(SizeTable, SortsByTheClickedColumnOnceOneIsSet)
{
    ASSERT_EQ(manager.CreateSubstrateSize("wide", "612 1000", 1), 0) << "as text it comes before 612 792";
    table.Refresh();
    const std::vector<wxString> managerOrder = Column("Name");
    table.Sort("Name", true);
    EXPECT_EQ(Column("Name"), managerOrder) << "no sort column yet";

    // ListSort sets the sort column; until then Sort leaves the manager's order, as the check
    // above shows.
    table.ListSort("Name", false);
    table.Sort("Name", false);
    std::vector<wxString> names = Column("Name");
    EXPECT_TRUE(std::ranges::is_sorted(names, [](const wxString& a, const wxString& b) { return a.CmpNoCase(b) > 0; }));

    table.Sort("Dimensions", true);
    const auto& rows = table.GetSubstrateSizeList();
    const auto wide = std::ranges::find(rows, "wide", &SubstrateSizeData::name) - rows.begin();
    const auto letter = std::ranges::find(rows, "Letter", &SubstrateSizeData::name) - rows.begin();
    // "612 1000" comes before "612 792" because "1" is less than "7"; by number it would be the
    // other way round. So dimensions are sorted as text.
    EXPECT_LT(wide, letter);
    EXPECT_EQ(Column("Dimensions")[letter], "11 x 8.5 in") << "texts move with their rows, the long edge first";
}

TEST_F(SizeTable, HidingUnpublishedKeepsTheManagersOrderAndGreysNothingElse)
{
    table.Refresh();
    const long all = static_cast<long>(table.GetSubstrateSizeList().size());
    wxColour colour;
    wxColour back;
    wxFont* font = nullptr;
    long image = 0;
    enumZqListCtrlEditType edit = ZqListEdit_Text;
    wxString extra;
    const auto door = std::ranges::find(table.GetSubstrateSizeList(), "Door Hanger", &SubstrateSizeData::name) -
                      table.GetSubstrateSizeList().begin();
    // "Door Hanger" is unpublished and gets the second colour, but only in the "Name" column.
    table.SetTextColours(*wxBLACK, *wxLIGHT_GREY);
    table.RowGetInfo(door, "Name", colour, back, font, image, edit, extra);
    EXPECT_EQ(colour, *wxLIGHT_GREY);
    table.RowGetInfo(door, "Other", colour, back, font, image, edit, extra);
    EXPECT_EQ(colour, *wxBLACK);
    EXPECT_EQ(edit, ZqListEdit_None);

    table.ShowUnPublishedSizes(false);
    // The new filter shows after this call. The expected list is filtered without being sorted
    // again, so the comparison also checks the order.
    table.Refresh();
    std::vector<SubstrateSizeData> published;
    manager.GetSubstrateSizes(published);
    std::erase_if(published, [](const SubstrateSizeData& size) { return !size.published; });
    EXPECT_THAT(table.GetSubstrateSizeList(), ElementsAreArray(published));
    // Without an unpublished size in the sample data, the comparison above would prove nothing
    // about hiding.
    EXPECT_LT(static_cast<long>(published.size()), all);
}

TEST_F(SizeTable, AnUnusableServerLeavesTheListsOutputsAlone)
{
    table.Refresh();
    long count = 0;
    table.HeaderGetInfo(count);
    EXPECT_EQ(count, 2);
    wxString name = "kept";
    wxString title = "kept";
    // Two columns are numbered 0 and 1, so 2 is past the end and both texts are emptied. For
    // column -1 the width keeps its 5 while the other three become -1.
    table.HeaderGetColumnText(2, name, title);
    EXPECT_THAT((std::vector{name, title}), ElementsAre("", ""));
    long width = 5, format = 0, position = 0, fourth = 0;
    table.HeaderGetColumnInfo(-1, width, format, position, fourth);
    EXPECT_THAT((std::vector{width, format, position, fourth}), ElementsAre(5, -1, -1, -1));

    server.SetState(DataSourceState::Disconnected);
    // -7 and "kept" are values that the table would not produce, so finding them afterwards shows
    // that the calls wrote nothing.
    long rows = -7;
    wxString sort;
    bool ascending = false;
    wxImageList* images = nullptr;
    table.ListGetInfo(rows, sort, ascending, images);
    wxString text = "kept";
    table.RowGetText(0, "Name", text);
    EXPECT_EQ(rows, -7);
    EXPECT_EQ(text, "kept");
}

} // namespace
