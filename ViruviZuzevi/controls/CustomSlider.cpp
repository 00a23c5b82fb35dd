#include "controls/CustomSlider.h"

#include <orvane/appdata/Themer.h>
#include <orvane/ui/CUPaintDC.h>

#include <wx/dcclient.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

wxDEFINE_EVENT(wxEVT_CUSTOMSLIDER, wxCommandEvent);

namespace
{

constexpr int ChannelMargin = 2; // above and below

/// `value` * `to` / `from`, rounded down; 0 when there is nothing to scale from.
std::int64_t Scale(std::int64_t value, std::int64_t from, std::int64_t to)
{
    return from > 0 ? value * to / from : 0;
}

std::optional<std::int64_t> ValueForKey(int key, std::int64_t value, int min, int max)
{
    switch (key)
    {
    case WXK_LEFT:
    case WXK_UP:
    case WXK_PAGEUP:
    case WXK_NUMPAD_LEFT:
    case WXK_NUMPAD_UP:
    case WXK_NUMPAD_PAGEUP:
        return value - 1;
    case WXK_RIGHT:
    case WXK_DOWN:
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_RIGHT:
    case WXK_NUMPAD_DOWN:
    case WXK_NUMPAD_PAGEDOWN:
        return value + 1;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        return min;
    case WXK_END:
    case WXK_NUMPAD_END:
        return max;
    default:
        return std::nullopt;
    }
}

} // namespace

CustomSlider::CustomSlider(wxWindow* parent, wxWindowID id, int min, int max, const wxPoint& pos,
                           const wxSize& size)
    : AUTLSlideCtrlT(parent, id, pos, size, wxBORDER_NONE | wxTAB_TRAVERSAL | wxWANTS_CHARS), m_value(min),
      m_min(min), m_max(std::max(min, max))
{
    m_channel = wxRect(ThumbLength, ChannelMargin, std::max(GetSize().x - 2 * ThumbLength, 0),
                       std::max(GetSize().y - 2 * ChannelMargin, 0));
    m_colours.resize(m_channel.width);
    UpdateThumbRect();
    SetBackgroundColour(GetTheme("Dialog").background);

    Bind(wxEVT_PAINT, &CustomSlider::OnPaint, this);
    Bind(wxEVT_KEY_DOWN, &CustomSlider::OnKeyDown, this);
    Bind(wxEVT_LEFT_DOWN, &CustomSlider::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CustomSlider::OnLeftUp, this);
    Bind(wxEVT_MOTION, &CustomSlider::OnMouseMove, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_dragging = false; });
    for (const auto& type : {wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS})
    {
        Bind(type, [this](wxFocusEvent& event) {
            Refresh();
            event.Skip();
        });
    }
}

CustomSlider::~CustomSlider()
{
    // Escape or a lost connection can close the dialog in the middle of a drag.
    if (HasCapture())
        ReleaseMouse();
}

void CustomSlider::SetValue(int value)
{
    if (value == m_value || value < m_min || value > m_max)
        return;
    m_value = value;
    UpdateThumbRect();
    Refresh();
}

void CustomSlider::SetThumbPos(int x)
{
    m_thumbX = ClampToChannel(x);
    m_value =
        static_cast<int>(m_min + Scale(m_thumbX - m_channel.x, m_channel.width, std::int64_t{m_max} - m_min));
    Refresh();
    NotifyValueChanged();
}

void CustomSlider::NotifyValueChanged()
{
    wxCommandEvent changed(wxEVT_CUSTOMSLIDER, 0);
    changed.SetInt(m_value);
    changed.SetExtraLong(GetId());
    GetParent()->GetEventHandler()->ProcessEvent(changed);
}

// Geometry

void CustomSlider::UpdateThumbRect()
{
    m_thumbX = m_channel.x + static_cast<int>(Scale(std::int64_t{m_value} - m_min,
                                                    std::int64_t{m_max} - m_min, m_channel.width));
}

int CustomSlider::ClampToChannel(int x) const
{
    return std::clamp(x, m_channel.x, m_channel.x + m_channel.width);
}

wxRect CustomSlider::GetThumbRect() const
{
    return {m_thumbX - ThumbLength, 0, 2 * ThumbLength, ThumbLength};
}

std::array<CustomSlider::Triangle, 2> CustomSlider::GetThumbs() const
{
    const auto triangle = [this](int baseY, int apexY) {
        return Triangle{
            {{m_thumbX - ThumbLength, baseY}, {m_thumbX + ThumbLength, baseY}, {m_thumbX, apexY}}};
    };
    const int bottom = GetSize().y - 1;
    return {triangle(0, ThumbLength), triangle(bottom, bottom - ThumbLength)};
}

float CustomSlider::AreaofTriangle(const wxPoint& a, const wxPoint& b, const wxPoint& c)
{
    const int area = (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y)) / 2;
    return static_cast<float>(std::abs(area));
}

bool CustomSlider::IsPointInsideArrow(const wxPoint& point) const
{
    return std::ranges::any_of(GetThumbs(), [&point](const Triangle& thumb) {
        const auto& [a, b, c] = thumb;
        return AreaofTriangle(point, b, c) + AreaofTriangle(a, point, c) + AreaofTriangle(a, b, point) ==
               AreaofTriangle(a, b, c);
    });
}

// Input

void CustomSlider::OnKeyDown(wxKeyEvent& event)
{
    const auto wanted = ValueForKey(event.GetKeyCode(), m_value, m_min, m_max);
    if (!wanted)
        return event.Skip();

    if (*wanted != m_value && *wanted >= m_min && *wanted <= m_max)
    {
        SetValue(static_cast<int>(*wanted));
        NotifyValueChanged();
    }
}

void CustomSlider::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    if (!HasCapture())
        CaptureMouse();

    m_dragging = IsPointInsideArrow(event.GetPosition());
    m_lastMouseX = event.GetX();
    if (!m_dragging && GetClientRect().Contains(event.GetPosition()) &&
        ClampToChannel(event.GetX()) == event.GetX())
        SetThumbPos(event.GetX());
}

void CustomSlider::OnMouseMove(wxMouseEvent& event)
{
    if (!m_dragging || !event.Dragging())
        return;

    // The thumb follows the mouse's movement, so it does not jump when it was taken off its centre.
    const int x = ClampToChannel(event.GetX());
    SetThumbPos(m_thumbX + x - std::exchange(m_lastMouseX, x));
}

void CustomSlider::OnLeftUp(wxMouseEvent&)
{
    m_dragging = false;
    if (HasCapture())
        ReleaseMouse();
}

void CustomSlider::OnPaint(wxPaintEvent&)
{
    const Theme& theme = GetTheme("Dialog");
    wxPaintDC dc(this);
    CUPaintDC::Fill(dc, GetClientRect(), theme.background);
    CUPaintDC::Fill(dc, wxRect(m_channel).Inflate(1), theme.line);

    const int columns = std::min(m_channel.width, static_cast<int>(m_colours.size()));
    for (int column = 0; column < columns; ++column)
    {
        if (m_colours[column].IsOk())
            CUPaintDC::Fill(dc, {m_channel.x + column, m_channel.y, 1, m_channel.height}, m_colours[column]);
    }

    dc.SetPen(HasFocus() ? theme.accent : *wxBLACK);
    dc.SetBrush(*wxWHITE_BRUSH);
    for (const Triangle& thumb : GetThumbs())
        dc.DrawPolygon(static_cast<int>(thumb.size()), thumb.data());
}
