/*
 * Opens in-place editors on list cells, ends them in several ways and checks the events the page
 * hears, the stored text and whether an editor is left. The shared fixture makes 100 editable
 * rows; most tests then open column 2 with EditAndType and finish with a key, a click, a loss of
 * focus or the removal of the row. Heard() empties the log when it is read, so an expected list
 * covers what came since the previous read.
 */
#include "ListFixture.h"

#include "controls/ReportList/ListEditors.h"

namespace real = test::real;

namespace
{

class ListEditing : public ListTest
{
protected:
    ListEditing()
    {
        MakeList(100, wxLC_EDIT_LABELS);
        real::Focus(List());
    }

    bool IsEditing() { return !test::FindAll<wxTextCtrl>(&List()).empty(); }
    wxTextCtrl& Editor() { return test::Find<wxTextCtrl>(&List()); }

    // Typing replaces the old text, because a new editor starts with its whole text selected. An
    // empty text types nothing and leaves the cell's text as it was.
    void EditAndType(long row, const char* text)
    {
        List().Edit(row, 2);
        test::WaitUntilDrawn(&List());
        real::Type(text);
    }

    void OnEdited(const std::function<void(wxListEvent&)>& handler)
    {
        // Page() has bound its logging handler by now, and wxWidgets calls the handler bound last
        // first. So this one runs before the event is noted, and Skip() lets the event go on to
        // the log, vetoed or not.
        Page().Bind(
            wxEVT_LIST_END_LABEL_EDIT,
            [handler](wxListEvent& event) {
                handler(event);
                event.Skip();
            },
            ListId);
    }
};

} // namespace

TEST_F(ListEditing, SlowSecondClickEditsTheCellOfAScrolledList)
{
    RowWindow().Scroll(0, 10);
    real::Click(RowWindow(), Cell(14, 2));
    // The second click on the row starts the edit after a delay, hence the wait.
    real::Click(RowWindow(), Cell(14, 2));
    ASSERT_TRUE(test::WaitUntil([&] { return IsEditing(); }));
    EXPECT_EQ(Heard().back(), "edit 14/2");
    test::Screenshot(&List(), "list-editing");

    const int height = RowWindow().GetLineHeight();
    EXPECT_EQ(Editor().GetRect(),
              wxRect(2 * ColumnWidth + 1, 4 * height, List().GetColumnWidth(2) - 1, height));
    EXPECT_EQ(Editor().GetStringSelection(), "c14");

    real::Type("new");
    real::PressKey(WXK_RETURN);
    EXPECT_EQ(Heard(), Lines{"edited 14/2 new"});
    EXPECT_EQ(List().GetItemText(14, 2), "new");
    EXPECT_FALSE(IsEditing());
    EXPECT_TRUE(RowWindow().HasFocus());
}

TEST_F(ListEditing, NoEditorOpensOnceTheRowOrTheFocusHasGone)
{
    constexpr int LongerThanTheRenameDelay = 600;
    wxFocusEvent focusLoss(wxEVT_KILL_FOCUS);
    const std::function<void()> interruptions[] = {[&] { List().DeleteItem(3); },
                                                   [&] { RowWindow().ProcessWindowEvent(focusLoss); }};
    for (const auto& interrupt : interruptions)
    {
        test::ClickAt(RowWindow(), Cell(3));
        test::ClickAt(RowWindow(), Cell(3));
        // Comes between the second click and the end of the delay, while an edit is pending but no
        // editor is open.
        interrupt();

        wxTimer later;
        later.StartOnce(LongerThanTheRenameDelay);
        ASSERT_TRUE(test::WaitUntil([&] { return !later.IsRunning(); }));
        EXPECT_THAT(Heard(), testing::Each(testing::Not(testing::StartsWith("edit"))));
    }

    test::ClickAt(RowWindow(), Cell(3));
    test::SendMouse(RowWindow(), wxEVT_LEFT_DOWN, Cell(3), 0, true);
    wxMouseCaptureLostEvent captureLoss;
    RowWindow().ProcessWindowEvent(captureLoss);
    test::SendMouse(RowWindow(), wxEVT_LEFT_UP, Cell(3));
    wxTimer later;
    later.StartOnce(LongerThanTheRenameDelay);
    ASSERT_TRUE(test::WaitUntil([&] { return !later.IsRunning(); }));
    EXPECT_THAT(Heard(), testing::Each(testing::Not(testing::StartsWith("edit")))) << "after a lost capture";
}

TEST_F(ListEditing, EscapeAndAnUnchangedTextKeepTheCell)
{
    EditAndType(3, "x");
    real::PressKey(WXK_ESCAPE);
    EditAndType(3, "");
    real::PressKey(WXK_RETURN);
    // An unchanged text ends silently: the second edit adds neither an edited nor a cancelled
    // line.
    EXPECT_EQ(Heard(), (Lines{"edit 3/2", "cancelled 3/2", "edit 3/2"}));
    EXPECT_EQ(List().GetItemText(3, 2), "c3");
    EXPECT_FALSE(IsEditing());
}

TEST_F(ListEditing, ClickElsewhereAccepts)
{
    EditAndType(3, "x");
    real::Click(RowWindow(), Cell(6));
    // The editor accepts before the click moves the focus and the selection to row 6.
    EXPECT_EQ(Heard(), (Lines{"edit 3/2", "edited 3/2 x", "focused 6", "selected 6"}));
    EXPECT_EQ(List().GetItemText(3, 2), "x");
}

TEST_F(ListEditing, VetoKeepsTheOldTextEvenWhenTheHandlerRunsTheEventLoop)
{
    OnEdited([](wxListEvent& event) {
        test::Pump(); // as a message box would
        event.Veto();
    });
    EditAndType(3, "x");
    real::PressKey(WXK_RETURN);
    EditAndType(3, "y");
    List().SetFocus();
    // A veto after Return adds no further event, while one after a loss of focus is followed by a
    // cancelled line.
    EXPECT_EQ(Heard(), (Lines{"edit 3/2", "edited 3/2 x", "edit 3/2", "edited 3/2 y", "cancelled 3/2"}));
    EXPECT_EQ(List().GetItemText(3, 2), "c3");
    EXPECT_FALSE(IsEditing());

    Page().Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, [](wxListEvent& event) { event.Veto(); });
    List().Edit(3, 2);
    EXPECT_FALSE(IsEditing());
}

TEST_F(ListEditing, TheTextGoesToItsRowWhereverThatHasMoved)
{
    OnEdited([&](wxListEvent&) { List().SortItems([](long a, long b, long) { return int(b - a); }, 0); });
    EditAndType(3, "x");
    // Moves a3 from row 3 to row 2. The handler later sorts the 99 remaining rows in descending
    // order while the edit is ending, which puts a3 at 99 - 3 = 96.
    List().DeleteItem(0);
    test::Pump();
    EXPECT_TRUE(Editor().GetRect().Contains(Cell(2, 2)));

    real::PressKey(WXK_RETURN);
    EXPECT_EQ(List().GetItemText(96), "a3");
    EXPECT_EQ(List().GetItemText(96, 2), "x");
}

TEST_F(ListEditing, AnEditorGoesWithItsRow)
{
    EditAndType(3, "x");
    List().DeleteItem(3);
    EXPECT_EQ(Heard(), (Lines{"edit 3/2", "deleted 3"}));
    EXPECT_FALSE(IsEditing());

    OnEdited([&](wxListEvent&) {
        List().DeleteAllItems();
        List().InsertItem(0, "refilled");
        test::Pump();
    });
    EditAndType(0, "x");
    real::PressKey(WXK_RETURN);
    // The new row 0 has the index of the edited one but is another row, so the typed x must not
    // land in it.
    EXPECT_EQ(List().GetItemText(0, 2), "");
    EXPECT_FALSE(IsEditing());
}

TEST_F(ListEditing, EditorGrowsWithItsTextAndTakesDelete)
{
    List().Edit(0, 1);
    Editor().SetValue(wxString('W', 100) + "ab");
    Editor().SetInsertionPoint(101);
    // Position 101 lies between the a and the b, after 100 letters W, so Delete takes the b.
    test::PressKey(Editor(), WXK_DELETE);
    EXPECT_TRUE(Editor().GetValue().EndsWith("Wa"));
    EXPECT_EQ(Editor().GetRect().GetRight(), RowWindow().GetSize().x - 1);
}

TEST_F(ListEditing, AChoiceIsStoredLikeAText)
{
    auto* box =
        new ProfilesQelListComboBox(&RowWindow(), 1, 1, wxArrayString(1, std::array{wxString("One")}.data()));
    test::Choose(*box, "One");
    test::PressKey(*box, WXK_RETURN);
    EXPECT_EQ(List().GetItemText(1, 1), "One");
}
