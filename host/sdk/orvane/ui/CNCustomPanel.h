#pragma once

#include <wx/bmpbndl.h>
#include <wx/panel.h>

/// A panel that draws itself as a framed group, as a thin line, or with a picture behind its children.
class CNCustomPanel : public wxPanel
{
public:
    CNCustomPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxBORDER_NONE);

    /// A rounded frame in the theme's line colour, inset by a few pixels.
    void SetStaticBoxPanel();
    /// A line across the middle of the panel.
    void SetStaticLinePanel();
    /// The picture drawn behind the children; the panel is at least as large as it, plus `margin` on all sides.
    void SetBitmapPanel(const wxBitmapBundle& bitmap, int margin);

private:
    enum class Look
    {
        Plain,
        Frame,
        Line,
        Picture
    };

    void OnPaint(wxPaintEvent&);

    Look m_look = Look::Plain;
    wxBitmapBundle m_bitmap;
    int m_margin = 0;
};
