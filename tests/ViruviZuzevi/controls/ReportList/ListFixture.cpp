/*
 * Puts a list on a panel for the tests and records the events that reach that panel as short lines
 * of text. The panel is made on first use, with one logging handler for each event in a table; the
 * list is then built as its child, filled, shown and drawn. Heard() processes pending events and
 * hands over the log, leaving it empty. The remaining functions find cells, read or set the
 * selection, and look at pixels of captured images.
 */
#include "ListFixture.h"

namespace
{

std::string Describe(const std::string& name, const wxListEvent& event)
{
    const wxString cell = wxString::Format(" %ld/%d", event.GetIndex(), event.GetColumn());
    // Tested before the name, because a cancelled edit arrives as the same event type as an
    // accepted one and is called "edited" too.
    if (event.IsEditCancelled())
        return "cancelled" + cell.utf8_string();
    if (name == "edited")
        return name + (cell + ' ' + event.GetLabel()).utf8_string();
    if (name == "edit")
        return name + cell.utf8_string();
    // Column events name their column, the others their row. A click below the last row has no row
    // and gives "empty left -1".
    return name + ' ' + std::to_string(name.starts_with("column") ? event.GetColumn() : event.GetIndex());
}

} // namespace

// The list goes before the images and the data source that it borrows.
ListTest::~ListTest()
{
    // Takes the list along as a child window. This body runs before the members are destroyed, so
    // the images are still there. A test that made no page deletes a null pointer, which does
    // nothing.
    delete m_page;
}

wxWindow& ListTest::Page()
{
    if (m_page)
        return *m_page;

    m_page = new wxPanel(&Frame());
    // Events outside this table, such as a key press or the start of a column drag, leave no line
    // in the log.
    const std::pair<wxEventTypeTag<wxListEvent>, const char*> names[] = {
        {wxEVT_LIST_ITEM_FOCUSED, "focused"},
        {wxEVT_LIST_ITEM_SELECTED, "selected"},
        {wxEVT_LIST_ITEM_DESELECTED, "deselected"},
        {wxEVT_LIST_ITEM_ACTIVATED, "activated"},
        {wxEVT_LIST_ITEM_RIGHT_CLICK, "right click"},
        {wxEVT_LIST_ITEM_MIDDLE_CLICK, "middle click"},
        {wxEVT_LIST_EMPTY_LEFT_CLICK, "empty left"},
        {wxEVT_LIST_EMPTY_RIGHT_CLICK, "empty right"},
        {wxEVT_LIST_BEGIN_DRAG, "drag"},
        {wxEVT_LIST_INSERT_ITEM, "inserted"},
        {wxEVT_LIST_DELETE_ITEM, "deleted"},
        {wxEVT_LIST_DELETE_ALL_ITEMS, "deleted all"},
        {wxEVT_LIST_BEGIN_LABEL_EDIT, "edit"},
        {wxEVT_LIST_END_LABEL_EDIT, "edited"},
        {wxEVT_LIST_COL_CLICK, "column click"},
        {wxEVT_LIST_COL_RIGHT_CLICK, "column right click"},
        {wxEVT_LIST_COL_END_DRAG, "column resized"}};
    for (const auto& entry : names)
    {
        // Bound before any handler that a test adds to the page, and therefore called after it: a
        // test's handler that does not skip an event keeps it out of the log. The name is captured
        // by value since the table ends with this function.
        m_page->Bind(entry.first, [this, name = entry.second](wxListEvent& event) {
            m_heard.push_back(Describe(name, event));
            event.Skip();
        });
    }
    return *m_page;
}

void ListTest::Adopt(ProfilesListCtrl* list)
{
    m_list = list;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list, wxSizerFlags(1).Expand().Border(wxALL, 20));
    Page().SetSizer(sizer);
    ShowAlone(&Page());
}

ProfilesListCtrl& ListTest::MakeEmptyList(long style)
{
    const auto look = ProfilesCZqListCtrlHeaderInfo::Standard();
    Adopt(new ProfilesListCtrl(&Page(), ListId, &look, Squares(), wxDefaultPosition, wxDefaultSize,
                               style | wxBORDER_NONE));
    return List();
}

ProfilesListCtrl& ListTest::MakeList(int rowCount, long style)
{
    MakeEmptyList(style | wxLC_REPORT | wxLC_HRULES);
    for (const char* title : {"A", "B", "C"})
        List().InsertColumn(List().GetColumnCount(), title, wxLIST_FORMAT_LEFT, ColumnWidth);
    for (long row = 0; row < rowCount; ++row)
    {
        List().InsertItem(row, wxString::Format("a%ld", row));
        List().SetItem(row, 1, wxString::Format("b%ld", row));
        List().SetItem(row, 2, wxString::Format("c%ld", row));
        List().SetItemData(row, row);
    }
    test::WaitUntilDrawn(m_list);
    // Drops the "inserted" lines, so that a test starts with an empty log.
    Heard();
    return List();
}

// The row window gives the rectangle in unscrolled coordinates, which are then shifted by the
// scroll position. With ten lines scrolled away, row 14 has its middle four and a half lines down.
// Tests also pass rows past the end to get a point in the empty area.
wxPoint ListTest::Cell(long row, int col)
{
    const wxRect rect = RowWindow().GetSubItemRect(row, col);
    return RowWindow().CalcScrolledPosition(rect.GetPosition() + rect.GetSize() / 2);
}

ListTest::Rows ListTest::Selected()
{
    Rows rows;
    // The search begins after the given row, so NoRow makes it start at row 0; NoRow as the result
    // ends it.
    for (long row = NoRow; (row = List().GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) != NoRow;)
        rows.push_back(row);
    EXPECT_EQ(List().GetSelectedItemCount(), std::ssize(rows));
    return rows;
}

long ListTest::Focused()
{
    return List().GetSelection().focusedRow;
}

void ListTest::Select(const Rows& rows)
{
    // Adds to the selection without clearing it. In a list with single selection the last row
    // given is the one that stays.
    for (const long row : rows)
        List().SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

ListTest::Lines ListTest::Titles()
{
    Lines titles;
    for (int col = 0; col < List().GetColumnCount(); ++col)
    {
        wxListItem title;
        List().GetColumn(col, title);
        titles.push_back(title.GetText().utf8_string());
    }
    return titles;
}

ListTest::Lines ListTest::Heard()
{
    // Events still in the queue have to be handled before the log is taken, or they would turn up
    // in the next call.
    test::Pump();
    return std::exchange(m_heard, {});
}

wxImageList* ListTest::Squares()
{
    constexpr int Side = 16;
    if (!m_squares)
    {
        m_squares = std::make_unique<wxImageList>(Side, Side);
        // The order fixes the image indexes: red is 0 and green is 1.
        for (const wxColour* colour : {wxRED, wxGREEN})
        {
            wxImage square(Side, Side);
            square.SetRGB(wxRect(square.GetSize()), colour->Red(), colour->Green(), colour->Blue());
            m_squares->Add(square);
        }
    }
    return m_squares.get();
}

wxColour PixelAt(const wxImage& image, wxPoint point)
{
    return {image.GetRed(point.x, point.y), image.GetGreen(point.x, point.y),
            image.GetBlue(point.x, point.y)};
}

int CountPixels(const wxImage& image, const wxRect& rect, const wxColour& colour)
{
    const wxImage part = image.GetSubImage(rect);
    const unsigned char wanted[] = {colour.Red(), colour.Green(), colour.Blue()};
    int count = 0;
    // The part is a copy with three bytes per pixel and no gaps between its lines, so pixel 5
    // starts at byte 15. Just exact matches count; a blended edge pixel does not.
    for (int pixel = 0; pixel < rect.width * rect.height; ++pixel)
        count += std::ranges::equal(std::span(part.GetData() + 3 * pixel, 3), wanted);
    return count;
}
