/*
 * Real input goes to a list control whose data comes from a table in memory and whose events go to
 * a recording sink. The fixture joins the three: a test adjusts the table, builds the list with
 * MakeList, then clicks, types or drags in the header or row window. The outcome is read from the
 * list, from the table's record of writes and from the sink. Two column numberings meet here: the
 * source's index, used by the table, the events and the filter fields, and the place among the
 * shown columns, used by the list's own queries.
 */
#include "support/Fixtures.h"
#include "support/Input.h"

#include <orvane/accessibility/Names.h>
#include <orvane/accessibility/Queries.h>
#include <orvane/ui/CZqListCtrl.h>
#include <orvane/ui/CZqListCtrlFilters.h>
#include <orvane/ui/CZqListCtrlHeader.h>

#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

using testing::ElementsAre;
using testing::Pair;

namespace
{

/// A table in memory, which records what the list writes back.
class Table : public IDataZqListCtrl
{
public:
    // One record serves both header setters. The filter flag tells them apart, and a write of
    // width and position leaves the text empty and exact false.
    struct Write
    {
        long column;
        long width;
        long position;
        bool filter;
        wxString text;
        bool exact;
        bool operator==(const Write&) const = default;
    };

    ZqListColumns columns;
    std::vector<std::vector<wxString>> rows;
    wxString sortKey;
    bool ascending = true;
    std::map<long, std::unique_ptr<Table>> subTables;
    std::vector<Write> writes;
    std::vector<wxString> choices;
    // A set, so repeated drawing adds nothing and its last element is the highest row asked for.
    std::set<long> rowsAsked;
    std::vector<unsigned> commands;
    bool ownMenu = false;

    long ListGetInfo(long& count, wxString& key, bool& up, wxImageList*& images) override
    {
        count = std::ssize(rows);
        key = sortKey;
        up = ascending;
        images = nullptr;
        return 0;
    }

    long RowGetText(long row, const wxString& key, wxString& text) override
    {
        // Recorded before the range check, so a request for a row that does not exist shows up
        // too.
        rowsAsked.insert(row);
        for (int column = 0; column < std::ssize(columns); ++column)
        {
            // Cells are found by the column's key, while a row holds its texts in source order,
            // hidden columns included. A row out of range leaves the caller's text as it was.
            if (columns[column].key == key && row >= 0 && row < std::ssize(rows))
                text = rows[row].at(column);
        }
        return 0;
    }

    // Sets none of the outputs, so the list keeps the values it passed in.
    long RowGetInfo(long, const wxString&, wxColour&, wxColour&, wxFont*&, long&, enumZqListCtrlEditType&,
                    wxString&) override
    {
        return 0;
    }

    long RowGetSubTable(long row, IDataZqListCtrl*& table) override
    {
        const auto sub = subTables.find(row);
        // The map keeps ownership; the list gets a plain pointer, which is left untouched for a
        // row without a sub-table.
        if (sub != subTables.end())
            table = sub->second.get();
        return 0;
    }

    long HeaderGetInfo(long& count) override
    {
        count = std::ssize(columns);
        return 0;
    }

    long HeaderGetColumnText(long column, wxString& key, wxString& title) override
    {
        key = columns.at(column).key;
        title = columns.at(column).title;
        return 0;
    }

    long HeaderGetColumnInfo(long column, long& width, long& flags, long& position, long& extra) override
    {
        width = columns.at(column).width;
        flags = columns.at(column).flags;
        position = columns.at(column).position;
        extra = -1;
        return 0;
    }

    long HeaderSetColumnInfo(long column, long width, long, long position, long) override
    {
        // Stored as well as recorded, because the list reads its columns back from the source and
        // the tests check the positions there.
        columns.at(column).width = width;
        columns.at(column).position = position;
        writes.push_back({column, width, position, false, {}, false});
        return 0;
    }

    long HeaderGetColumnInfo(long column, long&, long&, long&, enumZqListCtrlFilterTypes& type, wxString& text,
                             long&, bool& exact) override
    {
        type = columns.at(column).filterType;
        text = columns.at(column).filterText;
        exact = columns.at(column).exact;
        return 0;
    }

    long HeaderSetColumnInfo(long column, long width, long, long position, enumZqListCtrlFilterTypes,
                             const wxString& text, long, bool exact) override
    {
        // Of the values passed, just the text is kept for later reads; width, position and exact
        // are recorded as they arrived.
        columns.at(column).filterText = text;
        writes.push_back({column, width, position, true, text, exact});
        return 0;
    }

    long getHeaderPopup(wxMenu* menu, long) override
    {
        // An empty menu leaves the header to offer its own column menu; one added item is enough
        // to replace that.
        if (ownMenu)
            menu->Append(77, "Reset");
        return 0;
    }

    long OnMenuCommand(unsigned id) override
    {
        commands.push_back(id);
        return 0;
    }

    /// The filter texts written back, by column.
    std::vector<std::pair<long, wxString>> FilterWrites() const
    {
        std::vector<std::pair<long, wxString>> texts;
        for (const Write& write : writes)
        {
            if (write.filter)
                texts.emplace_back(write.column, write.text);
        }
        return texts;
    }

    long GetFilterChoices(const wxString&, wxArrayString& list) override
    {
        for (const wxString& choice : choices)
            list.Add(choice);
        return 0;
    }
};

// Makes the title from the key, so "status" is shown as "Status". Filter text and exact keep their
// defaults.
ZqListColumnInfo Column(const char* key, long position, enumZqListCtrlFilterTypes filter = ZqListFilter_None)
{
    ZqListColumnInfo column;
    column.key = key;
    column.title = wxString(key).Capitalize();
    column.width = 120;
    column.position = position;
    column.filterType = filter;
    return column;
}

/// Records what the list tells its sink.
struct Sink : IEventsZqListCtrl
{
    std::vector<std::pair<int, long>> events;

    long OnUIEvent(enumZqListCtrlUIEventTypes type, long value) override
    {
        // The value's meaning depends on the type: a source column for a header click, a row for
        // the row events, and -1 for a selection that became empty.
        events.emplace_back(type, value);
        return Handled;
    }
};

class ZqList : public test::GuiTest
{
protected:
    ZqList()
    {
        // Source order and shown order differ on purpose: the list shows Status, Title, Date,
        // which are source columns 1, 0 and 3. A test that mixes up the two numberings fails.
        m_table.columns = {Column("title", 1, ZqListFilter_Text), Column("status", 0, ZqListFilter_Choice),
                           Column("hidden", ZqListColumn::Hidden), Column("date", 2, ZqListFilter_Date)};
        for (int row = 0; row < 50; ++row)
            m_table.rows.push_back({wxString::Format("Job %d", row), row % 2 ? "Done" : "Held", "x", "2026-12-01"});
        m_table.sortKey = "title";
        m_table.choices = {"Done", "Held"};
    }

    // The source must outlive the list, which the frame would destroy only after the members.
    ~ZqList() override { delete m_list; }

    // Set up the table before this call if the first reading of the source matters. The list is a
    // child of the frame, but the fixture deletes it, so an earlier list must be deleted before
    // this is called again.
    CZqListCtrl& MakeList(const CZqListCtrlHeaderInfo* header = nullptr)
    {
        m_list = new CZqListCtrl(&Frame(), wxID_ANY, header);
        m_list->Initialize(&m_table, &m_sink);
        ShowAlone(m_list, {500, 300});
        return *m_list;
    }

    CZqListHeader& Header() { return *static_cast<CZqListHeader*>(m_list->GetHeaderWindow()); }
    wxWindow& Rows() { return *m_list->GetRowWindow(); }

    /// The middle of a row, in the row window.
    wxPoint RowPoint(long row)
    {
        wxRect rect;
        EXPECT_TRUE(m_list->GetSubItemRect(row, 0, rect));
        // The rectangle is in the list's coordinates, so the row window's position is taken off.
        // An offset of 40 pixels keeps clear of the left edge, where a click opens a sub-table.
        return rect.GetPosition() - Rows().GetPosition() + wxPoint(40, rect.height / 2);
    }

    /// The middle of a shown column's title, in the header window.
    wxPoint TitlePoint(int shown)
    {
        wxRect rect;
        EXPECT_TRUE(m_list->GetSubItemRect(0, shown, rect));
        // A height of 8 falls on the title line, above the filter fields.
        return {rect.x + rect.width / 2, 8};
    }

    Table m_table;
    Sink m_sink;
    CZqListCtrl* m_list = nullptr;
};

std::vector<wxString> ShownTitles(const CZqListCtrl& list)
{
    std::vector<wxString> titles;
    // Walks the places in shown order, so the result reflects both the order and which columns are
    // hidden.
    for (int shown = 0; shown < list.GetColumnCount(); ++shown)
    {
        wxListItem item;
        list.GetColumn(shown, item);
        titles.push_back(item.GetText());
    }
    return titles;
}

wxString CellText(const CZqListCtrl& list, long row, int shown)
{
    wxListItem item;
    item.SetId(row);
    item.SetColumn(shown);
    // A failed lookup gives a marker, which cannot be mistaken for an empty cell.
    return list.GetItem(item) ? item.GetText() : "<none>";
}

} // namespace

TEST(ZqListColumnRules, ColumnsMoveAndToggleWithTheirPositionsRenumbered)
{
    ZqListColumns columns = {Column("a", 2), Column("b", ZqListColumn::Hidden), Column("c", 0), Column("d", 5)};
    // Shown columns are sorted by position, 0, 2, 5, whatever gaps lie between, and the hidden one
    // is left out.
    EXPECT_THAT(ShownOrder(columns), ElementsAre(2, 0, 3));

    // Takes c from the first place to the third. Positions are renumbered without gaps, a to 0, d
    // to 1 and c to 2, and the result names the columns whose position changed, in their new
    // order.
    EXPECT_THAT(MoveShownColumn(columns, 0, 2), ElementsAre(0, 3, 2));
    EXPECT_THAT(ShownOrder(columns), ElementsAre(0, 3, 2));

    // A column shown again joins at the end, so b gets position 3 and no other column changes.
    EXPECT_THAT(ToggleColumn(columns, 1), ElementsAre(1));
    EXPECT_EQ(columns[1].position, 3);
    // Hiding a moves the other three up by one; the hidden column is named first, then those that
    // moved.
    EXPECT_THAT(ToggleColumn(columns, 0), ElementsAre(0, 3, 2, 1));
    EXPECT_THAT(ShownOrder(columns), ElementsAre(3, 2, 1));

    ZqListColumns alone = {Column("a", 0), Column("b", ZqListColumn::Hidden)};
    EXPECT_THAT(ToggleColumn(alone, 0), testing::IsEmpty()); // the last shown column stays
}

TEST(ZqListDateFilter, BoundsJoinWithTheirPlaceholdersAndSplitBack)
{
    const wxDateTime from(1, wxDateTime::Dec, 2026);
    const wxDateTime to(24, wxDateTime::Dec, 2026);
    EXPECT_EQ(JoinDateFilter(from, to), "2026-12-01#2026-12-24");
    // An open bound is written as its translated placeholder, so the test asks for the translation
    // too and does not depend on the language.
    EXPECT_EQ(JoinDateFilter(from, {}), "2026-12-01#" + wxGetTranslation("Filter_To"));
    EXPECT_EQ(JoinDateFilter({}, to), wxGetTranslation("Filter_From") + "#2026-12-24");
    // With neither bound set the text is empty, not two placeholders, since an empty text means no
    // filter.
    EXPECT_EQ(JoinDateFilter({}, {}), "");

    const auto [readFrom, readTo] = SplitDateFilter(wxGetTranslation("Filter_From") + "#2026-12-24");
    EXPECT_FALSE(readFrom.IsValid());
    EXPECT_EQ(readTo, to);
    // A text without the separator is no range, even if it holds a readable date.
    EXPECT_FALSE(SplitDateFilter("2026-12-01").first.IsValid());
}

TEST_F(ZqList, ShowsTheColumnsByPositionAndAsksOnlyForThem)
{
    CZqListCtrlHeaderInfo look;
    look.background = wxBitmap(wxImage(4, 30));
    look.divider = wxBitmap(wxImage(2, 20));
    auto& list = MakeList(&look);
    EXPECT_THAT(ShownTitles(list), ElementsAre("Status", "Title", "Date"));
    EXPECT_EQ(list.GetItemCount(), 50);
    EXPECT_LT(*m_table.rowsAsked.rbegin(), 25); // only the rows in view, whatever size the frame had first
    EXPECT_EQ(CellText(list, 3, 1), "Job 3");
    EXPECT_EQ(CellText(list, 3, 0), "Done");
    // Rows count from 0, so 50 is the first one past the end.
    EXPECT_EQ(CellText(list, 50, 0), "<none>");
    test::Screenshot(&list, "host-list");
}

TEST_F(ZqList, ScrollsByKeysWheelAndItsOwnBar)
{
    auto& list = MakeList();
    list.SetSelection(CZqListSelection::Only(0));
    test::PressKey(Rows(), WXK_END);
    const long bottom = list.GetTopItem();
    // With 50 rows, a top row above 30 means that the last page is in view.
    EXPECT_GT(bottom, 30);
    // Texts are asked for while drawing, so row 49 is known to have been read only after a paint.
    test::WaitUntilDrawn(m_list);
    EXPECT_TRUE(m_table.rowsAsked.contains(49));

    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    // One notch is 120 / 120 = 1 step of 3 lines, and a positive rotation scrolls up.
    wheel.m_wheelRotation = 120;
    wheel.m_wheelDelta = 120;
    wheel.m_linesPerAction = 3;
    Rows().ProcessWindowEvent(wheel);
    EXPECT_EQ(list.GetTopItem(), bottom - 3);

    // A press on the bar's track above the thumb goes up a page.
    test::ClickAt(Rows(), {Rows().GetClientSize().x - 3, 3});
    // More than six rows up, which sets a page apart from the wheel's three lines.
    EXPECT_LT(list.GetTopItem(), bottom - 6);
    EXPECT_EQ(list.GetSelection(), CZqListSelection::Only(49)); // and selects nothing
}

TEST_F(ZqList, AClickOnATitleReportsTheSourcesColumn)
{
    MakeList();
    test::ClickAt(Header(), TitlePoint(1));
    // Title is shown in the second place but is the source's column 0, and the event carries the
    // latter.
    EXPECT_THAT(m_sink.events, ElementsAre(Pair(ZqListEvent_HeaderClick, 0)));
}

TEST_F(ZqList, RowsAreSelectedByClicksAndKeysAndReported)
{
    auto& list = MakeList();
    test::ClickAt(Rows(), RowPoint(2));
    test::ClickAt(Rows(), RowPoint(4), wxMOD_SHIFT);
    // The shift click selected rows 2 to 4. This one takes row 3 out again, which leaves 2 and 4
    // selected with the focus on row 3.
    test::ClickAt(Rows(), RowPoint(3), wxMOD_CONTROL);
    EXPECT_EQ(list.GetSelectedItemCount(), 2);
    // Starting at -1 includes row 0 in the search; each later call starts after the row it is
    // given, and -1 ends the walk.
    EXPECT_EQ(list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 2);
    EXPECT_EQ(list.GetNextItem(2, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 4);
    EXPECT_EQ(list.GetNextItem(4, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), -1);
    EXPECT_EQ(list.GetSelection().focusedRow, 3);
    EXPECT_EQ(m_sink.events.size(), 3u);

    // Moves on from the focused row, 3, although that row is not selected, and replaces the
    // selection with row 4.
    test::PressKey(Rows(), WXK_DOWN);
    EXPECT_EQ(list.GetSelection(), CZqListSelection::Only(4));
    m_sink.events.clear();
    test::SendMouse(Rows(), wxEVT_RIGHT_DOWN, RowPoint(6));
    // A right click on an unselected row selects it first, so a handler that opens a menu already
    // sees row 6 as the selection.
    EXPECT_THAT(m_sink.events, ElementsAre(Pair(ZqListEvent_SelectionChanged, 6), Pair(ZqListEvent_RightClick, 6)));
    test::PressKey(Rows(), WXK_UP);
    m_sink.events.clear();
    test::SendMouse(Rows(), wxEVT_LEFT_DCLICK, RowPoint(4));
    // Other events may come with the double click, so only the activation is looked for.
    EXPECT_THAT(m_sink.events, testing::Contains(Pair(ZqListEvent_Activated, 4)));

    // Adds row 7 to the selected row 4, where a plain click would have replaced it.
    list.SetItemState(7, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    EXPECT_EQ(list.GetSelectedItemCount(), 2);
    CZqListSelection selection;
    selection.Select(1);
    // Replaces the whole selection, rows 4 and 7 included.
    list.SetSelection(selection);
    EXPECT_EQ(list.GetSelection(), selection);
}

TEST_F(ZqList, NewRowsDropTheSelectionAndFewerRowsAreNeverAskedFor)
{
    auto& list = MakeList();
    list.SetSelection(CZqListSelection::Only(40));
    m_table.rows.resize(10);
    // After a new order, the old row numbers stand for other rows, so the selection cannot be
    // kept.
    list.Invalidate(ZqListInvalidate::Order);
    EXPECT_EQ(list.GetItemCount(), 10);
    EXPECT_EQ(list.GetSelectedItemCount(), 0);
    // The one event is for the dropped selection, with -1 for no row. Setting the selection from
    // code before that reported nothing.
    EXPECT_THAT(m_sink.events, ElementsAre(Pair(ZqListEvent_SelectionChanged, -1)));

    // A source that changes its rows without a word is read again when the list draws.
    m_table.rows.resize(5);
    // Lets the drawing that is still due finish, so that the forced repaint below is the one that
    // finds the shorter table.
    test::WaitUntilDrawn(&Rows());
    Rows().Refresh();
    Rows().Update();
    EXPECT_EQ(list.GetItemCount(), 5);
}

TEST_F(ZqList, FilterEditsReachTheSourceWithTheirTextsAndClearingEmptiesEveryField)
{
    // Set before the list is made, as the fields take their first texts from the source.
    m_table.columns[0].filterText = "Jo";
    m_table.columns[3].width = 250;
    MakeList();
    auto* title = dynamic_cast<wxTextCtrl*>(Header().GetFilterField(0));
    auto* status = dynamic_cast<wxChoice*>(Header().GetFilterField(1));
    ASSERT_TRUE(title && status);
    EXPECT_EQ(title->GetValue(), "Jo");
    // Filter fields are addressed by source column, and a hidden column has none.
    EXPECT_EQ(Header().GetFilterField(2), nullptr);
    const auto pickers = test::FindAll<wxDatePickerCtrl>(Header().GetFilterField(3));
    ASSERT_EQ(pickers.size(), 2u);

    test::Type(*title, "Job 1");
    test::Choose(*status, "Done");
    const auto pick = [](wxDatePickerCtrl* picker, const wxDateTime& date) {
        // Setting a picker's value from code sends no event, so the change event is sent by hand,
        // as a user's choice would cause it.
        picker->SetValue(date);
        wxDateEvent event(picker, date, wxEVT_DATE_CHANGED);
        picker->ProcessWindowEvent(event);
    };
    pick(pickers[0], wxDateTime(1, wxDateTime::Dec, 2026));
    pick(pickers[1], wxDateTime(24, wxDateTime::Dec, 2026));
    test::Screenshot(m_list, "host-list-filters");
    // An invalid date empties the first picker and leaves the range open at its start.
    pick(pickers[0], wxDateTime());
    // Each edit is written once, in the order made. The date column sends both bounds as one text
    // every time, so the bound that did not change is repeated.
    EXPECT_THAT(m_table.FilterWrites(),
                ElementsAre(Pair(0, "Job 1"), Pair(1, "Done"), Pair(3, "2026-12-01#" + wxGetTranslation("Filter_To")),
                            Pair(3, "2026-12-01#2026-12-24"), Pair(3, wxGetTranslation("Filter_From") + "#2026-12-24")));
    // Typed text matches parts of a cell, and a choice must match the whole.
    EXPECT_FALSE(m_table.writes[0].exact);
    EXPECT_TRUE(m_table.writes[1].exact);
    EXPECT_EQ(m_table.writes[1].position, 0); // the rest of the column goes with it

    // New rows may bring new choices.
    m_table.choices.push_back("Printing");
    m_list->Invalidate(ZqListInvalidate::Rows);
    // Three choices and the leading entry for no filter make 4. The field is polled, as it need
    // not be refilled by the time Invalidate returns.
    EXPECT_TRUE(test::WaitUntil([&] { return status->GetCount() == 4; }));
    EXPECT_EQ(status->GetStringSelection(), "Done");

    m_table.writes.clear();
    m_list->ClearFilters();
    // One write for each column with a filter; the date column's two pickers are cleared together.
    EXPECT_THAT(m_table.FilterWrites(), ElementsAre(Pair(0, ""), Pair(1, ""), Pair(3, "")));
    EXPECT_EQ(title->GetValue(), "");
    // Entry 0 is the one that stands for no filter.
    EXPECT_EQ(status->GetSelection(), 0);
    EXPECT_FALSE(pickers[1]->GetValue().IsValid());
}

TEST_F(ZqList, AChoiceThatNoRowHoldsStaysInSightWhileTheSourceFiltersByIt)
{
    // As a column shown again finds it, after the rows that held its choice have gone.
    m_table.columns[1].filterText = "Printing";
    MakeList();
    auto* status = dynamic_cast<wxChoice*>(Header().GetFilterField(1));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->GetStringSelection(), "Printing");

    m_table.choices.push_back("Waiting");
    m_list->Invalidate(ZqListInvalidate::Rows);
    // The source offers Done, Held and Waiting; with the entry for no filter and the kept
    // "Printing" that makes 5.
    EXPECT_TRUE(test::WaitUntil([&] { return status->GetCount() == 5; }));
    EXPECT_EQ(status->GetStringSelection(), "Printing");
    // Refilling the field must not look like a user's edit, or the source would be filtered anew
    // each time its rows change.
    EXPECT_THAT(m_table.FilterWrites(), testing::IsEmpty());
}

TEST_F(ZqList, ColumnsAreResizedMovedShownAndHiddenThroughTheSource)
{
    auto& list = MakeList();
    // Status is shown first and is 120 wide, so x = 120 is its right edge. Pulling that 50 pixels
    // right gives 170, written once for source column 1.
    test::Drag(Header(), {120, 8}, {170, 8});
    EXPECT_THAT(m_table.writes, ElementsAre(Table::Write{1, 170, 0, false, {}, false}));

    m_table.writes.clear();
    // Drops the third title near the left edge, which puts Date first and moves the other two
    // along.
    test::Drag(Header(), TitlePoint(2), {10, 8});
    EXPECT_THAT(ShownTitles(list), ElementsAre("Date", "Status", "Title"));
    EXPECT_EQ(m_table.columns[3].position, 0);
    EXPECT_EQ(m_table.columns[0].position, 2);
    EXPECT_TRUE(m_sink.events.empty()); // a drag is no click

    const std::unique_ptr<wxMenu> menu = Header().MakeColumnMenu(0);
    // One item for each source column, the hidden one included, as the menu is where it can be
    // shown again.
    ASSERT_EQ(menu->GetMenuItemCount(), 4u);
    const int hidden = menu->FindItem("Hidden");
    EXPECT_FALSE(menu->IsChecked(hidden));
    Header().ChooseFromMenu(hidden);
    EXPECT_THAT(ShownTitles(list), ElementsAre("Date", "Status", "Title", "Hidden"));

    // A hidden column's filter would hide rows for no reason that shows, so it goes with it.
    test::Type(*dynamic_cast<wxTextCtrl*>(Header().GetFilterField(0)), "Job");
    Header().MakeColumnMenu(0);
    Header().ChooseFromMenu(menu->FindItem("Title"));
    EXPECT_EQ(m_table.columns[0].position, ZqListColumn::Hidden);
    // The text is written as typed and then emptied when the column is hidden. The width and
    // position writes made in between are left out by FilterWrites.
    EXPECT_THAT(m_table.FilterWrites(), ElementsAre(Pair(0, "Job"), Pair(0, "")));
    EXPECT_THAT(ShownTitles(list), ElementsAre("Date", "Status", "Hidden"));
}

TEST_F(ZqList, ASourcesOwnHeaderMenuReplacesTheColumnMenu)
{
    m_table.ownMenu = true;
    MakeList();
    const std::unique_ptr<wxMenu> menu = Header().MakeColumnMenu(1);
    // The source's single item stands alone; the four column items are not added to it.
    ASSERT_EQ(menu->GetMenuItemCount(), 1u);
    // An id from the source's own item is handed back to the source instead of toggling a column.
    Header().ChooseFromMenu(77);
    EXPECT_THAT(m_table.commands, ElementsAre(77u));
}

TEST_F(ZqList, ARowWithASubTableOpensIntoItsRows)
{
    auto sub = std::make_unique<Table>();
    sub->columns = {Column("range", 0), Column("media", 1)};
    sub->rows = {{"1-4", "Plain"}, {"5", "Glossy"}, {"6-9", ""}};
    // Taken before the pointer is moved into the map. The object itself stays where it is, so the
    // reference remains good.
    Table& ranges = *sub;
    m_table.subTables[1] = std::move(sub);
    auto& list = MakeList();

    // Row 0 has no sub-table, so there is nothing to open and the call reports failure.
    EXPECT_FALSE(list.Expand(0, true));
    wxRect row1;
    list.GetItemRect(1, row1);
    // A click 8 pixels from the left edge opens the row. Its height is turned from the list's
    // coordinates into the row window's.
    test::ClickAt(Rows(), {8, row1.y - Rows().GetPosition().y + row1.height / 2});
    EXPECT_TRUE(list.IsExpanded(1));
    test::WaitUntilDrawn(m_list);
    test::Screenshot(m_list, "host-list-nested");
    Rows().Refresh();
    Rows().Update();
    // All three ranges are read from the sub-table with row numbers of their own, starting at 0.
    EXPECT_THAT(ranges.rowsAsked, ElementsAre(0, 1, 2));

    // The rows below move down by the title line and the three ranges.
    wxRect row2;
    list.GetItemRect(2, row2);
    // Row 1 itself, one title line and three ranges make five row heights between the two tops.
    EXPECT_EQ(row2.y - row1.y, 5 * row1.height);
    test::ClickAt(Rows(), RowPoint(2));
    EXPECT_EQ(list.GetSelection(), CZqListSelection::Only(2));
    // Half a row below the bottom of row 1, which is the middle of the title line.
    test::ClickAt(Rows(), {60, row1.GetBottom() + row1.height / 2 - Rows().GetPosition().y});
    EXPECT_EQ(list.GetSelection(), CZqListSelection::Only(1)); // the title line of the ranges is its row's

    list.Invalidate(ZqListInvalidate::Order);
    // An opened row is held by its number, which a new order makes meaningless, so it is closed.
    EXPECT_FALSE(list.IsExpanded(1));
}

TEST_F(ZqList, AccessibilityClientsFindTheTitlesAndCells)
{
    MakeList();
    // Walks the tree as a client would: the native view's first child is the outline, whose two
    // children are the rows and then the header. A missing attribute makes value() throw, which
    // fails the test there.
    const AccessibleId outline = Ask<AccessibleArray>(NativeView(m_list).id, AX::Children).value().at(0).id;
    const AccessibleArray parts = Ask<AccessibleArray>(outline, AX::Children).value();
    ASSERT_EQ(parts.size(), 2u);
    const AccessibleId rows = parts[0].id;
    const AccessibleId header = parts[1].id;
    EXPECT_EQ(Ask<wxString>(Ask<AccessibleArray>(header, AX::Children).value().at(1).id, AX::Title), "Title");
    const AccessibleId row = Ask<AccessibleArray>(rows, AX::Children).value().at(3).id;
    // Cells follow the shown order, so child 1 of a row is its Title.
    EXPECT_EQ(Ask<wxString>(Ask<AccessibleArray>(row, AX::Children).value().at(1).id, AX::Value), "Job 3");
}

TEST_F(ZqList, ADateRangeGivesEachPickerItsWidthStackingThemInANarrowColumn)
{
    struct Case
    {
        long width;
        bool stacked;
    };
    // Too narrow for one picker, for two side by side, and wide enough for both.
    for (const Case& row : {Case{40, true}, Case{140, true}, Case{400, false}})
    {
        m_table.columns[3].width = row.width;
        // Clears the member as it deletes the old list, so the fixture's destructor cannot delete
        // it a second time.
        delete std::exchange(m_list, nullptr);
        MakeList();
        wxWindow* field = Header().GetFilterField(3);
        ASSERT_TRUE(field);
        const auto pickers = test::FindAll<wxDatePickerCtrl>(field);
        ASSERT_EQ(pickers.size(), 2u);
        for (wxDatePickerCtrl* picker : pickers)
        {
            // Holds even at 40, where the source asks for less than a picker needs: the list then
            // shows the column wider than it was told.
            EXPECT_GE(picker->GetSize().x, picker->GetBestSize().x) << row.width;
            EXPECT_GE(picker->GetSize().y, picker->GetBestSize().y) << row.width;
        }
        // Stacking is judged by the pickers' tops: side by side, the second is no lower than the
        // first.
        EXPECT_EQ(pickers[1]->GetPosition().y > pickers[0]->GetPosition().y, row.stacked) << row.width;
        // The field lies within its column, and the titles end above it.
        wxRect column;
        // Place 2 is Date among the shown columns. The real rectangle is asked for, as it can be
        // wider than the width set above.
        ASSERT_TRUE(m_list->GetSubItemRect(0, 2, column));
        EXPECT_GE(field->GetPosition().x, column.x) << row.width;
        EXPECT_LE(field->GetRect().GetRight(), column.GetRight()) << row.width;
        EXPECT_LE(field->GetRect().GetBottom(), Header().GetSize().y) << row.width;
    }
}

TEST_F(ZqList, AColumnIsNeverResizedNarrowerThanItsDatePicker)
{
    MakeList();
    const auto pickers = test::FindAll<wxDatePickerCtrl>(Header().GetFilterField(3));
    ASSERT_EQ(pickers.size(), 2u);
    wxRect date;
    ASSERT_TRUE(m_list->GetSubItemRect(0, 2, date));
    // Would leave the column about 10 pixels wide if nothing stopped it.
    test::Drag(Header(), {date.GetRight(), 8}, {date.x + 10, 8});
    ASSERT_FALSE(m_table.writes.empty());
    // The limit applies to the width written to the source as well as to the picker on screen, so
    // a later list does not start from one that is too narrow.
    EXPECT_GE(m_table.writes.back().width, pickers[0]->GetBestSize().x);
    EXPECT_GE(pickers[0]->GetSize().x, pickers[0]->GetBestSize().x);
}
