/*
 * Maps a scroll position to a thumb rectangle and mouse points back to positions. Drawing and
 * mouse handling both take the thumb from the figures last given to Set and SetRect. Press and
 * Drag return a new position without storing it, so the thumb moves only once the caller passes it
 * to Set.
 */
#include <orvane/ui/CZqListCtrlScrollBar.h>

#include <wx/dc.h>

#include <algorithm>

namespace
{

/// The thumb stays long enough to be taken, however many lines there are.
constexpr int MinThumb = 24;

} // namespace

void ZqScrollBar::Set(long position, long page, long range)
{
    m_page = std::max(page, 1L);
    m_range = std::max(range, 0L);
    m_position = std::clamp(position, 0L, std::max(0L, m_range - m_page));
}

wxRect ZqScrollBar::Thumb() const
{
    if (!IsNeeded() || Length() <= 0)
        return {};
    const int length = Length();
    // With length 200, page 10 and range 100, the proportional 20 is raised to 24; position 45
    // then gives offset 176 * 45 / 90 = 88.
    const int thumb = std::min(length, std::max(MinThumb, static_cast<int>(length * m_page / m_range)));
    const long travel = m_range - m_page;
    const int offset = static_cast<int>((length - thumb) * m_position / std::max(travel, 1L));
    if (m_orientation == wxVERTICAL)
        return {m_rect.x, m_rect.y + offset, m_rect.width, thumb};
    return {m_rect.x + offset, m_rect.y, thumb, m_rect.height};
}

void ZqScrollBar::Draw(wxDC& dc, const wxColour& track, const wxColour& thumb) const
{
    if (!IsNeeded())
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(track);
    dc.DrawRectangle(m_rect);
    const wxRect bar = Thumb().Deflate(m_orientation == wxVERTICAL ? 2 : 0, m_orientation == wxVERTICAL ? 0 : 2);
    dc.SetBrush(thumb);
    dc.DrawRoundedRectangle(bar, std::min(bar.width, bar.height) / 2.0);
}

long ZqScrollBar::Press(const wxPoint& point)
{
    if (!IsNeeded() || !m_rect.Contains(point))
        return -1;
    const wxRect thumb = Thumb();
    if (thumb.Contains(point))
    {
        m_dragging = true;
        // Drag subtracts this distance, so the thumb does not jump to the mouse.
        m_grab = Along(point) - (m_orientation == wxVERTICAL ? thumb.y : thumb.x);
        return m_position;
    }
    const bool before = Along(point) < (m_orientation == wxVERTICAL ? thumb.y : thumb.x);
    return std::clamp(m_position + (before ? -m_page : m_page), 0L, m_range - m_page);
}

long ZqScrollBar::Drag(const wxPoint& point) const
{
    if (!m_dragging)
        return -1;
    const int thumb = m_orientation == wxVERTICAL ? Thumb().height : Thumb().width;
    // At least 1, because a thumb as long as the track would otherwise cause a division by zero.
    const int room = std::max(Length() - thumb, 1);
    const long offset = std::clamp(Along(point) - m_grab - Start(), 0, room);
    // The inverse of Thumb's offset: 88 of 176 gives 45 of 90.
    return (m_range - m_page) * offset / room;
}
