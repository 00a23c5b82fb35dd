#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

#include <string>

class wxDC;
struct _cairo;
struct _PangoLayout;

/// Draws the many short texts of one paint, each laid out once and cut with "..." where it does not fit.
/// It keeps its buffers from one text to the next, so a paint allocates nothing for each cell.
class ZqTextPainter
{
public:
    explicit ZqTextPainter(wxDC& dc);
    ~ZqTextPainter();
    ZqTextPainter(const ZqTextPainter&) = delete;
    ZqTextPainter& operator=(const ZqTextPainter&) = delete;

    void SetFont(const wxFont& font);
    void SetColour(const wxColour& colour);
    /// `alignment` is a wxALIGN_ value; the text is centred vertically.
    void Draw(const wxString& text, const wxRect& cell, int alignment);

private:
    wxDC& m_dc;
    _cairo* m_cairo = nullptr;
    _PangoLayout* m_layout = nullptr;
    wxFont m_font;
    wxColour m_colour;
    std::string m_utf8;
};
