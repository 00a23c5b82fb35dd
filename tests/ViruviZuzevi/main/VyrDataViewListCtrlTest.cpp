/*
 * Checks how the list keeps its selection and what it tells automation about its rows. The fixture
 * shows a list of one sortable column with the rows b, c and a, in that order. Clicks are
 * simulated at pixel positions, and automation is asked through QueryAutomation with a key and a
 * parameter. After a change the tests wait until the list is drawn before they read rows or
 * rectangles from it.
 */
#include "main/VyrDataViewListCtrl.h"
#include "support/Fixtures.h"

#include <orvane/automation/Automation.h>

#include <wx/position.h>

using testing::ElementsAre;

namespace
{

using Key = AutomationControl::List;
using Cell = AutomationControl::ItemPosition;

class DataViewList : public test::GuiTest
{
protected:
    DataViewList()
    {
        m_list->AppendTextColumn("Name", wxDATAVIEW_CELL_INERT, 150, wxALIGN_LEFT, wxDATAVIEW_COL_SORTABLE);
        Fill({"b", "c", "a"});
        ShowAlone(m_list, {360, 240});
    }

    void Fill(std::initializer_list<const char*> names)
    {
        m_list->DeleteAllItems();
        for (const char* name : names)
            m_list->AppendItem(wxVector<wxVariant>(1, wxVariant(name)));
    }

    void ClickRow(int row)
    {
        // x = 40 lies within the first column, which is 150 wide, and 10 below the row's top edge
        // lies inside the row.
        test::real::Click(*m_list, {40, m_list->GetItemRect(m_list->RowToItem(row)).y + 10});
    }

    // The caller names the type of the answer, and the parameter's type depends on the key: an
    // unsigned long for a row or column, a Cell for a cell, a wxPosition for a selection.
    template <class Answer>
    Answer Get(Key key, const wxAny& param = {})
    {
        return QueryAutomation(*m_list, key, param).As<Answer>();
    }

    // Initialised before the constructor's body runs and after the base class, so Frame() is ready
    // here and the list is ready there. The frame owns the list as its parent.
    VyrDataViewListCtrl* m_list = new VyrDataViewListCtrl(
        &Frame(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxDV_MULTIPLE, wxDefaultValidator, "Traces");
};

} // namespace

TEST_F(DataViewList, TheSelectionSurvivesARefillAndAClickBelowTheLastRow)
{
    ClickRow(2);
    ASSERT_TRUE(m_list->IsRowSelected(2));

    // Deletes all rows and adds them again. The selected row has to come back although its old
    // item is gone.
    Fill({"b", "c", "a"});
    test::WaitUntilDrawn(m_list);
    EXPECT_TRUE(m_list->IsRowSelected(2));

    // y = 220 is below the three rows but still inside the list, which is 240 high. Such a click
    // must not clear the selection.
    test::real::Click(*m_list, {40, 220});
    EXPECT_TRUE(m_list->IsRowSelected(2));
    test::Screenshot(m_list, "data-view-list");

    // Row 2 no longer exists now, so nothing may be selected in its place.
    Fill({"b"});
    test::WaitUntilDrawn(m_list);
    EXPECT_EQ(m_list->GetSelectedItemsCount(), 0);
}

TEST_F(DataViewList, AReadOnlyListSelectsNothing)
{
    m_list->MakeReadOnly();
    ClickRow(1);
    EXPECT_EQ(m_list->GetSelectedItemsCount(), 0);
}

TEST_F(DataViewList, AutomationSeesTheRowsAsTheyAreShown)
{
    // Row 2 is "a" in the order of the data. Sorted upwards the list shows a, b, c, so automation
    // must report the selection and the text "a" at row 0, and "c" at row 2.
    m_list->SelectRow(2);
    m_list->GetColumn(0)->SetSortOrder(true);
    m_list->GetModel()->Resort();
    test::WaitUntilDrawn(m_list);

    EXPECT_EQ(Get<wxString>(Key::Label), "Traces");
    EXPECT_EQ(Get<wxString>(Key::ColumnTitle, 0UL), "Name");
    EXPECT_EQ(Get<unsigned>(Key::RowCount), 3U);
    EXPECT_EQ(Get<wxString>(Key::CellText, Cell{0}), "a");
    EXPECT_TRUE(Get<bool>(Key::IsSelected, wxPosition(0, -1)));
    EXPECT_LT(Get<wxRect>(Key::RowRect, 0UL).y, Get<wxRect>(Key::CellRect, Cell{1}).y);
    EXPECT_EQ(Get<std::vector<AutomationControl::ItemInfo>>(Key::RowCells, 2UL).at(0).text, "c");

    // Each question is about something the list does not have, such as a second column, or a row 3
    // when the rows end at 2. The answer must be a null value, not an empty text or rectangle that
    // could pass for a real one.
    const std::pair<Key, wxAny> unanswered[] = {{Key(23), {}},
                                                {Key::ColumnWidth, 1UL},
                                                {Key::CellText, Cell{3}},
                                                {Key::CellRect, Cell{0, -1, 1}},
                                                {Key::IsSelected, wxPosition(-1, -1)},
                                                {Key::Expand, 3UL}};
    for (const auto& [key, param] : unanswered)
        EXPECT_TRUE(QueryAutomation(*m_list, key, param).IsNull()) << static_cast<int>(key);

    Fill({});
    EXPECT_EQ(Get<int>(Key::TopRow), -1);
}

TEST_F(DataViewList, AutomationExpandsRowsAndReadsTheirSubRows)
{
    // Holds the test's own reference to the store. The list takes another when it is associated,
    // so neither has to delete it.
    const wxObjectDataPtr<wxDataViewTreeStore> tree(new wxDataViewTreeStore);
    const wxDataViewItem first = tree->AppendContainer({}, "first");
    for (const char* name : {"x", "y", "z"})
        tree->AppendItem(first, name);
    tree->AppendItem(tree->AppendContainer({}, "second"), "w");
    m_list->ClearColumns();
    m_list->AssociateModel(tree.get());
    // Calls the base class by name, because the list control's own AppendColumn would also add a
    // column to its list store, and the model is now a tree.
    m_list->wxDataViewCtrl::AppendColumn(new wxDataViewColumn("Name", new wxDataViewIconTextRenderer, 0));

    QueryAutomation(*m_list, Key::Expand, 0UL);
    test::WaitUntilDrawn(m_list);
    // A top-level row is given as the number of its children and a visible sub-row as -1. The open
    // "first" makes 3, -1, -1, -1 and the closed "second" makes 1; after the collapse only 3, 1 is
    // left.
    EXPECT_THAT(Get<std::vector<int>>(Key::RowStructure), ElementsAre(3, -1, -1, -1, 1));
    // The same row counted in two ways: sub-row 1 of row 0 is "y", which is the visible row 2
    // after "first" and "x".
    EXPECT_EQ(Get<wxRect>(Key::CellRect, Cell{0, 1}).y, Get<wxRect>(Key::RowRect, 2UL).y);

    QueryAutomation(*m_list, Key::Collapse, 0UL);
    EXPECT_THAT(Get<std::vector<int>>(Key::RowStructure), ElementsAre(3, 1));
}
