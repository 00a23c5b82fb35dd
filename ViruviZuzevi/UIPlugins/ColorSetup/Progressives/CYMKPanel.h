#pragma once

#include <wx/panel.h>

#include <array>

/// The swatch of a progressive sheet: a triangle of each process colour that the sheet prints, around the
/// middle of a white square with its diagonals. Cyan is on the left, magenta on top, yellow on the right and
/// black at the bottom; a disabled swatch uses the pale colours.
class CYMKPanel : public wxPanel
{
public:
    enum Colour
    {
        Cyan,
        Magenta,
        Yellow,
        Black
    };

    CYMKPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

    /// Repaint afterwards.
    void SetSelected(Colour colour, bool selected) { m_selected[colour] = selected; }
    bool IsSelected(Colour colour) const { return m_selected[colour]; }

private:
    void OnPaint(wxPaintEvent&);

    std::array<bool, 4> m_selected{};
};
