#pragma once

#include <wx/gdicmn.h>

class wxDC;
class wxColour;

/// A scroll bar that a list draws into its own window: a thin track along one edge and a thumb that the
/// mouse drags. Positions, pages and ranges are in the list's units (lines or pixels).
class ZqScrollBar
{
public:
    explicit ZqScrollBar(wxOrientation orientation) : m_orientation(orientation) {}

    void Set(long position, long page, long range);
    long Position() const { return m_position; }
    /// Whether there is more than a page to scroll through.
    bool IsNeeded() const { return m_range > m_page; }
    void SetRect(const wxRect& strip) { m_rect = strip; }
    const wxRect& GetRect() const { return m_rect; }
    void Draw(wxDC& dc, const wxColour& track, const wxColour& thumb) const;

    /// A press on the bar: on the thumb it starts a drag, beside it it moves by a page. Gives the new
    /// position, or -1 when the point is not on the bar.
    long Press(const wxPoint& point);
    /// The position that the mouse has dragged the thumb to, or -1 when no drag is on.
    long Drag(const wxPoint& point) const;
    void Release() { m_dragging = false; }
    bool IsDragging() const { return m_dragging; }

private:
    wxRect Thumb() const;
    int Along(const wxPoint& point) const { return m_orientation == wxVERTICAL ? point.y : point.x; }
    int Length() const { return m_orientation == wxVERTICAL ? m_rect.height : m_rect.width; }
    int Start() const { return m_orientation == wxVERTICAL ? m_rect.y : m_rect.x; }

    wxOrientation m_orientation;
    long m_position = 0;
    long m_page = 0;
    long m_range = 0;
    wxRect m_rect;
    bool m_dragging = false;
    int m_grab = 0;           ///< where on the thumb the mouse took it
};
