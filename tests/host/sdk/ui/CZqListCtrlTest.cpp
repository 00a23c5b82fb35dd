#include "support/Fixtures.h"
#include "support/Input.h"

#include <orvane/ui/CZqListCtrl.h>
#include <orvane/ui/CZqListCtrlFilters.h>

#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/textctrl.h>

using testing::ElementsAre;
using testing::Pair;

namespace
{

/// A table in memory, which records what the list writes back.
class Table : public IDataZqListCtrl
{
public:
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
        for (int column = 0; column < std::ssize(columns); ++column)
        {
            if (columns[column].key == key && row >= 0 && row < std::ssize(rows))
                text = rows[row].at(column);
        }
        return 0;
    }

    long RowGetInfo(long, const wxString&, wxColour&, wxColour&, wxFont*&, long&, enumZqListCtrlEditType&,
                    wxString&) override
    {
        return 0;
    }

    long RowGetSubTable(long row, IDataZqListCtrl*& table) override
    {
        const auto sub = subTables.find(row);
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
        columns.at(column).filterText = text;
        writes.push_back({column, width, position, true, text, exact});
        return 0;
    }

    long GetFilterChoices(const wxString&, wxArrayString& list) override
    {
        for (const wxString& choice : choices)
            list.Add(choice);
        return 0;
    }
};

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
        events.emplace_back(type, value);
        return Handled;
    }
};

class ZqList : public test::GuiTest
{
protected:
    ZqList()
    {
        m_table.columns = {Column("title", 1, ZqListFilter_Text), Column("status", 0, ZqListFilter_Choice),
                           Column("hidden", ZqListColumn::Hidden), Column("date", 2, ZqListFilter_Date)};
        for (int row = 0; row < 50; ++row)
            m_table.rows.push_back({wxString::Format("Job %d", row), row % 2 ? "Done" : "Held", "x", "2026-12-01"});
        m_table.sortKey = "title";
        m_table.choices = {"Done", "Held"};
    }

    CZqListCtrl& MakeList()
    {
        m_list = new CZqListCtrl(&Frame(), wxID_ANY);
        m_list->Initialize(&m_table, &m_sink);
        ShowAlone(m_list, {500, 300});
        return *m_list;
    }

    wxWindow& Header() { return *m_list->GetHeaderWindow(); }
    wxWindow& Rows() { return *m_list->GetRowWindow(); }

    /// The middle of a row, in the row window.
    wxPoint RowPoint(long row)
    {
        wxRect rect;
        EXPECT_TRUE(m_list->GetSubItemRect(row, 0, rect));
        return rect.GetPosition() - Rows().GetPosition() + wxPoint(40, rect.height / 2);
    }

    /// The middle of a shown column's title, in the header window.
    wxPoint TitlePoint(int shown)
    {
        wxRect rect;
        EXPECT_TRUE(m_list->GetSubItemRect(0, shown, rect));
        return {rect.x + rect.width / 2, 8};
    }

    Table m_table;
    Sink m_sink;
    CZqListCtrl* m_list = nullptr;
};

std::vector<wxString> ShownTitles(const CZqListCtrl& list)
{
    std::vector<wxString> titles;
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
    return list.GetItem(item) ? item.GetText() : "<none>";
}

} // namespace

TEST(ZqListColumnRules, ColumnsMoveAndToggleWithTheirPositionsRenumbered)
{
    ZqListColumns columns = {Column("a", 2), Column("b", ZqListColumn::Hidden), Column("c", 0), Column("d", 5)};
    EXPECT_THAT(ShownOrder(columns), ElementsAre(2, 0, 3));

    EXPECT_THAT(MoveShownColumn(columns, 0, 2), ElementsAre(0, 3, 2));
    EXPECT_THAT(ShownOrder(columns), ElementsAre(0, 3, 2));

    EXPECT_THAT(ToggleColumn(columns, 1), ElementsAre(1));
    EXPECT_EQ(columns[1].position, 3);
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
    EXPECT_EQ(JoinDateFilter(from, {}), "2026-12-01#" + wxGetTranslation("Filter_To"));
    EXPECT_EQ(JoinDateFilter({}, to), wxGetTranslation("Filter_From") + "#2026-12-24");
    EXPECT_EQ(JoinDateFilter({}, {}), "");

    const auto [readFrom, readTo] = SplitDateFilter(wxGetTranslation("Filter_From") + "#2026-12-24");
    EXPECT_FALSE(readFrom.IsValid());
    EXPECT_EQ(readTo, to);
    EXPECT_FALSE(SplitDateFilter("2026-12-01").first.IsValid());
}

TEST_F(ZqList, ShowsTheColumnsByPositionAndAsksOnlyForThem)
{
    auto& list = MakeList();
    EXPECT_THAT(ShownTitles(list), ElementsAre("Status", "Title", "Date"));
    EXPECT_EQ(list.GetItemCount(), 50);
    EXPECT_EQ(CellText(list, 3, 1), "Job 3");
    EXPECT_EQ(CellText(list, 3, 0), "Done");
    EXPECT_EQ(CellText(list, 50, 0), "<none>");
    test::Screenshot(&list, "host-list");
}

TEST_F(ZqList, AClickOnATitleReportsTheSourcesColumn)
{
    MakeList();
    test::ClickAt(Header(), TitlePoint(1));
    EXPECT_THAT(m_sink.events, ElementsAre(Pair(ZqListEvent_HeaderClick, 0)));
}

TEST_F(ZqList, RowsAreSelectedByClicksAndKeysAndReported)
{
    auto& list = MakeList();
    test::ClickAt(Rows(), RowPoint(2));
    test::ClickAt(Rows(), RowPoint(4), wxMOD_SHIFT);
    test::ClickAt(Rows(), RowPoint(3), wxMOD_CONTROL);
    EXPECT_EQ(list.GetSelectedItemCount(), 2);
    EXPECT_EQ(list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 2);
    EXPECT_EQ(list.GetNextItem(2, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 4);
    EXPECT_EQ(list.GetNextItem(4, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), -1);
    EXPECT_EQ(list.GetSelection().focusedRow, 3);
    EXPECT_EQ(m_sink.events.size(), 3u);

    test::PressKey(Rows(), WXK_DOWN);
    EXPECT_EQ(list.GetSelection(), CZqListSelection::Only(4));
    m_sink.events.clear();
    test::SendMouse(Rows(), wxEVT_LEFT_DCLICK, RowPoint(4));
    EXPECT_THAT(m_sink.events, testing::Contains(Pair(ZqListEvent_Activated, 4)));

    list.SetItemState(7, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    EXPECT_EQ(list.GetSelectedItemCount(), 2);
    CZqListSelection selection;
    selection.Select(1);
    list.SetSelection(selection);
    EXPECT_EQ(list.GetSelection(), selection);
}

TEST_F(ZqList, NewRowsDropTheSelectionAndFewerRowsAreNeverAskedFor)
{
    auto& list = MakeList();
    list.SetSelection(CZqListSelection::Only(40));
    m_table.rows.resize(10);
    list.Invalidate(ZqListInvalidate::Order);
    EXPECT_EQ(list.GetItemCount(), 10);
    EXPECT_EQ(list.GetSelectedItemCount(), 0);
    EXPECT_THAT(m_sink.events, ElementsAre(Pair(ZqListEvent_SelectionChanged, -1)));

    // A source that changes its rows without a word is read again when the list draws.
    m_table.rows.resize(5);
    test::WaitUntilDrawn(&Rows());
    Rows().Refresh();
    Rows().Update();
    EXPECT_EQ(list.GetItemCount(), 5);
}
