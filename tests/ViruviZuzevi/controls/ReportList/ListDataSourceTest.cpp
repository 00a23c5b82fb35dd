/*
 * Runs the report list on a data source: it asks Source for columns, texts, colours and edit
 * choices and writes column changes back, while Sink hears what the operator does. A test sets up
 * the source and then calls Start, since Initialize reads the columns. Moving, hiding and dragging
 * are checked on the titles shown and often on the positions stored in the source, because the two
 * must agree. A few tests use the list without a source or the drag target on its own.
 */
#include "ListFixture.h"

#include "controls/ReportList/CColumnLabelDragTarget.h"

#include <orvane/framework/Files.h>

namespace real = test::real;

namespace
{

/// A cell reads as its column's key and its row.
struct Source : IDataZqListCtrl
{
    struct Column
    {
        wxString key;
        long position;
        long flags = 0;
        long width = 100;
    };

    // Index, position and place on screen all differ. "lead" has position 9 but comes first as
    // Leading, "end" has 0 but comes last as Trailing, and of the two at position 2 the later one,
    // "date", goes first. The result is StartOrder.
    std::vector<Column> columns = {
        {"end", 0, ZqListColumn::Trailing}, {"title", 1}, {"hidden", ZqListColumn::Hidden},
        {"size", 2, wxLIST_FORMAT_RIGHT},   {"date", 2},  {"lead", 9, ZqListColumn::Leading}};
    long rowCount = 50;
    long failingRow = NoRow;
    wxWindow* dragWindow = nullptr;
    Source* nested = nullptr;
    /// The last row of the latest cache hint, and whether a row beyond it was asked for.
    long hintedTo = NoRow;
    bool askedBeyondHint = false;

    long RowCacheHint(long, long to) override
    {
        hintedTo = to;
        return 0;
    }
    long ListGetInfo(long& rows, wxString& sortKey, bool& ascending, wxImageList*&) override
    {
        rows = rowCount;
        sortKey = "title";
        ascending = true;
        return 0;
    }
    long RowGetText(long row, const wxString& key, wxString& text) override
    {
        EXPECT_LT(row, rowCount);
        // Once set the flag stays, so one look at it after drawing covers every text asked for
        // until then.
        askedBeyondHint |= row > hintedTo;
        text = wxString::Format("%s %ld", key, row);
        // The text is filled in even on failure, so the list has to go by the result and not by
        // the text.
        return row == failingRow ? -5 : 0;
    }
    long RowGetInfo(long row, const wxString&, wxColour&, wxColour& back, wxFont*&, long&,
                    enumZqListCtrlEditType&, wxString&) override
    {
        if (row == 1)
            back = *wxYELLOW;
        return 0;
    }
    long RowEditGetInfo(long, const wxString&, enumZqListCtrlEditType& kind, long& count) override
    {
        kind = ZqListEdit_TextOrChoice;
        count = 2;
        return 0;
    }
    long RowEditGetPossibleText(long, const wxString& key, long choice, wxString& text, long&) override
    {
        // A choice reads like the cell in that row, so choice 1 of "title" is "title 1".
        return RowGetText(choice, key, text);
    }
    long RowGetSubTable(long, IDataZqListCtrl*& table) override
    {
        table = nested;
        return 0;
    }
    long HeaderGetInfo(long& count) override
    {
        count = std::ssize(columns);
        return 0;
    }
    long HeaderGetColumnText(long column, wxString& key, wxString& title) override
    {
        // This result comes back from the popup command that tries to add a column the source does
        // not have.
        if (column >= std::ssize(columns))
            return -7;
        key = title = columns[column].key;
        return 0;
    }
    long HeaderGetColumnInfo(long column, long& width, long& flags, long& position, long&) override
    {
        // Both sides must name the three fields in the same order, as they are paired by place.
        std::tie(width, flags, position) =
            std::tie(columns[column].width, columns[column].flags, columns[column].position);
        return 0;
    }
    long HeaderSetColumnInfo(long column, long width, long flags, long position, long) override
    {
        // The new entry is built in full, with the old key, before it replaces the old one. The
        // values follow the order of the fields in Column.
        columns[column] = {columns[column].key, position, flags, width};
        return 0;
    }
    long getColumnDragWindow(wxWindow** window) override
    {
        *window = dragWindow;
        return 0;
    }
};

struct Sink : IEventsZqListCtrl
{
    std::vector<std::pair<int, long>> notices;

    long OnUIEvent(enumZqListCtrlUIEventTypes type, long value) override
    {
        notices.emplace_back(type, value);
        // Handled keeps the list from sending the event on to its parent.
        return Handled;
    }
};

/// A base of the fixture, so that both outlive the list.
struct SourceAndSink
{
    Source m_source;
    Sink m_sink;
};

class ListDataSource : protected SourceAndSink, public ListTest
{
protected:
    using Notices = std::vector<std::pair<int, long>>;

    // Call this after the source has been set up. Notices that arise from building and first
    // drawing the list are thrown away, so a test begins with none.
    void Start()
    {
        MakeEmptyList(wxLC_REPORT | wxLC_VIRTUAL | wxLC_HRULES);
        m_source.dragWindow = &Page();
        ASSERT_EQ(List().Initialize(&m_source, &m_sink), 0);
        test::WaitUntilDrawn(&List());
        Noticed();
    }

    // Pumps first, as a notice may come from a posted event, then empties the store, so each call
    // gives just what is new.
    Notices Noticed()
    {
        test::Pump();
        return std::exchange(m_sink.notices, {});
    }

    /// A press on a title returns only when the drag has ended, so the rest runs from a timer.
    void DragTitle(
        wxPoint from, wxPoint to, const std::function<void()>& beforeRelease = [] {})
    {
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            // Until the header holds the mouse the drag has not begun, so the timer tries again 5
            // ms later.
            if (!Header().HasCapture())
                return;
            // Stops before the pointer moves, since the steps below may run events and a further
            // tick would start them again.
            timer.Stop();
            real::MoveTo(Header(), to);
            beforeRelease();
            real::Release();
        });
        real::Focus(List());
        real::MoveTo(Header(), from);
        timer.Start(5);
        real::Press();
        // However the drag ended, dropped, cancelled or with the list gone, the mouse must be free
        // again.
        EXPECT_EQ(wxWindow::GetCapture(), nullptr);
    }

    int ImageOfTitle(int col) { return RowWindow().GetColumnHeader(col).GetImage(); }
};

const std::vector<std::string> StartOrder = {"lead", "title", "date", "size", "end"};

} // namespace

TEST_F(ListDataSource, ColumnsAndRowsComeFromTheSource)
{
    m_source.failingRow = 2;
    Start();
    EXPECT_FALSE(m_source.askedBeyondHint);
    EXPECT_EQ(Titles(), StartOrder);
    EXPECT_EQ(List().GetItemCount(), 50);
    EXPECT_EQ(List().GetItemText(7, 3), "size 7");
    // Row 2 is the failing one. Its text must not appear.
    EXPECT_EQ(List().GetItemText(2, 3), "(error)");
    EXPECT_EQ(ImageOfTitle(1), 1);
    EXPECT_EQ(PixelAt(test::Capture(&RowWindow()), Cell(1, 0) + wxPoint(40, 0)), *wxYELLOW);

    long row = NoRow;
    int flags = 0;
    CStdString key;
    List().HitTest(Cell(4, 2), row, flags, &key);
    // The hit test takes screen columns: the third one shown is "date".
    EXPECT_EQ(row, 4);
    EXPECT_EQ(key, L"date");
    // This index counts in the source, hidden columns included, so "date" is 4 here though it is
    // shown as column 2.
    EXPECT_EQ(List().FindColHdrIndex("date"), 4);
    // There is no column 9, so there is nothing to ask the source for.
    EXPECT_EQ(List().OnGetItemAttr(0, 9), nullptr);

    bool freeText = false;
    wxArrayString choices;
    List().OnGetEditPossibleValues(0, 1, freeText, choices);
    // Text or choice means that the operator may also type a value that is not in the list.
    EXPECT_TRUE(freeText);
    EXPECT_EQ(wxJoin(choices, ','), "title 0,title 1");

    // Row 40 no longer exists once the source has 10 rows, and the selection must drop it when the
    // list is told.
    Select({3, 40});
    m_source.rowCount = 10;
    List().Invalidate(ProfilesListCtrl::RowsChanged);
    EXPECT_EQ(Selected(), Rows{3});
}

TEST_F(ListDataSource, TheSinkHearsTheOperatorInPlaceOfTheParent)
{
    Start();
    test::ClickAt(RowWindow(), Cell(2));
    // The first number is the event type passed to the sink, the second its value.
    EXPECT_EQ(Noticed(), (Notices{{1, 0}, {1, 0}}));
    test::SendMouse(RowWindow(), wxEVT_RIGHT_DOWN, Cell(2));
    test::PressKey(RowWindow(), WXK_RETURN);
    EXPECT_EQ(Noticed(), (Notices{{7, 0}, {8, 0}}));
    test::Drag(RowWindow(), Cell(2), Cell(5));
    EXPECT_THAT(Noticed(), testing::Contains(std::pair{12, 0L}));

    // One pixel is not enough to move the column, so the title counts as clicked. The notice
    // carries column 1, and the sort image changes from 1 to 0.
    DragTitle({150, 10}, {151, 10});
    EXPECT_EQ(Noticed(), (Notices{{10, 1}})) << "a title that stays is clicked";
    EXPECT_EQ(ImageOfTitle(1), 0);
    EXPECT_EQ(Heard(), Lines{});
}

TEST_F(ListDataSource, WidthsAreWrittenBack)
{
    Start();
    // The columns are 100 wide, so "title" ends at x 200. Pulling that border 40 to the right
    // makes it 140.
    test::Drag(Header(), {200, 10}, {240, 10});
    EXPECT_EQ(m_source.columns[1].width, 140);
    EXPECT_EQ(Noticed(), (Notices{{3, 0}, {3, 0}}));

    List().SetColumnWidth(0, 5);
    List().autoAdjustColWidth(1);
    List().UpdateColVisibleState();
    std::vector<long> columns;
    std::vector<long> widths;
    List().GetOrderedColumnWidth(columns, widths);
    // The source's indexes in the order shown: lead, title, date, size, end.
    EXPECT_EQ(columns, (Rows{5, 1, 4, 3, 0}));
    // A width of 5 was asked for, but the list does not make the column narrower than 15.
    EXPECT_EQ(widths[0], 15);
    // Two-digit rows have the widest texts. The column gets that width and 10 pixels around it.
    EXPECT_NEAR(widths[1], RowWindow().GetTextExtent("title 40").x + 10, 2);
}

TEST_F(ListDataSource, PopupCommandsAddMoveAndDeleteColumns)
{
    Start();
    // The steps build on each other. "lead" cannot move further left and there is no column 9, so
    // the first two change nothing and still give 0. Add commands count in the source: 2 is
    // "hidden", which goes in before the trailing "end".
    const struct
    {
        long col, command;
        Lines titles;
    } steps[] = {
        {0, ProfilesListCtrl::MoveLeftCommand, StartOrder},
        {9, ProfilesListCtrl::DeleteColumnCommand, StartOrder},
        {1, ProfilesListCtrl::MoveRightCommand, {"lead", "date", "title", "size", "end"}},
        {3, ProfilesListCtrl::DeleteColumnCommand, {"lead", "date", "title", "end"}},
        {NoColumn, ProfilesListCtrl::FirstAddCommand + 2, {"lead", "date", "title", "hidden", "end"}}};
    for (const auto& step : steps)
    {
        EXPECT_EQ(List().ExecHeaderPopupCmp(step.col, step.command), 0);
        EXPECT_EQ(Titles(), step.titles);
    }
    EXPECT_EQ(m_source.columns[3].position, ZqListColumn::Hidden);
    EXPECT_EQ(List().ExecHeaderPopupCmp(0, ProfilesListCtrl::FirstAddCommand + 20), -7);
}

TEST_F(ListDataSource, PopupOffersWhatItsStateAllows)
{
    struct ListWithPopup : ProfilesListCtrl
    {
        using ProfilesListCtrl::ProfilesListCtrl;

        long CalcHeaderPopupState(long, HEADER_POPUP_STATE& state) override
        {
            // Flags that are not named keep their defaults, so the menu must come without a Move
            // Left entry.
            state = {.addable = {{"Hidden", 2}}, .canDelete = true};
            return 0;
        }
        bool DoPopupMenu(wxMenu* menu, int, int) override
        {
            EXPECT_EQ(menu->FindItem("Move Left"), wxNOT_FOUND);
            EXPECT_EQ(menu->FindItem("Delete"), DeleteColumnCommand);
            // Sends the entry's event directly, as a real menu would wait for the operator.
            return menu->SendEvent(menu->FindItem("Hidden"));
        }
    };
    Adopt(new ListWithPopup(&Page(), ListId, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_VIRTUAL));
    // The sink may be null.
    List().Initialize(&m_source, nullptr);
    List().ShowHeaderPopup(2);
    // The popup was opened for column 2, so the new column goes in at that place, in front of
    // "date".
    EXPECT_EQ(Titles(), (Lines{"lead", "title", "hidden", "date", "size", "end"}));
}

TEST_F(ListDataSource, DraggedTitleMovesItsColumn)
{
    Start();
    DragTitle({150, 10}, {430, 10}, [&] {
        test::Screenshot(&Page(), "list-column-drag");
        // x 430 is nearest to the border at 400, between "size" and "end". The red marks must be
        // there, above and below the title, and not at the pointer.
        const wxPoint tip = List().GetPosition() + wxPoint(400, 0);
        const wxImage shot = test::Capture(&Page());
        EXPECT_EQ(PixelAt(shot, tip + wxPoint(0, -6)), *wxRED);
        EXPECT_EQ(PixelAt(shot, tip + wxPoint(0, Header().GetSize().y + 6)), *wxRED);
    });
    // The border before "end" has index 4, but taking "title" out of place 1 moves the rest down
    // by one, so it lands at 3.
    EXPECT_EQ(Titles(), (Lines{"lead", "date", "size", "title", "end"}));
    EXPECT_EQ(m_source.columns[1].position, 3);
    EXPECT_THAT(ReadWholeFile(test::Home() / "DragAndDrop.out").value_or(""),
                testing::HasSubstr("swap 1 <-> 3\r\n"));

    // "title" is now at 300 to 400. 130 is nearest to the border at 100, behind "lead", which
    // brings back the first order.
    DragTitle({350, 10}, {130, 10});
    EXPECT_EQ(Titles(), StartOrder);
}

TEST_F(ListDataSource, TitleDraggedOutRemovesItsColumnUnlessEscapeIsPressed)
{
    Start();
    // y 120 is well below the titles. Escape while the button is down ends the drag, so the
    // release that follows must not remove the column.
    DragTitle({150, 10}, {150, 120}, [] { real::PressKey(WXK_ESCAPE); });
    EXPECT_EQ(Titles(), StartOrder);
    DragTitle({150, 10}, {150, 120});
    EXPECT_EQ(Titles(), (Lines{"lead", "date", "size", "end"}));
    EXPECT_EQ(m_source.columns[1].position, ZqListColumn::Hidden);
}

TEST_F(ListDataSource, TheLastColumnCannotBeDraggedOut)
{
    // Leaves "end" as the single column. A list without columns could not be given one by its
    // titles, so the drag ends in a message.
    m_source.columns.resize(1);
    Start();
    test::ExpectMessage("Can not remove the column.");
    DragTitle({50, 10}, {50, 120});
    EXPECT_EQ(Titles(), Lines{"end"});
}

TEST_F(ListDataSource, WithoutASourceTheParentHearsOfADraggedOutTitle)
{
    const wxEventTypeTag<wxCommandEvent> removal(wxNewEventType());
    MakeList(3).EnableColumnDrag(removal);
    void* payload = nullptr;
    Page().Bind(removal, [&](wxCommandEvent& event) { payload = event.GetClientData(); });
    DragTitle({ColumnWidth + 40, 10}, {ColumnWidth + 40, 120});
    // The client data is a number and not an address. Its low part is 1, the index of the dragged
    // column B.
    EXPECT_EQ(wxPtrToUInt(payload), 0xFFFF0001);
    // The list just reports. Removing the column is left to the parent.
    EXPECT_EQ(Titles(), (Lines{"A", "B", "C"}));
}

TEST_F(ListDataSource, DragEndsWhenTheListIsDestroyed)
{
    Start();
    // The list goes while its header still holds the mouse. The press must return all the same,
    // and the column stays in the source, although a release at this point would have removed it.
    DragTitle({150, 10}, {150, 120}, [&] { List().Destroy(); });
    EXPECT_EQ(m_source.columns[1].position, 1);
}

TEST_F(ListDataSource, DropTargetIsTheNearestBorder)
{
    const CColumnLabelDragTarget target({100, 100, 100}, {400, 23}, 0, {150, 10});
    EXPECT_EQ(target.GetStartIndex(), 1);
    // The borders are at 0, 100, 200 and 300. A point left of them counts as the first, 50 is half
    // way and goes to the left, and the right end of three columns is reported as 4.
    for (const auto& [x, border] : {std::pair{-30, 0}, {50, 0}, {90, 1}, {240, 2}, {290, 4}})
        EXPECT_EQ(target.searchLabelIndex(x), border) << x;
    // Borders 1 and 2 are the two sides of column 1 itself, so a drop there leaves it in place. 4
    // makes it the last, index 2.
    for (const auto& [border, index] : {std::pair{0, 0}, {1, 1}, {2, 1}, {4, 2}})
        EXPECT_EQ(ColumnIndexAfterDrop(1, border, 3), index) << border;
    // Scrolled by 60, the point at 150 is at 210 in the columns and so in the third.
    EXPECT_EQ(CColumnLabelDragTarget({100, 100, 100}, {400, 23}, 60, {150, 10}).GetStartIndex(), 2);
}

TEST_F(ListDataSource, DrawsANestedTableAndThePictureOfDraggedRows)
{
    Source nested;
    nested.rowCount = 4;
    // The width of -1 asks for a column fitted to its texts; the other has a fixed 80.
    nested.columns = {{"media", 0, 0, -1}, {"pages", 1, wxLIST_FORMAT_RIGHT, 80}};
    Start();
    m_source.nested = &nested;
    int lines = 0;
    EXPECT_TRUE(List().OnGetLongItem(0, lines));
    EXPECT_EQ(lines, -7);

    const int height = RowWindow().GetLineHeight();
    wxBitmap canvas(400, 7 * height);
    wxMemoryDC dc(canvas);
    dc.Clear();
    List().OnDrawLongPart(0, &dc, wxRect(canvas.GetSize()));
    // The fitted width is that of the longest text with 6 pixels around it, measured with the font
    // the drawing left in the DC.
    const int fitted = dc.GetTextExtent("media 0").x + 6;
    // The bitmap has to leave the DC before it can be read as an image.
    dc.SelectObject(wxNullBitmap);
    const wxImage picture = canvas.ConvertToImage();
    const wxColour grid(90, 90, 90);
    // The left edge of the table: one title line and four rows, and the pixel of the closing line.
    EXPECT_EQ(CountPixels(picture, {107, 0, 1, 7 * height}, grid), 5 * height + 1);
    // The top edge, half a line down: both columns and the three vertical lines around and between
    // them.
    EXPECT_NEAR(CountPixels(picture, {0, height / 2, 400, 1}, grid), fitted + 80 + 3, 1);
    EXPECT_EQ(PixelAt(picture, {108, height / 2 + 1}), wxColour(192, 192, 192));

    Select({0, 2, 4, 6, 8});
    wxBitmap dragged;
    EXPECT_EQ(List().GetDragBitmap(&dragged), 0);
    // Five rows are selected but the picture is four lines high, so it does not simply grow with
    // the selection.
    EXPECT_EQ(dragged.GetSize(), wxSize(100, 4 * height));
    EXPECT_NE(dragged.GetMask(), nullptr);
}
