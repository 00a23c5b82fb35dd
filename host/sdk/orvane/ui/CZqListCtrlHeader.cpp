/*
 * Draws the column titles and turns the mouse over them into sorting, resizing, moving and hiding
 * of columns. It works directly on the list's state: positions counted from the left are mapped
 * through m_shown to the source's column indices, and the horizontal offset comes from the rows
 * window. A press picks a column and a kind of drag, motion turns a press into a move or changes
 * the width, and the release hands the result to the list. The filter fields are laid out from the
 * same positions and widths as the titles, so they have to be placed again when either changes.
 */
#include <orvane/appdata/Themer.h>
#include <orvane/ui/CZqListCtrl.h>
#include <orvane/ui/CZqListCtrlHeader.h>
#include <orvane/ui/CZqListCtrlRows.h>

#include <wx/dcbuffer.h>
#include <wx/menu.h>

namespace
{

constexpr int TitlePadding = 10;
constexpr int TextInset = 6;
constexpr int EdgeGrip = 4;
constexpr int DragThreshold = 5;
constexpr int ArrowSize = 8;
constexpr int FieldGap = 2;
// Above the stock ids of wxWidgets, so the items of the column menu cannot clash with them.
constexpr int FirstColumnItem = wxID_HIGHEST + 1;

} // namespace

// The callbacks given to m_fields read m_list, which is declared before m_fields and therefore
// bound first.
CZqListHeader::CZqListHeader(CZqListCtrl& list)
    : wxWindow(&list, wxID_ANY, {}, {}, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE, "CZqListHeader"),
      m_list(list),
      m_fields(
          *this,
          [this](int column, const wxString& text, bool exact) { m_list.EditFilter(column, text, exact); },
          [this](int column) {
              // Without a source the field gets an empty set of choices.
              wxArrayString choices;
              if (m_list.m_source)
                  m_list.m_source->GetFilterChoices(m_list.m_columns[column].key, choices);
              return choices;
          })
{
    // wxAutoBufferedPaintDC needs this style; OnPaint() then has to fill the background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // TitleHeight() is derived from this window's font, so the font has to be in place before a
    // height is asked for.
    if (m_list.m_headerInfo.font.IsOk())
        SetFont(m_list.m_headerInfo.font);
    Bind(wxEVT_PAINT, &CZqListHeader::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CZqListHeader::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CZqListHeader::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &CZqListHeader::OnLeftUp, this);
    Bind(wxEVT_RIGHT_UP, &CZqListHeader::OnRightUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
        // A width that is already drawn goes to the source; a move or a press is dropped.
        const bool resizing = m_drag == Drag::Resizing;
        // Cleared before the list is called, so that the list is not entered with a drag still in
        // progress. m_dragColumn stays valid for the call below.
        m_drag = Drag::None;
        if (resizing)
            m_list.ResizeColumn(m_list.m_shown[m_dragColumn], m_list.ShownWidth(m_dragColumn));
        Refresh();
    });
}

int CZqListHeader::TitleHeight() const
{
    return GetCharHeight() + FromDIP(TitlePadding);
}

int CZqListHeader::NeededHeight() const
{
    // The extra gap stays free below the fields, which start directly under the titles.
    return TitleHeight() + (m_fields.IsEmpty() ? 0 : FieldsHeight() + FromDIP(FieldGap));
}

int CZqListHeader::MinFieldWidth(int column) const
{
    const int field = m_fields.MinWidth(column);
    // Adds the gap on both sides that PlaceFields() takes off the cell again. A 0 is passed on as
    // 0, so a column without a field sets no limit.
    return field > 0 ? field + 2 * FromDIP(FieldGap) : 0;
}

int CZqListHeader::FieldsHeight() const
{
    // The tallest field sets the height of the row. Each width is reduced by the same gaps as in
    // PlaceFields(), because a date range stacks its pickers depending on the width it is told.
    int height = 0;
    for (int shown = 0; shown < m_list.GetColumnCount(); ++shown)
        height = std::max(
            height, m_fields.Height(m_list.m_shown[shown], m_list.ShownWidth(shown) - 2 * FromDIP(FieldGap)));
    return height;
}

void CZqListHeader::RebuildFields()
{
    m_fields.Rebuild(m_list.m_columns, m_list.m_shown);
    PlaceFields();
}

void CZqListHeader::PlaceFields()
{
    // A column's new width can stack or unstack a date range's pickers, and so change the row's height.
    if (NeededHeight() != GetSize().y && !m_placing)
    {
        // Holds m_placing raised while the list lays out its windows: a call that comes back here
        // then goes on to place the fields instead of asking for another layout without end.
        const wxRecursionGuard placing(m_placing);
        m_list.PlaceWindows();
        return;
    }
    const int top = TitleHeight();
    const int height = FieldsHeight();
    for (int shown = 0; shown < m_list.GetColumnCount(); ++shown)
    {
        const int gap = FromDIP(FieldGap);
        m_fields.Place(m_list.m_shown[shown],
                       wxRect(Left(shown) + gap, top, m_list.ShownWidth(shown) - 2 * gap, height));
    }
}

int CZqListHeader::Left(int shown) const
{
    // Taking off the rows' scroll offset keeps titles and cells in line. OnPaint() also passes the
    // number of columns, to get the right end of the last one.
    return m_list.ColumnX(shown) - m_list.m_rows->ScrollX();
}

// Drawing.

void CZqListHeader::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const ZqListColors& colors = m_list.GetCustomColor();
    const wxSize size = GetClientSize();
    dc.SetBackground(colors.headerBackground);
    dc.Clear();
    const wxRect titles(0, 0, size.x, TitleHeight());
    const CZqListCtrlHeaderInfo& look = m_list.m_headerInfo;
    if (look.background.IsOk() && titles.width > 0)
    {
        // Scaling goes through an image and is costly, so the stretched bitmap is kept until the
        // title area changes size.
        if (!m_background.IsOk() || m_background.GetSize() != titles.GetSize())
            m_background = wxBitmap(look.background.ConvertToImage().Scale(titles.width, titles.height));
        dc.DrawBitmap(m_background, 0, 0);
    }

    dc.SetFont(GetFont());
    for (int shown = 0; shown < m_list.GetColumnCount(); ++shown)
    {
        const wxRect cell(Left(shown), 0, m_list.ShownWidth(shown), titles.height);
        if (cell.GetRight() < 0 || cell.x > size.x)
            continue;
        DrawTitle(dc, shown, cell);
    }

    dc.SetPen(m_list.GetRuleColour());
    dc.DrawLine(0, size.y - 1, size.x, size.y - 1);
    if (m_drag == Drag::Moving)
    {
        // The mark stands where the release would drop the column; a slot equal to the number of
        // columns lies behind the last title.
        const int slot = SlotAt(m_dragX);
        const int x = slot < m_list.GetColumnCount() ? Left(slot) : Left(m_list.GetColumnCount());
        dc.SetPen(wxPen(GetTheme("ListControl").accent, FromDIP(2)));
        dc.DrawLine(x, 0, x, titles.height);
    }
}

int CZqListHeader::TitleWidth(int shown) const
{
    // At 100% scale a title 40 wide gives 40 + 12 + 8 + 6 = 66. DrawTitle() takes off the same
    // parts: 66 less two insets is 54, less arrow and inset is 40, so the title just fits even
    // when sorted. Change both together.
    const int inset = FromDIP(TextInset);
    const ZqListColumnInfo& column = m_list.m_columns[m_list.m_shown[shown]];
    return GetTextExtent(column.title).x + 2 * inset + FromDIP(ArrowSize) + inset;
}

void CZqListHeader::DrawTitle(wxDC& dc, int shown, const wxRect& cell)
{
    const ZqListColumnInfo& column = m_list.m_columns[m_list.m_shown[shown]];
    const CZqListCtrlHeaderInfo& look = m_list.m_headerInfo;
    // Without the test for an empty key, a column that has none would show the arrow while no sort
    // key is set.
    const bool sorted = !column.key.empty() && column.key == m_list.m_sortKey;
    const int inset = FromDIP(TextInset);
    wxRect text = cell.Deflate(inset, 0);
    if (sorted)
        text.width -= FromDIP(ArrowSize) + inset;

    const wxColour colour = look.textColour.IsOk() ? look.textColour : GetTheme("ListControl").headerText;
    dc.SetTextForeground(colour);
    DrawCellText(dc, column.title, text, column.Alignment());

    if (sorted)
    {
        // A small filled triangle: up when ascending.
        const int side = FromDIP(ArrowSize);
        // In a cell from 0 to 99 at 100% scale the arrow starts at 99 - 6 - 8 = 85. The text was
        // narrowed to end at 79, so an inset remains between the two.
        const int x = cell.GetRight() - inset - side;
        const int y = cell.y + (cell.height - side / 2) / 2;
        const wxPoint up[] = {{x, y + side / 2}, {x + side, y + side / 2}, {x + side / 2, y}};
        const wxPoint down[] = {{x, y}, {x + side, y}, {x + side / 2, y + side / 2}};
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(GetTheme("ListControl").accent);
        dc.DrawPolygon(3, m_list.m_ascending ? up : down);
    }

    // Bitmap or line, the divider ends on the last pixel of its own cell, so the next title does
    // not paint over it.
    if (look.divider.IsOk())
        dc.DrawBitmap(look.divider, cell.GetRight() - look.divider.GetWidth() + 1,
                      cell.y + (cell.height - look.divider.GetHeight()) / 2, true);
    else
    {
        dc.SetPen(m_list.GetRuleColour());
        dc.DrawLine(cell.GetRight(), cell.y + inset / 2, cell.GetRight(), cell.GetBottom() - inset / 2);
    }
}

// The mouse.

int CZqListHeader::ShownAt(int x) const
{
    // The left end belongs to a column and the right end to the next, so no pixel counts for two.
    for (int shown = 0; shown < m_list.GetColumnCount(); ++shown)
    {
        if (x >= Left(shown) && x < Left(shown) + m_list.ShownWidth(shown))
            return shown;
    }
    return -1;
}

int CZqListHeader::EdgeAt(int x) const
{
    // With an edge at 100 and a grip of 4, x from 96 to 104 counts. Where two edges are in reach,
    // the column further left wins.
    for (int shown = 0; shown < m_list.GetColumnCount(); ++shown)
    {
        if (std::abs(Left(shown) + m_list.ShownWidth(shown) - x) <= FromDIP(EdgeGrip))
            return shown;
    }
    return -1;
}

int CZqListHeader::SlotAt(int x) const
{
    // The left half of a column means before it, the right half behind it. With widths of 100 and
    // 60, x = 40 gives slot 0, 70 gives 1 and 140 gives 2.
    for (int shown = 0; shown < m_list.GetColumnCount(); ++shown)
    {
        if (x < Left(shown) + m_list.ShownWidth(shown) / 2)
            return shown;
    }
    return m_list.GetColumnCount();
}

void CZqListHeader::OnLeftDown(wxMouseEvent& event)
{
    const int x = event.GetX();
    // The strip with the filter fields starts no drag.
    if (event.GetY() >= TitleHeight())
        return;
    // The edge is tried before the title, because its grip reaches into the titles on both sides
    // and would otherwise be taken for a press on one of them.
    const int edge = EdgeAt(x);
    m_dragColumn = edge >= 0 ? edge : ShownAt(x);
    if (m_dragColumn < 0)
        return;
    m_drag = edge >= 0 ? Drag::Resizing : Drag::Pressed;
    m_pressX = m_dragX = x;
    // OnMotion() and OnLeftUp() compute the width from this start and the press position, not from
    // the previous motion, so limiting a width on the way does not shift the edge away from the
    // mouse.
    m_startWidth = m_list.ShownWidth(m_dragColumn);
    // Motion and release must arrive here even when the mouse leaves the window; EndDrag() gives
    // the capture back.
    CaptureMouse();
}

void CZqListHeader::OnMotion(wxMouseEvent& event)
{
    const int x = event.GetX();
    if (m_drag == Drag::None)
    {
        const bool onEdge = event.GetY() < TitleHeight() && EdgeAt(x) >= 0;
        SetCursor(onEdge ? wxCursor(wxCURSOR_SIZEWE) : wxNullCursor);
        return;
    }
    m_dragX = x;
    // A shake of less than the threshold leaves the press a click. Once moving, the drag stays a
    // move, even if the mouse returns to its start.
    if (m_drag == Drag::Pressed && std::abs(x - m_pressX) >= FromDIP(DragThreshold))
        m_drag = Drag::Moving;
    if (m_drag == Drag::Resizing)
    {
        // Only the picture follows the mouse; the source hears of the width when the button is let go.
        const long width =
            std::max<long>(m_startWidth + x - m_pressX, m_list.MinWidth(m_list.m_shown[m_dragColumn]));
        m_list.m_columns[m_list.m_shown[m_dragColumn]].width = width;
        // Comes before PlaceFields(): a narrower total can pull the scroll offset back, and Left()
        // reads that offset.
        m_list.m_rows->UpdateScrollbars();
        m_list.m_rows->Refresh();
        PlaceFields();
    }
    Refresh();
}

void CZqListHeader::OnLeftUp(wxMouseEvent& event)
{
    if (m_drag == Drag::None)
        return;
    // Read before EndDrag(), which resets m_drag. The capture is released before the list is
    // called, so whatever the list does in response does not run with the mouse still held here.
    const Drag drag = m_drag;
    const int column = m_dragColumn;
    const int x = event.GetX();
    EndDrag();
    switch (drag)
    {
    case Drag::Pressed:
        m_list.ClickTitle(m_list.m_shown[column]);
        break;
    case Drag::Resizing:
        m_list.ResizeColumn(m_list.m_shown[column], m_startWidth + x - m_pressX);
        break;
    case Drag::Moving:
    {
        // The slot is counted with the column still in its place; taking it out moves those behind
        // it one to the left. Column 1 dropped at slot 3 goes to 2, and at slot 1 or 2 it stays at
        // 1.
        const int slot = SlotAt(x);
        m_list.MoveColumn(column, slot > column ? slot - 1 : slot);
        break;
    }
    case Drag::None:
        break;
    }
}

void CZqListHeader::EndDrag()
{
    m_drag = Drag::None;
    // After a lost capture there is nothing to release, and ReleaseMouse() without a capture is an
    // error in wxWidgets.
    if (HasCapture())
        ReleaseMouse();
    Refresh();
}

void CZqListHeader::OnRightUp(wxMouseEvent& event)
{
    if (event.GetY() < TitleHeight())
        ShowColumnMenu(ShownAt(event.GetX()));
}

void CZqListHeader::ShowColumnMenu(int shown)
{
    const std::unique_ptr<wxMenu> menu = MakeColumnMenu(shown);
    if (menu->GetMenuItemCount() == 0)
        return;
    // The choice comes back as a return value instead of a menu event; wxID_NONE means that the
    // menu was dismissed.
    const int chosen = GetPopupMenuSelectionFromUser(*menu);
    if (chosen != wxID_NONE)
        ChooseFromMenu(chosen);
}

std::unique_ptr<wxMenu> CZqListHeader::MakeColumnMenu(int shown)
{
    auto menu = std::make_unique<wxMenu>();
    // Anything outside the shown columns becomes -1; otherwise the source is given its own column
    // index, not the position on screen.
    const long column = shown >= 0 && shown < m_list.GetColumnCount() ? m_list.m_shown[shown] : -1;
    if (m_list.m_source)
        m_list.m_source->getHeaderPopup(menu.get(), column);
    // Remembered because the ids of the two menus mean different things: ChooseFromMenu() sends
    // them to the source or reads them as column numbers.
    m_ownMenu = menu->GetMenuItemCount() == 0;
    if (!m_ownMenu)
        return menu;

    // The source offers nothing of its own: a check item for each column shows or hides it.
    const ZqListColumns& columns = m_list.m_columns;
    for (int index = 0; index < std::ssize(columns); ++index)
    {
        wxMenuItem* item = menu->AppendCheckItem(FirstColumnItem + index, columns[index].title);
        item->Check(columns[index].IsShown());
        // The last shown column cannot be unchecked, as the list would be left without a title to
        // right-click for getting the others back.
        item->Enable(!columns[index].IsShown() || m_list.GetColumnCount() > 1);
    }
    return menu;
}

void CZqListHeader::ChooseFromMenu(int id)
{
    if (!m_ownMenu)
    {
        if (m_list.m_source)
            m_list.m_source->OnMenuCommand(id);
        return;
    }
    // Undoes the offset given in MakeColumnMenu(); an id outside the columns is ignored.
    const int column = id - FirstColumnItem;
    if (column >= 0 && column < std::ssize(m_list.m_columns))
        m_list.ToggleColumn(column);
}
