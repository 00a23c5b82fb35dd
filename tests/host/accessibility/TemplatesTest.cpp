/*
 * Asks the accessibility templates questions as an assistive client would and compares the answers
 * with what the controls hold and draw. A window is turned into an element id, attributes and
 * actions are queried by that id, and children are reached by index through the attribute that
 * lists them. An id is a window plus an optional descriptor of kind and indexes, so it can outlive
 * the tab or row it names, and several tests ask about elements that are no longer or never were
 * there. The small controls below give fixed answers, which makes the expected numbers computable
 * by hand.
 */
#include "controls/AUTLGridCtrl.h"
#include "controls/AccessibleControls.h"
#include "controls/CustomSlider.h"
#include "support/Fixtures.h"

#include <orvane/accessibility/Names.h>
#include <orvane/accessibility/Queries.h>
#include <orvane/ui/CNOwnerDrawNotebook.h>
#include <orvane/ui/wxVListBoxExtended.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace
{

using Templates = test::GuiTest;

// The smallest control the check box template accepts: it passes itself as the template argument
// and supplies the value the template asks for. The value is fixed, so the tests expect 1 whatever
// presses came before.
class Switch : public AUTLCheckBoxT<Switch, wxPanel>
{
public:
    using AUTLCheckBoxT::AUTLCheckBoxT;
    bool GetValue() const { return true; }
};

/// A list with a header window and a row window, whose columns hold one cell type each.
class TypedList : public AUTLListCtrlT<TypedList, wxControl>
{
public:
    static constexpr int RowHeight = 20;
    static constexpr int ColumnWidth = 200;
    static constexpr std::array Types{CellType::Text, CellType::CheckBox, CellType::Button};

    explicit TypedList(wxWindow* parent)
    {
        Create(parent, wxID_ANY, {}, wxDefaultSize, wxBORDER_NONE, wxDefaultValidator, "list");
        m_header = new wxWindow(this, wxID_ANY, {0, 0}, {300, RowHeight});
        m_rows = new wxWindow(this, wxID_ANY, {0, RowHeight}, {300, 80});
        ConnectChildControls();
        // The second call makes every list in these tests one that was connected twice. A repeated
        // connection must not show in the answers, for instance as a header that lists its
        // children attribute two times.
        ConnectChildControls();
    }

    wxWindow* GetHeaderWindow() const { return m_header; }
    wxWindow* GetRowWindow() const { return m_rows; }
    int GetItemCount() const { return 1000; }
    int GetColumnCount() const { return Types.size(); }
    int GetTopItem() const { return m_top; }
    int GetItemType(int, int column) const { return Types.at(column); }
    long GetItemState(long, long) const { return 0; }
    long GetNextItem(long, int, int) const { return wxNOT_FOUND; }
    bool GetItemRect(long row, wxRect& rect, int code) const { return GetSubItemRect(row, 0, rect, code); }

    bool GetSubItemRect(long row, long column, wxRect& rect, int) const
    {
        // The added 1 leaves room for the header, so the top row starts at y 20, right where the
        // row window begins. With m_top at 0, row 1 of column 1 gives x 200, y 40 and a size of
        // 200 by 20. Rows above the top one get a y of 0 or less.
        rect = wxRect(column * ColumnWidth, (row - m_top + 1) * RowHeight, ColumnWidth, RowHeight);
        return true;
    }

    bool GetColumn(int column, wxListItem& item) const
    {
        item.SetText(wxString::Format("Column %d", column));
        return true;
    }

    bool GetItem(wxListItem& item) const
    {
        item.SetText("cell");
        // Only row 1 is checked, so the check box cell of row 1 reads 1 and that of row 0 reads 0.
        item.SetState(item.GetId() == 1 ? CellType::CheckedState : 0);
        return true;
    }

    int m_top = 0;

private:
    wxWindow* m_header = nullptr;
    wxWindow* m_rows = nullptr;
};

AccessibleId Whole(wxWindow* window)
{
    return NativeView(window).id;
}

AccessibleId Child(const AccessibleId& parent, size_t index, const char* attribute = AX::Children)
{
    // Both value() and at() throw, so an attribute without an answer or an index past the end
    // fails the test here instead of handing on a meaningless id.
    return Ask<AccessibleArray>(parent, attribute).value().at(index).id;
}

/// The first index of each element that an attribute lists.
std::vector<int> Indexes(const AccessibleId& subject, const char* attribute)
{
    const AccessibleArray elements = Ask<AccessibleArray>(subject, attribute).value();
    std::vector<int> indexes;
    for (const AccessibleElement& element : elements)
        indexes.push_back(element.id.descriptor.value().first);
    return indexes;
}

} // namespace

TEST_F(Templates, AControlAnswersItsOwnAttributesAndLeavesTheRest)
{
    const AccessibleId slider = Whole(new CustomSlider(&Frame(), wxID_ANY, 2, 9, {}, {100, 30}));
    EXPECT_THAT(AskAttributeNames(slider),
                ElementsAre("AXValue", "AXMinValue", "AXMaxValue", "AXOrientation"));
    EXPECT_EQ(Ask<wxString>(slider, "AXRoleDescription"), "slide");
    EXPECT_EQ(Ask<wxString>(slider, "AXOrientation"), "AXHorizontalOrientationValue");
    EXPECT_FALSE(AskAttribute(slider, "AXTitle"));
    // Attribute names are matched by case: the same letters in lower case are an unknown
    // attribute.
    EXPECT_FALSE(AskAttribute(slider, "axvalue"));
    EXPECT_THAT(AskActionNames(slider), IsEmpty());
    EXPECT_FALSE(PerformAction(slider, AX::PressAction));

    // A query about a plain child is not answered by its parent.
    EXPECT_FALSE(AskAttribute(Whole(new wxPanel(slider.window)), AX::Role));
}

TEST_F(Templates, APressSendsTheKindsCommandUnlessTheControlIsDisabled)
{
    auto* box = new Switch(&Frame(), 1);
    auto* radio = new RadioButton(&Frame(), 2, "Off");
    std::vector<std::pair<wxEventType, int>> commands;
    for (const auto& type : {wxEVT_CHECKBOX, wxEVT_BUTTON})
        Frame().Bind(
            type, [&](wxCommandEvent& event) { commands.emplace_back(event.GetEventType(), event.GetId()); });

    EXPECT_TRUE(PerformAction(Whole(box), AX::PressAction));
    EXPECT_TRUE(PerformAction(Whole(radio), AX::PressAction));
    EXPECT_FALSE(PerformAction(Whole(box), "AXShowMenu"));
    box->Disable();
    // The result is not looked at here. What counts is the list of commands below, which holds one
    // entry for the box and one for the radio button, so the press on the disabled box sent none.
    PerformAction(Whole(box), AX::PressAction);

    EXPECT_THAT(commands, ElementsAre(testing::Pair(wxEVT_CHECKBOX, 1), testing::Pair(wxEVT_BUTTON, 2)));
    EXPECT_EQ(Ask<int>(Whole(box), AX::Value), 1);
    EXPECT_EQ(Ask<bool>(Whole(box), AX::Enabled), false);
}

TEST_F(Templates, ANotebookAnswersOnlyForTabsThatExist)
{
    auto* book = new CNOwnerDrawNotebook;
    book->Create(&Frame(), wxID_ANY);
    EXPECT_FALSE(AskAttribute(Whole(book), AX::Value));
    EXPECT_FALSE(AskAttribute(Whole(book), AX::Contents));

    for (const char* title : {"One", "Two"})
        book->AddPage(new wxPanel(book), title);
    ShowAlone(book);
    const AccessibleId second = Child(Whole(book), 1, AX::Tabs);
    EXPECT_TRUE(PerformAction(second, AX::PressAction));
    EXPECT_EQ(Ask<int>(Whole(book), AX::Value), 1);

    // The id in `second` now names a tab that is gone. It is asked about together with a freshly
    // made id of the same index, and both must go unanswered and refuse the press, so a client
    // that kept an old id gets no wrong tab.
    book->DeletePage(1);
    for (const AccessibleId& tab : {second, AccessibleId{book, AccessibleDescriptor{1, -1}}})
    {
        EXPECT_EQ(Ask<wxString>(tab, AX::Title), std::nullopt);
        EXPECT_FALSE(PerformAction(tab, AX::PressAction));
    }
}

TEST_F(Templates, AListBoxReportsEverySelectedRowAndPlacesOnlyThoseInView)
{
    auto* box = new wxVListBoxExtended(&Frame(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLB_MULTIPLE);
    for (int row = 0; row < 50; ++row)
        box->AddItem({});
    ShowAlone(box, {200, 200});
    box->Select(1);
    box->Select(40);
    // Row 0 must be the first in view: then the number of visible children equals the end of the
    // visible range, row 1 has a place on the screen, and row 40 lies below the 200 pixels of the
    // box.
    box->ScrollToRow(0);

    const AccessibleId list = Child(Whole(box), 0);
    EXPECT_THAT(Indexes(list, AX::SelectedChildren), ElementsAre(1, 40));
    EXPECT_EQ(Indexes(list, AX::VisibleChildren).size(), box->GetVisibleRowsEnd());
    for (int row : {1, 2, 40})
        EXPECT_EQ(Ask<bool>(Child(list, row), AX::Selected), row != 2) << row;
    EXPECT_TRUE(AskFrame(Child(list, 1)));
    EXPECT_FALSE(AskFrame(Child(list, 40)));
    // The box has rows 0 to 49, so these are the nearest indexes outside it at either end.
    for (int row : {-1, 50})
        EXPECT_FALSE(AskAttribute({box, AccessibleDescriptor{ListAnswers::RowKind, row}}, AX::Role));
}

TEST_F(Templates, AListShowsItsHeaderRowsAndTypedCells)
{
    auto* list = new TypedList(&Frame());
    // The columns start at x 0, 200 and 400. A width of 300 shows the first whole and the second
    // in part, so two columns count as visible, and the frame of the second is still expected at
    // its full 200 pixels.
    ShowAlone(list, {300, 100});
    const AccessibleId outline = Child(Whole(list), 0);
    const AccessibleId rows = Child(outline, 0);
    const AccessibleId header = Child(outline, 1);
    ASSERT_EQ(rows, Whole(list->GetRowWindow()));
    EXPECT_THAT(Indexes(outline, AX::SelectedColumns), ElementsAre(0, 1, 2));
    EXPECT_THAT(Indexes(outline, AX::VisibleColumns), ElementsAre(0, 1));
    EXPECT_EQ(Ask<wxString>(Child(header, 1), AX::Title), "Column 1");
    EXPECT_EQ(AskFrame(Child(header, 1)), wxRect(list->ClientToScreen({200, 0}), wxSize(200, 20)));
    EXPECT_THAT(AskAttributeNames(header), Contains("AXChildren").Times(1));

    const AccessibleId check = Child(Child(rows, 1), 1);
    EXPECT_EQ(Ask<wxString>(check, AX::Role), "AXCheckBox");
    EXPECT_EQ(Ask<int>(check, AX::Value), 1);
    EXPECT_EQ(Ask<int>(Child(Child(rows, 0), 1), AX::Value), 0);
    EXPECT_THAT(AskAttributeNames(check), Not(Contains("AXFocused")));
    EXPECT_THAT(AskAttributeNames(Child(Child(rows, 1), 2)),
                testing::AllOf(Contains("AXTitle"), Not(Contains("AXValue"))));
    EXPECT_THAT(AskAttributeNames({list, AccessibleDescriptor{ListCtrlAnswers::CellKind, 0, -1}}), IsEmpty());
}

TEST_F(Templates, AListAnnouncesTheRowsInViewWhenTheyMoveAndLetsTheEventGoOn)
{
    auto* list = new TypedList(&Frame());
    ShowAlone(list, {300, 100});
    wxWindow* rows = list->GetRowWindow();
    // Lets the template note which rows are in view before the observer is set, so that the next
    // update without a scroll has nothing to announce.
    rows->UpdateWindowUI();
    int updates = 0;
    rows->Bind(wxEVT_UPDATE_UI, [&](wxUpdateUIEvent&) { ++updates; });
    list->ConnectChildControls(); // The template's handler now comes before the one above.

    std::vector<int> announced;
    const ElementObserver before = SetElementObserver([&](const AccessibleElement& element) {
        if (element.id.descriptor->kind == ListAnswers::RowKind)
            announced.push_back(element.id.descriptor->first);
    });
    rows->UpdateWindowUI();
    // The row window is 80 pixels high and a row takes 20, so four rows are in view from here on:
    // 500 to 503.
    list->m_top = 500;
    rows->UpdateWindowUI();
    // The observer refers to a local vector, so the earlier one has to be back before this
    // function returns.
    SetElementObserver(before);

    EXPECT_THAT(announced, ElementsAre(500, 501, 502, 503));
    // Handlers bound later run first, so the counter is reached only if the template's handler
    // skips the event. Both updates must arrive, the one that announced nothing and the one that
    // did.
    EXPECT_EQ(updates, 2);
    list->Destroy();
}

TEST_F(Templates, AGridsCellsLieWhereTheyAreDrawnAndFollowTheirEditors)
{
    auto* grid = new AUTLGridCtrl(&Frame());
    grid->CreateGrid(60, 12);
    grid->SetCellValue(50, 10, "far");
    grid->SetCellEditor(50, 10, new wxGridCellChoiceEditor(wxSplit("far,near", ',')));
    grid->SelectRow(5);
    grid->SelectRow(2, true);
    // This block covers two of the twelve cells of row 7, so the row is not a selected row. Rows 5
    // and 2 are, and they are listed in ascending order though 5 was selected first.
    grid->SelectBlock(7, 0, 7, 1, true);
    ShowAlone(grid, {400, 240});
    // The far cell forces the grid to scroll both ways, so a frame computed without the scroll
    // offset would not match. The check below turns the screen position back into the unscrolled
    // coordinates that CellToRect uses.
    grid->MakeCellVisible(50, 10);
    test::WaitUntilDrawn(grid);

    const AccessibleId outline = Child(Whole(grid), 0);
    const AccessibleId cell = Child(Child(outline, 50), 10);
    EXPECT_THAT(Indexes(outline, AX::SelectedRows), ElementsAre(2, 5));
    EXPECT_EQ(Ask<wxString>(cell, AX::Value), "far");
    const wxPoint corner = grid->GetGridWindow()->ScreenToClient(AskFrame(cell).value().GetTopLeft());
    EXPECT_EQ(grid->CalcUnscrolledPosition(corner), grid->CellToRect(50, 10).GetTopLeft());

    grid->SetGridCursor(50, 10);
    grid->EnableCellEditControl();
    EXPECT_EQ(Ask<AccessibleArray>(Child(outline, 50), AX::Children)->at(10).cellType,
              static_cast<int>(0x8000000B));
    // While its editor is open the cell does not list a value of its own.
    EXPECT_THAT(AskAttributeNames(cell), Not(Contains("AXValue")));
    grid->DisableCellEditControl();
}
