#include "main/CWndAreaTitleBar.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/ui/CNBitmapButton.h>
#include <orvane/ui/CUPaintDC.h>
#include <orvane/ui/Fonts.h>

#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/sizer.h>

using namespace TitleBarStyle;

namespace
{

constexpr int LeastLength = 16;
constexpr int Gap = 5;
/// Leaves room for a button above the title of a vertical bar.
constexpr int SideTitleOffset = 35;
constexpr double QuarterTurn = 90;
const wxColour FrameColour(101, 101, 101);

} // namespace

CWndAreaTitleBar::CWndAreaTitleBar(const wxString& title, wxWindow* parent, int id, long style,
                                   const wxBitmap& background)
{
    Create(title, parent, id, style, background);
}

bool CWndAreaTitleBar::Create(const wxString& title, wxWindow* parent, int id, long style,
                              const wxBitmap& background)
{
    if (!wxPanel::Create(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE))
        return false;

    m_style = style;
    SetLabel(title);
    m_bkgBitmap = background.IsOk() ? background : GetBitmapResource("areatitle.png");
    const int thickness = m_bkgBitmap.GetLogicalSize().y + (Has(Framed) ? 2 : 0);
    SetSizer(new wxBoxSizer(Has(Horizontal) ? wxHORIZONTAL : wxVERTICAL));
    if (Has(Horizontal))
    {
        SetMinSize({FromDIP(LeastLength), thickness});
        GetSizer()->AddStretchSpacer();
    }
    else
    {
        SetMinSize({thickness, FromDIP(LeastLength)});
        m_textAngle = Has(Clockwise) ? -QuarterTurn : QuarterTurn;
        m_bkgBitmap = wxBitmap(m_bkgBitmap.ConvertToImage().Rotate90(Has(Clockwise)), wxBITMAP_SCREEN_DEPTH,
                               m_bkgBitmap.GetScaleFactor());
    }

    Bind(wxEVT_PAINT, &CWndAreaTitleBar::OnPaint, this);
    Bind(wxEVT_SIZE, &CWndAreaTitleBar::OnSize, this);
    Bind(wxEVT_BUTTON, &CWndAreaTitleBar::OnBtn, this);
    return true;
}

void CWndAreaTitleBar::AddButton(int id, bool isCollapseButton, const wxBitmap& normal,
                                 const wxBitmap& collapsed)
{
    auto* button = new CNBitmapButton(this, id, normal);
    const int sides = Has(SideTitle | Clockwise) ? wxTOP : wxRIGHT;
    GetSizer()->Add(button, wxSizerFlags().Center().Border(sides, FromDIP(Gap)));
    Layout();

    m_buttons[id] = {normal, collapsed, button};
    if (isCollapseButton)
        m_collapseButton = &m_buttons[id];
}

void CWndAreaTitleBar::SetCollapsedState(bool collapsed)
{
    m_collapsed = collapsed;
    if (m_collapseButton)
    {
        const wxBitmap& picture = collapsed ? m_collapseButton->collapsed : m_collapseButton->normal;
        m_collapseButton->button->SetBitmapLabel(picture);
        m_collapseButton->button->SetBitmapCurrent(picture);
        m_collapseButton->button->SetBitmapPressed(picture);
    }
    Refresh();
}

void CWndAreaTitleBar::SetLabel(const wxString& text)
{
    wxPanel::SetLabel(text);
    Refresh();
}

void CWndAreaTitleBar::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    wxRect rect = GetClientRect();
    if (Has(Framed))
    {
        CUPaintDC::Fill(dc, rect, FrameColour);
        rect.Deflate(1);
    }
    CUPaintDC::bitmapRepeat(dc, m_bkgBitmap, rect, true, true);
    if (!(m_collapsed && Has(Horizontal)))
        DrawTitle(dc, rect);
}

void CWndAreaTitleBar::DrawTitle(wxDC& dc, wxRect rect) const
{
    if (Has(SideTitle | Clockwise) || !Has(Horizontal))
    {
        // The text turns around its top left corner, which clockwise ends up at its top right.
        dc.SetFont(QelFont_TitleBold());
        const wxSize text = dc.GetTextExtent(GetLabel());
        const int left = (rect.width - text.y) / 2;
        const int top = FromDIP(SideTitleOffset);
        rect.SetPosition(m_textAngle < 0 ? wxPoint(left + text.y, top) : wxPoint(left, top + text.x));
    }
    else
    {
        rect.x += FromDIP(Gap);
        rect.width -= FromDIP(Gap);
    }
    CUPaintDC::DrawText(dc, GetLabel(), rect, wxALIGN_CENTER_VERTICAL, QelFont_TitleBold(), m_textColour,
                        m_textAngle);
}

void CWndAreaTitleBar::OnSize(wxSizeEvent&)
{
    Layout();
    Refresh();
}

void CWndAreaTitleBar::OnBtn(wxCommandEvent& event)
{
    if (!m_buttons.contains(event.GetId()))
        return;
    wxCommandEvent click(wxEVT_BUTTON, event.GetId());
    click.SetInt(GetId());
    wxPostEvent(GetParent()->GetEventHandler(), click);
}
