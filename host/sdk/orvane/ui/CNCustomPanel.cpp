#include <orvane/ui/CNCustomPanel.h>

#include <orvane/appdata/Themer.h>

#include <wx/dcbuffer.h>

CNCustomPanel::CNCustomPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CNCustomPanel::OnPaint, this);
}

void CNCustomPanel::SetStaticBoxPanel()
{
    m_look = Look::Box;
    Refresh();
}

void CNCustomPanel::SetStaticLinePanel()
{
    m_look = Look::Line;
    Refresh();
}

void CNCustomPanel::SetRoundBorderPanel(const wxColour& fill, const wxColour& border, double radius,
                                       int borderWidth)
{
    m_look = Look::Round;
    m_fill = fill;
    m_border = border;
    m_radius = radius;
    m_borderWidth = borderWidth;
    Refresh();
}

void CNCustomPanel::SetBitmapPanel(const wxBitmapBundle& bitmap, int centred)
{
    m_look = Look::Picture;
    m_bitmap = bitmap;
    m_centred = centred != 0;
    InvalidateBestSize();
    Refresh();
}

void CNCustomPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();

    const wxRect area = GetClientRect();
    const wxColour line = GetTheme().line;
    switch (m_look)
    {
    case Look::Plain:
        break;
    case Look::Box:
        dc.SetPen(wxPen(line));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRoundedRectangle(area.Deflate(0, 0), FromDIP(4));
        break;
    case Look::Line:
    {
        // A bracket on the left: its ends point at the first and the last row beside it.
        const int reach = FromDIP(4);
        const int top = area.GetTop() + FromDIP(6);
        const int bottom = area.GetBottom() - FromDIP(6);
        const int x = area.GetLeft() + reach;
        dc.SetPen(wxPen(line, FromDIP(1)));
        dc.DrawLine(area.GetLeft(), top, x, top);
        dc.DrawLine(x, top, x, bottom + 1);
        dc.DrawLine(area.GetLeft(), bottom, x, bottom);
        break;
    }
    case Look::Round:
    {
        constexpr double UsualRadius = 6;
        dc.SetPen(m_borderWidth > 0 ? wxPen(m_border, FromDIP(m_borderWidth)) : *wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(m_fill));
        dc.DrawRoundedRectangle(area, (m_radius > 0 ? m_radius : UsualRadius) * GetDPIScaleFactor());
        break;
    }
    case Look::Picture:
        if (m_bitmap.IsOk())
        {
            const wxBitmap bitmap = m_bitmap.GetBitmapFor(this);
            const wxRect place(bitmap.GetLogicalSize());
            dc.DrawBitmap(bitmap, m_centred ? place.CentreIn(area).GetTopLeft() : area.GetTopLeft(), true);
        }
        break;
    }
}
