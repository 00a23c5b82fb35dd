/*
 * Paints the visible lines of the list and handles its scrolling, mouse and keyboard. The view is
 * given by m_topLine, in whole lines, and m_scrollX, in pixels; UpdateScrollbars() derives
 * m_content and both bars from the window size, the line count and the column widths, and must run
 * after any of them changes. Painting asks the source for the cells in view each time. Input goes
 * the other way: a point becomes a line, ZqListLines turns the line into a row, and the list acts
 * on that row.
 */
#include <orvane/appdata/Themer.h>
#include <orvane/ui/CZqListCtrl.h>
#include <orvane/ui/CZqListCtrlHeader.h>
#include <orvane/ui/CZqListCtrlRows.h>
#include <orvane/ui/CZqListCtrlTextPainter.h>

#include <wx/dcclient.h>
#include <wx/imaglist.h>

#include <algorithm>

namespace
{

constexpr int TextInset = 6;
constexpr int ExpanderSize = 9;
constexpr int ImageGap = 4;
constexpr int BarThickness = 10;
// For ChangeLightness(), where 100 leaves a colour as it is and lower values darken it.
constexpr int TrackLightness = 97;
constexpr int ThumbLightness = 85;

/// What is drawn of a sub-table's column.
struct SubColumn
{
    wxString key;
    wxString title;
    long width = 0;
    long flags = 0;
    long position = 0;
};

/// The shown columns of a sub-table, left to right.
void ReadSubColumns(IDataZqListCtrl& table, std::vector<SubColumn>& columns)
{
    columns.clear();
    long count = 0;
    table.HeaderGetInfo(count);
    for (long index = 0; index < count; ++index)
    {
        SubColumn column;
        long extra = -1;
        table.HeaderGetColumnText(index, column.key, column.title);
        table.HeaderGetColumnInfo(index, column.width, column.flags, column.position, extra);
        // The count covers hidden columns as well, so they are dropped here.
        if (column.position != ZqListColumn::Hidden)
            columns.push_back(std::move(column));
    }
    // Stable, so that columns with the same position keep the order in which the table gives them.
    std::ranges::stable_sort(columns, {}, &SubColumn::position);
}

int AlignmentOf(long flags)
{
    // Goes through ZqListColumnInfo so that the flags of a sub-table's column are read by the same
    // rule as those of the list's own columns.
    ZqListColumnInfo column;
    column.flags = flags;
    return column.Alignment();
}

} // namespace

/// The columns of the sub-table last drawn, kept for the lines of one paint.
struct CZqListRows::SubLayout
{
    IDataZqListCtrl* table = nullptr;
    std::vector<SubColumn> columns;
};

// wxWANTS_CHARS brings the arrow keys and Return to OnKeyDown(), where a dialog might otherwise
// use them for its own navigation.
CZqListRows::CZqListRows(CZqListCtrl& list)
    : wxWindow(&list, wxID_ANY, {}, {}, wxBORDER_NONE | wxWANTS_CHARS, "CZqListRows"),
      m_list(list), m_subLayout(std::make_unique<SubLayout>())
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CZqListRows::OnPaint, this);
    Bind(wxEVT_MOUSEWHEEL, &CZqListRows::OnWheel, this);
    Bind(wxEVT_LEFT_DOWN, &CZqListRows::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CZqListRows::OnDoubleClick, this);
    Bind(wxEVT_MOTION, &CZqListRows::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &CZqListRows::OnLeftUp, this);
    // The capture is already gone, so the bars just end their drag; ReleaseMouse() has no place
    // here.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
        m_vbar.Release();
        m_hbar.Release();
    });
    Bind(wxEVT_RIGHT_DOWN, &CZqListRows::OnRightDown, this);
    Bind(wxEVT_KEY_DOWN, &CZqListRows::OnKeyDown, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) {
        UpdateScrollbars();
        Refresh();
    });
    // The selection and the focus frame look different without the focus. Skip() lets wxWidgets do
    // its own focus handling as well.
    const auto repaint = [this](wxFocusEvent& event) {
        Refresh();
        event.Skip();
    };
    Bind(wxEVT_SET_FOCUS, repaint);
    Bind(wxEVT_KILL_FOCUS, repaint);
}

// Defined here because deleting m_subLayout needs the complete SubLayout.
CZqListRows::~CZqListRows() = default;

// Scrolling.

int CZqListRows::LinesInView() const
{
    // Counts whole lines: a content 205 high with rows of 20 holds 10. At least 1 is returned, so
    // paging still moves in a very low window, and the inner limit prevents a division by zero.
    return std::max(1, m_content.height / std::max(m_list.RowHeight(), 1));
}

long CZqListRows::LineAt(int y) const
{
    if (y < 0 || y >= m_content.height)
        return -1;
    const long line = m_topLine + y / std::max(m_list.RowHeight(), 1);
    return line < m_list.m_lines.LineCount() ? line : -1;
}

int CZqListRows::WidestOfFirstRows(int shown, long rows) const
{
    if (!m_list.m_source || shown < 0 || shown >= m_list.GetColumnCount())
        return 0;
    // Measures a cell the way DrawRow() lays it out, with the same font, insets, image and
    // expander. A change to one has to be made in the other, or fitted columns cut their texts.
    IDataZqListCtrl& source = *m_list.m_source;
    const ZqListColumnInfo& column = m_list.m_columns[m_list.m_shown[shown]];
    const wxImageList* images = m_list.m_rowImages;
    const int inset = FromDIP(TextInset);
    // The device context wants a window that is not const, though it serves just for measuring
    // here.
    wxClientDC dc(const_cast<CZqListRows*>(this));
    int widest = 0;
    wxString text;
    wxString extra;
    // The caller's limit bounds the work, since each row costs several calls to the source.
    for (long row = 0; row < std::min(rows, m_list.GetItemCount()); ++row)
    {
        text.clear();
        source.RowGetText(row, column.key, text);
        if (text.empty())
            continue;
        wxColour colour;
        wxColour back;
        wxFont* font = nullptr;
        long image = -1;
        enumZqListCtrlEditType edit = ZqListEdit_None;
        source.RowGetInfo(row, column.key, colour, back, font, image, edit, extra);
        dc.SetFont(font && font->IsOk() ? *font : m_list.GetFont());
        int width = dc.GetTextExtent(text).x + 2 * inset;
        if (images && image >= 0 && image < images->GetImageCount())
        {
            int side = 0;
            int height = 0;
            images->GetSize(image, side, height);
            width += side + FromDIP(ImageGap);
        }
        // Indent() includes the left inset, which the width already has, so it is taken off once.
        // At 100% scale an expander adds 21 - 6 = 15.
        IDataZqListCtrl* table = nullptr;
        if (shown == 0 && source.RowGetSubTable(row, table) == 0 && table)
            width += Indent() - inset;
        widest = std::max(widest, width);
    }
    return widest;
}

int CZqListRows::ColumnsRoom() const
{
    const wxSize client = GetClientSize();
    // Looks at the height of the lines alone and not at the column widths, so the room does not
    // depend on the widths that are to be fitted into it.
    const bool vertical = m_list.m_lines.LineCount() * m_list.RowHeight() > client.y;
    return std::max(client.x - (vertical ? FromDIP(BarThickness) : 0), 0);
}

void CZqListRows::UpdateScrollbars()
{
    const wxSize client = GetClientSize();
    const int thickness = FromDIP(BarThickness);
    const long lines = m_list.m_lines.LineCount();
    const long height = lines * m_list.RowHeight();
    const int width = m_list.TotalWidth();
    // Each bar takes room from the other's direction, which may make that one needed too.
    bool vertical = height > client.y;
    const bool horizontal = width > client.x - (vertical ? thickness : 0);
    vertical = vertical || (horizontal && height > client.y - thickness);
    m_content = wxRect(0, 0, std::max(client.x - (vertical ? thickness : 0), 0),
                       std::max(client.y - (horizontal ? thickness : 0), 0));

    // Has to follow the assignment of m_content, which LinesInView() reads.
    const int view = LinesInView();
    // After rows were removed or the window grew, the old position may lie past the end; it is
    // pulled back so that the view stays filled. The inner limit covers content smaller than the
    // view.
    m_topLine = std::clamp(m_topLine, 0L, std::max(0L, lines - view));
    m_scrollX = std::clamp(m_scrollX, 0, std::max(0, width - m_content.width));
    // A bar that is not needed gets a total of 0, and ScrollTo() keeps to the same convention.
    m_vbar.Set(m_topLine, view, vertical ? lines : 0);
    m_vbar.SetRect(wxRect(m_content.GetRight() + 1, 0, thickness, m_content.height));
    m_hbar.Set(m_scrollX, m_content.width, horizontal ? width : 0);
    m_hbar.SetRect(wxRect(0, m_content.GetBottom() + 1, m_content.width, thickness));
}

void CZqListRows::ScrollTo(long line, int x)
{
    // The wheel, the bars and ShowLine() all scroll through here, and may ask for a position
    // before the start or past the end: both values are limited first.
    const long lines = m_list.m_lines.LineCount();
    line = std::clamp(line, 0L, std::max(0L, lines - LinesInView()));
    x = std::clamp(x, 0, std::max(0, m_list.TotalWidth() - m_content.width));
    // At either end of the range nothing moves, and the repaint is saved.
    if (line == m_topLine && x == m_scrollX)
        return;
    const bool sideways = x != m_scrollX;
    m_topLine = line;
    m_scrollX = x;
    m_vbar.Set(m_topLine, LinesInView(), m_vbar.IsNeeded() ? lines : 0);
    m_hbar.Set(m_scrollX, m_content.width, m_hbar.IsNeeded() ? m_list.TotalWidth() : 0);
    // Titles and filter fields follow the horizontal offset, so scrolling up or down leaves them
    // alone.
    if (sideways)
    {
        m_list.m_header->PlaceFields();
        m_list.m_header->Refresh();
    }
    Refresh();
}

void CZqListRows::ShowLine(long line)
{
    if (line < 0)
        return;
    if (line < m_topLine)
        ScrollTo(line, m_scrollX);
    else if (line >= m_topLine + LinesInView())
        ScrollTo(line - LinesInView() + 1, m_scrollX);
}

void CZqListRows::OnWheel(wxMouseEvent& event)
{
    // A turn away from the user counts as positive and must lower the top line, hence the minus
    // below; on the horizontal axis positive means to the right and is added.
    const int steps = event.GetWheelRotation() / std::max(event.GetWheelDelta(), 1);
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL)
        ScrollTo(m_topLine, m_scrollX + steps * m_list.RowHeight());
    else
        ScrollTo(m_topLine - steps * std::max(event.GetLinesPerAction(), 1), m_scrollX);
}

// Drawing.

int CZqListRows::Indent() const
{
    // The expander with an inset on either side: 9 + 2 * 6 = 21 at 100% scale. Sub-tables begin at
    // this offset too.
    return FromDIP(ExpanderSize) + 2 * FromDIP(TextInset);
}

wxRect CZqListRows::ExpanderBox(const wxRect& line) const
{
    // Painting and the hit tests of the mouse handlers share this box, so a click lands where the
    // triangle is drawn.
    const int side = FromDIP(ExpanderSize);
    return {line.x + FromDIP(TextInset), line.y + (line.height - side) / 2, side, side};
}

void CZqListRows::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const ZqListColors& colors = m_list.GetCustomColor();
    // Must come before anything is measured: when the list reports a change, the line count and
    // the position may no longer fit.
    if (m_list.SyncListInfo())
        UpdateScrollbars();
    dc.SetBackground(colors.background);
    dc.Clear();
    IDataZqListCtrl* source = m_list.m_source;
    if (!source || m_list.m_shown.empty())
        return;

    const ZqListLines& lines = m_list.m_lines;
    const int height = m_list.RowHeight();
    const long first = m_topLine;
    // One line more than fits whole, for the one cut off at the bottom.
    const long last = std::min<long>(first + LinesInView() + 1, lines.LineCount());
    if (first >= last)
        return;
    // Announces the rows about to be asked for, so that the source can fetch them at once. Lines
    // of a sub-table count as the row they belong to.
    source->RowCacheHint(lines.Locate(first).row, lines.Locate(last - 1).row);

    ZqTextPainter painter(dc);
    painter.SetFont(m_list.GetFont());
    // Narrow columns still get lines that reach the right edge. The rectangle starts at
    // -m_scrollX, so the offset is added to the width of the content.
    const int width = std::max(m_list.TotalWidth(), m_content.width + m_scrollX);
    // The kept columns hold for a single paint: before the next one the table may have changed or
    // be gone, and a new table could even have the same address.
    m_subLayout->table = nullptr;
    for (long line = first; line < last; ++line)
    {
        const wxRect rect(-m_scrollX, static_cast<int>(line - first) * height, width, height);
        const ZqListLines::Place place = lines.Locate(line);
        if (place.sub == ZqListLines::RowLine)
            DrawRow(dc, painter, place.row, rect);
        else
            DrawSubLine(dc, painter, place.row, place.sub, rect);
        if (m_list.HasFlag(wxLC_HRULES))
        {
            dc.SetPen(m_list.GetRuleColour());
            dc.DrawLine(rect.x, rect.GetBottom(), rect.GetRight(), rect.GetBottom());
        }
    }
    m_subLayout->table = nullptr;
    // Drawn last, because the lines may run into the area of the bars and are covered here.
    DrawBars(dc);
}

void CZqListRows::DrawBars(wxDC& dc)
{
    const ZqListColors& colors = m_list.GetCustomColor();
    const wxColour track = colors.background.ChangeLightness(TrackLightness);
    const wxColour thumb = colors.rule.ChangeLightness(ThumbLightness);
    m_vbar.Draw(dc, track, thumb);
    m_hbar.Draw(dc, track, thumb);
    // With both bars shown, neither covers the corner where they meet.
    if (m_vbar.IsNeeded() && m_hbar.IsNeeded())
    {
        dc.SetBrush(track);
        dc.DrawRectangle(m_vbar.GetRect().x, m_hbar.GetRect().y, m_vbar.GetRect().width, m_hbar.GetRect().height);
    }
}

void CZqListRows::DrawRow(wxDC& dc, ZqTextPainter& painter, long row, const wxRect& line)
{
    IDataZqListCtrl& source = *m_list.m_source;
    const ZqListColors& colors = m_list.GetCustomColor();
    // m_selected may be shorter than the list; a row beyond its end counts as not selected.
    const bool selected = row < std::ssize(m_list.m_selected) && m_list.m_selected[row];
    const bool focused = HasFocus();
    // Goes by the row and not by the line, so that opening a sub-table does not swap the bands of
    // the rows below it.
    const wxColour rowBack = row % 2 == 1 && colors.band.IsOk() ? colors.band : colors.background;
    IDataZqListCtrl* table = nullptr;
    source.RowGetSubTable(row, table);

    int x = line.x;
    const int inset = FromDIP(TextInset);
    wxColour lastBack = rowBack;
    for (int shown = 0; shown < m_list.GetColumnCount(); ++shown)
    {
        const int width = m_list.ShownWidth(shown);
        wxRect cell(x, line.y, width, line.height);
        x += width;
        // The source is not asked about cells outside the view. x has already been advanced, so
        // the later columns keep their places.
        if (cell.GetRight() < 0 || cell.x > m_content.GetRight())
            continue;
        const ZqListColumnInfo& column = m_list.m_columns[m_list.m_shown[shown]];
        // Defaults that the source may leave as they are or replace in RowGetInfo().
        wxColour text = colors.text;
        wxColour back = rowBack;
        wxFont* font = nullptr;
        long image = -1;
        enumZqListCtrlEditType edit = ZqListEdit_None;
        m_text.clear();
        source.RowGetInfo(row, column.key, text, back, font, image, edit, m_text);
        // Overrides the colours of the source, so that a selected row is recognisable whatever it
        // gives; font and image stay.
        if (selected)
        {
            back = focused ? colors.selection : colors.unfocusedSelection;
            text = focused ? colors.selectedText : colors.unfocusedSelectedText;
        }
        lastBack = back;
        // OnPaint() has already cleared the window in the list's background, so cells in that
        // colour need no filling.
        if (back.IsOk() && back != colors.background)
        {
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(back);
            dc.DrawRectangle(cell);
        }
        if (shown == 0 && table)
        {
            DrawExpander(dc, ExpanderBox(line), m_list.m_lines.IsOpen(row));
            // The inset is left out because Deflate() adds it below: 15 + 6 puts the contents at
            // Indent(), 21 from the left.
            cell.x += Indent() - inset;
            cell.width -= Indent() - inset;
        }
        cell.Deflate(inset, 0);
        wxImageList* images = m_list.m_rowImages;
        // An index outside the image list, such as the default -1, means no image and takes no
        // room.
        if (images && image >= 0 && image < images->GetImageCount())
        {
            int side = 0;
            int unused = 0;
            images->GetSize(image, side, unused);
            images->Draw(image, dc, cell.x, cell.y + (cell.height - unused) / 2, wxIMAGELIST_DRAW_TRANSPARENT);
            cell.x += side + FromDIP(ImageGap);
            cell.width -= side + FromDIP(ImageGap);
        }
        // The buffer is shared by all cells and was just lent to RowGetInfo(); without clearing, a
        // source that sets no text would show what was left in it.
        m_text.clear();
        source.RowGetText(row, column.key, m_text);
        // Set for each cell, so that a font of the source's own does not carry over to the next
        // one.
        painter.SetFont(font && font->IsOk() ? *font : m_list.GetFont());
        painter.SetColour(text.IsOk() ? text : colors.text);
        painter.Draw(m_text, cell, column.Alignment());
    }

    // The band and the selection run on to the right edge, past the last column.
    if (x <= m_content.GetRight() && lastBack.IsOk() && lastBack != colors.background)
    {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(lastBack);
        dc.DrawRectangle(x, line.y, m_content.GetRight() + 1 - x, line.height);
    }

    if (focused && row == m_list.m_focused)
    {
        // Adding m_scrollX undoes the shift of the line, so the frame surrounds the visible part
        // of the row and does not scroll sideways.
        dc.SetPen(wxPen(GetTheme("ListControl").accent, 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(line.x + m_scrollX, line.y, m_content.width, line.height);
    }
}

void CZqListRows::DrawSubLine(wxDC& dc, ZqTextPainter& painter, long row, long sub, const wxRect& line)
{
    IDataZqListCtrl* table = nullptr;
    m_list.m_source->RowGetSubTable(row, table);
    if (!table)
        return;
    // The lines of a sub-table follow one another, so its columns are read once for the whole run
    // instead of once for each line.
    if (m_subLayout->table != table)
    {
        m_subLayout->table = table;
        ReadSubColumns(*table, m_subLayout->columns);
    }

    const ZqListColors& colors = m_list.GetCustomColor();
    const bool title = sub == ZqListLines::TitleLine;
    const Theme& theme = GetTheme("ListControl");
    const int inset = FromDIP(TextInset);
    int x = line.x + Indent();
    for (const SubColumn& column : m_subLayout->columns)
    {
        // At least two insets wide, so that the text rectangle below cannot get a negative width:
        // a column of 5 is drawn 12 wide at 100% scale.
        const wxRect cell(x, line.y, std::max<int>(column.width, 2 * inset), line.height);
        x += cell.width;
        wxColour text = title ? theme.headerText : colors.text;
        wxColour back = title ? colors.headerBackground : colors.background;
        wxFont* font = nullptr;
        long image = -1;
        enumZqListCtrlEditType edit = ZqListEdit_None;
        m_text.clear();
        // Row -1 asks for the look of the title line, which starts from the theme's title colours.
        table->RowGetInfo(title ? -1 : sub, column.key, text, back, font, image, edit, m_text);
        if (back.IsOk() && back != colors.background)
        {
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(back);
            dc.DrawRectangle(cell);
        }
        if (title)
            m_text = column.title;
        else
        {
            m_text.clear();
            table->RowGetText(sub, column.key, m_text);
        }
        painter.SetFont(font && font->IsOk() ? *font : m_list.GetFont());
        painter.SetColour(text.IsOk() ? text : colors.text);
        // Titles stand left even over columns that are aligned otherwise.
        painter.Draw(m_text, wxRect(cell).Deflate(inset, 0), title ? wxALIGN_LEFT : AlignmentOf(column.flags));
    }
}

void CZqListRows::DrawExpander(wxDC& dc, const wxRect& box, bool open)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(m_list.GetCustomColor().text);
    if (open)
    {
        // Points down when open and to the right when closed. For a box of 9 x 9 at 0,0 the open
        // corners are 0,2 and 8,2 and 4,6, and the closed ones 2,0 and 2,8 and 6,4.
        const wxPoint points[] = {{box.x, box.y + box.height / 4},
                                  {box.GetRight(), box.y + box.height / 4},
                                  {box.x + box.width / 2, box.GetBottom() - box.height / 4}};
        dc.DrawPolygon(3, points);
    }
    else
    {
        const wxPoint points[] = {{box.x + box.width / 4, box.y},
                                  {box.x + box.width / 4, box.GetBottom()},
                                  {box.GetRight() - box.width / 4, box.y + box.height / 2}};
        dc.DrawPolygon(3, points);
    }
}

// Input.

bool CZqListRows::PressBar(const wxPoint& point)
{
    // A negative value means that the point did not concern the bar; the horizontal one is asked
    // when the vertical one has declined.
    const long lines = m_vbar.Press(point);
    const long x = lines < 0 ? m_hbar.Press(point) : -1;
    if (lines < 0 && x < 0)
        return false;
    ScrollTo(lines < 0 ? m_topLine : lines, x < 0 ? m_scrollX : static_cast<int>(x));
    // The capture is needed just while a thumb is held, so that the drag goes on outside the
    // window. A press that merely jumps takes none.
    if ((m_vbar.IsDragging() || m_hbar.IsDragging()) && !HasCapture())
        CaptureMouse();
    return true;
}

void CZqListRows::OnMotion(wxMouseEvent& event)
{
    const long lines = m_vbar.Drag(event.GetPosition());
    const long x = m_hbar.Drag(event.GetPosition());
    // A bar that is not being dragged answers with a negative value, so moving the mouse over the
    // rows scrolls nothing.
    if (lines >= 0)
        ScrollTo(lines, m_scrollX);
    if (x >= 0)
        ScrollTo(m_topLine, static_cast<int>(x));
}

void CZqListRows::OnLeftUp(wxMouseEvent&)
{
    m_vbar.Release();
    m_hbar.Release();
    if (HasCapture())
        ReleaseMouse();
}

void CZqListRows::OnLeftDown(wxMouseEvent& event)
{
    // Comes first so that the keyboard works here after any click, including one on a scroll bar.
    SetFocus();
    // The bars are painted in this same window, so they must have their say before the point is
    // taken for a row.
    if (PressBar(event.GetPosition()))
        return;
    const long line = LineAt(event.GetY());
    if (line < 0)
        return;
    const ZqListLines::Place place = m_list.m_lines.Locate(line);
    const wxRect rect(-m_scrollX, static_cast<int>(line - m_topLine) * m_list.RowHeight(), m_list.TotalWidth(),
                      m_list.RowHeight());
    // The target is the box widened by half an inset on each side. When Expand() reports that
    // nothing was done, the click goes on to select the row; on a line of a sub-table it selects
    // the row above it.
    if (place.sub == ZqListLines::RowLine && ExpanderBox(rect).Inflate(FromDIP(TextInset) / 2).Contains(event.GetPosition()) &&
        m_list.Expand(place.row, !m_list.IsExpanded(place.row)))
        return;
    m_list.ClickRow(place.row, event.GetModifiers());
}

void CZqListRows::OnDoubleClick(wxMouseEvent& event)
{
    // The second press of a quick pair arrives here instead of in OnLeftDown(). On the expander it
    // has to toggle again, or fast clicking would miss every other press and activate the row.
    const long line = LineAt(event.GetY());
    if (line < 0)
        return;
    const ZqListLines::Place place = m_list.m_lines.Locate(line);
    const wxRect rect(-m_scrollX, static_cast<int>(line - m_topLine) * m_list.RowHeight(), m_list.TotalWidth(),
                      m_list.RowHeight());
    if (place.sub == ZqListLines::RowLine && ExpanderBox(rect).Inflate(FromDIP(TextInset) / 2).Contains(event.GetPosition()) &&
        m_list.Expand(place.row, !m_list.IsExpanded(place.row)))
        return;
    m_list.ActivateRow(place.row);
}

void CZqListRows::OnRightDown(wxMouseEvent& event)
{
    SetFocus();
    const long line = LineAt(event.GetY());
    // Below the last line the list is told -1, so it can tell a click on empty space from one on a
    // row.
    m_list.RightClickRow(line < 0 ? -1 : m_list.m_lines.Locate(line).row);
}

void CZqListRows::OnKeyDown(wxKeyEvent& event)
{
    // The keys move by rows, not by lines: a page is LinesInView() rows even when sub-tables are
    // open in between. Targets go to MoveFocus() without being limited here, so Up on row 0 asks
    // for -1.
    const long focused = m_list.m_focused;
    const int modifiers = event.GetModifiers();
    switch (event.GetKeyCode())
    {
    case WXK_UP:
        m_list.MoveFocus(focused - 1, modifiers);
        break;
    case WXK_DOWN:
        m_list.MoveFocus(focused + 1, modifiers);
        break;
    case WXK_PAGEUP:
        m_list.MoveFocus(focused - LinesInView(), modifiers);
        break;
    case WXK_PAGEDOWN:
        m_list.MoveFocus(focused + LinesInView(), modifiers);
        break;
    case WXK_HOME:
        m_list.MoveFocus(0, modifiers);
        break;
    case WXK_END:
        m_list.MoveFocus(m_list.GetItemCount() - 1, modifiers);
        break;
    case WXK_RIGHT:
        m_list.Expand(focused, true);
        break;
    case WXK_LEFT:
        m_list.Expand(focused, false);
        break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        m_list.ActivateRow(focused);
        break;
    default:
        // Wants Ctrl alone: with Shift or Alt added, the key is passed on like any other that the
        // list does not use, so that shortcuts elsewhere keep working.
        if (event.GetKeyCode() == 'A' && modifiers == wxMOD_CONTROL)
            m_list.SelectAll();
        else
            event.Skip();
    }
}
