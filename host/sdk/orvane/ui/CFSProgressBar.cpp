#include <orvane/ui/CFSProgressBar.h>

#include <orvane/appdata/Themer.h>

#include <wx/dcbuffer.h>

#include <algorithm>

namespace
{

constexpr int MillisecondsPerSecond = 1000;
/// How far the picture moves on at each frame, in logical pixels.
constexpr int Step = 3;

} // namespace

CFSProgressBar::CFSProgressBar(wxWindow* parent, wxWindowID id, const wxBitmap& picture, const wxSize& size,
                               int framesPerSecond, const wxString& name)
    : wxControl(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, wxDefaultValidator, name),
      m_picture(picture), m_size(FromDIP(size)),
      m_interval(MillisecondsPerSecond / std::max(framesPerSecond, 1)), m_timer(this)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetInitialSize(m_size);
    Bind(wxEVT_PAINT, &CFSProgressBar::OnPaint, this);
    Bind(wxEVT_TIMER, &CFSProgressBar::OnTimer, this);
}

void CFSProgressBar::Start()
{
    if (!m_timer.IsRunning())
        m_timer.Start(m_interval);
}

void CFSProgressBar::Stop()
{
    m_timer.Stop();
}

void CFSProgressBar::OnTimer(wxTimerEvent&)
{
    const int width = GetClientSize().x + (m_picture.IsOk() ? m_picture.GetLogicalWidth() : 0);
    m_offset = width > 0 ? (m_offset + FromDIP(Step)) % width : 0;
    Refresh(false);
}

void CFSProgressBar::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const Theme& theme = GetTheme();
    const wxRect area = GetClientRect();
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    dc.SetPen(wxPen(theme.line));
    dc.SetBrush(wxBrush(theme.band));
    dc.DrawRoundedRectangle(area, area.height / 2.0);
    if (!m_picture.IsOk())
        return;
    const int x = m_offset - static_cast<int>(m_picture.GetLogicalWidth());
    const int y = (area.height - static_cast<int>(m_picture.GetLogicalHeight())) / 2;
    dc.SetClippingRegion(wxRect(area).Deflate(1));
    dc.DrawBitmap(m_picture, x, y, true);
}
