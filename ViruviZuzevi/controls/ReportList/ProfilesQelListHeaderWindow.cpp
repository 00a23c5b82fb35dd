#include "controls/ReportList/ProfilesQelListHeaderWindow.h"

#include "controls/ReportList/ListDrawing.h"
#include "controls/ReportList/ProfilesCZqListCtrlHeaderInfo.h"
#include "controls/ReportList/ProfilesQelListMainWindow.h"

#include <orvane/appdata/Themer.h>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

namespace
{

constexpr int FirstTitleLeft = 1;
/// On each side of a title, after its image, and above and below the two together.
constexpr int TitlePadding = 4;
constexpr int ImageGap = 2;
constexpr int VerticalRoom = 6;

/// A divider can be grabbed this far to its sides, and down to this y.
constexpr int DividerReach = 2;
constexpr int DividerBottom = 21;
/// A click this close to the right edge is on no column.
constexpr int EdgeWidth = 20;
/// The guide is not shown this close to the right edge.
constexpr int GuideMargin = 6;
/// What the narrowest column keeps between a letter and an image.
constexpr int NarrowestImageGap = 5;

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(ProfilesQelListHeaderWindow, wxWindow)
    EVT_PAINT(ProfilesQelListHeaderWindow::OnPaint)
    EVT_MOUSE_EVENTS(ProfilesQelListHeaderWindow::OnMouse)
    EVT_MOUSE_CAPTURE_LOST(ProfilesQelListHeaderWindow::OnCaptureLost)
    EVT_SET_FOCUS(ProfilesQelListHeaderWindow::OnSetFocus)
wxEND_EVENT_TABLE();
// clang-format on

ProfilesQelListHeaderWindow::ProfilesQelListHeaderWindow(wxWindow* parent, int id,
                                                         ProfilesQelListMainWindow* owner, const wxPoint& pos,
                                                         const wxSize& size, long style, const wxString& name)
    : m_owner(owner)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxWindow::Create(parent, id, pos, size, style | wxFULL_REPAINT_ON_RESIZE, name);
    SetCanFocus(false);
    SetOwnForegroundColour(GetTheme("ListControl").headerText);
    SetOwnBackgroundColour(GetTheme("ListControl").headerBackground);
    if (!m_hasFont)
        SetOwnFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
}

ProfilesQelListHeaderWindow::~ProfilesQelListHeaderWindow()
{
    if (HasCapture())
        ReleaseMouse();
}

void ProfilesQelListHeaderWindow::SetLook(const ProfilesCZqListCtrlHeaderInfo& info)
{
    if (info.background.IsOk())
        m_backgroundHeight = static_cast<int>(info.background.GetLogicalHeight());
    if (info.divider.IsOk())
        m_dividerWidth = static_cast<int>(info.divider.GetLogicalWidth());
    if (info.font.IsOk())
        SetFont(info.font);
    if (info.colour.IsOk())
        SetForegroundColour(info.colour);
}

int ProfilesQelListHeaderWindow::GetPreferredHeight() const
{
    int height = 0;
    int descent = 0;
    GetTextExtent("Hg", nullptr, &height, &descent);
    return m_backgroundHeight >= height ? m_backgroundHeight : height + descent + VerticalRoom;
}

int ProfilesQelListHeaderWindow::GetItemCount() const
{
    return m_owner->GetColumnCount();
}

bool ProfilesQelListHeaderWindow::GetItem(wxListItem& item) const
{
    if (!m_owner->HasColumn(item.GetId()))
        return false;
    m_owner->GetColumn(item.GetId(), item);
    return true;
}

bool ProfilesQelListHeaderWindow::GetItemRect(int col, wxRect& rect) const
{
    if (!m_owner->HasColumn(col))
        return false;
    rect = {FirstTitleLeft + m_owner->GetColumnLeft(col) - m_owner->GetScrollOffsetX(),
            GetClientAreaOrigin().y, m_owner->GetColumnWidth(col), GetClientSize().y};
    return true;
}

void ProfilesQelListHeaderWindow::AdjustDC(wxDC& dc) const
{
    dc.SetDeviceOrigin(-m_owner->GetScrollOffsetX(), 0);
}

void ProfilesQelListHeaderWindow::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxColour& line = GetTheme("HeaderView").line;
    const wxRect client = GetClientRect();
    FillSolidRect(&dc, client, line);
    FillSolidRect(&dc, wxRect(client).Deflate(1), GetBackgroundColour());

    AdjustDC(dc);
    dc.SetFont(GetFont());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(GetForegroundColour());

    const int right = m_owner->GetScrollOffsetX() + client.width;
    wxRect rect(FirstTitleLeft, 0, 0, client.height);
    for (int col = 0; col < GetItemCount() && rect.x < right; ++col)
    {
        const ProfilesQelListHeaderData& header = m_owner->GetColumnHeader(col);
        rect.width = header.GetWidth();
        FillSolidRect(&dc, {rect.x + rect.width - m_dividerWidth, 0, 1, rect.height}, line);
        if (!header.GetText().empty())
            DrawTitle(dc, header, rect);
        rect.x += rect.width;
    }
}

void ProfilesQelListHeaderWindow::DrawTitle(wxDC& dc, const ProfilesQelListHeaderData& header,
                                            const wxRect& rect) const
{
    const wxSize text = dc.GetTextExtent(header.GetText());
    const wxSize image = ImageSizeIn(m_images, header.GetImage());
    const int imageRoom = image.x > 0 ? image.x + ImageGap : 0;
    const int labelWidth = text.x + 2 * TitlePadding + imageRoom;
    const int left = rect.x + IndentForFormat(header.GetFormat(), rect.width - labelWidth);

    DrawImage(m_images, header.GetImage(), dc,
              {left + std::min(rect.width, labelWidth) - imageRoom,
               (rect.height - image.y - TitlePadding) / 2 + 1});
    if (rect.width <= imageRoom)
        return;
    const wxDCClipper clipper(dc, rect.x, 1, rect.width - imageRoom, rect.height - 2);
    dc.DrawText(header.GetText(), left + TitlePadding, rect.height / 2 - text.y / 2);
}

void ProfilesQelListHeaderWindow::DrawColumnLabel(wxMemoryDC* dc, int /*width*/, int height, int col) const
{
    if (!m_owner->HasColumn(col))
        return;
    const wxString& title = m_owner->GetColumnHeader(col).GetText();
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc->SetTextForeground(GetForegroundColour());
    dc->SetFont(GetFont());
    dc->DrawText(title, FirstTitleLeft + TitlePadding, height / 2 - dc->GetTextExtent(title).y / 2);
}

void ProfilesQelListHeaderWindow::OnMouse(wxMouseEvent& event)
{
    m_lastMousePosition = event.GetPosition();
    m_lastLogicalPosition = {event.GetX() + m_owner->GetScrollOffsetX(), event.GetY()};
    if (event.GetEventType() == wxEVT_MOUSEWHEEL)
    {
        event.Skip(!GetParent()->GetEventHandler()->ProcessEvent(event));
        return;
    }
    if (m_dragging)
    {
        ContinueResize(event);
        return;
    }

    const Hit hit = HitTestColumns(m_lastLogicalPosition);
    m_column = hit.column;
    if (hit.onDivider && event.LeftDClick() && m_fit)
        m_fit(hit.column);
    else if (hit.onDivider && event.LeftDown())
        BeginResize(event);
    else if (event.LeftDown() || event.RightUp())
        OnTitleButton(event, hit.column);
    else if (event.Moving())
        ShowResizeCursor(hit.onDivider);
}

ProfilesQelListHeaderWindow::Hit ProfilesQelListHeaderWindow::HitTestColumns(wxPoint logical) const
{
    for (int col = 0; col < GetItemCount(); ++col)
    {
        const int right = m_owner->GetColumnLeft(col + 1);
        const bool onDivider = std::abs(logical.x - right) <= DividerReach && logical.y <= DividerBottom;
        if (onDivider || logical.x < right)
            return {col, onDivider};
    }
    return {};
}

void ProfilesQelListHeaderWindow::OnTitleButton(const wxMouseEvent& event, int column)
{
    const int toEdge = GetSize().x - event.GetX();
    m_column = toEdge > 0 && toEdge < EdgeWidth ? EdgeColumn : column;
    SendListEvent(event.LeftDown() ? wxEVT_LIST_COL_CLICK : wxEVT_LIST_COL_RIGHT_CLICK, event.GetPosition());
}

void ProfilesQelListHeaderWindow::ShowResizeCursor(bool show)
{
    if (std::exchange(m_showsResizeCursor, show) != show)
        SetCursor(show ? wxCursor(wxCURSOR_SIZEWE) : m_owner->GetCursor());
}

void ProfilesQelListHeaderWindow::BeginResize(const wxMouseEvent& event)
{
    if (!SendListEvent(wxEVT_LIST_COL_BEGIN_DRAG, event.GetPosition()))
        return;
    m_dragging = true;
    m_currentX = m_lastLogicalPosition.x;
    CaptureMouse();
    DrawCurrent();
}

void ProfilesQelListHeaderWindow::ContinueResize(const wxMouseEvent& event)
{
    SendListEvent(wxEVT_LIST_COL_DRAGGING, event.GetPosition());
    if (!m_owner->HasColumn(m_column))
    {
        EndResize();
        return;
    }

    // The release counts too: GTK may report no motion at all for a quick flick of the divider.
    const int left = m_owner->GetColumnLeft(m_column);
    m_currentX = std::max(m_lastLogicalPosition.x, left + GetNarrowestDrag());
    if (event.ButtonUp())
    {
        EndResize();
        m_owner->SetColumnWidth(m_column, m_currentX - left);
        SendListEvent(wxEVT_LIST_COL_END_DRAG, event.GetPosition());
        return;
    }
    DrawCurrent();
}

void ProfilesQelListHeaderWindow::EndResize()
{
    if (!std::exchange(m_dragging, false))
        return;
    if (HasCapture())
        ReleaseMouse();
    DrawCurrent();
}

void ProfilesQelListHeaderWindow::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    EndResize();
}

void ProfilesQelListHeaderWindow::OnSetFocus(wxFocusEvent&)
{
    m_owner->SetFocus();
}

int ProfilesQelListHeaderWindow::GetTitleWidth(int col) const
{
    if (!m_owner->HasColumn(col))
        return 0;
    const wxImageList* images = m_images ? m_images : m_owner->GetImageList();
    return GetTextExtent(m_owner->GetColumnHeader(col).GetText()).x + 2 * TitlePadding +
           (images ? ImageGap + ImageSizeIn(images, 0).x : 0);
}

int ProfilesQelListHeaderWindow::GetNarrowestDrag() const
{
    const wxImageList* images = m_images ? m_images : m_owner->GetImageList();
    return GetTextExtent("M").x + 2 * TitlePadding +
           (images ? NarrowestImageGap + ImageSizeIn(images, 0).x : 0);
}

void ProfilesQelListHeaderWindow::DrawCurrent()
{
    const bool visible =
        m_dragging && m_currentX < m_owner->GetScrollOffsetX() + GetClientSize().x - GuideMargin;
    m_owner->SetResizeGuide(visible ? std::optional(m_currentX) : std::nullopt);
}

bool ProfilesQelListHeaderWindow::SendListEvent(wxEventType type, const wxPoint& pos)
{
    wxListEvent event = m_owner->MakeListEvent(type, NoRow);
    event.SetPoint({pos.x, pos.y - GetSize().y});
    event.SetColumn(m_column);
    return m_owner->ProcessListEvent(event);
}

void obtainLastHotPos1(wxWindow* header, wxPoint& pos, wxPoint& logicalPos)
{
    const auto& window = dynamic_cast<ProfilesQelListHeaderWindow&>(*header);
    pos = window.GetLastMousePosition();
    logicalPos = window.GetLastLogicalPosition();
}

void callDrawColumnLabel1(wxWindow* header, wxMemoryDC* dc, int width, int height, int col)
{
    dynamic_cast<ProfilesQelListHeaderWindow&>(*header).DrawColumnLabel(dc, width, height, col);
}
