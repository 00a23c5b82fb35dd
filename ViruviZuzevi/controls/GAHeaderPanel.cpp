#include "controls/GAHeaderPanel.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>

#include <wx/dcclient.h>
#include <wx/image.h>

wxDEFINE_EVENT(wxEVT_UPDATE_CHECKBOX, wxCommandEvent);

namespace
{

constexpr long PanelStyle = wxBORDER_NONE | wxTAB_TRAVERSAL;
constexpr int TitleX = 15;
constexpr int ClickableTitleX = 35;
constexpr int TitleY = 7;
/// How far the click area reaches to the left of the title.
constexpr int ClickSlack = 7;
constexpr int BottomBarHeight = 42;

} // namespace

GAHeaderPanel::GAHeaderPanel(wxWindow* parent, wxWindowID id, Type type, const wxString& title,
                             const wxPoint& pos, const wxSize& size)
    : AUTLPanelT(parent, id, pos, size, PanelStyle), m_title(title), m_type(type),
      m_cap(GetBitmapResource("section_cap")), m_middle(GetBitmapResource("section_middle"))
{
    SetBackgroundColour(GetTheme("Default").background);
    SetForegroundColour(GetTheme("Default").headerText);
    SetLabel(title);

    Bind(wxEVT_PAINT, &GAHeaderPanel::OnPaint, this);
    Bind(wxEVT_SIZE, &GAHeaderPanel::OnResize, this);
    Bind(wxEVT_LEFT_UP, &GAHeaderPanel::OnLeftUp, this);
}

void GAHeaderPanel::ComputeOnResize()
{
    if (!m_cap.IsOk() || !m_middle.IsOk())
        return;

    const wxSize cap = m_cap.GetLogicalSize();
    if (const int width = GetSize().x - 2 * cap.x; width > 0)
        m_middle = m_middle.ConvertToImage().Scale(width, cap.y);
}

void GAHeaderPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const Theme& page = GetTheme("Default");
    const Theme& strip = GetTheme("GAHeaderView");
    dc.SetPen(strip.line);
    dc.SetBrush(page.background);
    dc.DrawRectangle(GetClientRect());
    dc.SetBrush(strip.background);
    dc.DrawRectangle(0, 0, GetClientSize().x, FromDIP(StripHeight));

    const wxPoint origin = FromDIP(wxPoint(m_type == Clickable ? ClickableTitleX : TitleX, TitleY));
    dc.SetFont(page.headingFont);
    dc.DrawText(m_title, origin);

    const wxSize extent = dc.GetTextExtent(m_title);
    m_clickArea = wxRect(origin.x - ClickSlack, origin.y - 1, extent.x + ClickSlack, extent.y);
}

void GAHeaderPanel::OnResize(wxSizeEvent&)
{
    Layout();
    Refresh();
}

void GAHeaderPanel::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    if (m_type != Clickable || !m_clickArea.Contains(event.GetPosition()))
        return;

    wxCommandEvent click(wxEVT_UPDATE_CHECKBOX);
    click.SetInt(GetId());
    GetParent()->ProcessWindowEvent(click);
}

GABottomBar::GABottomBar(wxWindow* parent, wxWindowID id, const wxPoint& pos)
    : wxPanel(parent, id, pos, wxDefaultSize, PanelStyle)
{
    SetBackgroundColour(GetTheme("FooterView").background);
    SetMinSize({wxDefaultCoord, FromDIP(BottomBarHeight)});
}
