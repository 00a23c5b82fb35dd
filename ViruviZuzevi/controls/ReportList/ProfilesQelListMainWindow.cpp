#include "controls/ReportList/ProfilesQelListMainWindow.h"

#include "controls/ReportList/ListDrawing.h"
#include "controls/ReportList/ListEditors.h"
#include "controls/ReportList/ProfilesQelListHeaderWindow.h"
#include "controls/ReportList/ProfilesQelProfilesListCtrl.h"

#include <orvane/appdata/Themer.h>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>

namespace
{

constexpr int RowLeft = 1;
constexpr int RowPadding = 4;
constexpr int ScrollStep = 15;
/// The last column ends this far before the window's edge, which leaves room for a scroll bar.
constexpr int RightMargin = 20;
/// A row this close to the far edge counts as out of view.
constexpr int ScrollMargin = 5;
constexpr int CellWidthWithoutColumns = 15;
/// What the spacing of the icon layouts adds to the size of an image.
constexpr int SmallIconRoom = 14;
constexpr int NormalIconRoom = 8;
/// Between the items of the icon layouts, and after the last.
constexpr int ItemGap = 4;

/// The scroll position that shows the span from `start` to `end`, moving as little as possible.
int PositionToShow(int start, int end, int position, int unit, int extent)
{
    if (end + ScrollMargin > position * unit + extent)
        return std::min((end - extent + unit) / unit, start / unit);
    return std::min(position, start / unit);
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(ProfilesQelListMainWindow, wxScrolledCanvas)
    EVT_PAINT(ProfilesQelListMainWindow::OnPaint)
    EVT_MOUSE_EVENTS(ProfilesQelListMainWindow::OnMouse)
    EVT_MOUSE_CAPTURE_LOST(ProfilesQelListMainWindow::OnCaptureLost)
    EVT_KEY_DOWN(ProfilesQelListMainWindow::OnKeyDown)
    EVT_CHAR(ProfilesQelListMainWindow::OnChar)
    EVT_SET_FOCUS(ProfilesQelListMainWindow::OnFocusChange)
    EVT_KILL_FOCUS(ProfilesQelListMainWindow::OnFocusChange)
wxEND_EVENT_TABLE();
// clang-format on

ProfilesQelListMainWindow::ProfilesQelListMainWindow(ProfilesQelProfilesListCtrl* list, int id,
                                                     const wxPoint& pos, const wxSize& size, long style,
                                                     const wxString& name)
    : wxScrolledCanvas(list, id, pos, size, style | wxHSCROLL | wxVSCROLL | wxWANTS_CHARS, name),
      m_list(*list), m_notifier(*list, m_lines), m_unfocusedFill(GetTheme("ListControl").unfocusedSelection),
      m_unfocusedText(GetTheme("ListControl").unfocusedSelectedText)
{
    const wxVisualAttributes defaults = ProfilesQelProfilesListCtrl::GetClassDefaultAttributes();
    SetOwnForegroundColour(defaults.colFg);
    SetOwnBackgroundColour(defaults.colBg);
    if (!m_hasFont)
        SetOwnFont(defaults.font);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetScrollbars(0, 0, 0, 0, 0, 0);
    DisableKeyboardScrolling();
}

// The list is going too, so it is not told that its rows are.
ProfilesQelListMainWindow::~ProfilesQelListMainWindow()
{
    SendDestroyEvent();
    AbandonEditing();
    EndPress();
}

bool ProfilesQelListMainWindow::HasListStyle(long style) const
{
    return m_list.HasFlag(style);
}

long ProfilesQelListMainWindow::GetMode() const
{
    return InReportView() ? wxLC_REPORT : m_list.GetWindowStyleFlag() & wxLC_MASK_TYPE;
}

bool ProfilesQelListMainWindow::SetFont(const wxFont& font)
{
    if (!wxScrolledCanvas::SetFont(font))
        return false;
    m_lineHeight = 0;
    m_textExtents.clear();
    MarkColumnWidthsStale();
    SetDirty();
    return true;
}

void ProfilesQelListMainWindow::SetImageList(wxImageList* list, int which)
{
    const wxSize size = ImageSizeIn(list, 0);
    if (which == wxIMAGE_LIST_SMALL)
    {
        m_smallImages = list;
        m_smallSpacing = size + wxSize(SmallIconRoom, SmallIconRoom);
        m_lineHeight = 0;
    }
    else if (which == wxIMAGE_LIST_NORMAL)
    {
        m_normalImages = list;
        m_normalSpacing = size + wxSize(NormalIconRoom, NormalIconRoom);
    }
    SetDirty();
}

wxSize ProfilesQelListMainWindow::GetImageSize(int index) const
{
    return ImageSizeIn(GetImageList(), index);
}

wxSize ProfilesQelListMainWindow::GetItemImageSize(long row, long col) const
{
    return GetImageSize(GetLine(row).GetImage(col));
}

void ProfilesQelListMainWindow::SetItemSpacing(int x, int y, bool isSmall)
{
    (isSmall ? m_smallSpacing : m_normalSpacing) = {x, y};
    SetDirty();
}

int ProfilesQelListMainWindow::GetLineHeight() const
{
    if (m_lineHeight == 0)
        m_lineHeight = std::max(GetTextExtent("H").y, ImageSizeIn(m_smallImages, 0).y) + RowPadding;
    return m_lineHeight;
}

int ProfilesQelListMainWindow::GetHeaderWidth() const
{
    return GetColumnLeft(GetColumnCount());
}

int ProfilesQelListMainWindow::GetLineY(long line) const
{
    wxASSERT_MSG(InReportView(), "only works in report mode");
    return static_cast<int>(line * GetLineHeight());
}

wxRect ProfilesQelListMainWindow::GetLineRect(long line) const
{
    if (!InReportView())
        return GetLine(line).GetGeometry().whole;
    return {RowLeft, GetLineY(line), GetHeaderWidth(), GetLineHeight()};
}

wxRect ProfilesQelListMainWindow::GetLineHighlightRect(long line) const
{
    return InReportView() ? GetLineRect(line) : GetLine(line).GetGeometry().highlight;
}

wxRect ProfilesQelListMainWindow::GetLineIconRect(long line) const
{
    if (!InReportView())
        return GetLine(line).GetGeometry().icon;
    wxASSERT_MSG(GetLine(line).HasImage(), "should have an image");
    return {wxPoint(RowLeft, GetLineY(line)), GetItemImageSize(line, 0)};
}

wxRect ProfilesQelListMainWindow::GetSubItemRect(long line, int col) const
{
    if (!InReportView())
        return GetLine(line).GetGeometry().label;
    return {RowLeft + GetColumnLeft(col), GetLineY(line), GetColumnWidth(col), GetLineHeight()};
}

bool ProfilesQelListMainWindow::GetItemRect(long index, wxRect& rect)
{
    if (index == NoRow && InReportView())
    {
        rect = {0, 0, HasColumn(0) ? GetColumnWidth(0) : CellWidthWithoutColumns, GetLineHeight()};
        return true;
    }
    wxCHECK_MSG(HasRow(index), false, "invalid index in GetItemRect");
    LayOutIfStale();
    rect = GetLineRect(index);
    rect.SetPosition(CalcScrolledPosition(rect.GetPosition()));
    return true;
}

bool ProfilesQelListMainWindow::GetItemPosition(long index, wxPoint& pos)
{
    wxRect rect;
    const bool found = GetItemRect(index, rect);
    pos = rect.GetPosition();
    return found;
}

wxRect ProfilesQelListMainWindow::GetViewRect() const
{
    wxCHECK_MSG(!HasListStyle(wxLC_REPORT | wxLC_LIST), {},
                "wxListCtrl::GetViewRect() only works in icon mode");
    wxSize extent(0, 0);
    for (const ProfilesQelListLineData& line : m_lines)
    {
        const wxRect& rect = line.GetGeometry().whole;
        extent.IncTo({rect.GetRight(), rect.GetBottom()});
    }
    extent.IncBy(ItemGap);

    const wxSize client = GetClientSize();
    const wxSize scrollBars(extent.y > client.y ? wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) : 0,
                            extent.x > client.x ? wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this) : 0);
    return wxRect(extent + scrollBars);
}

int ProfilesQelListMainWindow::GetCountPerPage() const
{
    return m_linesPerPage > 0 ? m_linesPerPage : GetClientSize().y / GetLineHeight();
}

void ProfilesQelListMainWindow::GetVisibleLinesRange(long* from, long* to) const
{
    wxASSERT_MSG(InReportView(), "this is for report mode only");
    const long lastRow = GetItemCount() - 1;
    const long first = std::clamp<long>(GetViewStart().y, 0, std::max(lastRow, 0L));
    if (from)
        *from = first;
    if (to)
        *to = std::min(first + GetCountPerPage(), lastRow);
}

void ProfilesQelListMainWindow::SetDirty()
{
    if (!m_dirty)
        wxWakeUpIdle();
    m_dirty = true;
    m_layoutStale = true;
}

void ProfilesQelListMainWindow::LayOutIfStale()
{
    if (m_layoutStale)
        RecalculatePositions(true);
}

void ProfilesQelListMainWindow::RecalculatePositions(bool noRefresh)
{
    // First, because setting the scroll bars may ask for the rows' rectangles.
    m_layoutStale = false;
    StretchLastColumn();
    if (InReportView())
        LayOutReport();
    else
        LayOutIcons();
    for (ProfilesQelListInplaceHelper* editor : GetEditors())
        editor->FollowCell();

    if (noRefresh)
        return;
    UpdateCurrent();
    RefreshAll();
}

void ProfilesQelListMainWindow::StretchLastColumn()
{
    const int room = GetSize().x - GetHeaderWidth();
    if (m_columns.empty() || room <= 0 || room == RightMargin)
        return;
    ProfilesQelListHeaderData& last = m_columns.back().header;
    last.SetWidth(last.GetWidth() + room - RightMargin);
    m_dirty = true;
}

void ProfilesQelListMainWindow::LayOutReport()
{
    const int lineHeight = GetLineHeight();
    m_linesPerPage = GetSize().y / lineHeight;

    const wxSize units(GetHeaderWidth() / ScrollStep, static_cast<int>(GetItemCount()));
    const wxSize page(GetClientSize().x / ScrollStep, std::max(GetClientSize().y / lineHeight, 1));
    const wxPoint start = GetViewStart();
    SetScrollbars(ScrollStep, lineHeight, units.x, units.y, std::min(start.x, std::max(units.x - page.x, 0)),
                  std::min(start.y, std::max(units.y - page.y, 0)), true);
}

// Items fill columns from top to bottom; with wxLC_ALIGN_TOP each has a column to itself.
void ProfilesQelListMainWindow::LayOutIcons()
{
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    const wxSize spacing = HasListStyle(wxLC_ICON) ? m_normalSpacing : m_smallSpacing;
    wxSize pitch(1, 1);
    for (ProfilesQelListLineData& line : m_lines)
    {
        line.CalculateSize(dc, GetImageSize(line.GetImage(0)), spacing);
        pitch.IncTo(line.GetGeometry().whole.GetSize());
    }

    const int height = GetSize().y - wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this);
    m_linesPerPage = HasListStyle(wxLC_ALIGN_TOP) ? 1 : std::max(height / pitch.y, 1);
    int right = 0;
    for (int index = 0; ProfilesQelListLineData & line : m_lines)
    {
        const wxPoint corner(index / m_linesPerPage * (pitch.x + ItemGap), index % m_linesPerPage * pitch.y);
        line.SetPosition(corner, spacing.x);
        if (!HasListStyle(wxLC_LIST))
            line.ExtendWidth(pitch.x);
        right = corner.x + pitch.x;
        ++index;
    }
    SetScrollbars(ScrollStep, 0, (right + ScrollStep - 1) / ScrollStep, 0, GetViewStart().x, 0, true);
}

void ProfilesQelListMainWindow::ScrollWindow(int dx, int dy, const wxRect* rect)
{
    wxScrolledCanvas::ScrollWindow(dx, dy, rect);
    // The rule above the top row is left out, so the pixels cannot simply be shifted.
    Refresh();
    if (dx != 0 && m_list.GetHeaderWnd())
        m_list.GetHeaderWnd()->Refresh();
}

void ProfilesQelListMainWindow::MoveToItem(long item)
{
    if (!HasRow(item))
        return;
    LayOutIfStale();

    const wxRect rect = GetLineRect(item);
    const wxPoint start = GetViewStart();
    const wxSize client = GetClientSize();
    if (InReportView())
        Scroll(wxDefaultCoord, PositionToShow(rect.y, rect.y + rect.height, start.y, rect.height, client.y));
    else
        Scroll(PositionToShow(rect.x, rect.x + rect.width, start.x, ScrollStep, client.x), wxDefaultCoord);
}

void ProfilesQelListMainWindow::EnsureVisible(long index)
{
    wxCHECK_RET(HasRow(index), "invalid index in EnsureVisible");
    MoveToItem(index);
    SetFocus();
}

int ProfilesQelListMainWindow::HitTestLine(long line, wxPoint point) const
{
    wxCHECK_MSG(HasRow(line), 0, "invalid line in HitTestLine");
    if (GetLine(line).HasImage() && GetLineIconRect(line).Contains(point))
        return ListHitOnRow | wxLIST_HITTEST_ONITEMICON;

    const bool onLabel = InReportView() ? GetLineRect(line).Contains(point)
                                        : GetLine(line).HasText() && GetSubItemRect(line, 0).Contains(point);
    return onLabel ? ListHitOnRow | wxLIST_HITTEST_ONITEMLABEL : 0;
}

long ProfilesQelListMainWindow::ColumnAt(int x) const
{
    int right = 0;
    for (int col = 0; col < GetColumnCount(); ++col)
    {
        right += GetColumnWidth(col);
        if (right > x)
            return col;
    }
    return 0;
}

long ProfilesQelListMainWindow::HitTest(int x, int y, int& flags, long* col) const
{
    const wxPoint point = CalcUnscrolledPosition(wxPoint(x, y));
    if (!InReportView())
    {
        for (long line = 0; line < GetItemCount(); ++line)
        {
            flags = HitTestLine(line, point);
            if (flags != 0)
                return line;
        }
        return NoRow;
    }

    // Division rounds towards zero, which would put a point above the first row on it.
    const long line = point.y / GetLineHeight();
    if (point.y < 0 || !HasRow(line))
        return NoRow;
    if (col)
        *col = ColumnAt(point.x);
    flags = HitTestLine(line, point);
    return flags != 0 ? line : NoRow;
}

long ProfilesQelListMainWindow::FindItem(const wxPoint& point)
{
    const long lastRow = GetItemCount() - 1;
    wxPoint lastPosition;
    if (lastRow == NoRow || !GetItemPosition(lastRow, lastPosition))
        return NoRow;

    const long top = m_list.GetTopItem();
    if (lastPosition.y == 0)
        return top;
    const auto row =
        top + std::lround(std::floor(static_cast<double>(point.y) * (lastRow - top) / lastPosition.y));
    return HasRow(row) ? row : NoRow;
}
