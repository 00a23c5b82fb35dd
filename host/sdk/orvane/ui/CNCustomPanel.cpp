#include <orvane/ui/CNCustomPanel.h>

#include <orvane/appdata/Themer.h>

#include <wx/dcbuffer.h>
#include <wx/graphics.h>

namespace
{

constexpr int FrameInset = 1;
constexpr double FrameRadius = 4.0;

} // namespace

CNCustomPanel::CNCustomPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style | wxFULL_REPAINT_ON_RESIZE)
{
    Bind(wxEVT_PAINT, &CNCustomPanel::OnPaint, this);
}

void CNCustomPanel::SetStaticBoxPanel()
{
    m_look = Look::Frame;
    Refresh();
}

void CNCustomPanel::SetStaticLinePanel()
{
    m_look = Look::Line;
    SetMinSize({-1, FromDIP(3)});
    Refresh();
}

void CNCustomPanel::SetBitmapPanel(const wxBitmapBundle& bitmap, int margin)
{
    m_look = Look::Picture;
    m_bitmap = bitmap;
    m_margin = margin;
    if (bitmap.IsOk())
    {
        const wxSize picture = bitmap.GetPreferredLogicalSizeFor(this);
        SetMinSize(picture + FromDIP(wxSize(2 * margin, 2 * margin)));
    }
    Refresh();
}

void CNCustomPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxRect area = GetClientRect();
    const wxColour line = GetTheme("Default").line;
    switch (m_look)
    {
    case Look::Plain:
        break;
    case Look::Frame:
        if (std::unique_ptr<wxGraphicsContext> gc{wxGraphicsContext::Create(dc)})
        {
            const int inset = FromDIP(FrameInset);
            gc->SetPen(wxPen(line, FromDIP(1)));
            gc->SetBrush(*wxTRANSPARENT_BRUSH);
            gc->DrawRoundedRectangle(inset, inset, area.width - 2 * inset - 1, area.height - 2 * inset - 1,
                                     FromDIP(FrameRadius));
        }
        break;
    case Look::Line:
        dc.SetPen(wxPen(line, FromDIP(1)));
        dc.DrawLine(0, area.height / 2, area.width, area.height / 2);
        break;
    case Look::Picture:
        if (m_bitmap.IsOk())
        {
            const wxBitmap picture = m_bitmap.GetBitmapFor(this);
            dc.DrawBitmap(picture, wxRect(picture.GetLogicalSize()).CentreIn(area).GetTopLeft(), true);
        }
        break;
    }
}
