/*
 * Paints the two pictures of the trapping page from values that their setters store. Each paint
 * starts from the client size and works inwards with fixed pixel offsets, larger areas first, so
 * that the later rectangles cover the middle of the earlier ones. A disabled panel uses pale
 * colours instead.
 */
#include "UIPlugins/ColorSetup/Trapping/TrapIllustrations.h"

#include "UIPlugins/ColorSetup/Trapping/TrappingRules.h"
#include "main/SharedConstants.h"

#include <wx/dcclient.h>

namespace
{

// The rings of the width picture, in pixels from the panel's edge.
constexpr int Margin = 25;
// 10 more than Margin, so a yellow ring 10 pixels wide shows around the green band.
constexpr int BandOffset = 35;
constexpr int ArrowFromRight = 22;
constexpr int TextFromRight = 14;
constexpr int ArrowWidth = 10;
constexpr int ArrowHeadRows = 4;
constexpr int ColourFrame = 10;

} // namespace

TrapWidthPanel::TrapWidthPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE)
{
    Bind(wxEVT_PAINT, &TrapWidthPanel::OnPaint, this);
}

// Draws the head row by row, each one pixel wider on both sides, then the shaft from its middle. A
// width of 10 gives half = 4: the first row runs between x + 5 and x + 3, the fourth between x + 8
// and x. The shaft's length is arrowSize.y and does not include the head; widths below 2 use half
// = 0.
void TrapWidthPanel::DrawArrow(wxDC& dc, const wxSize& arrowSize, int headRows, const wxPoint& topLeft)
{
    const int half = arrowSize.x < 2 ? 0 : arrowSize.x / 2 - 1;
    for (int i = 0; i < headRows; ++i)
        dc.DrawLine(topLeft.x + half + 1 + i, topLeft.y + i, topLeft.x + half - 1 - i, topLeft.y + i);
    dc.DrawLine(topLeft.x + half, topLeft.y + headRows, topLeft.x + half, topLeft.y + headRows + arrowSize.y);
}

void TrapWidthPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxPoint o = GetClientAreaOrigin();
    const wxSize size = GetClientSize();
    const int w = size.x;
    const int h = size.y;
    const int tw = m_trap.x;
    const int th = m_trap.y;

    const bool enabled = IsEnabled();
    const wxColour yellow = enabled ? wxColour(255, 255, 0) : wxYELLOW_DISABLED;
    const wxColour green = enabled ? wxColour(0, 255, 0) : wxGREEN_DISABLED;
    const wxColour blue = enabled ? wxColour(0, 0, 255) : wxBLUE_DISABLED;

    dc.SetPen(*wxWHITE_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(o.x, o.y, w, h);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(yellow));
    dc.DrawRectangle(o.x + Margin, o.y + Margin, w - 2 * Margin, h - 2 * Margin);
    dc.SetPen(wxPen(green));
    dc.SetBrush(wxBrush(green));
    // Fills the whole band area in green; the blue square then covers all but the trap at each
    // side.
    dc.DrawRectangle(o.x + BandOffset, o.y + BandOffset, w - 2 * BandOffset, h - 2 * BandOffset);
    dc.SetBrush(wxBrush(blue));
    // In a panel 110 pixels wide the green square is 110 - 70 = 40 wide, and a trap of 10 leaves a
    // blue square of 20. The green pen is still selected, so the blue square has a green outline.
    dc.DrawRectangle(o.x + BandOffset + tw, o.y + BandOffset + th, w - 2 * BandOffset - 2 * tw,
                     h - 2 * BandOffset - 2 * th);

    dc.SetPen(*wxBLACK_PEN);
    DrawArrow(dc, {ArrowWidth, h - 2 * BandOffset}, ArrowHeadRows, {o.x + w - ArrowFromRight, o.y + BandOffset});

    const wxString feed = _("Feed");
    dc.SetFont(GetFont());
    dc.SetTextForeground(GetForegroundColour());
    const int textWidth = dc.GetTextExtent(feed).x;
    // Text turned by 90 degrees runs upwards from this point, so y is its lower end. With h = 110
    // and a text 30 long, y is 30 + 80 / 2 = 70, and the text reaches up to 40, centred.
    dc.DrawRotatedText(feed, o.x + w - TextFromRight, textWidth + (h + o.y - textWidth) / 2, 90);
}

TrapColourPanel::TrapColourPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE)
{
    Bind(wxEVT_PAINT, &TrapColourPanel::OnPaint, this);
}

void TrapColourPanel::SetRectColor(const wxColour& outer, const wxColour& inner)
{
    m_outer = outer;
    m_inner = inner;
}

void TrapColourPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // A default wxColour is not valid, so nothing is drawn until SetRectColor has set both
    // colours. The paint DC above is still created, as a paint handler has to do.
    if (!m_outer.IsOk() || !m_inner.IsOk())
        return;
    const bool enabled = IsEnabled();
    const wxColour outer = enabled ? m_outer : Trapping::PaleOf(m_outer);
    const wxColour inner = enabled ? m_inner : Trapping::PaleOf(m_inner);
    const wxPoint o = GetClientAreaOrigin();
    const wxSize size = GetClientSize();

    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(outer));
    dc.DrawRectangle(o.x, o.y, size.x, size.y);
    // The inner square is outlined in the frame's colour, so no line separates the two.
    dc.SetPen(wxPen(outer));
    dc.SetBrush(wxBrush(inner));
    dc.DrawRectangle(o.x + ColourFrame, o.y + ColourFrame, size.x - 2 * ColourFrame, size.y - 2 * ColourFrame);
}
