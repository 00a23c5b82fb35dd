#pragma once

// The two pictures of the trapping page: the trap widths, and each colorant with its reduced trap colour.

#include <wx/panel.h>

/// A blue square inside a green band inside a yellow square: the band is as wide as the trap across the page
/// on the left and right, and as the trap down the page on top and bottom. An arrow marks the feed.
class TrapWidthPanel : public wxPanel
{
public:
    TrapWidthPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

    /// Across and down, in pixels. Repaint afterwards.
    void SetTrapRect(const wxSize& trap) { m_trap = trap; }
    const wxSize& GetTrapRect() const { return m_trap; }

    /// An upward arrow with the current pen: a head of `headRows` rows over a shaft.
    static void DrawArrow(wxDC& dc, const wxSize& arrowSize, int headRows, const wxPoint& topLeft);

private:
    void OnPaint(wxPaintEvent&);

    wxSize m_trap{0, 0};
};

/// A frame in a colorant's trap colour around a small square of the colorant itself.
class TrapColourPanel : public wxPanel
{
public:
    TrapColourPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

    /// Repaint afterwards.
    void SetRectColor(const wxColour& outer, const wxColour& inner);

private:
    void OnPaint(wxPaintEvent&);

    wxColour m_outer;
    wxColour m_inner;
};
